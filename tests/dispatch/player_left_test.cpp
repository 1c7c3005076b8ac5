// A player left the table (command 21): the leaver's place is emptied, the
// seats are forgotten and the start countdown runs again.
#include "platform/gbk.h"
#include "received_frames.h"
#include "seated_client.h"

#include <gtest/gtest.h>

namespace {

// Builds command 21: byte 8 is the lowered-first-byte flag, byte 11 the short-countdown flag, and
// the name goes to bytes 16 onward, at most 16 bytes.
Frame PlayerLeft(const std::string& name, uint8_t lowered = 0, uint8_t short_countdown = 0) {
    Frame frame = MakeFrame(CMD_PLAYER_LEFT, {{8, lowered}, {11, short_countdown}});
    PutName(frame, name);
    return frame;
}

// Seated as seated_client.h (dave at position 1, carol 2, bob 3), waiting
// for the continue at 9:05:07.
struct LeftTable {
    SeatedClient seated;
    ConnectedClient& s = seated.s;
    Connection& c = s.c;
    Table& table = s.table;
    Dispatch& d = s.dispatch;
    // Each position gets a nickname in its detail record and its label, so the leaving line can
    // show it.
    LeftTable() {
        const char* nicknames[] = {"Alice", "Dave", "Carol", "Bob"};
        for (int p = 0; p < 4; ++p) {
            d.Detail[p].username = nicknames[p];
            table.Nid[p]->SetCaption(nicknames[p]);
        }
        c.g_other_player_count = 3;
        c.g_last_table_names = {"dave", "carol", "bob"};
        d.g_waiting_continue = -1;
        // Off, so the test can see the frame switch it back on.
        c.TimerKeepAlive.SetEnabled(false);
        // 9:05:07 as seconds of the day, 32707; the leaving line prints it unpadded as 9:5:7.
        s.t.clock.seconds = 9 * 3600 + 5 * 60 + 7;
        // The start countdown's second starts now: no tick counts it yet.
        c.g_start_tick_time = s.t.clock.seconds;
    }
    // The first line of a system list, or "" when the list is empty.
    std::string Line(int list) const {
        const ListBox& box = *table.Sysmsg[list];
        return box.ListCount() ? gbk::ToUtf8(box.List(0)) : "";
    }
};

TEST(PlayerLeft, TheLeaversPlaceIsEmptiedAndTheCountdownRestarts) {
    LeftTable t;
    t.table.ImgShuffle->SetVisible(true);
    t.table.Sysmsg[1]->AddItem("x");
    t.s.Receive(PlayerLeft("carol"));
    // The line takes the nickname of the leaver's position, Carol, not the account name carol.
    EXPECT_EQ(t.Line(0), "Carol退出了游戏 9:5:7");
    EXPECT_EQ(t.Line(1), "");
    EXPECT_EQ(t.table.custom[2].name, "");
    EXPECT_EQ(t.table.Nid[2]->Caption(), "");
    EXPECT_EQ(t.d.Detail[2].username, "");
    // Carol's slot among last hand's three names is emptied and the others kept.
    EXPECT_EQ(t.c.g_last_table_names, (std::array<std::string, 3>{"dave", "", "bob"}));
    EXPECT_EQ(t.c.g_other_player_count, 2);
    EXPECT_EQ(t.table.custom[1].name, "dave");
    // Every position's seat bit is forgotten, the leaver's and the rest.
    for (const SeatRecord& seat : t.table.custom) EXPECT_EQ(seat.seat, 0);
    EXPECT_FALSE(t.table.ImgShuffle->Visible());
    EXPECT_TRUE(t.c.g_start_countdown_on);
    EXPECT_EQ(t.table.Number->Caption(), "15");
    EXPECT_EQ(t.d.g_waiting_continue, -1);
    EXPECT_TRUE(t.c.TimerKeepAlive.Enabled());
}

TEST(PlayerLeft, CountdownSecondsAndNames) {
    struct Case {
        const char* what;
        Frame frame;
        int16_t auto_play;
        int16_t waiting;
        const char* countdown;  // "" none started
        int others_left;
    };
    // The short flag gives a 10-second countdown and automatic play 1 second; a name matching
    // nobody leaves the count at 3 yet still restarts the countdown; when not waiting for the
    // continue none starts, but every case leaves the waiting flag at -1.
    const Case cases[] = {
        {"short", PlayerLeft("bob", 0, 1), 0, -1, "10", 2},
        {"automatic play", PlayerLeft("bob"), -1, -1, "1", 2},
        // byte 8 = 1: the first byte is one lower ("darol" names carol).
        {"lowered first byte", PlayerLeft("darol", 1), 0, -1, "15", 2},
        {"nobody of that name", PlayerLeft("zed"), 0, -1, "15", 3},
        {"no first character", PlayerLeft(std::string(1, '\0'), 1), 0, -1, "15", 3},
        {"not waiting", PlayerLeft("bob"), 0, 0, "", 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        LeftTable t;
        t.s.session.g_auto_play = row.auto_play;
        t.d.g_waiting_continue = row.waiting;
        t.s.Receive(row.frame);
        EXPECT_EQ(t.c.g_other_player_count, row.others_left);
        EXPECT_EQ(t.c.g_start_countdown_on, *row.countdown != 0);
        if (*row.countdown) EXPECT_EQ(t.table.Number->Caption(), row.countdown);
        for (const SeatRecord& seat : t.table.custom) EXPECT_EQ(seat.seat, 0);
        EXPECT_EQ(t.d.g_waiting_continue, -1);
    }
}

TEST(PlayerLeft, TheLocalNameEndsTheProcessBeforeAnySeatIsTouched) {
    LeftTable t;
    EXPECT_TRUE(ReceiveEnds(t.s, PlayerLeft("alice")));
    // Position 1 keeps seat bit 8, so the process ended before any seat was reset.
    EXPECT_EQ(t.table.custom[1].seat, 8);
    EXPECT_TRUE(t.s.t.boxes.empty());
}

TEST(PlayerLeft, WatchingStartsNoCountdownAndEndsAfterTheBox) {
    LeftTable t;
    t.s.session.g_watch_mode = -1;
    EXPECT_TRUE(ReceiveEnds(t.s, PlayerLeft("bob")));
    EXPECT_FALSE(t.c.g_start_countdown_on);
    EXPECT_EQ(t.s.t.boxes, (std::vector<std::string>{"|有用户退出，旁观结束！"}));
}

// The plug-in's seats are reset at the first departure of a hand only.
TEST(PlayerLeft, PlugInSeatsAreResetOncePerHand) {
    LeftTable t;
    t.s.t.client->props.Prop_GameDllState = 1;
    t.s.session.g_hand_dealt = 1;
    t.c.g_continue_flags[1] = -1;
    t.table.Tou[3]->SetVisible(false);
    // The first departure of the hand clears this continue flag and shows position 3's avatar.
    t.s.Receive(PlayerLeft("bob"));
    EXPECT_EQ(t.c.g_continue_flags[1], 0);
    EXPECT_TRUE(t.table.Tou[3]->Visible());
    t.table.Tou[3]->SetVisible(false);
    // A second departure in the same hand leaves the hidden avatar hidden.
    t.s.Receive(PlayerLeft("carol"));
    EXPECT_FALSE(t.table.Tou[3]->Visible());
    t.s.t.client->props.Prop_GameDllState = 0;
}

// The smallest multiplier left, placed by its size at scale 1.
TEST(PlayerLeft, WealthLabelShowsTheSmallestMultiplierLeft) {
    LeftTable t;
    // Bob at position 3 holds the 50; once he leaves, 150 at position 0 is the smallest, three
    // digits at size 13 placed at (54, 292).
    t.d.g_wealth_mult = 50;
    t.d.g_seat_wealth_mult[0] = 150;
    t.d.g_seat_wealth_mult[3] = 50;
    t.s.Receive(PlayerLeft("bob"));
    EXPECT_EQ(t.table.lbwealth->Caption(), "150");
    EXPECT_EQ(t.table.lbwealth->FontSize(), 13);
    EXPECT_EQ(t.table.lbwealth->Left(), 54);
    EXPECT_EQ(t.table.lbwealth->Top(), 292);
    EXPECT_TRUE(t.table.Imgwealth->Visible() && t.table.lbwealth->Visible());
}

}  // namespace
