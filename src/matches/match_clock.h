#pragma once
// The match clock: the server's seconds (command 81) kept running from the
// millisecond tick count, and when to ask for them again. Plain state on the
// client's `Clock`, owned by `Matches` as `match_clock`; the main tick steps it
// and the list page asks it whether the server's time is due.
#include <cstdint>

class Clock;

class MatchClock {
public:
    explicit MatchClock(Clock& clock) : clock_(clock) {}

    // No server time, no step due and no request outstanding.
    void Reset();
    // The server's time arrived: it counts from now, the next step is due
    // at once and no request is outstanding.
    void SetServerTime(int32_t secs);
    // A server time was taken and the clock runs from it.
    bool HasServerTime() const { return g_server_secs != 0 && g_time_sync_tick != 0; }
    // The clock's step: true when one was due (at once after the server's
    // time, then once a second); the whole seconds since the last step are
    // added.
    bool StepMatchClock();
    // The last answer is over 180 s old and no request is outstanding.
    bool ServerTimeDue() const;
    // A request for the server's time went out; it stays outstanding until
    // the server's time comes.
    void ServerTimeRequested();

    int32_t ServerSecs() const { return g_server_secs; }
    // The tick counts of the last answer, of the outstanding request (0: none)
    // and of the last step's whole second.
    uint64_t AnsweredAt() const { return g_time_sync_tick; }
    uint64_t RequestedAt() const { return g_time_request_tick; }
    uint64_t SteppedAt() const { return g_clock_tick; }

private:
    Clock& clock_;
    int32_t g_server_secs = 0;
    uint64_t g_time_sync_tick = 0;
    uint64_t g_time_request_tick = 0;
    uint64_t g_clock_tick = 0;
    bool g_clock_step_due = false;
};
