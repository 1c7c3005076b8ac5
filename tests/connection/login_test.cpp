// Socket events, the login reply, the server's closing notice and the
// keep-alive, against a real game server on 127.0.0.1.
#include "connected_client.h"
#include "connection/commands.h"
#include "connection/game_name.h"
#include "connection/hall_messages.h"
#include "platform/gbk.h"

#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Copies the bytes verbatim at offset `at` with no terminating zero; an empty string writes
// nothing.
void Put(Frame& frame, int at, const std::string& bytes) { std::memcpy(&frame[at], bytes.data(), bytes.size()); }

std::string Line(const ConnectedClient& s, int box) {
    // The first line of a Sysmsg box, converted from GBK to UTF-8, or "" when the box is empty.
    return s.table.Sysmsg[box]->ListCount() ? gbk::ToUtf8(s.table.Sysmsg[box]->List(0)) : "";
}

// An accepted login opens the table. The ad text at byte 16 becomes g_ad_url with ".gamead"
// appended, and an empty ad leaves the old URL ("kept"). Fast mode gives a countdown of 1 s
// instead of 8.
TEST(LoginReply, AcceptedLoginOpensTheTable) {
    struct Case {
        int16_t fast;
        std::string ad;
        int16_t countdown;
        std::string ad_url;
    };
    const std::string longest(100, 'a');  // bytes 16-115, nothing read beyond
    const Case cases[] = {
        {0, "", 8, "kept"},
        {-1, "http://ads.example/a", 1, "http://ads.example/a.gamead"},
        {0, longest, 8, longest + ".gamead"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.ad);
        ConnectedClient s;
        ASSERT_TRUE(s.SendLogin());
        Connection& c = s.c;
        c.client.session.g_fast_mode = row.fast;
        c.g_ad_url = "kept";
        // Deferred props state and settling are dirtied here; an accepted reply must clear them.
        c.client.shop.g_hold_deferred = c.client.shop.g_hold_deferred2 = true;
        c.client.shop.g_deferred_frame1.fill(9);
        c.g_settling = -1;
        // Byte 15 holds the result and byte 9 the timeouts before auto-play, 3. The 'b' at byte
        // 116 must not reach the URL even when the ad fills the whole field.
        Frame reply = MakeFrame(CMD_LOGIN, {{15, LOGIN_OK}, {11, 24}, {9, 3}, {116, 'b'}});
        Put(reply, 16, row.ad);
        s.Receive(reply);

        EXPECT_EQ(Line(s, 0), "连接服务器成功！");
        EXPECT_NE(Line(s, 1).find(GAME_NAME), std::string::npos) << Line(s, 1);
        EXPECT_EQ(c.g_table_active, -1);
        EXPECT_EQ(c.client.session.g_countdown_secs, row.countdown);
        EXPECT_EQ(c.client.session.g_timeouts_before_auto, 3);
        EXPECT_EQ(c.g_reconnect_allowed, -1);
        EXPECT_EQ(c.g_logged_in, 0);
        EXPECT_TRUE(c.TimerKeepAlive.Enabled());
        EXPECT_EQ(c.g_ad_url, row.ad_url);
        EXPECT_FALSE(c.client.shop.g_hold_deferred || c.client.shop.g_hold_deferred2);
        EXPECT_EQ(c.client.shop.g_deferred_frame1, Frame{});
        EXPECT_EQ(c.g_settling, 0);
        // The hall gets its notice through a post, so the test waits for it instead of checking at
        // once.
        EXPECT_TRUE(s.hall.WaitForPost(WM_GAME_CONNECTED));
        c.TimerKeepAlive.SetEnabled(false);
    }
}

// LOGIN_START_FAILED has its own message; any other result that is not OK, 3 and 0 here, gets the
// verification error.
TEST(LoginReply, RefusedLoginEndsTheProcess) {
    struct Case {
        uint8_t result;
        const char* line;
    };
    const Case cases[] = {
        {LOGIN_START_FAILED, "启动游戏失败，请重新在大厅就座后进入游戏！"},
        {3, "验证错误，请重新登陆游戏！"},
        {0, "验证错误，请重新登陆游戏！"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.result);
        ConnectedClient s;
        ASSERT_TRUE(s.SendLogin());
        s.table.Sysmsg[1]->AddItem("old");
        // The process ends inside Receive, so the shown line and the cleared Sysmsg(1) are checked
        // after the throw.
        EXPECT_THROW(s.Receive(MakeFrame(CMD_LOGIN, {{15, row.result}})), ProcessEnded);
        EXPECT_EQ(Line(s, 0), row.line);
        EXPECT_EQ(s.table.Sysmsg[1]->ListCount(), 0);
        // The restore waited for the hall's answer, so every earlier post has
        // arrived: the login step's notice, then the refusal's.
        EXPECT_EQ(s.hall.Posted(), (std::vector<uint32_t>{WM_GAME_NOT_LOGGED_IN, WM_GAME_NOT_LOGGED_IN}));
        EXPECT_EQ(s.hall.Commands(), std::vector<uint32_t>{0xF120});
    }
}

