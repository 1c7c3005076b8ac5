#pragma once
// Props plug-in bridge.
#include "connection/frame.h"

#include <array>
#include <cstdint>
#include <string>

class Client;

class Props {
public:
    explicit Props(Client& client) : client(client) {}
    void ExitPropPlugin(int16_t reason) { (void)reason; }  // NOT BUILT: props
    // Kind 1 sound, 2 seat (pos a screen position), 3 link.
    void rec_state(int16_t kind, bool flag, int16_t pos = 0) { (void)kind, (void)flag, (void)pos; }  // NOT BUILT: props
    // Shows the plug-in's own video of a position; false when it shows none.
    bool ShowVrVideo(int16_t position, bool show, int16_t kind) { return (void)position, (void)show, (void)kind, false; }  // NOT BUILT: props
    // Creates and initialises the plug-in when the table allows it.
    bool InitPropPlugin() { return false; }  // NOT BUILT: props
    // The plug-in object was created; it stays when the plug-in is switched off.
    bool PluginCreated() const { return false; }  // NOT BUILT: props
    // A player's record for the plug-in; false when the plug-in refuses it.
    bool SetUserinfo(const std::string& nickname, const std::string& account, uint8_t seat, int16_t position,
                     bool member, uint8_t sex, const std::string& title, const std::string& avatar) {
        (void)nickname, (void)account, (void)seat, (void)position, (void)member, (void)sex, (void)title, (void)avatar;
        return true;
    }  // NOT BUILT: props
    void SetKeyDown(int16_t key) { (void)key; }  // NOT BUILT: props
    void setbankstate(int16_t state) { (void)state; }  // NOT BUILT: props
    void UpdataMyProp(bool flag) { (void)flag; }  // NOT BUILT: props
    void FixBuffPos() {}  // NOT BUILT: props
    // Hands the plug-in a whole server frame.
    void Rec_MSG(const FrameReader& frame) { (void)frame; }  // NOT BUILT: props
    // A new hand: the props display is cleared and the plug-in told.
    void ResetPropShow() {}  // NOT BUILT: props
    // The player at a screen position (1 to 3) has gone.
    void ClearUser(int16_t position) { (void)position; }  // NOT BUILT: props
    // The plug-in takes over the end of the hand (its own result window).
    void InitShowEnd() {}  // NOT BUILT: props
    // The plug-in's seats set up again from the named file.
    bool Ainit(const std::string& file) { return (void)file, true; }  // NOT BUILT: props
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
    void MarkScoreDue() { g_prop_score_due = -1; }
    // The main tick's feed; true when the tick ends early.
    bool FeedStep() { return false; }  // NOT BUILT: props
    bool Loaded() const { return Prop_GameDllState > 0; }
    // The plug-in's switch as the command line gives it.
    void SetPropSwitch(int16_t value) { Prop_swicth = value; }
    // The plug-in stays off at this table.
    void SwitchOff() { Prop_GameDllState = -1; }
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
    // Set when a hand's fourth command 17 is in; the main tick's hand-over
    // acts on it.
    void MarkResultDue() { g_prop_result_on = -1; }
    // Leaving the table shuts the plug-in when it is loaded.
    void ResetToIdle() {
        if (Loaded()) ExitPropPlugin(0);
    }

    Client& client;
    int16_t Prop_GameDllState = 0;
    int16_t Prop_swicth = 0;
    bool g_prop_buffer_on = false;
    int16_t g_prop_end_pending = 0;
    int16_t g_prop_show_end = 0;
    int16_t g_prop_show_next = 0;
    int16_t g_prop_flag = 0;
    int16_t g_prop_score_due = 0;
    int16_t g_prop_result_on = 0;
    // By screen position, what the plug-in gives the board of a hand: its
    // lines separated by "|", each ending in an eight-digit colour; an extra
    // amount; texts the board does not show.
    std::array<std::string, 4> g_prop_result_names;
    std::array<double, 4> g_prop_result_scores{};
    std::array<std::array<std::string, 4>, 2> g_prop_result_texts;
};
