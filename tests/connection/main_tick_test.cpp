// The 50 ms main tick, driven tick by tick on a fake clock.
#include "connection/commands.h"
#include "connected_client.h"
#include "platform/gbk.h"
#include "test_client.h"

#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A line whose proxy type 3 never connects: ticks run without a socket.
QString Unconnected() { return HallLine(1, {{6, "3"}}); }

// Puts a whole frame straight into the receive ring, as arrived bytes would be, with no socket
// involved.
void Store(Connection& c, const Frame& frame) { c.StoreReceivedBytes(frame.data(), frame.size()); }

TEST(MainTick, LoginFrameWaitsForAnEmptyReceiveRing) {
    ConnectedClient t;
    ASSERT_TRUE(t.Start());
    Connection& c = t.c;
    TestGameServer& server = t.server;
    const uint8_t stray = 7;
    c.StoreReceivedBytes(&stray, 1);
    c.link.g_echo_tag = {0xAB, 0xCD};

    // A single stray byte in the ring is enough to hold the login frame back.
    Tick(c, 6);  // the fourth tick passes while the byte waits
    EXPECT_TRUE(c.g_login_pending);
    // Moving the read index up to the write index empties the ring without dispatching the byte.
    c.link.g_recv_read = c.link.g_recv_write;
    Tick(c);
    EXPECT_TRUE(c.g_login_pending) << "sent before the eighth tick";
    Tick(c);
    // Once sent, the login step sets g_logged_in to -1 and switches the link watch on.
    EXPECT_FALSE(c.g_login_pending);
    EXPECT_EQ(c.g_logged_in, -1);
    EXPECT_TRUE(c.g_link_watch_on);

    ASSERT_TRUE(server.WaitForFrames(1));
    // The login frame has byte 14 = 1, the name at 16, the key at 32 and the echo tag at 260-261.
    Frame login = MakeFrame(CMD_LOGIN, {{14, 1}, {260, 0xAB}, {261, 0xCD}});
    std::memcpy(&login[16], "alice", 5);
    std::memcpy(&login[32], "KEY123", 6);
    EXPECT_EQ(server.frames[0], login);
}

TEST(MainTick, OneQueuedFrameLeavesPerTick) {
    ConnectedClient t;
    ASSERT_TRUE(t.Start());
    Connection& c = t.c;
    TestGameServer& server = t.server;
    c.g_login_pending = false;
    // Two frames are queued. The first tick sends one and leaves one frame waiting; the second
    // sends the other but still reports a send pending; the third clears it. They arrive in the
    // order queued.
    for (int16_t command : {CMD_PLAYER_READY, CMD_KEEPALIVE}) {
        MsgInfo msg;
        msg.cmd = command;
        c.SendGameMessage(msg);
    }
    Tick(c);
    EXPECT_EQ(c.link.SendWaiting(), FRAME_SIZE);
    Tick(c);
    EXPECT_EQ(c.link.SendWaiting(), 0);
    EXPECT_TRUE(c.g_send_pending);
    Tick(c);
    EXPECT_FALSE(c.g_send_pending);
    ASSERT_TRUE(server.WaitForFrames(2));
    EXPECT_EQ(server.frames[0][3], CMD_PLAYER_READY);
    EXPECT_EQ(server.frames[1][3], CMD_KEEPALIVE);
}

