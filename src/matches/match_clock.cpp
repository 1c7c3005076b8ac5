// The match clock: the server's time (command 81), kept running by the main
// tick from the millisecond tick count.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/match_numbers.h"
#include "matches/match_times.h"
#include "platform/clock.h"

#include <algorithm>

namespace {

constexpr int64_t CLOCK_STEP_MS = 1000;
// The list page asks for the server's time again once this has passed since
// its last answer.
constexpr int64_t TIME_RESYNC_MS = 180000;
// The ranking's refresh button waits this long after each request.
constexpr uint64_t RANK_REFRESH_COOL_DOWN_MS = 15500;
constexpr int GIF_REFRESH = 552;

}  // namespace

void Matches::ReceiveServerTime(const FrameReader& frame) {
    if (!g_match_downloading && !g_match_list_ok) return client.LogUnknown("command", CMD_SERVER_TIME);
    g_server_secs = MatchLong(frame, 16);
    g_time_request_tick = 0;
    g_time_sync_tick = g_clock_tick = client.platform.clock.TickCount();
    g_clock_step_due = true;
}

// Runs on every main tick; the clock steps at once after the server's time
// and then once a second while the list is shown at an active table.
void Matches::refreshLeftTime() {
    if (!g_match_list_shown || !g_server_secs || !g_time_sync_tick || !client.connection.g_table_active) return;
    if (!StepMatchClock()) return;
    const uint64_t now_tick = client.platform.clock.TickCount();
    if (MatchPanels* p = Panels()) p->LblServerTime->SetCaption(ServerTimeText(g_server_secs));
    const std::string now = TimeNumToStr(g_server_secs, true);
    EndRankRefreshCoolDown(now_tick);
    SignUpAutomatically(now_tick);
    CountDownDisplayList(now);
    UpdateMatchButtonLines(now, now_tick);
    if (!CountDownRanking(now)) CountDownListPage(now);
}

// Whole seconds since the last step are added; the clock tick moves by just
// those seconds, so the part of a second left over counts towards the next
// step and the clock does not fall behind between two answers.
bool Matches::StepMatchClock() {
    const int64_t elapsed = static_cast<int64_t>(client.platform.clock.TickCount() - g_clock_tick);
    if (!g_clock_step_due && elapsed < CLOCK_STEP_MS) return false;
    g_clock_step_due = false;
    const int64_t seconds = std::max<int64_t>(elapsed / CLOCK_STEP_MS, 0);
    g_server_secs = static_cast<int32_t>(std::min<int64_t>(g_server_secs + seconds, INT32_MAX));
    g_clock_tick += static_cast<uint64_t>(seconds * CLOCK_STEP_MS);
    return true;
}

// The refresh button is enabled again when the cool-down ends while the
// ranking panel shows it waiting; hidden, it stays as it is.
void Matches::EndRankRefreshCoolDown(uint64_t now_tick) {
    if (g_rank_refresh_tick == 0 || now_tick - g_rank_refresh_tick < RANK_REFRESH_COOL_DOWN_MS) return;
    g_rank_refresh_tick = 0;
    MatchPanels* p = Panels();
    if (!p || !p->Pic_sortDetail->Visible() || !p->ImgRefresh->Visible() || p->ImgRefresh->Enabled()) return;
    p->ImgRefresh->Tag = "0";
    client.media.LoadResPicture(*p->ImgRefresh, GIF_REFRESH);
    p->ImgRefresh->SetEnabled(true);
}

// A waiting run the player has not signed up for is signed up for once when
// its start comes within the server's window. The start is compared in the
// server's seconds: a start text may name only a time of day, which would
// make tomorrow's run look due today and a run after midnight look past.
void Matches::SignUpAutomatically(uint64_t now_tick) {
    if (g_auto_signup_secs <= 0) return;
    const int16_t rows = std::min<int16_t>(book.CurMatchNum, static_cast<int16_t>(book.CurMatch.size() - 1));
    for (int16_t i = 1; i <= rows; ++i) {
        MatchRecord& match = book.CurMatch[i];
        if (match.SignFlg != 0 || match.CMstate != 0 || match.ActTick != 0 || match.StratTime.empty()) continue;
        const int64_t wait = int64_t{match.StratSecs} - g_server_secs;
        if (wait <= 0 || wait > g_auto_signup_secs) continue;
        SendMatchSignUp(match);
        match.ActTick = now_tick;
    }
}

// One request at a time: none while one is unanswered.
void Matches::RequestServerTimeWhenDue() {
    const auto since_answer = static_cast<int64_t>(client.platform.clock.TickCount() - g_time_sync_tick);
    if (since_answer > TIME_RESYNC_MS && g_time_request_tick == 0) SendServerTimeRequest();
}
