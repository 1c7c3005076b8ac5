/*
 * Checks that an exception thrown by a handler the event loop runs (a timer, a socket's data
 * arrival, a hall order, a mouse click, a paint) reaches the installed error path, and that the
 * timer or link keeps working afterwards. The fixture installs a path that collects each error's
 * what() text and reinstalls the previous path when it is destroyed. An exception that is not a
 * std::exception, such as ProcessEnded, passes through unrecorded.
 */
#include "fake_hall.h"
#include "platform/event_guard.h"
#include "platform/hall_link.h"
#include "platform/mouse_events.h"
#include "platform/painted_surface.h"
#include "platform/runtime_error.h"
#include "platform/tcp_link.h"
#include "platform/timer.h"
#include "tcp_recorder.h"
#include "test_client.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records the errors that reach the error path, as the event loop delivers
// them; the path it replaced comes back afterwards.
class EventGuardTest : public ::testing::Test {
protected:
    EventGuardTest() {
        // SetErrorPath returns the path it replaces, which the destructor puts back.
        previous_ = event_guard::SetErrorPath([this](const std::exception& error) { errors.push_back(error.what()); });
    }
    ~EventGuardTest() override { event_guard::SetErrorPath(previous_); }

    std::vector<std::string> errors;

private:
    event_guard::ErrorPath previous_;
};

TEST_F(EventGuardTest, TimerHandlerThatThrowsTakesTheErrorPathAndTheTimerRunsOn) {
    int fired = 0;
    Timer timer(
        [&] {
            // Only the first firing throws, so fired reaching 2 shows the timer ran on after the
            // error.
            if (++fired == 1) throw RuntimeError("tile index 136");
        },
        16);
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired >= 2; }, 5000));
    EXPECT_EQ(errors, std::vector<std::string>{"tile index 136"});
}

TEST_F(EventGuardTest, SocketEventHandlerThatThrowsTakesTheErrorPathAndTheLinkGoesOn) {
    TcpRecorder server;
    TcpLink link;
    link.RemoteHost = "127.0.0.1";
    link.RemotePort = server.Port();
    std::string received;
    link.onDataArrival = [&](int) {
        for (const uint8_t byte : link.GetData()) received += char(byte);
        // received gathers bytes across arrivals and equals "a" only on the first call, so only
        // that call throws.
        if (received == "a") throw RuntimeError("frame field 300");
    };
    link.Connect();
    ASSERT_TRUE(server.WaitForClient(5000));
    server.Send("a");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }, 5000));
    EXPECT_EQ(errors, std::vector<std::string>{"frame field 300"});
    // Sent only after the error is recorded, so receiving it shows the link still reads after a
    // throwing handler.
    server.Send("b");
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == "ab"; }, 5000));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(EventGuardTest, HallOrderAndQueuedClickThatThrowTakeTheErrorPath) {
    FakeHall hall("GuardHall");
    HallLink link(HallLink::DefaultSocketFolder());
    link.onMessage = [](uint32_t order) { throw RuntimeError("order " + std::to_string(order)); };
    // The marker's arrival shows the hall has taken the connection.
    ASSERT_TRUE(link.Post("GuardHall", 1));
    ASSERT_TRUE(hall.WaitForPost(1));
    // 0x501 is 1281 in decimal, hence "order 1281".
    hall.Post(0x501);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }, 5000));

    QWidget window;
    PictureBox box(&window, "box");
    box.Move(0, 0, 20, 20);
    window.show();
    MouseEvents clicks(box, nullptr, [] { throw RuntimeError("click"); });
    QTest::mouseClick(box.Widget(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.size() == 2; }, 5000));
    EXPECT_EQ(errors, (std::vector<std::string>{"order 1281", "click"}));
}

TEST_F(EventGuardTest, PaintThatThrowsTakesTheErrorPath) {
    PaintedSurface surface(nullptr);
    surface.resize(10, 10);
    surface.onPaint = [](QPainter&) { throw RuntimeError("paint"); };
    // grab() paints at once, so the error is recorded before it returns and no wait is needed.
    surface.grab();
    EXPECT_EQ(errors, std::vector<std::string>{"paint"});
}

// A test's process-end signal is no error: it passes the guard untouched.
TEST_F(EventGuardTest, WhatIsNoStandardErrorPassesThrough) {
    Timer timer([] { throw ProcessEnded{3}; }, 0);
    EXPECT_THROW(timer.Fire(), ProcessEnded);
    EXPECT_TRUE(errors.empty());
}

// With no fixture, the path TestClient installs handles the error: the hall gets SC_RESTORE and
// ProcessEnded carries code 1.
TEST(ClientErrorPath, ErrorFromTheEventLoopRestoresTheHallAndEnds) {
    FakeHall hall("MyHall");
    TestClient t;
    t.connection().g_hall_title = "MyHall";
    Timer timer([] { throw RuntimeError("seat 5"); }, 0);
    try {
        timer.Fire();
        ADD_FAILURE() << "the process did not end";
    } catch (const ProcessEnded& end) {
        EXPECT_EQ(end.code, 1);
    }
    EXPECT_EQ(hall.Commands(), std::vector<uint32_t>{HallLink::SC_RESTORE});
}

// The path goes with the client that installed it.
TEST(ClientErrorPath, GoesWithTheClient) {
    { TestClient t; }
    // Returning an empty previous path shows the client's path left with it.
    EXPECT_FALSE(event_guard::SetErrorPath(nullptr));
}

}  // namespace