// The same props frame is queued twice: a held one is parked once and its
// hold flag cleared, so the second copy goes out.
TEST(MainTick, CigaretteFramesParkedWhileHeld) {
    struct Case {
        bool hold1, hold2;
        int16_t in_session;
        int16_t value;  // bytes 8-9
        int parked;     // 0 sent, else the parking frame
    };
    // Values are written at bytes 8-9, high byte first. For the first hold, 129*8 to 129*8+7 are
    // parked whether in session or not, and 130*8 is not. For the second hold only 386*8 values
    // are parked, and only out of session.
    const Case cases[] = {
        {true, false, 0, 129 * 8, 1},     {true, false, -1, 129 * 8 + 7, 1}, {true, false, 0, 130 * 8, 0},
        {false, false, 0, 129 * 8, 0},    {false, true, 0, 386 * 8, 2},      {false, true, -1, 386 * 8, 0},
        {false, true, 0, 129 * 8, 0},     {true, true, 0, 386 * 8 + 3, 2},
    };
    ConnectedClient t;
    ASSERT_TRUE(t.Start());
    Connection& c = t.c;
    TestGameServer& server = t.server;
    c.g_login_pending = false;
    // A fixed echo tag lets the expected frame be built in full, bytes 260-261 included.
    c.link.g_echo_tag = {1, 2};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.value);
        c.client.shop.g_hold_deferred = row.hold1;
        c.client.shop.g_hold_deferred2 = row.hold2;
        c.client.shop.g_deferred_frame1.fill(0);
        c.client.shop.g_deferred_frame2.fill(0);
        t.dispatch.g_in_session = row.in_session;
        MsgInfo props;
        props.cmd = CMD_PROP_USE;
        props.Value[0] = row.value;
        MsgInfo end;
        end.cmd = CMD_KEEPALIVE;
        // The keep-alive queued last marks the end of each row's output.
        for (MsgInfo* msg : {&props, &props, &end}) c.SendGameMessage(*msg);
        // Frames from earlier rows are dropped, so each row counts only its own.
        server.frames.clear();
        Tick(c, 3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.frames.empty() && server.frames.back()[3] == CMD_KEEPALIVE; }));
        // A parked copy is not sent, so one of the three frames is missing.
        EXPECT_EQ(server.frames.size(), row.parked ? 2u : 3u);

        // For example 386*8+3 = 3091 gives high 12 and low 19.
        const auto high = static_cast<uint8_t>(row.value >> 8), low = static_cast<uint8_t>(row.value & 255);
        const Frame expected = MakeFrame(CMD_PROP_USE, {{8, high}, {9, low}, {260, 1}, {261, 2}});
        EXPECT_EQ(server.frames[0], expected);
        EXPECT_EQ(c.client.shop.g_deferred_frame1, row.parked == 1 ? expected : Frame{});
        EXPECT_EQ(c.client.shop.g_deferred_frame2, row.parked == 2 ? expected : Frame{});
        // A hold flag is cleared only by the hold that parked a frame; the other hold flag keeps
        // its row's value.
        EXPECT_EQ(c.client.shop.g_hold_deferred, row.hold1 && row.parked != 1);
        EXPECT_EQ(c.client.shop.g_hold_deferred2, row.hold2 && row.parked != 2);
    }
}

// Frames dispatched, told by their echo tags (bytes 260), over `ticks` ticks.
std::vector<int> DispatchedTags(Connection& c, int ticks) {
    std::vector<int> tags;
    for (int k = 0; k < ticks; ++k) {
        // Zeroing the tag byte before each tick shows whether a frame was dispatched in that tick;
        // the tags used here start at 1.
        c.link.g_echo_tag[0] = 0;
        Tick(c);
        if (c.link.g_echo_tag[0] != 0) tags.push_back(c.link.g_echo_tag[0]);
    }
    return tags;
}

// A player who left during the settlement is parked, and the settlement's
// frames behind that news are read on; the parked frames follow, in order,
// once the settlement ended and before the next frame of the ring.
TEST(MainTick, PlayerLeftIsParkedWhileSettlingAndTheFramesBehindItGoOn) {
    // Seat 1 is the local seat, so leaver 1 is the player's own leave and leaver 2 another seat's.
    for (uint8_t leaver : {2, 1}) {
        SCOPED_TRACE(leaver);
        TestClient t(Unconnected());
        ASSERT_FALSE(LoadTickByHand(t));
        Connection& c = t.connection();
        t.client->table.custom[0].seat = 1;
        c.g_settling = -1;
        // Frames are tagged 1 to 4 in ring order; the two CMD_PLAYER_LEFT frames (1 and 3) are
        // parked while settling.
        Store(c, MakeFrame(CMD_PLAYER_LEFT, {{6, leaver}, {260, 1}}));
        Store(c, MakeFrame(CMD_PLAYER_READY, {{260, 2}}));
        Store(c, MakeFrame(CMD_PLAYER_LEFT, {{6, 4}, {260, 3}}));
        Store(c, MakeFrame(CMD_PLAYER_READY, {{260, 4}}));
        EXPECT_EQ(DispatchedTags(c, 12), (std::vector<int>{2, 4}));
        EXPECT_FALSE(c.link.HasFrame());
        // Checked and then switched off, so the second half starts with the timer off.
        EXPECT_TRUE(c.TimerKeepAlive.Enabled());
        c.TimerKeepAlive.SetEnabled(false);

        c.g_settling = 0;
        Store(c, MakeFrame(CMD_PLAYER_READY, {{260, 5}}));
        // With settling over, the parked frames 1 and 3 come out in order before frame 5, which
        // came later in the ring.
        EXPECT_EQ(DispatchedTags(c, 12), (std::vector<int>{1, 3, 5}));
    }
}

