#include "platform/timer.h"

#include "platform/event_guard.h"

#include <QTimer>
#include <algorithm>

namespace {
// The resolution of the system timer the intervals were written for.
constexpr int kMinimumIntervalMs = 16;
}  // namespace

Timer::Timer(std::function<void()> handler, int interval_ms)
    : handler_(std::move(handler)), timer_(new QTimer), interval_(interval_ms) {
    QObject::connect(timer_, &QTimer::timeout, [this] { Fire(); });
}

Timer::~Timer() { delete timer_; }

void Timer::SetInterval(int ms) {
    interval_ = ms;
    // A new interval starts counting afresh.
    SetEnabled(enabled_);
}

// An interval of 0 keeps an enabled timer silent, as a form timer's did.
void Timer::SetEnabled(bool on) {
    enabled_ = on;
    if (on && interval_ > 0)
        timer_->start(std::max(interval_, kMinimumIntervalMs));
    else
        timer_->stop();
}

void Timer::Fire() {
    if (handler_) Guarded(handler_);
}