// Whatever the reply, the state of an earlier stay at a table goes first;
// only an accepted login keeps the process and forgets the private chat.
TEST(LoginReply, EveryReplyFirstClearsThePreviousTable) {
    // The three results are an accept, a start failure and an unlisted value, 255.
    for (uint8_t result : {uint8_t{LOGIN_OK}, uint8_t{LOGIN_START_FAILED}, uint8_t{255}}) {
        SCOPED_TRACE(static_cast<int>(result));
        ConnectedClient s;
        ASSERT_TRUE(s.SendLogin());
        Connection& c = s.c;
        Client& client = *s.t.client;
        // Every kind of leftover state from an earlier table is set here: deferred frames,
        // continue and match flags, hand counters, running totals, private chat and an open notice
        // window.
        c.client.shop.g_hold_deferred = c.client.shop.g_hold_deferred2 = true;
        c.client.shop.g_deferred_frame1.fill(9);
        c.client.shop.g_deferred_frame2.fill(9);
        c.g_continue_flags[1] = -1;
        client.matches.SetLeavingByExitDialog(true);
        c.g_settling = -1;
        c.client.session.g_hand_dealt = 1;
        c.client.session.g_hand_count = 5;
        c.g_entered_ok = 0;
        client.settlement.g_running_total.fill(3);
        client.panels.chat.g_private_target = 4;
        client.panels.chat.g_private_prefix = "p";
        c.ShowOtherExit("x");
        // Switched off so the check below shows that every reply switches it back on, the refused
        // ones included.
        c.TimerKeepAlive.SetEnabled(false);

        // Ends reports whether the process was ended; only an accepted login may keep it running.
        const bool ended = Ends([&] { s.Receive(MakeFrame(CMD_LOGIN, {{15, result}})); });
        EXPECT_EQ(ended, result != LOGIN_OK);
        EXPECT_FALSE(c.client.shop.g_hold_deferred || c.client.shop.g_hold_deferred2);
        EXPECT_EQ(c.client.shop.g_deferred_frame1, Frame{});
        EXPECT_EQ(c.client.shop.g_deferred_frame2, Frame{});
        EXPECT_EQ(c.g_continue_flags[1], 0);
        EXPECT_EQ(client.matches.g_match_flags[0], 0);
        EXPECT_EQ(c.g_settling, 0);
        EXPECT_EQ(c.client.session.g_hand_dealt, 0);
        EXPECT_EQ(c.client.session.g_hand_count, 0);
        EXPECT_EQ(c.g_entered_ok, -1);
        EXPECT_EQ(c.g_logged_in, 0);
        EXPECT_EQ(client.settlement.g_running_total, (std::array<double, 4>{}));
        EXPECT_TRUE(c.TimerKeepAlive.Enabled());
        EXPECT_FALSE(c.frmOtherExit);
        // Private chat is the one part cleared only on LOGIN_OK; a refusal leaves target 4 and
        // prefix "p".
        EXPECT_EQ(client.panels.chat.g_private_target, result == LOGIN_OK ? 0 : 4);
        EXPECT_EQ(client.panels.chat.g_private_prefix, result == LOGIN_OK ? "" : "p");
        c.TimerKeepAlive.SetEnabled(false);
    }
}

TEST(KeepAlive, FrameCarriesTheLocalSeatAndTheEchoTag) {
    ConnectedClient s;
    ASSERT_TRUE(s.SendLogin());
    s.c.link.g_echo_tag = {0x12, 0x34};
    // Seat 0 writes nothing at byte 6, seat 4 writes 4; both frames carry the echo tag at 260-261.
    // A Tick after each timer call lets the queued frame go out.
    for (uint8_t seat : {0, 4}) {
        s.table.custom[0].seat = seat;
        s.c.TimerKeepAlive_Timer();
        Tick(s.c);
    }
    ASSERT_TRUE(s.server.WaitForFrames(2));
    EXPECT_EQ(s.server.frames[0], MakeFrame(CMD_KEEPALIVE, {{260, 0x12}, {261, 0x34}}));
    EXPECT_EQ(s.server.frames[1], MakeFrame(CMD_KEEPALIVE, {{6, 4}, {260, 0x12}, {261, 0x34}}));
}