// Only the own seat's leaving keeps the keep-alive as it is; beyond four
// parked frames the next waits at the ring's head, as nothing may be lost.
TEST(MainTick, AFifthPlayerLeftWhileSettlingWaitsAtTheRingHead) {
    TestClient t(Unconnected());
    ASSERT_FALSE(LoadTickByHand(t));
    Connection& c = t.connection();
    t.client->table.custom[0].seat = 1;
    c.g_settling = -1;
    // Five leaves of the local seat, tags 1 to 5, with a ready frame, tag 6, behind them.
    for (uint8_t tag = 1; tag <= 5; ++tag) Store(c, MakeFrame(CMD_PLAYER_LEFT, {{6, 1}, {260, tag}}));
    Store(c, MakeFrame(CMD_PLAYER_READY, {{260, 6}}));
    EXPECT_TRUE(DispatchedTags(c, 16).empty());
    EXPECT_FALSE(c.TimerKeepAlive.Enabled());
    // Four are parked; the fifth and the ready frame behind it both stay in the ring.
    EXPECT_EQ(c.link.RecvWaiting(), 2 * FRAME_SIZE);
}

TEST(MainTick, SilentLinkWhileSeatedResetsTheTable) {
    ConnectedClient t(ConnectedClient::Route::None);
    ASSERT_TRUE(t.Start());
    FakeHall& hall = t.hall;
    Connection& c = t.c;
    Dispatch& dispatch = t.dispatch;
    Table& table = t.table;

    // A dispatched frame starts the count again.
    dispatch.g_in_session = -1;
    // Started high, so the drop to 0 can only come from the dispatched frame.
    c.g_no_frame_count = 2000;
    Store(c, MakeFrame(CMD_PLAYER_READY));
    Tick(c, 2);
    EXPECT_EQ(c.g_no_frame_count, 0);

    // One tick below the point the test expects the table to be reset.
    c.g_no_frame_count = 2398;
    c.g_recv_ticks = 1;
    table.custom[1].name = "bob";
    table.Sysmsg[1]->AddItem("old");
    Tick(c);
    EXPECT_EQ(c.g_no_frame_count, 2399);
    EXPECT_EQ(dispatch.g_in_session, -1);
    // Within the next two ticks the count passes 2399: the session ends, seat names and Sysmsg(1)
    // clear, a disconnect line is shown and the hall gets command 0xF120.
    Tick(c, 2);
    EXPECT_EQ(c.g_no_frame_count, 0);
    EXPECT_EQ(dispatch.g_in_session, 0);
    EXPECT_EQ(table.custom[1].name, "");
    ASSERT_EQ(table.Sysmsg[0]->ListCount(), 1);
    EXPECT_EQ(gbk::ToUtf8(table.Sysmsg[0]->List(0)), "已经与服务器断开连接，请重新入座！");
    EXPECT_EQ(table.Sysmsg[1]->ListCount(), 0);
    EXPECT_EQ(hall.Commands(), std::vector<uint32_t>{0xF120});
}

// The same silent link with the hall closed ends the process instead of resetting the table.
TEST(MainTick, SilentLinkWithTheHallGoneEnds) {
    ConnectedClient t(ConnectedClient::Route::None);
    ASSERT_TRUE(t.Start());
    FakeHall& hall = t.hall;
    hall.Close();
    Connection& c = t.c;
    t.dispatch.g_in_session = -1;
    c.g_data_arrived = true;
    c.g_no_frame_count = 2399;
    c.g_recv_ticks = 1;
    EXPECT_THROW(Tick(c), ProcessEnded);
}

