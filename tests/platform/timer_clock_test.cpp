/*
 * Checks Timer and SystemClock. Fire runs the handler even when the timer is off. Intervals below
 * 16 ms run at 16 while Interval keeps the value set, and 0 never runs. A handler may switch its
 * timer off, on again, or destroy it. Timers fire only while the event loop runs, so each case
 * passes time with WaitSeconds, which runs events, unlike SleepSeconds.
 */
#include "platform/clock.h"
#include "platform/timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

TEST(Timer, FireCallsTheHandlerWhateverTheState) {
    int fired = 0;
    Timer timer([&] { ++fired; }, 50);
    EXPECT_FALSE(timer.Enabled());
    timer.Fire();
    EXPECT_EQ(fired, 1);
}

// 100 ms at 16 ms gives about six calls, so the bound of 8 rules out a 1 ms interval.
TEST(Timer, IntervalsBelowSixteenMillisecondsRunAtSixteen) {
    int fired = 0;
    Timer timer([&] { ++fired; }, 1);
    EXPECT_EQ(timer.Interval(), 1);
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    SystemClock().WaitSeconds(0.1);
    timer.SetEnabled(false);
    // At 1 ms this would be near 100; load can only make it fewer.
    EXPECT_GE(fired, 1);
    EXPECT_LE(fired, 8);
    // Once switched off, the timer makes no calls during a further wait.
    const int before = fired;
    SystemClock().WaitSeconds(0.05);
    EXPECT_EQ(fired, before);
}

TEST(Timer, ZeroIntervalNeverRuns) {
    int fired = 0;
    Timer timer([&] { ++fired; }, 0);
    timer.SetEnabled(true);
    SystemClock().WaitSeconds(0.05);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer.Enabled());
}

// The main tick's shape: off on entry, a wait that handles events, on at
// the end. Intervals elapsing during the wait start no second call.
TEST(Timer, HandlerSwitchedOffByItselfIsNeverEnteredTwice) {
    // depth counts nested entries. The first call waits 100 ms while handling events, and about
    // six intervals pass meanwhile; a deepest of 1 shows none of them entered the handler again.
    int depth = 0, deepest = 0, calls = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(
        [&] {
            timer->SetEnabled(false);
            deepest = std::max(deepest, ++depth);
            if (++calls == 1) SystemClock().WaitSeconds(0.1);
            --depth;
            timer->SetEnabled(true);
        },
        16);
    timer->SetEnabled(true);
    SystemClock().WaitSeconds(0.3);
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(calls, 2) << "the timer runs on after the handler switched it on again";
    EXPECT_TRUE(timer->Enabled());
}

TEST(Timer, HandlerThatLeavesItselfOffStopsTheTimer) {
    int calls = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(
        [&] {
            ++calls;
            timer->SetEnabled(false);
        },
        16);
    timer->SetEnabled(true);
    SystemClock().WaitSeconds(0.15);
    // A single call in 150 ms shows that a handler ending with its timer off stops it.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->Enabled());
}

// A window unloaded by its own timer's handler takes the timer with it.
TEST(Timer, HandlerMayDestroyItsTimer) {
    int calls = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(
        [&] {
            ++calls;
            timer->SetEnabled(false);
            // The timer is destroyed while its own handler runs. Nothing after this line may touch
            // timer, which is null now.
            timer.reset();
        },
        16);
    timer->SetEnabled(true);
    SystemClock().WaitSeconds(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST(SystemClock, WaitHandlesQueuedEventsAndLastsLongEnough) {
    SystemClock clock;
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    const uint64_t start = clock.TickCount();
    clock.WaitSeconds(0.02);
    EXPECT_TRUE(handled);
    // TickCount counts milliseconds, so 0.02 s must advance it by at least 20.
    EXPECT_GE(clock.TickCount() - start, 20u);
}

TEST(SystemClock, SleepHandlesNoEvents) {
    SystemClock clock;
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    const uint64_t start = clock.TickCount();
    clock.SleepSeconds(0.02);
    EXPECT_FALSE(handled);
    EXPECT_GE(clock.TickCount() - start, 20u);
    // The callback was still queued after the sleep and runs only now.
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
}

TEST(SystemClock, RndIsSeededAndInUnitInterval) {
    SystemClock a, b;
    // The same seed gives the same sequence. A mean of 1000 draws near 0.5 and a different first
    // draw for seed 43 show the draws vary.
    a.Randomize(42);
    b.Randomize(42);
    double sum = 0;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.Rnd();
        ASSERT_EQ(x, b.Rnd());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        sum += x;
    }
    EXPECT_NEAR(sum / 1000, 0.5, 0.05);
    b.Randomize(43);
    EXPECT_NE(a.Rnd(), b.Rnd());
}

TEST(SystemClock, SecondsSinceMidnightIsWithinADay) {
    const double s = SystemClock().SecondsSinceMidnight();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86400.0);
}
