#pragma once
// The counter of one periodic step of the main tick, holding the step's
// period so that the period is written once. It reads and is set as the
// number of ticks counted.
#include <cstdint>

class TickCounter {
public:
    explicit constexpr TickCounter(int16_t period) : period(period) {}
    constexpr operator int16_t() const { return ticks_; }
    constexpr TickCounter& operator=(int16_t ticks) {
        ticks_ = ticks;
        return *this;
    }
    constexpr void Count() { ++ticks_; }
    // The step runs once its counter reached the period...
    constexpr bool Due() const { return ticks_ >= period; }
    // ...and after the step, run or not, a counter at or past the period
    // starts again from 0.
    constexpr void Wrap() {
        if (Due()) ticks_ = 0;
    }

    const int16_t period;

private:
    int16_t ticks_ = 0;
};
