#pragma once
// Matches.
#include "connection/frame.h"
#include "matches/match_book.h"
#include "matches/match_buttons.h"
#include "matches/match_clock.h"
#include "matches/match_list_fetch.h"
#include "matches/match_list_panel.h"
#include "matches/match_records.h"
#include "matches/match_times.h"
#include "matches/ranking_panel.h"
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
    // (match_panels_layout.cpp).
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
    bool LeavingTable() const { return g_match_flags[0] != 0; }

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
    // Asks for the server's time when its last answer is over 180 s old and
    // no request is outstanding.
    void RequestServerTimeWhenDue();
    // The clock's steps each second (clock_steps.cpp): the refresh button's
    // cool-down, the automatic sign-up inside the server's window.
    void EndRankRefreshCoolDown(uint64_t now_tick);
    void SignUpAutomatically(uint64_t now_tick);
    // The countdowns (match_countdowns.cpp), `now` the clock's start text:
    // the display list's seconds left and the table's info box.
    void CountDownDisplayList(const std::string& now);
    void ShowInfoBox(const MatchRecord& run);

    // --- the run's state (match_states.cpp) ----------------------------------
    // The ranking's refresh cool-down ended and its button hidden.
    void StopRankingRefresh();

    // --- the player's place (own_place.cpp) ----------------------------------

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
    // Normal pictures back on the match buttons and the open panels' buttons
    // as the pointer moves over the bare table.
    void RestoreTablePictures();

    // --- the ranking replies (ranking_replies.cpp) ----------------------------
    // Command 79: a page of a run's ranking stored in its match, the open
    // ranking panel brought up to date and the ranking button shown.
    void ReceiveRankingPage(const FrameReader& frame);

    // --- the list file (match_list_file.cpp) --------------------------------
    // Reads matchlist/<MatchFileName> into AllMatch and the shop's item table
    // and room caps; false when it yields no match types.
    bool GetAllMatch();

    Client& client;
    // The match types, the schedule, the list's rows and what the panels show.
    MatchBook book;
    // The match features on the table, laid out at the first verified list.
    MatchButtons buttons;
    MatchListPanel listPanel;
    RankingPanel rankingPanel;

    // Where the list lies, its copy and download, and how far it got.
    MatchListFetch list_fetch;
    int16_t g_match_state_last = 0;

    // The server's seconds and their stepping.
    MatchClock match_clock;
    uint64_t g_rank_refresh_tick = 0;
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
    // The banner across the top of the table: place, size and font by scale.
    void PlaceBanner();
};