// Dispatched here without the tick: a tick would switch TimerBong on again at
// its end, as it does after every stop inside it.
TEST(ServerClose, NoticeShowsTheWholeTextAndStopsTheTable) {
    ConnectedClient s;
    ASSERT_TRUE(s.SendLogin());
    Connection& c = s.c;
    std::string text;
    // Each GBK character here is two bytes, so the text fills bytes 16-215.
    for (int i = 0; i < 100; ++i) text += gbk::FromUtf8("中");  // 200 bytes
    // The 'x' at byte 216, just past the text, must not appear in the caption.
    Frame notice = MakeFrame(CMD_SERVER_CLOSE, {{216, 'x'}});
    Put(notice, 16, text);
    c.g_link_watch_on = true;
    c.g_start_countdown_on = true;
    s.t.client->dispatch.g_in_session = -1;
    s.table.Tou[2]->SetPicture(7, QImage());
    // Only the time slept during the notice is checked, so the clock's earlier total is kept.
    const double slept = s.t.clock.slept;

    s.server.Send(notice);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.link.HasFrame(); }));
    // The bong timer is switched on just before dispatch, so its stop can be seen.
    c.TimerBong.SetEnabled(true);
    c.ReadPacket();
    // Reading the packet and dispatching it by hand does the tick's receive step without the
    // tick's own ending.
    s.t.client->dispatch.DispatchServerCommand(c.info, c.Received());

    // The notice sleeps exactly 2 s.
    EXPECT_EQ(s.t.clock.slept - slept, 2);
    EXPECT_EQ(c.Winsock1.State(), TcpLink::StateClosed);
    EXPECT_EQ(c.frmOtherExit->Label1.Caption(), text);
    EXPECT_TRUE(c.frmOtherExit->Visible());
    EXPECT_TRUE(c.frmOtherExit->Topmost());
    // A picture id of -1 shows seat 2's head image was cleared.
    EXPECT_EQ(s.table.Tou[2]->Picture(), -1);
    EXPECT_FALSE(c.TimerBong.Enabled());
    EXPECT_FALSE(c.g_link_watch_on || c.g_start_countdown_on);
    EXPECT_EQ(s.t.client->dispatch.g_in_session, 0);
    EXPECT_EQ(c.g_leaving, -1);
    // The socket was closed before the leave: no leave frame reached the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.server.Socket()->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(s.server.frames.empty());
}

// Double-byte characters are read whole: one starting at the field's last
// byte ends past it; one whose second byte is zero names nothing.
TEST(ServerClose, NoticeTextIsReadByCharacters) {
    const std::string zhong = gbk::FromUtf8("中");
    // 199 single bytes put the next character's first byte at 16 + 199 = 215, the field's last
    // byte.
    const std::string full = std::string(199, 'a');
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"one character", zhong, zhong},
        {"empty", "", ""},
        {"cut second byte", "ab" + zhong.substr(0, 1), "ab"},
        {"character at the last byte", full + zhong, full + zhong},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        ConnectedClient s;
        ASSERT_TRUE(s.LogIn());
        // The 'x' at byte 217 lies just past the two-byte character that ends at 216, so the
        // longest row must stop before it.
        Frame notice = MakeFrame(CMD_SERVER_CLOSE, {{217, 'x'}});
        Put(notice, 16, row.bytes);
        s.Receive(notice);
        ASSERT_TRUE(s.c.frmOtherExit);
        EXPECT_EQ(s.c.frmOtherExit->Label1.Caption(), row.shown);
        EXPECT_TRUE(s.c.frmOtherExit->Visible());
    }
}

// The first 100 bytes are stored at once: the arrival flag is set and g_recv_ticks reset to 0, but
// no frame is taken while it is partial. Once the rest arrives the frame is taken on the second
// tick, and its echo tag 0x55/0x66 replaces the old one.
TEST(DataArrival, FirstBytesAreStoredAtOnceAndTheFrameTakenWhenWhole) {
    ConnectedClient s;
    ASSERT_TRUE(s.SendLogin());
    Connection& c = s.c;
    const Frame frame = MakeFrame(CMD_PLAYER_READY, {{260, 0x55}, {261, 0x66}});
    const QByteArray bytes(reinterpret_cast<const char*>(frame.data()), FRAME_SIZE);
    // The read index from before, so the checks can tell whether a frame was taken.
    const int32_t read = c.link.g_recv_read;

    c.g_recv_ticks = 1;
    s.server.SendBytes(bytes.left(100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.link.RecvWaiting() == 100; }));
    EXPECT_TRUE(c.g_data_arrived);
    EXPECT_EQ(c.g_recv_ticks, 0);
    Tick(c, 4);
    EXPECT_EQ(c.link.g_recv_read, read);

    s.server.SendBytes(bytes.mid(100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.link.RecvWaiting() == FRAME_SIZE; }));
    Tick(c);
    EXPECT_EQ(c.link.g_recv_read, read) << "taken one tick after the arrival";
    Tick(c);
    EXPECT_EQ(c.link.g_recv_read, read + FRAME_SIZE);
    EXPECT_EQ(c.link.g_echo_tag, (std::array<uint8_t, 2>{0x55, 0x66}));
}

// With g_direct_socket 0, incoming bytes count toward the proxy's g_proxy_write and never reach
// the receive ring. The arrival flag and g_recv_ticks stay as they were set.
TEST(DataArrival, ProxyHandshakeBytesStayOutOfTheReceiveRing) {
    ConnectedClient s;
    ASSERT_TRUE(s.SendLogin());
    Connection& c = s.c;
    c.g_direct_socket = 0;
    c.g_data_arrived = false;
    c.g_recv_ticks = 1;
    s.server.Send(MakeFrame(CMD_PLAYER_READY));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.socks5.g_proxy_write == FRAME_SIZE; }));
    EXPECT_EQ(c.link.RecvWaiting(), 0);
    EXPECT_FALSE(c.g_data_arrived);
    EXPECT_EQ(c.g_recv_ticks, 1);
}

}  // namespace
