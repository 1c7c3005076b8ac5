// The game hall's orders and the client's answers and notices, over the hall
// link to a fake hall.
#include "connection/commands.h"
#include "connection/hall_messages.h"
#include "connected_client.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A client of the hall "Revizuz"; a direct session connects to the test server,
// otherwise proxy type 3 leaves the socket closed.
struct HallSession : ConnectedClient {
    // A direct session uses Route::Direct and connects to the test server; any other uses
    // Route::None.
    explicit HallSession(bool direct = false) : ConnectedClient(direct ? Route::Direct : Route::None) {}
    // The marker's arrival also shows the hall has taken the connection.
    bool Start() { return ConnectedClient::Start() && NewPosts().empty(); }
};

using Posts = std::vector<uint32_t>;

TEST(HallOrders, StatusQueryAnswersByTheHandInProgress) {
    HallSession s;
    ASSERT_TRUE(s.Start());
    // g_in_session -1 is answered with WM_GAME_IN_HAND and 0 with WM_GAME_IDLE, one posted answer
    // each time.
    for (const auto& [in_session, answer] : {std::pair<int16_t, uint32_t>{-1, WM_GAME_IN_HAND}, {0, WM_GAME_IDLE}}) {
        s.dispatch.g_in_session = in_session;
        s.hall.Post(WM_HALL_QUERY);
        ASSERT_TRUE(s.hall.WaitForPost(answer));
        EXPECT_EQ(s.NewPosts(), Posts{answer});
    }
}

TEST(HallOrders, CloseRequestLeavesOnlyAnIdleClient) {
    struct Case {
        int16_t logged_in, in_session;
        uint32_t answer;
        bool resets;
    };
    // With g_logged_in -1 the answer is WM_GAME_LOGIN_PENDING whatever the session state. Only a
    // client with both flags at 0 is answered idle, clears seat 1's name and sets g_in_session to
    // 0.
    const Case cases[] = {
        {-1, 0, WM_GAME_LOGIN_PENDING, false},
        {-1, -1, WM_GAME_LOGIN_PENDING, false},
        {0, -1, WM_GAME_IN_HAND, false},
        {0, 0, WM_GAME_IDLE, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.logged_in << "/" << row.in_session);
        HallSession s;
        ASSERT_TRUE(s.Start());
        s.c.g_logged_in = row.logged_in;
        s.dispatch.g_in_session = row.in_session;
        s.table.custom[1].name = "bob";
        // An unchanged clock afterwards shows that leaving the table did not wait on a connection.
        const double waited = s.t.clock.waited;
        EXPECT_EQ(s.c.hall.WindowProc(WM_HALL_CLOSE_REQUEST), 0);
        EXPECT_EQ(s.NewPosts(), Posts{row.answer});
        EXPECT_EQ(s.table.custom[1].name, row.resets ? "" : "bob");
        EXPECT_EQ(s.dispatch.g_in_session, row.resets ? 0 : row.in_session);
        EXPECT_EQ(s.t.clock.waited, waited) << "left the table without a connection";
    }
}

// During a hand, a forced leave answers idle and ends the session. It sends exactly one
// CMD_CONTINUE frame carrying seat 2 at byte 6, then closes the socket; the server sees the close
// as well.
TEST(HallOrders, ForcedLeaveSendsOneLeaveFrame) {
    HallSession s(true);
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(s.server.WaitForClient());
    s.dispatch.g_in_session = -1;
    s.c.g_logged_in = -1;
    s.c.link.g_echo_tag = {9, 9};
    s.table.custom[0].seat = 2;
    EXPECT_EQ(s.c.hall.WindowProc(WM_HALL_FORCE_LEAVE), 0);
    EXPECT_EQ(s.NewPosts(), Posts{WM_GAME_IDLE});
    EXPECT_EQ(s.dispatch.g_in_session, 0);
    EXPECT_EQ(s.c.Winsock1.State(), TcpLink::StateClosed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.server.Socket()->state() == QAbstractSocket::UnconnectedState; }));
    ASSERT_EQ(s.server.frames.size(), 1u);
    EXPECT_EQ(s.server.frames[0], MakeFrame(CMD_CONTINUE, {{6, 2}}));
}

