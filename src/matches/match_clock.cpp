// The match clock: the server's time (command 81), kept running by the main
// tick from the millisecond tick count.
#include "app/client.h"
#include "matches/match_commands.h"
#include "matches/match_numbers.h"
#include "platform/clock.h"

#include <algorithm>

namespace {

constexpr int64_t CLOCK_STEP_MS = 1000;
// The list page asks for the server's time again once this has passed since
// its last answer.
constexpr int64_t TIME_RESYNC_MS = 180000;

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
    // The countdowns, the automatic sign-up, the match button's lines and the
    // panels follow the clock here.
    if (MatchListPageShown()) RequestServerTimeWhenDue();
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

// One request at a time: none while one is unanswered.
void Matches::RequestServerTimeWhenDue() {
    const auto since_answer = static_cast<int64_t>(client.platform.clock.TickCount() - g_time_sync_tick);
    if (since_answer > TIME_RESYNC_MS && g_time_request_tick == 0) SendServerTimeRequest();
}