// A client loaded without a socket, with the table active, an 8 s countdown, both tick times set
// to the clock's current time and the number and clock image visible, so countdown ticks run on
// the fake clock alone.
struct Countdown : TestClient {
    Countdown() : TestClient(Unconnected()) {}
    bool Start() {
        // Load returns a non-zero value on failure, which is why Start returns false then.
        if (Load(*this)) return false;
        c.g_table_active = -1;
        c.client.session.g_countdown_secs = 8;
        c.g_turn_tick_time = clock.seconds;
        c.g_start_tick_time = clock.seconds;
        client->table.Number->SetVisible(true);
        client->table.Time_Img->SetVisible(true);
        return true;
    }
    // Initialised after the TestClient base, so `client` already exists when the reference is
    // bound.
    Connection& c = client->connection;
};

TEST(MainTick, TurnCountdownStepsBySeconds) {
    Countdown t;
    ASSERT_TRUE(t.Start());
    Connection& c = t.c;
    Label& number = *t.client->table.Number;
    c.g_turn_countdown_on = true;
    c.client.session.g_countdown_left = 7;

    // Twenty-five ticks are over a second at 50 ms each, yet without a clock advance no second is
    // counted.
    Tick(c, 25);
    EXPECT_EQ(c.client.session.g_countdown_left, 7) << "ticks alone count no second";
    t.clock.Advance(1);
    Tick(c);
    EXPECT_EQ(c.client.session.g_countdown_left, 6);
    EXPECT_EQ(number.Caption(), "6");
    // The number's colour changes between 6 and 5 seconds left.
    EXPECT_EQ(number.ForeColor(), 0xFF00u);
    // Two half-second advances add up to one counted second.
    t.clock.Advance(0.5);
    Tick(c);
    EXPECT_EQ(c.client.session.g_countdown_left, 6);
    t.clock.Advance(0.5);
    Tick(c);
    EXPECT_EQ(c.client.session.g_countdown_left, 5);
    EXPECT_EQ(number.ForeColor(), 0xFFu);

    // The fake clock's seconds go from 86399.75 to 0.25 here, and the test expects a second to be
    // counted on this tick.
    t.clock.seconds = 86399.75;
    c.g_turn_tick_time = t.clock.seconds;
    t.clock.Advance(0.5);  // 00:00:00.25
    Tick(c);
    EXPECT_EQ(c.client.session.g_countdown_left, 4) << "midnight";
}

TEST(MainTick, TurnCountdownAtZero) {
    struct Case {
        int16_t my_turn, turn_state;
        int16_t state_after;
        bool stops;
        int16_t timeouts;
        int16_t zhahu_after;  // the false-win notice closes only on a timeout
    };
    // Rows that stop reload g_countdown_left from g_countdown_secs (8) and hide the number; the
    // answered row keeps it at 0 and visible.
    const Case cases[] = {
        {-1, 0, 3, true, 1, 0},  // timed out
        {-1, 1, 3, true, 1, 0},
        {-1, 2, 2, false, 0, -1},  // answered: the countdown stays at 0
        {0, 0, 0, true, 0, -1},    // another seat's turn
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.my_turn << "/" << row.turn_state);
        Countdown t;
        ASSERT_TRUE(t.Start());
        Connection& c = t.c;
        Table& table = t.client->table;
        c.g_turn_countdown_on = true;
        c.client.session.g_countdown_left = 0;
        c.client.session.g_my_turn = row.my_turn;
        c.client.session.g_turn_state = row.turn_state;
        t.client->play.g_zhahu_open = -1;
        table.Number->SetCaption("0");
        t.clock.Advance(1);
        Tick(c);
        EXPECT_EQ(c.client.session.g_turn_state, row.state_after);
        EXPECT_EQ(c.g_turn_countdown_on, !row.stops);
        EXPECT_EQ(c.client.session.g_countdown_left, row.stops ? 8 : 0);
        EXPECT_EQ(table.Number->Visible(), !row.stops);
        EXPECT_EQ(table.Time_Img->Visible(), !row.stops);
        EXPECT_EQ(table.Number->Caption(), "0");
        EXPECT_EQ(c.client.session.g_timeout_count, row.timeouts);
        EXPECT_EQ(t.client->play.g_zhahu_open, row.zhahu_after);
    }
}

