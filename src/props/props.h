#pragma once
// Props plug-in bridge: the plug-in's state, its load and shutdown, the
// members the other subsystems call, and the hand-over of a hand's result.
#include "connection/frame.h"
#include "mjtable/props_plugin.h"
#include "platform/plugin_host.h"
#include "platform/timer.h"
#include "props/goods_bag.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Client;
class Image;
class MouseEvents;

constexpr int16_t PROP_STATE_OFF = -1;
constexpr int16_t PROP_STATE_NONE = 0;
constexpr int16_t PROP_STATE_READY = 1;
constexpr int16_t PROP_STATE_BOXES = 2;

// What GetBaoInfo gives at the load, in table-window pixels.
struct PropBoxes {
    std::array<std::array<int32_t, 2>, 15> g_box_pos{};
    std::array<int32_t, 2> g_box_centre{};
    std::array<std::array<int32_t, 2>, 4> g_prize_target{};
    std::array<int32_t, 2> g_box_label_pos{};
    std::array<int16_t, 2> g_box_timer{};
    QImage g_box_picture;
    std::array<int32_t, 2> g_box_size{};
    QImage g_prize_picture;
    std::array<int32_t, 2> g_prize_size{};
};

class Props {
public:
    explicit Props(Client& client);
    ~Props();

    // Loads and initialises the plug-in when the table allows it; true when
    // it is ready.
    bool InitPropPlugin();
    // Shuts a loaded plug-in down: 1 when the table window closes, else 0.
    // A hand's result still waiting for it goes with it.
    void ExitPropPlugin(int16_t reason);
    // A new hand: the props display is cleared and the plug-in told, once.
    void ResetPropShow();
    // The plug-in object was created; it stays when the plug-in is shut down.
    bool PluginCreated() const { return Prop_GameDll != nullptr; }

    // The plug-in's members. None reaches a plug-in that is not loaded (after
    // InitExit nothing is called until Initdll again), and an exception out of
    // one switches the plug-in off for the rest of the table (for good out of
    // Initdll or GetBaoInfo).
    // Kind 1 sound, 2 seat (pos a screen position), 3 link.
    void rec_state(mjtable_props_state_kind kind, bool flag, int16_t pos = 0);
    // Shows the plug-in's own video at a position, or stops it; true when
    // the plug-in's video shows.
    bool ShowVrVideo(int16_t position, bool show, int16_t kind);
    // A player's record for the plug-in; false when the plug-in refuses it.
    bool SetUserinfo(const std::string& nickname, const std::string& account, uint8_t seat, int16_t position,
                     bool member, uint8_t sex, const std::string& title, const std::string& avatar);
    void SetKeyDown(int16_t key);
    void setbankstate(int16_t state);
    void UpdataMyProp(bool flag);
    void FixBuffPos();
    // Hands the plug-in a whole server frame.
    void Rec_MSG(const FrameReader& frame);
    // The player at a screen position (1 to 3) has gone.
    void ClearUser(int16_t position);
    // The plug-in takes over the end of the hand (its own result window).
    void InitShowEnd();
    // The plug-in's seats set up again from the named file.
    bool Ainit(const std::string& file);
    // The plug-in took the player at a screen position and draws his
    // picture: the client's own is hidden while the plug-in is loaded.
    void HideSeatPicture(int position);

