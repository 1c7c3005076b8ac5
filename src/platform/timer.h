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
    // Off and on from inside the timer's own handler are plain flags: the
    // system timer keeps running while the handler does and is settled when
    // it returns, so a handler that switches itself off on entry and on at
    // its end costs the system nothing, and elapsed intervals meanwhile (a
    // wait inside the handler) find the timer off and run nothing.
    void SetEnabled(bool on);
    // What the event loop does when the interval elapses; tests call it directly.
    void Fire();

private:
    void Elapsed();
    // Starts or stops the system timer to match Enabled and Interval; a
    // running one keeps its phase unless `restart`.
    void Apply(bool restart);

    std::function<void()> handler_;
    QTimer* timer_;
    int interval_;
    bool enabled_ = false;
    // Depth of handler calls from the event loop, and the flag that the
    // innermost one watches in case its handler destroys this timer.
    int running_ = 0;
    bool* destroyed_ = nullptr;
};
