/*
 * Moves the fake clock by hand; each wait adds to its own total, then advances the clock.
 */
#include "fake_clock.h"

#include <cmath>

void FakeClock::Advance(double s) {
    ms += static_cast<uint64_t>(std::llround(s * 1000));
    // The time of day wraps at midnight: 86399 plus 2 seconds gives 1.
    seconds = std::fmod(seconds + s, 86400.0);
}

void FakeClock::SleepSeconds(double s) {
    slept += s;
    Advance(s);
}

void FakeClock::WaitSeconds(double s) {
    waited += s;
    Advance(s);
    if (during_wait) during_wait();
}