TEST(MainTick, StartCountdownQueuesOneReadyFrame) {
    // With g_table_prepared already -1, the continue button, toolbar state and meld index are left
    // alone.
    for (int16_t prepared : {0, -1}) {
        SCOPED_TRACE(prepared);
        Countdown t;
        ASSERT_TRUE(t.Start());
        Connection& c = t.c;
        Table& table = t.client->table;
        // The picture this path shows on the continue button, made loadable for the test.
        const int continue_picture = t.client->media.g_toolbar_gifs[6];
        ProvidePictures(t, {continue_picture});
        t.client->play.g_toolbar_state[2] = 0;
        c.g_start_countdown_on = true;
        c.client.session.g_countdown_left = 1;
        table.custom[0].seat = 4;
        table.custom[1].meld_index = 99;
        table.AnNiu[2]->ClearPicture();
        t.client->dispatch.g_table_prepared = prepared;
        t.client->rewards.betStrip.g_bet_fixed = -1;

        t.clock.Advance(1);
        Tick(c);
        // The first tick reaches 0 but keeps the countdown on and queues nothing.
        EXPECT_EQ(c.client.session.g_countdown_left, 0);
        EXPECT_TRUE(c.g_start_countdown_on);
        EXPECT_EQ(c.link.SendWaiting(), 0);
        t.clock.Advance(1);
        Tick(c);
        EXPECT_FALSE(c.g_start_countdown_on);
        EXPECT_FALSE(table.Number->Visible());
        EXPECT_FALSE(table.Time_Img->Visible());
        EXPECT_EQ(t.client->rewards.betStrip.g_bet_fixed, 0);
        EXPECT_EQ(t.client->dispatch.g_table_prepared, -1);
        EXPECT_EQ(table.AnNiu[2]->Picture(), prepared ? -1 : continue_picture);
        EXPECT_EQ(t.client->play.g_toolbar_state[2], prepared ? 0 : -1);
        // The 4 written is the same value as the local seat, custom[0].seat = 4.
        EXPECT_EQ(table.custom[1].meld_index, prepared ? 99 : 4);

        // The ready frame is queued one tick after the countdown ends, with the seat at byte 6 and
        // CONT_READY at 15.
        t.clock.Advance(1);
        Tick(c);
        ASSERT_EQ(c.link.SendWaiting(), FRAME_SIZE);
        EXPECT_EQ(c.link.TakeFrameToSend(), MakeFrame(CMD_CONTINUE, {{6, 4}, {15, CONT_READY}}));
    }
}

TEST(MainTick, BadgesAnimateOnlyForLevelsOneToSix) {
    TestClient t(Unconnected());
    ASSERT_FALSE(LoadTickByHand(t));
    Connection& c = t.connection();
    Dispatch& dispatch = t.client->dispatch;
    auto& vip = t.client->table.img_vip;
    // The two badge frames for level 2 are made loadable.
    ProvidePictures(t, {906 + 8 + 1, 906 + 8 + 3});
    dispatch.g_vip_any = -1;
    // Levels 0 and 7 lie outside 1 to 6 and their badges hide at the tenth tick; level 2 keeps
    // animating.
    const int16_t levels[] = {0, 7, 2};
    for (int i = 0; i < 3; ++i) {
        vip[i]->SetVisible(true);
        dispatch.Detail[i].vip = levels[i];
        dispatch.g_vip_shown[i] = 1;
    }
    Tick(c, 9);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(vip[i]->Visible()) << i;
    EXPECT_EQ(vip[2]->Picture(), -1);
    Tick(c);
    EXPECT_FALSE(vip[0]->Visible());
    EXPECT_FALSE(vip[1]->Visible());
    EXPECT_TRUE(vip[2]->Visible());
    std::vector<int> shown{vip[2]->Picture()};
    for (int period = 0; period < 2; ++period) {
        Tick(c, 10);
        shown.push_back(vip[2]->Picture());
    }
    // The shown picture switches every 10 ticks, back and forth between the two frames.
    EXPECT_EQ(shown, (std::vector<int>{906 + 8 + 3, 906 + 8 + 1, 906 + 8 + 3}));
    EXPECT_EQ(dispatch.g_vip_anim[3], 0) << "a hidden badge does not count";
}

