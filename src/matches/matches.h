#pragma once
// Matches.
#include "connection/frame.h"
#include "matches/match_book.h"
#include "matches/match_clock.h"
#include "matches/match_list_fetch.h"
#include "matches/match_panels.h"
#include "matches/match_records.h"
#include "matches/match_times.h"
#include "media/scrolling_text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Client;
class FrameReader;

class Matches {
public:
    explicit Matches(Client& client);
    ~Matches();
    // Every match table, flag and clock back to empty, the ranking's drawing
    // values set; the room bet caps, the leaving flag and the network side
    // and room base stay (match_tables.cpp).
    void initMatchData();
    // The match clock's steps, run by every main tick (clock_steps.cpp).
    void refreshLeftTime();
    // The table laid out for G_MatchType: ordinary (1 or less) or match room.
    void ShowMainFormByMatchType();
    // The match room's info box and its labels, made at its first layout.
    void MakeMatchInfoBox();
    // The login's reply and the return to idle: both match panels hidden, the
    // match, ranking and toggle buttons hidden and disabled
    // (match_panel_events.cpp).
    void HideMatchPanels();
    void ResetToIdle();
    // Esc at the table: whichever match panel is open is hidden.
    void HideDetailPanels();
    // The match channel's frames (commands 72 to 99).
    void MatchMsgDecode(const FrameReader& frame);
    // The banner across the top of the table, made and placed on first use.
    moveWord& Banner();
    void StartUp() {
        initMatchData();
        G_MatchType = 0;
    }
    // The table window takes the form of the match the command line joined.
    void ApplyLaunchMatchType() {
        G_MatchType = book.GetMatchType(G_MatchID);
        ShowMainFormByMatchType();
    }
    // Set while the exit dialog leaves the table; a login reply clears it.
    void SetLeavingByExitDialog(bool leaving) { g_match_flags[0] = leaving ? -1 : 0; }

    // The hand settled.
    void ClearSettleFlag() { g_match_flags[1] = 0; }

    // --- the times ------------------------------------------------------------
    // Seconds since 1970-01-01 of the local calendar as a start text
    // (date form; the time of day alone at the one-match table) or a length
    // ("1小时5分").
    std::string TimeNumToStr(int32_t seconds, bool date_form) const {
        return date_form ? StartText(seconds, G_MatchType == 1) : LengthText(seconds);
    }

    // --- the channel (match_channel.cpp) -----------------------------------
    // Switches the match features off: the list's state, the match, ranking
    // and toggle buttons; tables and open panels stay.
    void ChannelOffReset();
    // After a reply for `match_id`: the detail redrawn when the open panel
    // shows that match.
    void RefreshShownDetail(int32_t match_id);
    // After a run of `match_id` changed: the open panel's page redrawn and its
    // detail kept on the row shown.
    void RedrawMatchList(int32_t match_id);
    // Asks for the server's time when its last answer is over 180 s old and
    // no request is outstanding.
    void RequestServerTimeWhenDue();
    // The clock's steps each second (clock_steps.cpp): the refresh button's
    // cool-down, the automatic sign-up inside the server's window.
    void EndRankRefreshCoolDown(uint64_t now_tick);
    void SignUpAutomatically(uint64_t now_tick);
    // The countdowns (match_countdowns.cpp), `now` the clock's start text:
    // the display list's seconds left and the table's info box, the match
    // button's lines and their rotation, the open ranking panel's line (true
    // when that panel is open), the list page's rows and detail line.
    void CountDownDisplayList(const std::string& now);
    void ShowInfoBox(const MatchRecord& run);
    void UpdateMatchButtonLines(const std::string& now, uint64_t now_tick);
    void RotateMatchButtonLine(bool forced, uint64_t now_tick);
    bool CountDownRanking(const std::string& now);
    void CountDownListPage(const std::string& now);
    void CountDownListRow(int16_t shown_row, int k, const std::string& now);

    // --- the run's state (match_states.cpp) ----------------------------------
    // The ranking's refresh cool-down ended and its button hidden.
    void StopRankingRefresh();

    // --- the player's place (own_place.cpp) ----------------------------------
    // The ranking panel pointed at the match, its button brought out.
    void PointRankingAt(const MatchRecord& match);
    // The ranking panel's place, score and points behind the leader.
    void ShowRankingFigures(const MatchRecord& match, int32_t score);

