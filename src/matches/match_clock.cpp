// The match clock on the tick count.
#include "matches/match_clock.h"
#include "platform/clock.h"

#include <algorithm>

namespace {

constexpr int64_t CLOCK_STEP_MS = 1000;
// The server's time is asked for again once this has passed since its last
// answer.
constexpr int64_t TIME_RESYNC_MS = 180000;

}  // namespace

void MatchClock::Reset() {
    g_server_secs = 0;
    g_time_sync_tick = 0;
    g_clock_tick = 0;
    g_time_request_tick = 0;
    g_clock_step_due = false;
}

void MatchClock::SetServerTime(int32_t secs) {
    g_server_secs = secs;
    g_time_request_tick = 0;
    g_time_sync_tick = g_clock_tick = clock_.TickCount();
    g_clock_step_due = true;
}

// The clock tick moves by just the whole seconds added, so the part of a
// second left over counts towards the next step and the clock does not fall
// behind between two answers.
bool MatchClock::StepMatchClock() {
    const int64_t elapsed = static_cast<int64_t>(clock_.TickCount() - g_clock_tick);
    if (!g_clock_step_due && elapsed < CLOCK_STEP_MS) return false;
    g_clock_step_due = false;
    const int64_t seconds = std::max<int64_t>(elapsed / CLOCK_STEP_MS, 0);
    g_server_secs = static_cast<int32_t>(std::min<int64_t>(g_server_secs + seconds, INT32_MAX));
    g_clock_tick += static_cast<uint64_t>(seconds * CLOCK_STEP_MS);
    return true;
}

// One request at a time: none while one is unanswered.
bool MatchClock::ServerTimeDue() const {
    const auto since_answer = static_cast<int64_t>(clock_.TickCount() - g_time_sync_tick);
    return since_answer > TIME_RESYNC_MS && g_time_request_tick == 0;
}

void MatchClock::ServerTimeRequested() { g_time_request_tick = clock_.TickCount(); }
