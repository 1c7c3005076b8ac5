#pragma once
// A form timer: Interval and Enabled; the handler is a plain member function of
// its owner. Intervals below the system timer resolution run at 16 ms.
#include <QObject>
#include <functional>

class QTimer;

class Timer {
public:
    Timer(std::function<void()> handler, int interval_ms);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // What the event loop does when the interval elapses; tests call it directly.
    void Fire();

private:
    std::function<void()> handler_;
    QTimer* timer_;
    int interval_;
    bool enabled_ = false;
};