    // --- the run notices (match_notices.cpp) --------------------------------
    // The open list panel's page built again; false when it is closed or the
    // display list is empty.
    bool RebuildOpenListPage();

    // --- the requests (match_requests.cpp) ---------------------------------
    // Queues a finished frame of the channel unchanged; a full send ring
    // drops it. The senders of the rewards use it too.
    void SendMatchCmd(const Frame& frame);
    // Command 72, the sign-up, and command 79, the ranking, for the record's
    // match (only CId is read).
    void SendMatchSignUp(const MatchRecord& match);
    void SendMatchSortRequest(const MatchRecord& match);
    // Command 81; the request stays outstanding until the server's time comes.
    void SendServerTimeRequest();

    // --- the panels (match_panels_layout.cpp) -------------------------------
    // Lays the match controls out (built at the first call) and empties their
    // contents and states; run each time a verified list is about to be read.
    void initMatchUI();
    // The match controls; null until the first verified list.
    MatchPanels* Panels() const { return panels_.get(); }

    // --- the list page (match_list_page.cpp) --------------------------------
    // Fills page `page` of the match list (five rows), linking the schedule
    // to its types first after a new schedule; `page` returns the page shown.
    // False with no schedule, an unknown type or an empty display list.
    bool InitCurMatchShow(int16_t& page);

    // --- the detail side (match_detail.cpp) ----------------------------------
    // The run's prize table from its type's template, jade factors turned into
    // counts with `jadeBase` (0: the match's JadeBase). False, changing
    // nothing, for an unknown match, another run's start text or no type.
    bool SetMatchPrizeTable(const MatchRecord& match, int32_t jadeBase, const std::string& startText);
    // A type's prize table, made from its notation the first time a run
    // needs it; its first row alone, for a preview.
    const PrizeTable& TypePrizes(int16_t type_index);
    std::array<std::string, 3> FirstTypePrize(const MatchTypeRecord& type) const;
    // The detail side for display row `row`; emptied for a row that is no
    // linked current run.
    void ShowMatchDetail(int16_t row);
    // The detail side's values, prize lines, stamp and sign-up button
    // emptied and hidden; the book keeps the row it showed.
    void ClearMatchDetail();

    // --- the panel handlers (match_panel_events.cpp, match_zoom.cpp) ----------
    // Hooks the handlers below to the controls; run once, as they are built.
    void ConnectPanelHandlers();
    void ImgShowMatch_MouseDown();
    void ImgOpenMatchBtn_MouseUp();
    void ImgDownpage_Click(int index);
    void ImgUppage_Click(int index);
    // A click on any control of list row slot k.
    void MatchRow_Click(int k);
    void ImgSign_Click();
    void ImgCloseList_Click(int index);
    void ImgOpenMatchBtn_MouseMove();
    // Esc closes the list panel.
    void Pic_matchDetail_KeyDown(int16_t key);
    // Both panels are dragged by the left button; their moves also put the
    // normal pictures back on their buttons.
    void Pic_matchDetail_MouseDown(int16_t button, float X, float Y);
    void Pic_matchDetail_MouseMove(int16_t button, float X, float Y);
    void Pic_matchDetail_MouseUp(int16_t button, float X, float Y);
    void Pic_sortDetail_MouseDown(int16_t button, float X, float Y);
    void Pic_sortDetail_MouseMove(int16_t button, float X, float Y);
    void Pic_sortDetail_MouseUp(int16_t button, float X, float Y);
    // Normal pictures back on the match buttons as the pointer moves over
    // the bare table.
    void RestoreTablePictures();
    // Grows `pic` from a tenth of its size at the start place to its full
    // size at the end place, in ten steps of 20 ms that let events run. The
    // zoom ends with `pic` hidden when the player leaves the table meanwhile,
    // or when the `opener` button, usable at the start, is disabled.
    void ZoomShowPicture(Control& pic, float width, float height, float endLeft, float endTop, float startLeft,
                         float startTop, const Control* opener = nullptr);

