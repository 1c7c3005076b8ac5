#include "platform/clock.h"

#include <QCoreApplication>
#include <QTime>
#include <chrono>
#include <cmath>
#include <thread>

namespace {
using Steady = std::chrono::steady_clock;

// Fixed, as an unseeded game draws the same numbers on every run.
constexpr uint64_t kInitialSeed = 0x2545F4914F6CDD1DULL;
}  // namespace

SystemClock::SystemClock() : rng_state_(kInitialSeed) {}

uint64_t SystemClock::TickCount() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now().time_since_epoch()).count();
}

double SystemClock::SecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// splitmix64; the top 53 bits make a double in [0, 1).
double SystemClock::Rnd() {
    uint64_t z = (rng_state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void SystemClock::Randomize(uint32_t seed) { rng_state_ = seed; }

void SystemClock::SleepSeconds(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::llround(seconds * 1000)));
}

void SystemClock::WaitSeconds(double seconds) {
    const auto start = Steady::now();
    const std::chrono::duration<double> limit(seconds);
    while (Steady::now() - start <= limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Short, so that events arriving meanwhile are handled promptly.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