    // The end of the hand goes to the plug-in; `drawn` marks a drawn hand,
    // whose board the plug-in asks for afterwards.
    void HandOverHandEnd(bool drawn) {
        MarkResultDue();
        if (drawn) g_prop_show_next = -1;
        StartShowEnd();
    }
    // The plug-in is showing the hand's end: it is shut down once that ends;
    // otherwise it is shut down now when loaded.
    void ExitAfterShowEnd() {
        if (g_prop_show_end == 1)
            g_prop_end_pending = -1;
        else if (Loaded())
            ExitPropPlugin(0);
    }
    // Command 46: the end of the hand reads the plug-in's score lines.
    void MarkScoreDue() {
        g_prop_score_due = -1;
        g_score_polls = 0;
    }
    // The main tick's feed; true when the tick ends early.
    bool FeedStep();
    bool Loaded() const { return Prop_GameDllState > 0; }
    // The plug-in's switch as the command line gives it.
    void SetPropSwitch(int16_t value) { Prop_swicth = value; }
    // The plug-in stays off for the rest of the process. A loaded plug-in is
    // shut down first, and a result it was to hand over is shown.
    void SwitchOff() { TurnOff(false); }
    // No props show is ending.
    void EndPropShow() { g_prop_end_pending = g_prop_show_end = 0; }
    // A new hand: no props show is ending, next or flagged.
    void ClearPropShow() {
        EndPropShow();
        g_prop_show_next = g_prop_flag = 0;
    }
    // The end of a hand goes to the plug-in: its result arrays start empty and
    // it is told that the hand is over.
    void StartShowEnd() {
        g_prop_show_end = 1;
        ClearResults();
        InitShowEnd();
    }
    // The board of the hand is written: the plug-in shuts down when that was
    // asked for, else its show of the hand's end is done.
    void FinishShowEnd() {
        if (g_prop_end_pending == -1) {
            if (Loaded()) ExitPropPlugin(0);
            g_prop_show_end = 0;
        } else {
            g_prop_show_end = 2;
        }
    }
    void ClearResults() {
        g_prop_result_names.fill({});
        g_prop_result_scores.fill(0);
        for (auto& row : g_prop_result_texts) row.fill({});
    }
    // The position's board lines and extra amount were taken by the board.
    void TakeResult(int position) {
        g_prop_result_scores.at(position) = 0;
        g_prop_result_names.at(position).clear();
        for (auto& row : g_prop_result_texts) row.fill({});
    }
    // Set when a hand's result is handed to the plug-in; the main tick's
    // hand-over acts on it, and its board is owed until it is shown.
    void MarkResultDue() {
        g_prop_result_on = -1;
        board_due_ = true;
    }
    // Leaving the table shuts the plug-in when it is loaded and forgets the
    // hand it was handed; one switched off for that table may load again.
    void ResetToIdle();

    Client& client;
    GoodsBag goods{client};
    int16_t Prop_GameDllState = PROP_STATE_NONE;
    int16_t Prop_swicth = 0;
    bool g_prop_buffer_on = false;
    int16_t g_prop_end_pending = 0;
    int16_t g_prop_show_end = 0;
    int16_t g_prop_show_next = 0;
    int16_t g_prop_flag = 0;
    int16_t g_prop_score_due = 0;
    int16_t g_prop_result_on = 0;
    int16_t g_prop_timer_flag = 0;
    // Main ticks the hand-over has asked for the plug-in's scores.
    int g_score_polls = 0;
    // By screen position, what the plug-in gives the board of a hand: its
    // lines separated by "|", each ending in an eight-digit colour; an extra
    // amount; texts the board does not show.
    std::array<std::string, 4> g_prop_result_names;
    std::array<double, 4> g_prop_result_scores{};
    std::array<std::array<std::string, 4>, 2> g_prop_result_texts;
    PropBoxes boxes;

    // The last message the plug-in handed out; each stays until the next
    // message overwrites it.
    std::string g_prop_send_text;
    std::vector<uint8_t> g_prop_send_buf;
    int32_t g_prop_send_type = -1;
    std::vector<int32_t> g_prop_recv;
    std::vector<int32_t> g_prop_send_style;

    // The plug-in's system line: the chat history and the two-line box.
    void ShowPropSysMsg(std::string& text);
    // The plug-in's label over the table: geometry width, height, left, top;
    // style interval, events before hiding, font size, colour, alignment.
    void ShowPropLabel(const std::string& text, const std::vector<int32_t>& geometry,
                       const std::vector<int32_t>& style);
    // Half-width columns of a GBK text.
    static int GetTextWidthUnits(const std::string& gbk);
    // The label's timed hiding and the prize count.
    void TimerProp_Timer();
    Timer TimerProp{[this] { TimerProp_Timer(); }, 50};
    int16_t g_label_running = 0;
    int32_t g_label_tick = 0;
    int32_t g_label_ticks = 0;