    // --- the ranking page (ranking_page.cpp) -----------------------------------
    // The ranking panel's drawing made again from the panel's background
    // picture (taken from the panel the first time) and shown on it.
    void ResetSortDrawing();
    // Paints the page of `list` (places 1 to its upper bound) that begins at
    // place `start` onto `pic`, ten places a page; a start that begins no page
    // or lies at or past the last place becomes the last page's first place.
    // The page, the page count and "page/pages" come back in the texts. An
    // empty ranking clears the drawing and changes no output. True when the
    // ranking has more than one page.
    static bool DrawSortList(SortDrawing& pic, const std::vector<RankEntry>& list, std::string& pageText,
                             std::string& pagesText, std::string& pageCaption, int16_t& start);

    // --- the ranking replies (ranking_replies.cpp) ----------------------------
    // Command 79: a page of a run's ranking stored in its match, the open
    // ranking panel brought up to date and the ranking button shown.
    void ReceiveRankingPage(const FrameReader& frame);
    // The ranking page from place `start` drawn on the panel; the paging
    // buttons and the page caption shown, the page and page count written to
    // the book, when there is more than one page, hidden otherwise.
    bool ShowRankingPage(const MatchRecord& match, int16_t start);
    // The points between the leader and the local player, "0" when the
    // player leads or no places are held.
    static std::string LeaderGapText(const MatchRecord& match);

    // --- the ranking panel's handlers (ranking_panel_events.cpp) --------------
    // Hooks the ranking button, the ranking's paging and refresh and Esc.
    void ConnectRankingHandlers();
    void ImgShowSort_MouseDown();
    void ImgRefresh_Click();
    // Next or previous ranking page, from the places held.
    void StepRankingPage(bool next);
    void Pic_sortDetail_KeyDown(int16_t key);
    // The match whose ranking the panel shows; none for no such match.
    const MatchRecord* RankedMatch();
    // Grows a match panel open from `button` to the middle of the table
    // (match_zoom.cpp); false, the panel closed, when the zoom was ended.
    bool ZoomPanelOpen(Control& panel, const Control& button);

    // --- the channel's buttons (match_buttons.cpp) ----------------------------
    // The match button and its toggle brought out; the ranking button for a
    // run the player is in, the ranking panel pointed at it; the three
    // buttons hidden and disabled again.
    void ShowMatchButtons();
    void ShowRankingButton(int32_t match_id);
    void HideMatchButtons();

    // --- the list file (match_list_file.cpp) --------------------------------
    // Reads matchlist/<MatchFileName> into AllMatch and the shop's item table
    // and room caps; false when it yields no match types.
    bool GetAllMatch();

    Client& client;
    // The match types, the schedule, the list's rows and what the panels show.
    MatchBook book;

    // Where the list lies, its copy and download, and how far it got.
    MatchListFetch list_fetch;
    int16_t g_match_state_last = 0;

    // The server's seconds and their stepping.
    MatchClock match_clock;
    uint64_t g_banner_tick = 0;
    uint64_t g_rank_refresh_tick = 0;
    std::vector<std::string> g_banner_lines{1};
    // The match type the match button names (the last linked by a schedule).
    std::string g_banner_type_name;
    int32_t g_auto_signup_secs = 0;

    // How a ranking is drawn; colours are 0xBBGGRR.
    static constexpr float g_rank_left = 25;
    static constexpr float g_rank_top = 68;
    static constexpr int16_t g_rank_row_height = 28;
    static constexpr std::array<int16_t, 3> g_rank_col_width{55, 160, 90};
    static constexpr int32_t g_rank_head_color = 0xFFFE00;
    static constexpr std::array<int32_t, 4> g_rank_colors{0x00E5FF, 0x00FF03, 0xFFFE00, 0xFFFFFF};

    // The match room's info box on the table, made when a match room is laid
    // out (match_room.cpp).
    std::unique_ptr<PictureBox> pic_matchinfo;
    std::array<std::unique_ptr<Label>, 3> lbl_matchinfo;

    int16_t G_MatchType = 0;
    int32_t G_MatchID = 0;
    int16_t g_match_flags[2] = {0, 0};
    std::unique_ptr<moveWord> moveWord1;

