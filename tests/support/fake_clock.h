#pragma once
// A clock the test moves by hand; waits advance it and return at once.
#include "platform/clock.h"

#include <functional>

class FakeClock : public Clock {
public:
    uint64_t TickCount() override { return ms; }
    double SecondsSinceMidnight() override { return seconds; }
    double Rnd() override { return rnd; }
    void Randomize(uint32_t) override {}
    void SleepSeconds(double s) override;
    void WaitSeconds(double s) override;
    void Advance(double s);

    uint64_t ms = 1000;
    double seconds = 36000;  // 10:00:00
    double rnd = 0;
    double slept = 0;   // total blocking wait asked for
    double waited = 0;  // total pumping wait asked for
    // Run at each pumping wait, as the events that wait would let in.
    std::function<void()> during_wait;
};
