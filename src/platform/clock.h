#pragma once
// Time, waits and random numbers. The game reads the clock only through this
// interface so tests can advance a fake one.
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; never wraps.
    virtual uint64_t TickCount() = 0;
    // Seconds since local midnight, with fraction.
    virtual double SecondsSinceMidnight() = 0;
    // Uniform in [0, 1).
    virtual double Rnd() = 0;
    virtual void Randomize(uint32_t seed) = 0;
    // Blocks the thread: no event is handled meanwhile.
    virtual void SleepSeconds(double seconds) = 0;
    // Handles events until more than `seconds` have passed.
    virtual void WaitSeconds(double seconds) = 0;
};

class SystemClock : public Clock {
public:
    SystemClock();
    uint64_t TickCount() override;
    double SecondsSinceMidnight() override;
    double Rnd() override;
    void Randomize(uint32_t seed) override;
    void SleepSeconds(double seconds) override;
    void WaitSeconds(double seconds) override;

private:
    uint64_t rng_state_;
};