    // The list panels' handler state: the match button's busy mark and where
    // the left button last went down on a match panel (panel pixels).
    bool g_match_button_busy = false;
    // Set while the ranking button's handler runs.
    bool g_ranking_button_busy = false;
    float g_drag_x = 0;
    float g_drag_y = 0;

private:
    // --- the channel's handlers, which MatchMsgDecode calls -------------------
    // Command 93: a banner text (match_channel.cpp).
    void ReceiveSmokeNotice(const FrameReader& frame);
    // Commands 72 and 73: the server's replies to a sign-up and a
    // cancellation; command 74: the runs the player is registered for
    // (match_signup_replies.cpp).
    void ReceiveSignUpReply(const FrameReader& frame);
    void ReceiveCancelReply(const FrameReader& frame);
    void ReceiveOwnRegistrations(const FrameReader& frame);
    // Command 82: the schedule replaces CurMatch; command 83: a match's next
    // run (match_schedule.cpp).
    void ReceiveSchedule(const FrameReader& frame);
    void ReceiveNextRun(const FrameReader& frame);
    // Command 80: where the list lies, its MD5, the network side and room
    // base (match_list_location.cpp).
    void ReceiveMatchList(const FrameReader& frame);
    // Command 75: a run started, ended or was cancelled; the server's notice
    // (match_states.cpp).
    void ReceiveMatchState(const FrameReader& frame);
    // Match i's current run started: a run the player is not in leaves the
    // list; for one the player is in the ranking starts empty.
    void RunStarted(int16_t i);
    // Match i's current run ended (kept as the finished run) or was
    // cancelled; the next run, when known, becomes the current one.
    void RunOver(int16_t i, bool ended);
    void MoveNextRunUp(int16_t i);
    // Command 77: the player's place during the run; command 78: the final
    // result, with the congratulation for a prize (own_place.cpp).
    void ReceiveOwnPlace(const FrameReader& frame);
    void ReceiveFinalResult(const FrameReader& frame);
    // The row of the match whose current run a place report names; 0
    // (logged) when it names no such run.
    int16_t ReportedRun(const FrameReader& frame);
    // Command 87: a run's entrants and jade base; 88: the jade base alone;
    // 89: the champion of a finished run, in the system line and the banner;
    // 90: the automatic sign-up window (match_notices.cpp).
    void ReceiveEntrants(const FrameReader& frame);
    void ReceiveJadeBase(const FrameReader& frame);
    void ReceiveChampion(const FrameReader& frame);
    void ReceiveAutoSignUpWindow(const FrameReader& frame);
    // The CurMatch row of the frame's match id (bytes 16-19); 0, logged, for
    // none.
    int16_t FindNoticeMatch(const FrameReader& frame);

    // Command 81: the server's time (clock_steps.cpp).
    void ReceiveServerTime(const FrameReader& frame);
    // The list not ready and the match buttons hidden; unlike the channel-off
    // reset a page on the table stays up, withdrawn (match_list_location.cpp).
    void SwitchMatchListOff();
    // The list is read and the player's registrations are in, as the list's
    // read or the registrations' reply finds it: the display list and its
    // first page are built and the match buttons come out. Waiting while
    // either is missing; Failed, the list switched off, when no page can be
    // built (match_list_location.cpp).
    enum class PageShowing { Waiting, Shown, Failed };
    PageShowing ShowListWhenComplete();
    // The fetch's end: the downloaded list was read; false when its page
    // could not be built.
    bool ShowDownloadedList();
    // The list file's reader finds the fetched copy by these.
    std::string MatchListPath(const std::string& name) const { return list_fetch.MatchListPath(name); }
    const std::string& MatchFileName = list_fetch.MatchFileName;
    // The first layout builds the controls from their design; the reset
    // empties them (match_panels_layout.cpp).
    void LayOutMatchPanels();
    void ResetMatchPanels();
    // The match button and its toggle at their places on the table.
    void PlaceMatchButtons();
    // The banner across the top of the table: place, size and font by scale.
    void PlaceBanner();
    // The open ranking panel after a ranking page whose first place is `first`.
    void ShowRankingReply(const MatchRecord& match, int first);
    // The ranking asked for, the cool-down started and the page shown forgotten.
    void RequestRanking(const MatchRecord& match);
    // The ranking panel's lines for `match`, before it zooms open.
    void FillRankingPanel(const MatchRecord& match);

    std::unique_ptr<MatchPanels> panels_;
};