    // The treasure boxes: the box chosen per screen position (-1 none), the
    // pick countdown (ticks in the second, seconds left) and the prize count.
    std::array<int16_t, 4> Prop_BaoChs{-1, -1, -1, -1};
    int16_t g_box_state = 0;
    int16_t g_box_subticks = 0;
    int16_t g_box_ticks = 0;
    int16_t g_prize_running = 0;
    int16_t g_prize_step = 0;
    int16_t g_prize_steps = 0;
    std::array<std::string, 4> g_prize_names;
    std::vector<std::string> g_prop_result_items;
    // The box stage after the plug-in's scores: the boxes, the pick countdown.
    void PlayBaoXiang();
    // A click on a box image.
    void ImgProp_Click(int16_t index);
    void OpenBaoXiang(int16_t box);

private:
    // Every call into the plug-in: only while it is loaded (or initialising),
    // and an exception out of it is caught here. `fallback` is the answer when
    // there was none.
    using PluginCall = std::function<int32_t(const mjtable_props_api&)>;
    int32_t Call(const char* member, int32_t fallback, const PluginCall& call);
    int32_t Guarded(const char* member, int32_t fallback, const PluginCall& call);
    // A member without an answer.
    void Tell(const char* member, const std::function<void(const mjtable_props_api&)>& call);
    void PluginThrew(const char* member, const std::string& what);
    // Shuts a loaded plug-in down and shows the hand's board it still owed;
    // it stays off for the rest of the table or of the process.
    void TurnOff(bool for_table);
    // InitExit and every display of the plug-in cleared; the seat pictures
    // are the client's again.
    void ShutDown(int16_t reason);
    // No result waits for the plug-in, no poll asks for it, no board is owed.
    void DropWaitingResult();
    void ShowSeatPictures();
    // The plug-in's queued messages; true when the plug-in went away meanwhile.
    bool DrainMessages();
    // The hand's result to the plug-in or the board; true when the plug-in
    // went away and the tick ends.
    bool HandOverResult();
    bool TakeMessage(const mjtable_props_message& message);
    void ActOnMessage();
    // The number a message's text begins with, when it fits in 16 bits.
    std::optional<int16_t> MessageNumber();
    void RejectMessage();
    void HidePropLabel();
    void BoxStage();
    void BoxCountdown();
    bool HasBox(int position) const;
    void ShowBoxes(int first, bool enabled);
    void PlaceBoxLabel(const char* prompt);
    void FailBoxes();
    // A box of the five the pick makes at random: a rounded random 0 to 4.
    int16_t RandomBox();
    // The pick is over: every box not chosen is hidden and disabled.
    void EndPick();
    void StartPrizeCount();
    void MoveBao(int16_t box, bool opening, int16_t target);
    bool SlideImage(double fromLeft, double fromTop, double toLeft, double toTop, int16_t image);
    void DelayMs(int ms);
    Image* BoxImage(int16_t index);
    void ShowBaoPrize(int16_t step);
    void LayOutPrizeLabel();
    std::string PrizeLine(int position, const std::string& amount) const;
    void FinishPrizeCount();
    void ShowGif(bool shown);
    void WireBoxClicks();
    // The prize count between its calls: per position the step and the
    // running amount, the widest name, the characters of the largest prize.
    // The step is a double: a prize may lie past a float's range.
    std::array<double, 4> prize_increment_{};
    std::array<double, 4> prize_amount_{};
    int prize_name_width_ = 0;
    int prize_length_ = 0;
    std::vector<std::unique_ptr<MouseEvents>> box_clicks_;

    bool CreatePlugin();
    bool CallInitdll();
    bool ReadBoxes();
    void LoadBoxImages();
    void UnloadBoxImages();
    void HideBoxImages();
    // The hand-over's ask for the scores; true once they are complete.
    bool ReadScores();
    void GiveUpScores();
    // The hand's result, as the client shows it, followed by InitShowNext(False).
    void ShowResult();
    void ShowResultAndGoOn();
    void InitShowNext(bool first_deal);
    // A plug-in answer the client ignores: logged as unknown.
    void Reject(const std::string& member);

    PluginHost host;
    const mjtable_props_api* Prop_GameDll = nullptr;
    // Initdll and GetBaoInfo run while the state is still off; an exception
    // out of either ends the load.
    bool loading_ = false;
    // Switched off by an exception after the load: off until the return to
    // idle.
    bool off_for_table_ = false;
    // The hand's board has not been shown since its result was handed over.
    bool board_due_ = false;
    // The scores are in and the box stage waits to begin.
    bool boxes_due_ = false;
    // The seat pictures hidden for the plug-in, by screen position.
    std::array<bool, 4> seat_hidden_{};
};
