// Reconnection after the server's socket closes mid-game.
#include "connection/commands.h"
#include "connected_client.h"
#include "platform/gbk.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the Qt event loop until the receive ring holds at least one whole frame. It returns false
// if none arrives within qWaitFor's default timeout.
bool WaitForWholeFrame(Connection& c) {
    return QTest::qWaitFor([&] { return c.link.HasFrame(); });
}

// Gives the top line of the first system-message list, converted from GBK to UTF-8 so it can be
// compared with the UTF-8 literals here.
std::string Line0(TestClient& t) { return gbk::ToUtf8(t.client->table.Sysmsg[0]->List(0)); }

// Traces one whole reconnection: the server drops the socket, the link check opens a hidden
// reconnect window, its two timers hand over to each other, and an attempt reopens the link. The
// client then sends the login frame rewritten as a reconnect frame, and the server's OK answer
// resumes the game.
TEST(Reconnect, LostLinkIsReopenedWithTheReconnectFrameAndTheGameGoesOn) {
    ConnectedClient in;
    ASSERT_TRUE(in.LogIn());
    Connection& c = in.c;
    TestGameServer& server = in.server;
    const Frame login = in.login;

    server.CloseClient();
    // The server's close has to reach the client's socket before the broken-link state below can
    // be built.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.Winsock1.State() != TcpLink::StateConnected; }));
    // Half a frame of the broken stream, and a frame queued while the link is down.
    const Frame half = MakeFrame(CMD_DISCARD);
    c.StoreReceivedBytes(half.data(), 100);
    c.TimerKeepAlive_Timer();

    // Puts the link watch one tick short of its limit, so the single Tick runs the link check;
    // with reconnecting allowed, that check creates the window.
    c.g_link_watch_ticks = 39;
    Tick(c);
    ASSERT_NE(c.frmReconnect, nullptr);
    ReconnectForm& window = *c.frmReconnect;
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(c.g_table_active, 0);
    EXPECT_FALSE(c.g_link_watch_on);
    EXPECT_EQ(gbk::ToUtf8(window.lblCount.Caption()), "1 秒后自动重连");
    EXPECT_TRUE(window.TimerReconnect.Enabled());
    EXPECT_FALSE(window.TimerCount.Enabled());

    // TimerReconnect acts once. Firing it disables itself and starts TimerCount at 3000 ms, which
    // makes the attempts; the caption does not change.
    window.TimerReconnect.Fire();
    EXPECT_FALSE(window.TimerReconnect.Enabled());
    EXPECT_TRUE(window.TimerCount.Enabled());
    EXPECT_EQ(window.TimerCount.Interval(), 3000);
    EXPECT_EQ(gbk::ToUtf8(window.lblCount.Caption()), "1 秒后自动重连");

    // These values show up in the reconnect frame. The user id 258 is 0x0102, written low byte
    // first as 2, 1 at offsets 268 and 269, and the echo tag goes to offsets 260 and 261.
    in.t.client->dispatch.g_user_id = 258;
    c.link.g_echo_tag = {0xAB, 0xCD};
    window.TimerCount.Fire();
    EXPECT_EQ(c.g_reconnect_attempts, 1);
    EXPECT_EQ(Line0(in.t), "正在重新连接服务器...");
    ASSERT_TRUE(WaitConnected(c));
    EXPECT_EQ(c.link.RecvWaiting(), 0) << "the half frame is dropped";

    Tick(c, 4);
    ASSERT_TRUE(server.WaitForFrames(1));
    // The expected frame is the saved login frame, changed only in the command byte, the echo tag
    // and the user id.
    Frame expected = login;
    expected[3] = CMD_RECONNECT;
    expected[260] = 0xAB;
    expected[261] = 0xCD;
    expected[268] = 2;
    expected[269] = 1;
    EXPECT_EQ(server.frames[0], expected);

    // Connected at the next tick: no further attempt, the window goes.
    window.TimerCount.Fire();
    // When the count timer fires and the link is already up, the window is removed and no second
    // attempt is made.
    EXPECT_EQ(c.frmReconnect, nullptr);
    Tick(c, 4);
    ASSERT_EQ(in.Received().size(), 1u) << "the queued frame waits for the server's answer";

    server.Send(MakeFrame(CMD_RECONNECT_STATE, {{15, RECONNECT_OK}, {260, 0x99}, {261, 0x99}}));
    ASSERT_TRUE(WaitForWholeFrame(c));
    Tick(c, 3);
    EXPECT_EQ(Line0(in.t), "正在重连服务器，请等待...！");
    EXPECT_EQ(c.g_table_active, -1);
    EXPECT_EQ(c.g_table_active2, -1);
    EXPECT_EQ(c.link.g_echo_tag, (std::array<uint8_t, 2>{0xAB, 0xCD})) << "command 29 keeps the echo tag";
    // Only after the OK answer does the keep-alive queued during the outage go out, as the
    // server's second frame.
    ASSERT_TRUE(server.WaitForFrames(2));
    EXPECT_EQ(server.frames[1][3], CMD_KEEPALIVE);
    EXPECT_EQ(c.g_login_frame[3], CMD_RECONNECT) << "the login frame stays a reconnect frame";
}

