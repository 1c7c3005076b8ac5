// The table breaks up (command 16 of the players-left and coins-low kinds):
// the lines and the notice, the places emptied, the socket closed without a
// leave command, and the ends of the process.
#include "platform/gbk.h"
#include "received_frames.h"
#include "seated_client.h"

#include <gtest/gtest.h>

namespace {

// Seat bits for the four players, with bit 2^i for seat i. The local player Alice has seat 0, and
// ScreenPosOf places Dave (seat 3) at position 1, Carol at 2 and Bob at 3.
constexpr uint8_t ALICE = 1, BOB = 2, CAROL = 4, DAVE = 8;

// Byte 6 holds the bits of the seats that stay, and byte 15 the kind of command 16.
Frame PlayersLeft(uint8_t staying) { return MakeFrame(CMD_CONTINUE, {{6, staying}, {15, CONT_PLAYERS_LEFT}}); }

// Byte 6 holds the seats with enough coins, byte 11 the advice for the local player, and byte 15
// the coins-low kind, 3.
Frame CoinsLow(uint8_t enough, uint8_t advice = 0) {
    return MakeFrame(CMD_CONTINUE, {{6, enough}, {11, advice}, {15, 3}});
}

// Seated as seated_client.h (dave at position 1, carol 2, bob 3), in a
// running session at 9:05:07.
struct BrokenTable {
    SeatedClient seated;
    ConnectedClient& s = seated.s;
    Connection& c = s.c;
    Table& table = s.table;
    Client& client = *s.t.client;
    // Names go both into the seat details and into the name captions, because OthersCleared checks
    // both. The start tick time equals the clock so that no tick has counted a second yet.
    BrokenTable() {
        const char* nicknames[] = {"Alice", "Dave", "Carol", "Bob"};
        for (int p = 0; p < 4; ++p) {
            s.dispatch.Detail[p].username = nicknames[p];
            table.Nid[p]->SetCaption(nicknames[p]);
        }
        c.g_other_player_count = 3;
        s.dispatch.g_in_session = -1;
        // A start countdown runs; no tick counts its second yet.
        c.g_start_countdown_on = true;
        c.client.session.g_countdown_left = 15;
        s.t.clock.seconds = 9 * 3600 + 5 * 60 + 7;
        c.g_start_tick_time = s.t.clock.seconds;
        client.mainForm.SetState(Form::Normal);
    }
    // Returns an empty string for an empty list, so a missing line compares unequal instead of
    // failing.
    std::string Line(int list) const {
        const ListBox& box = *table.Sysmsg[list];
        return box.ListCount() ? gbk::ToUtf8(box.List(0)) : "";
    }
    // Returns an empty string unless the other-exit window exists and is shown.
    std::string Notice() const {
        return c.frmOtherExit && c.frmOtherExit->Visible() ? gbk::ToUtf8(c.frmOtherExit->Label1.Caption()) : "";
    }
    // Positions 1 to 3 must be empty in the caption, the custom name and the seat detail alike.
    bool OthersCleared() const {
        for (int p = 1; p <= 3; ++p)
            if (!table.Nid[p]->Caption().empty() || !table.custom[p].name.empty() ||
                !s.dispatch.Detail[p].username.empty())
                return false;
        return true;
    }
};

TEST(PlayersLeft, EverySeatStayingChangesNothing) {
    BrokenTable b;
    // 15 has all four bits set, so nobody has left.
    b.s.Receive(PlayersLeft(15));
    EXPECT_EQ(b.c.g_leaving, 0);
    EXPECT_EQ(b.s.dispatch.g_in_session, -1);
    EXPECT_TRUE(b.c.g_start_countdown_on);
    EXPECT_EQ(b.c.Winsock1.State(), TcpLink::StateConnected);
}

// The leavers are named in seat order, the local player among them when a
// higher seat left too.
TEST(PlayersLeft, OthersLeavingEndTheTableWithANotice) {
    struct Case {
        uint8_t staying;
        const char* names;
        int16_t others_left;
    };
    const Case cases[] = {
        {ALICE | DAVE, "Bob,Carol,", 1},
        {BOB | CAROL | ALICE, "Dave,", 2},
        {BOB | CAROL, "Alice,Dave,", 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.names);
        BrokenTable b;
        b.s.Receive(PlayersLeft(row.staying));
        EXPECT_EQ(b.Line(0), std::string(row.names) + "退出了游戏！ 9:5:7");
        EXPECT_EQ(b.Line(1), std::string(row.names) + "请退出重新开始游戏.");
        EXPECT_EQ(b.Notice(), std::string("玩家") + row.names + "退出了游戏！游戏结束！");
        EXPECT_EQ(b.c.g_other_player_count, row.others_left);
        EXPECT_TRUE(b.OthersCleared());
        EXPECT_EQ(b.c.g_leaving, -1);
        EXPECT_EQ(b.s.dispatch.g_in_session, 0);
        EXPECT_FALSE(b.c.g_start_countdown_on || b.c.TimerBong.Enabled());
        EXPECT_EQ(b.c.Winsock1.State(), TcpLink::StateClosed);
        // The socket closes without the client sending command 16 back.
        EXPECT_TRUE(b.s.Received(CMD_CONTINUE).empty());
    }
}

TEST(PlayersLeft, TheLocalPlayerLeavingEndsTheProcessSilently) {
    BrokenTable b;
    // If Alice's own bit is missing, the process ends with no notice, no box and no 0xF120 to the
    // hall.
    EXPECT_TRUE(ReceiveEnds(b.s, PlayersLeft(BOB | CAROL | DAVE)));
    EXPECT_EQ(b.Notice(), "");
    EXPECT_TRUE(b.s.t.boxes.empty());
    EXPECT_NE(b.Line(1), "请退出重新开始游戏.");
    EXPECT_TRUE(b.s.hall.Commands().empty() || b.s.hall.Commands().back() != 0xF120u);
}

TEST(CoinsLow, TheLineNamesWhoLacksCoins) {
    struct Case {
        uint8_t enough;
        const char* line;
    };
    // These lines use the lower-case table names, not the nicknames. A line gets the players
    // prefix and full-width commas except when only Alice is named, and with everyone's bit set it
    // names nobody.
    const Case cases[] = {
        {15, "金币不够，退出游戏！"},
        {BOB | CAROL | DAVE, "alice金币不够，退出游戏！"},
        {DAVE, "玩家Bob，Carol，alice金币不够，退出游戏！"},
        {ALICE | BOB | DAVE, "玩家Carol金币不够，退出游戏！"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.line);
        BrokenTable b;
        b.s.Receive(CoinsLow(row.enough));
        EXPECT_EQ(b.Line(0), row.line);
        EXPECT_FALSE(b.c.g_start_countdown_on);
        EXPECT_EQ(b.s.dispatch.g_in_session, 0);
        EXPECT_TRUE(b.client.rewards.handEnd.BoardWaits());
    }
}

// Others short of coins leave the table as it is.
TEST(CoinsLow, OthersLackingLeaveTheTableStanding) {
    BrokenTable b;
    b.table.ImgShuffle->SetVisible(true);
    // The shuffle picture is shown first, so the test can see that even this case hides it.
    b.s.Receive(CoinsLow(ALICE | DAVE));
    EXPECT_EQ(b.c.Winsock1.State(), TcpLink::StateConnected);
    EXPECT_EQ(b.table.custom[2].name, "carol");
    EXPECT_EQ(b.c.g_leaving, 0);
    EXPECT_EQ(b.Notice(), "");
    EXPECT_FALSE(b.table.ImgShuffle->Visible());
}

TEST(CoinsLow, LackingLocallyLeavesTheTable) {
    struct Case {
        uint8_t advice;
        const char* notice;
    };
    const Case cases[] = {
        {ALICE, "您的金币不够，请更换房间或充值后继续游戏！"},
        {BOB, "您的金币不够，请领取低保或充值后继续游戏！"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.notice);
        BrokenTable b;
        // The last table's names are filled so the test can see that leaving clears them.
        b.c.g_last_table_names = {"dave", "carol", "bob"};
        b.s.dispatch.g_wealth_mult = 20;
        b.s.dispatch.g_seat_wealth_mult[0] = 120;
        b.s.dispatch.g_seat_wealth_mult[2] = 20;
        // Alice alone lacks coins. The advice byte chooses the notice: Alice's bit gives one
        // notice and Bob's bit the other.
        b.s.Receive(CoinsLow(BOB | CAROL | DAVE, row.advice));
        EXPECT_EQ(b.Notice(), row.notice);
        EXPECT_EQ(b.c.g_leaving, -1);
        EXPECT_TRUE(b.OthersCleared());
        EXPECT_EQ(b.c.g_other_player_count, 0);
        EXPECT_EQ(b.c.g_last_table_names, (std::array<std::string, 3>{}));
        // Keep-alive, the bong timer and the link watch all stop and reconnecting is disallowed,
        // so the closed link is not reopened.
        EXPECT_FALSE(b.c.TimerKeepAlive.Enabled() || b.c.TimerBong.Enabled() || b.c.g_link_watch_on);
        EXPECT_EQ(b.c.g_reconnect_allowed, 0);
        // The smallest multiplier left shows, in the font of its size.
        EXPECT_EQ(b.table.lbwealth->Caption(), "120");
        EXPECT_EQ(b.table.lbwealth->FontSize(), 12);
        EXPECT_TRUE(b.table.lbwealth->Visible());
        EXPECT_TRUE(b.s.Received(CMD_CONTINUE).empty());
    }
}

TEST(BreakUp, AWatchingClientEndsAfterItsMessageBox) {
    // For a watching client, either kind of break-up ends the process after exactly one box.
    for (const Frame& frame : {PlayersLeft(ALICE | DAVE), CoinsLow(15)}) {
        BrokenTable b;
        b.client.session.g_watch_mode = -1;
        EXPECT_TRUE(ReceiveEnds(b.s, frame));
        ASSERT_EQ(b.s.t.boxes.size(), 1u);
        EXPECT_EQ(b.s.t.boxes[0], "|有用户退出，旁观结束！");
    }
}

}  // namespace