// With the hall gone, the query and the close request leave seat 1's name alone, while the forced
// leave still clears it.
TEST(HallOrders, WithoutTheHallOnlyTheForcedLeaveActs) {
    HallSession s;
    ASSERT_TRUE(s.Start());
    s.hall.Close();
    s.table.custom[1].name = "bob";
    EXPECT_EQ(s.c.hall.WindowProc(WM_HALL_QUERY), 0);
    EXPECT_EQ(s.c.hall.WindowProc(WM_HALL_CLOSE_REQUEST), 0);
    EXPECT_EQ(s.table.custom[1].name, "bob");
    EXPECT_EQ(s.c.hall.WindowProc(WM_HALL_FORCE_LEAVE), 0);
    EXPECT_EQ(s.table.custom[1].name, "");
}

// The order number 4242 is logged under "unknown" with the fields hall and 4242. Waiting on that
// log entry stands in for waiting on an answer that never comes.
TEST(HallOrders, UnknownOrderIsLoggedAndAnswered) {
    HallSession s;
    ASSERT_TRUE(s.Start());
    s.hall.Post(4242);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.t.Logged("unknown").empty(); }));
    EXPECT_EQ(s.t.Logged("unknown"), (std::vector<std::vector<std::string>>{{"hall", "4242"}}));
    EXPECT_EQ(s.NewPosts(), Posts{}) << "an unknown order gets no answer";
}

// The start button, the clock picture and the digits change on every route.
void ExpectStartButtonFreed(HallSession& s) {
    // Index 2 is the start button, and its freed picture is toolbar gif 4.
    EXPECT_EQ(s.t.client->play.g_toolbar_state[2], 0);
    EXPECT_EQ(s.table.AnNiu[2]->Picture(), s.t.client->media.g_toolbar_gifs[4]);
    EXPECT_FALSE(s.table.Time_Img->Visible());
    EXPECT_FALSE(s.table.Number->Visible());
}

// Sets every check in ExpectStartButtonFreed to its opposite. ProvidePictures makes gif 4
// available so the button can load it once freed.
void BlockStartButton(HallSession& s) {
    s.t.client->play.g_toolbar_state[2] = -1;
    s.table.AnNiu[2]->ClearPicture();
    s.table.Time_Img->SetVisible(true);
    s.table.Number->SetVisible(true);
    ProvidePictures(s.t, {s.t.client->media.g_toolbar_gifs[4]});
}

TEST(HallOrders, ReconnectWhileConnectedConnectsAgainAndLogsIn) {
    HallSession s(true);
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(s.server.WaitForClient());
    Connection& c = s.c;
    QTcpSocket* const first = s.server.Socket();
    BlockStartButton(s);
    c.g_login_pending = false;
    c.g_direct_socket = 0;
    // With g_direct_socket 0, the stray byte waits in the proxy buffer and the queued ready frame
    // waits to be sent. The reconnect must empty both.
    const uint8_t stray = 1;
    c.StoreReceivedBytes(&stray, 1);
    MsgInfo queued;
    queued.cmd = CMD_PLAYER_READY;
    c.SendGameMessage(queued);

    EXPECT_EQ(c.hall.WindowProc(WM_HALL_RECONNECT), 0);
    EXPECT_TRUE(c.TimerBong.Enabled());
    c.TimerBong.SetEnabled(false);
    EXPECT_TRUE(c.g_login_pending);
    EXPECT_EQ(c.g_login_ticks, 0);
    EXPECT_EQ(c.g_logged_in, -1);
    EXPECT_EQ(c.g_direct_socket, -1);
    EXPECT_EQ(c.link.RecvWaiting(), 0);
    EXPECT_EQ(c.link.SendWaiting(), 0);
    ExpectStartButtonFreed(s);
    EXPECT_EQ(s.NewPosts(), Posts{}) << "the order is not answered";

    // The reconnect makes a new server-side socket while the first one goes unconnected. After
    // four ticks a login frame arrives over the new connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.server.Socket() != first; }));
    EXPECT_EQ(first->state(), QAbstractSocket::UnconnectedState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.Winsock1.State() == TcpLink::StateConnected; }));
    Tick(s.c, 4);
    ASSERT_TRUE(s.server.WaitForFrames(1));
    EXPECT_EQ(s.server.frames.back()[3], CMD_LOGIN);
}

