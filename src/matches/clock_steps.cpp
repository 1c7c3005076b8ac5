// The match clock's steps at the table: the server's time (command 81) taken,
// and what the main tick does each second the clock steps.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/match_numbers.h"
#include "matches/match_times.h"
#include "platform/clock.h"

#include <algorithm>

namespace {

// The ranking's refresh button waits this long after each request.
constexpr uint64_t RANK_REFRESH_COOL_DOWN_MS = 15500;

}  // namespace

void Matches::ReceiveServerTime(const FrameReader& frame) {
    if (!list_fetch.list_state.ListExpected()) return client.LogUnknown("command", CMD_SERVER_TIME);
    match_clock.SetServerTime(MatchLong(frame, 16));
}

// Runs on every main tick; the clock steps at once after the server's time
// and then once a second while the list is shown at an active table.
void Matches::refreshLeftTime() {
    if (!list_fetch.list_state.PageUp() || !match_clock.HasServerTime() || !client.connection.g_table_active) return;
    if (!match_clock.StepMatchClock()) return;
    const uint64_t now_tick = client.platform.clock.TickCount();
    listPanel.ShowServerTime(ServerTimeText(match_clock.ServerSecs()));
    const std::string now = TimeNumToStr(match_clock.ServerSecs(), true, G_MatchType);
    EndRankRefreshCoolDown(now_tick);
    SignUpAutomatically(now_tick);
    CountDownDisplayList(now);
    buttons.UpdateMatchButtonLines(now, now_tick);
    if (!rankingPanel.CountDownRanking(now)) listPanel.CountDownListPage(now);
}

// The refresh button is enabled again when the cool-down ends while the
// ranking panel shows it waiting; hidden, it stays as it is.
void Matches::EndRankRefreshCoolDown(uint64_t now_tick) {
    if (g_rank_refresh_tick == 0 || now_tick - g_rank_refresh_tick < RANK_REFRESH_COOL_DOWN_MS) return;
    g_rank_refresh_tick = 0;
    rankingPanel.ShowRefreshReady();
}

// A waiting run the player has not signed up for is signed up for once when
// its start comes within the server's window. The start is compared in the
// server's seconds: a start text may name only a time of day, which would
// make tomorrow's run look due today and a run after midnight look past.
void Matches::SignUpAutomatically(uint64_t now_tick) {
    if (g_auto_signup_secs <= 0) return;
    for (int16_t i = 1; i <= book.CurMatchCount(); ++i) {
        const MatchRecord& match = book.RunAt(i);
        if (match.SignFlg != 0 || match.CMstate != 0 || match.ActTick != 0 || match.StratTime.empty()) continue;
        const int64_t wait = int64_t{match.StratSecs} - match_clock.ServerSecs();
        if (wait <= 0 || wait > g_auto_signup_secs) continue;
        requests.SendMatchSignUp(match);
        book.MarkRunActed(i, now_tick);
    }
}
