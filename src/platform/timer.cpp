#include "platform/timer.h"

#include "platform/event_guard.h"

#include <QTimer>
#include <algorithm>
#include <utility>

namespace {
// The resolution of the system timer the intervals were written for.
constexpr int kMinimumIntervalMs = 16;
}  // namespace

Timer::Timer(std::function<void()> handler, int interval_ms)
    : handler_(std::move(handler)), timer_(new QTimer), interval_(interval_ms) {
    QObject::connect(timer_, &QTimer::timeout, [this] { Elapsed(); });
}

Timer::~Timer() {
    if (destroyed_) *destroyed_ = true;
    delete timer_;
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    // A new interval starts counting afresh.
    SetEnabled(enabled_);
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    if (running_ == 0) Apply(true);
}

// An interval of 0 keeps an enabled timer silent, as a form timer's did.
void Timer::Apply(bool restart) {
    const int ms = std::max(interval_, kMinimumIntervalMs);
    if (!enabled_ || interval_ <= 0)
        timer_->stop();
    else if (restart || !timer_->isActive() || timer_->interval() != ms)
        timer_->start(ms);
}

void Timer::Fire() {
    if (handler_) Guarded(handler_);
}

void Timer::Elapsed() {
    // Switched off by its own handler, which is still running.
    if (!enabled_) return;
    // Settles the system timer when the handler returns, unless the handler
    // destroyed this timer; also when an error passes through.
    struct Running {
        Timer* timer;
        bool destroyed = false;
        bool* outer;
        explicit Running(Timer* t) : timer(t), outer(std::exchange(t->destroyed_, &destroyed)) { ++t->running_; }
        ~Running() {
            if (destroyed) {
                if (outer) *outer = true;
                return;
            }
            timer->destroyed_ = outer;
            if (--timer->running_ == 0) timer->Apply(false);
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(this);
    Fire();
}