TEST(MainTick, LinkCheckFindsTheSocketClosed) {
    struct Case {
        bool hall;
        int16_t reconnect_allowed;
    };
    for (const Case& row : {Case{true, -1}, Case{true, 0}, Case{false, -1}}) {
        SCOPED_TRACE(testing::Message() << row.hall << "/" << row.reconnect_allowed);
        ConnectedClient t(ConnectedClient::Route::None);
        ASSERT_TRUE(t.Start());
        FakeHall& hall = t.hall;
        if (!row.hall) hall.Close();
        Connection& c = t.c;
        c.g_link_watch_on = true;
        // With the watch counter at 0, the check acts on the fortieth tick.
        c.g_link_watch_ticks = 0;
        c.g_reconnect_allowed = row.reconnect_allowed;
        c.g_table_active = -1;
        Tick(c, 39);
        EXPECT_TRUE(c.g_link_watch_on);
        if (!row.hall) {
            EXPECT_THROW(Tick(c), ProcessEnded);
            continue;
        }
        Tick(c);
        // When reconnect is allowed the watch stops and the table goes inactive; when it is not,
        // both stay as they were.
        EXPECT_EQ(c.g_link_watch_on, !row.reconnect_allowed);
        EXPECT_EQ(c.g_table_active, row.reconnect_allowed ? 0 : -1);
    }
}

