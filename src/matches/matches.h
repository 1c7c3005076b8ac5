#pragma once
// Matches.
#include "connection/frame.h"
#include "matches/match_banner.h"
#include "matches/match_book.h"
#include "matches/match_buttons.h"
#include "matches/match_clock.h"
#include "matches/match_info_box.h"
#include "matches/match_list_fetch.h"
#include "matches/match_list_panel.h"
#include "matches/match_records.h"
#include "matches/match_requests.h"
#include "matches/match_times.h"
#include "matches/ranking_panel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Client;
class Control;
class FrameReader;

class Matches {
public:
    explicit Matches(Client& client);
    ~Matches();
    // Every match table, flag and clock back to empty, the ranking's drawing
    // values set; the room bet caps, the leaving flag and the network side
    // and room base stay (match_channel.cpp).
    void initMatchData();
    // The match clock's steps, run by every main tick (clock_steps.cpp).
    void refreshLeftTime();
    // The login's reply and the return to idle: both match panels hidden, the
    // match, ranking and toggle buttons hidden and disabled
    // (match_panels_layout.cpp).
    void HideMatchPanels();
    void ResetToIdle();
    // The list or the ranking panel, whichever is open (opening one closes
    // the other); null when neither is. Esc at the table hides it.
    Control* OpenDetailPanel();
    void HideDetailPanels();
    // The match channel's frames (commands 72 to 99).
    void MatchMsgDecode(const FrameReader& frame);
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

    // Normal pictures back on the match buttons and the open panels' buttons
    // as the pointer moves over the bare table (match_panels_layout.cpp).
    void RestoreTablePictures();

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
    // The channel's frames the client sends, the rewards' among them.
    MatchRequests requests;
    // The banner across the top of the table.
    MatchBanner banner;
    // The match room's info box on the table.
    MatchInfoBox infoBox;
    uint64_t g_rank_refresh_tick = 0;
    int32_t g_auto_signup_secs = 0;

    // How a ranking is drawn; colours are 0xBBGGRR.
    static constexpr float g_rank_left = 25;
    static constexpr float g_rank_top = 68;
    static constexpr int16_t g_rank_row_height = 28;
    static constexpr std::array<int16_t, 3> g_rank_col_width{55, 160, 90};
    static constexpr int32_t g_rank_head_color = 0xFFFE00;
    static constexpr std::array<int32_t, 4> g_rank_colors{0x00E5FF, 0x00FF03, 0xFFFE00, 0xFFFFFF};

    int16_t G_MatchType = 0;
    int32_t G_MatchID = 0;
    int16_t g_match_flags[2] = {0, 0};

private:
    // The table laid out for G_MatchType: ordinary (1 or less) or match room.
    void ShowMainFormByMatchType();
    // --- the panels (match_panels_layout.cpp) -------------------------------
    // Lays the match controls out (built at the first call) and empties their
    // contents and states; run each time a verified list is about to be read.
    void initMatchUI();
    // The first layout builds the controls from their design; the reset
    // empties them.
    void LayOutMatchPanels();
    void ResetMatchPanels();

    // --- the clock's steps each second (clock_steps.cpp) ----------------------
    // The refresh button's cool-down, the automatic sign-up inside the
    // server's window.
    void EndRankRefreshCoolDown(uint64_t now_tick);
    void SignUpAutomatically(uint64_t now_tick);
    // The display list's seconds left and the table's info box, `now` the
    // clock's start text (match_countdowns.cpp).
    void CountDownDisplayList(const std::string& now);
    // Command 81: the server's time.
    void ReceiveServerTime(const FrameReader& frame);

    // --- the channel's handlers, which MatchMsgDecode calls -------------------
    // Switches the match features off: the list's state, the match, ranking
    // and toggle buttons; tables and open panels stay (match_channel.cpp).
    void ChannelOffReset();
    // Commands 72 and 73: the server's replies to a sign-up and a
    // cancellation; command 74: the runs the player is registered for
    // (match_signup_replies.cpp).
    void ReceiveSignUpReply(const FrameReader& frame);
    void ReceiveCancelReply(const FrameReader& frame);
    void ReceiveOwnRegistrations(const FrameReader& frame);
    // False, the channel switched off, for a reply before the list's page is
    // shown.
    bool ReplyExpected();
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
    // The ranking's refresh cool-down ended and its button hidden.
    void StopRankingRefresh();
    // Command 77: the player's place during the run; command 78: the final
    // result, with the congratulation for a prize (own_place.cpp).
    void ReceiveOwnPlace(const FrameReader& frame);
    void ReceiveFinalResult(const FrameReader& frame);
    // The row of the match whose current run a place report names; 0
    // (logged) when it names no such run.
    int16_t ReportedRun(const FrameReader& frame);
    // Command 79: a page of a run's ranking stored in its match, the open
    // ranking panel brought up to date and the ranking button shown
    // (ranking_replies.cpp).
    void ReceiveRankingPage(const FrameReader& frame);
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
};