// Route::None leaves the socket closed, so the reconnect only resets g_direct_socket and
// g_logged_in and frees the start button. No timer starts and no login is pending. The later close
// request is answered login-pending because g_logged_in is now -1.
TEST(HallOrders, ReconnectWithAnUnknownProxyTypeOnlyResetsFlags) {
    HallSession s;
    ASSERT_TRUE(s.Start());
    Connection& c = s.c;
    BlockStartButton(s);
    c.g_direct_socket = 0;
    c.g_logged_in = 0;
    EXPECT_EQ(c.hall.WindowProc(WM_HALL_RECONNECT), 0);
    EXPECT_EQ(c.g_direct_socket, -1);
    EXPECT_EQ(c.g_logged_in, -1);
    ExpectStartButtonFreed(s);
    EXPECT_EQ(c.Winsock1.State(), TcpLink::StateClosed);
    EXPECT_FALSE(c.TimerBong.Enabled());
    EXPECT_FALSE(c.g_login_pending);
    EXPECT_EQ(s.NewPosts(), Posts{});
    c.hall.WindowProc(WM_HALL_CLOSE_REQUEST);
    EXPECT_EQ(s.NewPosts(), Posts{WM_GAME_LOGIN_PENDING});
}

// While a login is pending, WM_GAME_NOT_LOGGED_IN goes out on every fourth tick: none after 3
// ticks, one on the 4th, and two more over the next 8.
TEST(HallNotices, NotLoggedInEveryFourthTickUntilConnected) {
    HallSession s;
    ASSERT_TRUE(s.Start());
    s.c.g_login_pending = true;
    s.c.g_login_ticks = 0;
    Tick(s.c, 3);
    EXPECT_EQ(s.NewPosts(), Posts{});
    Tick(s.c, 1);
    EXPECT_EQ(s.NewPosts(), Posts{WM_GAME_NOT_LOGGED_IN});
    Tick(s.c, 8);
    EXPECT_EQ(s.NewPosts(), (Posts{WM_GAME_NOT_LOGGED_IN, WM_GAME_NOT_LOGGED_IN}));
    EXPECT_TRUE(s.c.g_login_pending);
}

TEST(HallWindow, RestoreAndMinimiseNeedTheHall) {
    // Restore sends system command 0xF120 and minimise sends 0xF020, both logged under "hall-sys".
    for (auto request : {&HallChannel::RestoreHallWindow, &HallChannel::MinimizeHallWindow}) {
        HallSession s;
        ASSERT_TRUE(s.Start());
        (s.c.hall.*request)();
        const bool restore = request == &HallChannel::RestoreHallWindow;
        EXPECT_EQ(s.hall.Commands(), Posts{restore ? 0xF120u : 0xF020u});
        EXPECT_EQ(s.NewPosts(), Posts{}) << "a system command, not a posted message";
        EXPECT_EQ(s.t.Logged("hall-sys"), (std::vector<std::vector<std::string>>{{restore ? "restore" : "minimise"}}));

        // With a blank hall title the request does nothing even though the hall is closed. With
        // the title known and the hall gone, the process ends.
        s.c.g_hall_title = "   ";
        s.hall.Close();
        EXPECT_NO_THROW((s.c.hall.*request)());
        s.c.g_hall_title = "Revizuz";
        EXPECT_THROW((s.c.hall.*request)(), ProcessEnded);
    }
}

}  // namespace
