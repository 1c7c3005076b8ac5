// The settlement frames (command 9): each seat's amounts and fan, and the end
// of the hand at the fourth, which shows a drawn hand itself.
#include "platform/gbk.h"
#include "seated_client.h"

#include <gtest/gtest.h>

namespace {

struct Settle {
    uint8_t seat = 1;
    uint8_t negate_flag = 1;  // Value(1): 0 negates the first amount
    uint8_t fan = 0;
    std::array<uint8_t, 8> amount{};
    uint8_t kind = 1;
    uint8_t second_sign = 1;
    std::array<uint8_t, 8> second{};
};

Frame SettleFrame(const Settle& s) {
    Frame frame = MakeFrame(CMD_SETTLE, {{6, s.seat}, {11, s.negate_flag}, {15, s.fan}, {30, s.kind}, {31, s.second_sign}});
    for (int i = 0; i < 8; ++i) {
        frame[16 + i] = s.amount[i];
        frame[32 + i] = s.second[i];
    }
    return frame;
}

constexpr std::array<uint8_t, 8> kSixteen{0x10};
constexpr std::array<uint8_t, 8> kMinusSixteen{0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Seated as seated_client.h: alice at seat bit 1 (position 0), dave at 8
// (position 1), carol at 4 (2), bob at 2 (3).
struct SettleTable {
    SeatedClient seated;
    ConnectedClient& s = seated.s;
    Table& table = s.table;
    Client& client = *s.t.client;
    // The start countdown's second starts now: no tick counts it yet.
    SettleTable() { s.c.g_start_tick_time = s.t.clock.seconds; }
    // Four frames, one a seat, the amount of seat bit `winner` 16.
    void SettleAll(uint8_t winner = 0) {
        for (uint8_t bit : {1, 2, 4, 8}) {
            Settle frame{.seat = bit};
            if (bit == winner) frame.amount = kSixteen;
            s.Receive(SettleFrame(frame));
        }
    }
    std::string Line(int list) const {
        const ListBox& box = *table.Sysmsg[list];
        return box.ListCount() ? gbk::ToUtf8(box.List(0)) : "";
    }
};

TEST(Settle, AmountsAndFanOfOneSeat) {
    struct Case {
        const char* what;
        Settle frame;
        double score, score2;
        int16_t fan;
    };
    const Case cases[] = {
        {"plain", {.amount = kSixteen}, 16, 7, 0},
        {"negated", {.negate_flag = 0, .amount = kSixteen}, -16, 7, 0},
        {"negative", {.amount = kMinusSixteen}, -16, 7, 0},
        {"negative negated", {.negate_flag = 0, .amount = kMinusSixteen}, 16, 7, 0},
        {"fan 127", {.fan = 127}, 0, 7, 127},
        {"fan 128", {.fan = 128}, 0, 7, -128},
        {"fan 129", {.fan = 129}, 0, 7, -127},
        {"second amount", {.amount = kSixteen, .kind = 2, .second = kMinusSixteen}, 16, -16, 0},
        {"second negated", {.amount = kSixteen, .kind = 2, .second_sign = 0, .second = kSixteen}, 16, -16, 0},
        {"first kind keeps the second", {.amount = kSixteen, .kind = 1, .second = kSixteen}, 16, 7, 0},
        {"other kind keeps both", {.amount = kSixteen, .kind = 3, .second = kSixteen}, 5, 7, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        SettleTable t;
        SeatRecord& carol = t.table.custom[2];
        carol.hand_score = 5;
        carol.hand_score2 = 7;
        Settle frame = row.frame;
        frame.seat = 4;
        t.s.Receive(SettleFrame(frame));
        EXPECT_EQ(carol.hand_score, row.score);
        EXPECT_EQ(carol.hand_score2, row.score2);
        EXPECT_EQ(t.s.dispatch.g_hand_fan[2], row.fan);
        EXPECT_EQ(t.s.dispatch.g_settle_kind, frame.kind);
    }
}

TEST(Settle, EveryFrameParksThePropsFramesAndHoldsDepartures) {
    SettleTable t;
    Connection& c = t.s.c;
    c.client.shop.g_deferred_frame1.fill(9);
    c.client.shop.g_deferred_frame2.fill(9);
    t.s.dispatch.g_hand_running = -1;
    t.s.Receive(SettleFrame({.seat = 2, .amount = kSixteen}));
    EXPECT_TRUE(c.client.shop.g_hold_deferred && c.client.shop.g_hold_deferred2);
    EXPECT_EQ(c.client.shop.g_deferred_frame1, Frame{});
    EXPECT_EQ(c.client.shop.g_deferred_frame2, Frame{});
    EXPECT_EQ(c.g_settling, -1);
    EXPECT_EQ(t.s.dispatch.g_hand_running, 0);
    EXPECT_EQ(t.s.dispatch.g_settle_count, 1);
}

// Every amount 0: the table asks for the next hand and counts down from 15.
TEST(Settle, FourZeroAmountsEndADrawnHand) {
    SettleTable t;
    Connection& c = t.s.c;
    t.client.play.BlockStartButton();
    t.s.dispatch.SetTablePrepared(true);
    t.s.dispatch.g_in_session = -1;
    t.client.rewards.buyPanel.g_can_buy_flg = -1;
    t.client.rewards.buyPanel.g_buy_smoke_num = 3;
    t.SettleAll();
    EXPECT_EQ(t.s.dispatch.g_settle_count, 0);
    EXPECT_EQ(c.g_settling, 0);
    EXPECT_EQ(t.s.dispatch.g_in_session, 0);
    EXPECT_EQ(t.Line(0), "请点击【继续】按钮继续游戏！");
    EXPECT_EQ(t.Line(1), "游戏将在15秒内开始");
    EXPECT_EQ(t.client.play.g_toolbar_state[2], 0);
    EXPECT_EQ(t.s.dispatch.g_table_prepared, 0);
    EXPECT_TRUE(c.g_start_countdown_on);
    EXPECT_EQ(c.client.session.g_countdown_left, 15);
    EXPECT_EQ(t.table.Number->Caption(), "15");
    EXPECT_TRUE(t.table.Number->Visible() && t.table.Time_Img->Visible());
    // The purchase ordered during the hand went out.
    EXPECT_EQ(t.client.rewards.buyPanel.g_can_buy_flg, 0);
    EXPECT_EQ(t.client.rewards.buyPanel.g_buy_smoke_num, 0);
}

TEST(Settle, AWonHandWaitsForItsScoreDetails) {
    SettleTable t;
    t.SettleAll(4);
    EXPECT_EQ(t.s.dispatch.g_settle_count, 0);
    EXPECT_EQ(t.s.c.g_settling, -1);
    EXPECT_FALSE(t.s.c.g_start_countdown_on);
    EXPECT_NE(t.Line(0), "请点击【继续】按钮继续游戏！");
}

// With the props plug-in the drawn hand's end is the plug-in's.
TEST(Settle, DrawnHandGoesToThePlugInWhenLoaded) {
    SettleTable t;
    Props& props = t.client.props;
    props.Prop_GameDllState = 1;
    t.SettleAll();
    EXPECT_EQ(props.g_prop_result_on, -1);
    EXPECT_EQ(props.g_prop_show_end, 1);
    EXPECT_EQ(props.g_prop_show_next, -1);
    EXPECT_EQ(t.s.c.g_settling, 0);
    EXPECT_FALSE(t.s.c.g_start_countdown_on);
    EXPECT_NE(t.Line(0), "请点击【继续】按钮继续游戏！");
    props.Prop_GameDllState = 0;
}

// Watching, the lines show but no countdown runs; the automatic play hands
// the table back at the end of every hand.
TEST(Settle, DrawnHandWhileWatchingOrPlayingAutomatically) {
    {
        SettleTable t;
        t.s.session.g_watch_mode = -1;
        t.SettleAll();
        EXPECT_EQ(t.Line(1), "游戏将在15秒内开始");
        EXPECT_FALSE(t.s.c.g_start_countdown_on);
    }
    {
        SettleTable t;
        t.s.session.g_auto_play = -1;
        t.client.mainForm.SetState(Form::Minimized);
        const size_t earlier = t.s.hall.Commands().size();
        t.SettleAll(8);
        EXPECT_EQ(t.s.session.g_auto_play, 0);
        EXPECT_EQ(t.client.mainForm.State(), Form::Normal);
        const std::vector<uint32_t> all = t.s.hall.Commands();
        ASSERT_GT(all.size(), earlier);
        EXPECT_EQ(all.back(), 0xF120u);
    }
}

}  // namespace