// Each periodic step acts at the tick its counter reaches the period, not
// one tick before; with its switch off the counter still starts again.
TEST(MainTick, PeriodicStepsActAtTheirPeriods) {
    struct Step {
        const char* name;
        int period;
        std::function<void(Client&)> arm;
        std::function<bool(Client&)> acted;
    };
    const Step steps[] = {
        {"blink", 8,
         [](Client& client) {
             client.connection.g_blink_on = true;
             client.play.g_blink_count = 3;
             client.play.g_last_discard_img = 5;
             client.table.MJ_Image[5]->SetVisible(true);
         },
         [](Client& client) { return !client.table.MJ_Image[5]->Visible(); }},
        {"bubble", 40,
         [](Client& client) {
             client.play.g_bubble_on = true;
             client.play.g_bubble_var = 2;
             client.table.Speak[2]->SetVisible(true);
             client.table.Words->SetVisible(true);
         },
         [](Client& client) {
             return !client.table.Speak[2]->Visible() && !client.table.Words->Visible() &&
                    !client.play.g_bubble_on;
         }},
        {"emoticon", 60,
         [](Client& client) {
             client.panels.words.DBQS_flag = true;
             client.panels.words.DBQS_Num = 0;
         },
         [](Client& client) { return !client.panels.words.DBQS_flag && client.panels.words.DBQS_Num == 0; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        TestClient t(Unconnected());
        ASSERT_FALSE(LoadTickByHand(t));
        Connection& c = t.connection();
        // Both counters start from 0, so each step's period is counted from this tick.
        c.g_blink_ticks = 0;
        t.client->play.g_bubble_ticks = 0;
        step.arm(*t.client);
        Tick(c, step.period - 1);
        EXPECT_FALSE(step.acted(*t.client)) << "acted early";
        Tick(c);
        EXPECT_TRUE(step.acted(*t.client));
    }

    // The bubble counter keeps counting while its step is off, and wraps to 0 at BUBBLE_PERIOD.
    TestClient t(Unconnected());
    ASSERT_FALSE(LoadTickByHand(t));
    Connection& c = t.connection();
    t.client->play.g_bubble_ticks = 0;
    Tick(c, BUBBLE_PERIOD - 1);
    EXPECT_EQ(t.client->play.g_bubble_ticks, BUBBLE_PERIOD - 1);
    Tick(c);
    EXPECT_EQ(t.client->play.g_bubble_ticks, 0) << "a counter whose step is off starts again";
}

// A client at a server whose login step is done: frames the server sends are
// read, one per receive step.
struct Receiving : ConnectedClient {
    bool Start() {
        if (!ConnectedClient::Start()) return false;
        // The login step is cleared, so no login frame is sent among the frames being read.
        c.g_login_pending = false;
        return true;
    }
};

// Copies the text into a copy of the frame with no terminator; each call starts from a new frame,
// so no earlier name is left behind.
Frame WithText(Frame frame, int at, const std::string& text) {
    std::copy(text.begin(), text.end(), frame.begin() + at);
    return frame;
}

TEST(MainTick, SeatPlayerCommandAssignsTheSeatName) {
    Receiving t;
    ASSERT_TRUE(t.Start());
    t.Receive(WithText(MakeFrame(CMD_SEAT_PLAYER, {{6, 4}}), 16, "bobby"));
    t.Receive(WithText(MakeFrame(CMD_SEAT_PLAYER, {{6, 4}}), 16, "al"));
    EXPECT_EQ(t.c.g_seat_names[2], "al") << "the name of the last command 3, not joined to the first";
    EXPECT_TRUE(t.c.g_seat_names[0].empty() && t.c.g_seat_names[1].empty() && t.c.g_seat_names[3].empty());
}

// Frames 29 and 71 to 99 keep the echo tag; every other frame replaces it.
TEST(MainTick, EchoTagRule) {
    struct Case {
        uint8_t command;
        bool replaced;
    };
    // Each boundary is tried from both sides: 28 and 30 around 29, 70 and 100 around 71 to 99.
    for (const Case& row : {Case{28, true}, Case{29, false}, Case{30, true}, Case{70, true}, Case{71, false},
                            Case{72, false}, Case{99, false}, Case{100, true}, Case{CMD_CHAT, true}}) {
        SCOPED_TRACE(int(row.command));
        Receiving t;
        ASSERT_TRUE(t.Start());
        t.c.link.g_echo_tag = {1, 2};
        // The echo tag 0x5A/0xA5 is carried at bytes 260-261.
        t.Receive(MakeFrame(row.command, {{15, RECONNECT_OK}, {260, 0x5A}, {261, 0xA5}}));
        EXPECT_EQ(t.c.link.g_echo_tag, (row.replaced ? std::array<uint8_t, 2>{0x5A, 0xA5} : std::array<uint8_t, 2>{1, 2}));
    }
}

// A server command nobody handles is logged once as unknown; the match
// channel goes to the match decoder and handled commands are not logged.
TEST(MainTick, UnhandledCommandsAreLoggedAsUnknown) {
    Receiving t;
    ASSERT_TRUE(t.Start());
    // CMD_CHAT is handled, so it alone among these must not be logged.
    for (uint8_t command : {uint8_t{71}, uint8_t{76}, uint8_t{99}, uint8_t{CMD_CHAT}, uint8_t{200}})
        t.Receive(MakeFrame(command));
    using Lines = std::vector<std::vector<std::string>>;
    EXPECT_EQ(t.t.Logged("unknown"), (Lines{{"command", "71"}, {"command", "76"}, {"command", "99"}, {"command", "200"}}));
}

TEST(MainTick, StartCountdownStartsTheSeatShuffleOnlyWhenAsked) {
    struct Case {
        int16_t shuffle_on, continue_flag;
        bool shuffles;
    };
    // The shuffle runs only when g_shuffle_on and g_continue_flags[0] are both -1.
    for (const Case& row : {Case{-1, -1, true}, Case{-1, 0, false}, Case{0, -1, false}}) {
        SCOPED_TRACE(testing::Message() << row.shuffle_on << "/" << row.continue_flag);
        Countdown t;
        ASSERT_TRUE(t.Start());
        Connection& c = t.c;
        Table& table = t.client->table;
        for (int i = 0; i < 4; ++i) table.custom[i].seat = static_cast<uint8_t>(1 << i);
        c.client.panels.shuffle.g_shuffle_on = row.shuffle_on;
        c.g_continue_flags[0] = row.continue_flag;
        c.client.panels.shuffle.g_shuffle_step = 3;
        c.g_start_countdown_on = true;
        c.client.session.g_countdown_left = 0;
        t.clock.Advance(1);
        Tick(c);
        EXPECT_FALSE(c.g_start_countdown_on);
        EXPECT_EQ(table.ImgShuffle->Visible(), row.shuffles);
        EXPECT_EQ(table.LblShuffle->Visible(), row.shuffles);
        EXPECT_EQ(c.client.panels.shuffle.TimerShuffle.Enabled(), row.shuffles);
        if (!row.shuffles) {
            EXPECT_EQ(table.custom[3].seat, 8);
            continue;
        }
        // When shuffling, every seat bit is cleared, the shuffle timer runs at 300 ms, the step
        // starts again and g_shuffle_on returns to 0.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(table.custom[i].seat, 0) << i;
        EXPECT_EQ(c.client.panels.shuffle.TimerShuffle.Interval(), 300);
        EXPECT_EQ(gbk::ToUtf8(table.LblShuffle->Caption()), "正在随机换座中..");
        EXPECT_EQ(c.client.panels.shuffle.g_shuffle_shown, -1);
        EXPECT_EQ(c.client.panels.shuffle.g_shuffle_step, 0);
        EXPECT_EQ(c.client.panels.shuffle.g_shuffle_on, 0) << "one shuffle per request";
    }
}

}  // namespace