// ReconnectServer rewrites a frame in place: it sets the command byte and writes the 32-bit user
// id low byte first into offsets 268 to 271, leaving other payload bytes alone. For example, -2 in
// two's complement gives FE FF FF FF.
TEST(Reconnect, ReconnectFrameCarriesTheUserIdLittleEndian) {
    struct Case { int32_t id; std::array<uint8_t, 4> bytes; };
    const Case cases[] = {
        {258, {2, 1, 0, 0}},
        {0x03000005, {5, 0, 0, 3}},
        {-2, {0xFE, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& row : cases) {
        TestClient t;
        Connection& c = t.connection();
        c.g_proxy_type = 3;  // connects nowhere
        t.client->dispatch.g_user_id = row.id;
        Frame frame = MakeFrame(CMD_LOGIN, {{14, 1}, {16, 'a'}});
        c.ReconnectServer(frame);
        EXPECT_EQ(frame[3], CMD_RECONNECT);
        EXPECT_EQ(frame[16], 'a');
        EXPECT_EQ((std::array<uint8_t, 4>{frame[268], frame[269], frame[270], frame[271]}), row.bytes) << row.id;
    }
}

// When reconnecting is not allowed (0), no window appears and the watch stays on. When it is
// allowed (-1), the window is created and the watch stops.
TEST(Reconnect, LinkCheckStartsAttemptsOnlyWhenAllowed) {
    for (int16_t allowed : {0, -1}) {
        ConnectedClient t(ConnectedClient::Route::None);
        ASSERT_TRUE(t.Start());
        Connection& c = t.c;
        c.g_reconnect_allowed = allowed;
        c.g_link_watch_on = true;
        c.g_link_watch_ticks = 39;
        Tick(c);
        EXPECT_EQ(c.frmReconnect != nullptr, allowed != 0);
        EXPECT_EQ(c.g_link_watch_on, allowed == 0) << "the check repeats while reconnecting is not allowed";
    }
}

// A reconnect-state answer with status 0 at byte 15, arriving after an attempt, shows one message
// box, sends the hall the single command 0xF120 and ends the process.
TEST(Reconnect, RefusedReconnectionEndsTheClientAfterRestoringTheHall) {
    ConnectedClient t(ConnectedClient::Route::None);
    ASSERT_TRUE(t.Start());
    Connection& c = t.c;
    c.g_reconnect_attempts = 1;
    const Frame refused = MakeFrame(CMD_RECONNECT_STATE, {{15, 0}});
    c.info = ParseHeader(refused);
    EXPECT_THROW(t.dispatch.DispatchServerCommand(c.info, FrameReader(refused)), ProcessEnded);
    EXPECT_EQ(t.t.boxes, std::vector<std::string>{"|重连服务器失败，退出后请重新入座！"});
    EXPECT_EQ(t.hall.Commands(), std::vector<uint32_t>{0xF120});
}

// Starting from 2000 attempts, one more fire still makes attempt 2001 without a box. The next fire
// ends the process with the network-failure box and the 0xF120 hall command.
TEST(Reconnect, AttemptsEndAfterTheTwoThousandAndFirst) {
    ConnectedClient t(ConnectedClient::Route::None);
    ASSERT_TRUE(t.Start());
    Connection& c = t.c;
    c.g_proxy_type = 0;  // the direct route, with no server address: every attempt fails
    c.LoadReconnectWindow();
    c.g_reconnect_attempts = 2000;
    c.frmReconnect->TimerCount.Fire();
    EXPECT_EQ(c.g_reconnect_attempts, 2001);
    EXPECT_TRUE(t.t.boxes.empty());
    EXPECT_THROW(c.frmReconnect->TimerCount.Fire(), ProcessEnded);
    EXPECT_EQ(t.t.boxes, std::vector<std::string>{"|重连失败，请检查您的网络！"});
    EXPECT_EQ(t.hall.Commands(), std::vector<uint32_t>{0xF120});
}

}  // namespace
