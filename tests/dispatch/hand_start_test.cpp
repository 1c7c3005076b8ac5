// The hand start (command 4): parked frames, the dealer, the dice, the wall's
// head and tail, and the table shown for the hand.
#include "connection/hall_messages.h"
#include "settlement/result_boards.h"
#include "seated_client.h"

#include <gtest/gtest.h>

namespace {

using Dice = std::array<uint8_t, 4>;

// Builds a CMD_HAND_START frame: the dealer seat at byte 6, the four dice at bytes 9, 11, 13 and
// 15, and the doubling flag at byte 16.
Frame StartFrame(uint8_t dealer_seat, const Dice& dice, uint8_t doubling = 0) {
    return MakeFrame(CMD_HAND_START,
                     {{6, dealer_seat}, {9, dice[0]}, {11, dice[1]}, {13, dice[2]}, {15, dice[3]}, {16, doubling}});
}

// Seated with the local player at seat index 0.
struct HandTable {
    SeatedClient seated;
    ConnectedClient& s = seated.s;
    Table& table = s.table;
    Client& client = *s.t.client;
    // Takes a position 0-3 and sends that position's seat, so rows can name the dealer by
    // position.
    void Start(int dealer, const Dice& dice, uint8_t doubling = 0) {
        s.Receive(StartFrame(table.custom[dealer].seat, dice, doubling));
    }
};

TEST(HandStart, TheDealerAndTheDicePlaceTheWallsHeadAndTail) {
    struct Case {
        int dealer;
        Dice dice;
        int16_t head, tail;
    };
    // In every row the tail sits two before the head and wraps below 0: a head of 110 gives 108,
    // and a head of 0 gives 134, as wall indexes run 0-135.
    const Case cases[] = {
        {0, {1, 1, 1, 1}, 110, 108},
        {2, {6, 6, 6, 6}, 14, 12},
        {1, {3, 2, 1, 1}, 48, 46},
        {3, {6, 5, 4, 3}, 70, 68},
        // A die of 0 counts as 1.
        {0, {0, 0, 0, 0}, 110, 108},
        {0, {3, 3, 5, 6}, 0, 134},
        // Dice the server never sends still place the wall.
        {0, {7, 7, 7, 9}, 26, 24},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.dealer << ": " << int(row.dice[0]) << int(row.dice[1])
                                        << int(row.dice[2]) << int(row.dice[3]));
        HandTable h;
        h.Start(row.dealer, row.dice);
        EXPECT_EQ(h.s.dispatch.g_wall_start, row.head);
        EXPECT_EQ(h.s.dispatch.g_wall_end, row.tail);
        // Only the dealer's position is marked -1; the other three stay 0.
        for (int p = 0; p < 4; ++p) EXPECT_EQ(h.table.custom[p].dealer, p == row.dealer ? -1 : 0) << p;
    }
}

TEST(HandStart, ADealerSeatAtNoPositionMarksNoDealerAndLeavesTheWall) {
    HandTable h;
    h.s.dispatch.g_wall_start = 40;
    h.s.dispatch.g_wall_end = 38;
    // Seat 3 matches no position, so no dealer is marked and the wall keeps 40 and 38. The hand
    // still starts, with doubling 1.
    h.s.Receive(StartFrame(3, {0, 0, 0, 0}, 1));
    EXPECT_EQ(h.s.dispatch.g_wall_start, 40);
    EXPECT_EQ(h.s.dispatch.g_wall_end, 38);
    for (const SeatRecord& seat : h.table.custom) EXPECT_EQ(seat.dealer, 0);
    // The dice were not rolled, so their 0s stay.
    EXPECT_EQ(h.table.lblDifen->Caption(), "0");
    EXPECT_EQ(h.s.dispatch.g_hand_running, -1);
}

TEST(HandStart, DiceThatPutTheHeadBeforeTheWallEndTheProgram) {
    HandTable h;
    // First roll 16: the side count goes negative and the head with it.
    EXPECT_THROW(h.Start(0, {8, 8, 1, 1}), RuntimeError);
}

TEST(HandStart, TheDiceMultiplierShowsTheSecondRollOnlyWhenTheHandDoublesIt) {
    struct Step {
        Dice dice;
        uint8_t doubling;
        const char* caption;
        std::array<int, 2> pictures;
    };
    // A die outside 1..6 keeps the picture it had.
    const Step steps[] = {
        {{0, 0, 0, 0}, 1, "2", {600, 600}},
        {{1, 1, 2, 5}, 1, "7", {601, 604}},
        {{1, 1, 7, 3}, 1, "10", {601, 602}},
        {{1, 1, 2, 5}, 0, nullptr, {601, 602}},
    };
    // One HandTable runs every step, so a die outside 1-6 keeps the picture the step before left.
    HandTable h;
    for (const Step& step : steps) {
        SCOPED_TRACE(int(step.dice[2]) * 10 + step.dice[3]);
        // The caption is the sum of dice 3 and 4 with 0 counted as 1, so 0+0 gives 2, 2+5 gives 7
        // and 7+3 gives 10. A die d in 1-6 shows picture 599+d: 2 and 5 give 601 and 604, and the
        // 7 keeps 601.
        h.Start(0, step.dice, step.doubling);
        const bool doubled = step.doubling != 0;
        EXPECT_EQ(h.s.dispatch.g_dice_doubling, step.doubling);
        EXPECT_EQ(h.table.lblDifen->Visible(), doubled);
        EXPECT_EQ(h.table.imgBeishu->Visible(), doubled);
        if (doubled) {
            EXPECT_EQ(h.table.lblDifen->Caption(), step.caption);
        }
        // When the hand does not double, both dice pictures hide with the caption but keep their
        // last pictures, 601 and 602.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(h.table.imgsezi[i]->Visible(), doubled);
            EXPECT_EQ(h.table.imgsezi[i]->Picture(), step.pictures[i]);
        }
        for (auto& caption : h.table.lbfont) EXPECT_FALSE(caption->Visible());
    }
}

TEST(HandStart, TheWealthCaptionIsKeptOnlyWithAMultiplier) {
    struct Case {
        int32_t multiplier;
        const char* caption;
        bool shown;
    };
    // The label is preset to "3" in every row, so a caption of "0" comes from the multiplier and
    // not the label. Imgwealth starts opposite to what each row expects.
    for (const Case& row : {Case{3, "3", true}, Case{0, "0", false}, Case{-2, "0", false}}) {
        SCOPED_TRACE(row.multiplier);
        HandTable h;
        h.s.dispatch.g_wealth_mult = row.multiplier;
        h.table.lbwealth->SetCaption("3");
        h.table.Imgwealth->SetVisible(!row.shown);
        h.Start(0, {1, 1, 1, 1});
        EXPECT_EQ(h.s.dispatch.g_wealth_caption, row.caption);
        EXPECT_EQ(h.table.Imgwealth->Visible(), row.shown);
        EXPECT_EQ(h.table.lbwealth->Visible(), row.shown);
    }
}

TEST(HandStart, ParkedPropsFramesGoOutWithTheLocalSeatAndTheEchoTagUnlessHeld) {
    struct Case {
        bool hold1, hold2;
    };
    for (const Case& row : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << row.hold1 << row.hold2);
        HandTable h;
        Connection& c = h.s.c;
        // Two parked CMD_PROP_USE frames with distinct bytes, so each sent frame can be matched to
        // its slot.
        const Frame purchase = MakeFrame(CMD_PROP_USE, {{8, 0x04}, {9, 0x08}, {20, 0x11}});
        const Frame show = MakeFrame(CMD_PROP_USE, {{8, 0x0C}, {9, 0x10}, {20, 0x22}});
        c.client.shop.g_deferred_frame1 = purchase;
        c.client.shop.g_deferred_frame2 = show;
        c.client.shop.g_hold_deferred = row.hold1;
        c.client.shop.g_hold_deferred2 = row.hold2;
        // The start frame names the local seat and carries tag 5A A5; every parked frame let go
        // must carry both.
        Frame start = StartFrame(h.table.custom[0].seat, {1, 1, 1, 1});
        start[260] = 0x5A;
        start[261] = 0xA5;
        h.s.Receive(start);
        Tick(c, 4);

        std::vector<Frame> expected;
        for (auto [parked, held] : {std::pair{purchase, row.hold1}, std::pair{show, row.hold2}}) {
            if (held) continue;
            // The expected copy gets the local seat at byte 6 and the start frame's tag at bytes
            // 260-261.
            parked[6] = h.table.custom[0].seat;
            parked[260] = 0x5A;
            parked[261] = 0xA5;
            expected.push_back(parked);
        }
        EXPECT_EQ(h.s.Received(CMD_PROP_USE), expected);
        // A sent slot is emptied to command byte 0; a held slot keeps its whole frame.
        EXPECT_EQ(c.client.shop.g_deferred_frame1[3], row.hold1 ? CMD_PROP_USE : 0);
        EXPECT_EQ(c.client.shop.g_deferred_frame2[3], row.hold2 ? CMD_PROP_USE : 0);
        if (row.hold2) {
            EXPECT_EQ(c.client.shop.g_deferred_frame2, show);
        }
        // The purchase slot's hold ends; the show slot's stays.
        EXPECT_FALSE(c.client.shop.g_hold_deferred);
        EXPECT_EQ(c.client.shop.g_hold_deferred2, row.hold2);
    }
}

TEST(HandStart, TheHandOpensWithItsFlagsAndAFreshTable) {
    HandTable h;
    Connection& c = h.s.c;
    Dispatch& d = h.s.dispatch;
    // Every flag and control set up here is the reverse of what the start should leave, so each
    // check below shows a change.
    c.g_settling = -1;
    c.g_leaving = -1;
    c.g_continue_flags = {-1, 0};
    c.g_blink_on = false;
    const int16_t hands = c.client.session.g_hand_count;
    for (auto& mark : h.table.OK) mark->SetVisible(true);
    h.client.play.g_hand_opened.fill(-1);
    h.client.play.g_actions_shown = 12;
    h.client.seats.g_seen_tiles[1][4] = 2;
    for (auto& button : h.table.Operation) {
        button->SetVisible(true);
        button->SetEnabled(true);
        button->ClearPicture();
    }
    h.s.NewPosts();
    c.LoadExitForm().Show();
    // The seating's own player frame left the start button live.
    h.client.play.UnblockStartButton();
    h.client.settlement.Score().Show();

    h.Start(1, {2, 3, 4, 5});
    EXPECT_EQ(c.g_settling, 0);
    EXPECT_EQ(c.g_leaving, 0);
    EXPECT_EQ(c.client.session.g_hand_dealt, 1);
    // g_continue_flags turns from {-1, 0} into {0, -1}.
    EXPECT_EQ(c.g_continue_flags, (std::array<int16_t, 2>{0, -1}));
    EXPECT_TRUE(c.g_blink_on);
    EXPECT_EQ(c.client.session.g_hand_count, hands + 1);
    EXPECT_FALSE(c.frmExit);
    EXPECT_EQ(d.g_hand_running, -1);
    EXPECT_EQ(d.g_in_session, -1);
    EXPECT_EQ(h.client.rewards.buyPanel.g_start_buy_flg, -1);
    EXPECT_EQ(h.client.play.g_toolbar_state[2], -1);
    EXPECT_FALSE(h.client.settlement.Score().Visible());
    for (auto& mark : h.table.OK) EXPECT_FALSE(mark->Visible());
    EXPECT_EQ(h.client.play.g_hand_opened, (std::array<int16_t, 4>{}));
    EXPECT_EQ(h.client.play.g_actions_shown, 0);
    EXPECT_EQ(h.client.seats.g_seen_tiles[1][4], 0);
    for (int i = 0; i < 5; ++i) {
        const Image& button = *h.table.Operation[i];
        EXPECT_FALSE(button.Visible());
        EXPECT_FALSE(button.Enabled());
        // The five operation buttons get pictures 141, 144, 147, 150 and 153, three apart.
        EXPECT_EQ(button.Picture(), 141 + 3 * i);
    }
    // The wall stands face down, the compass and the dealer marks show.
    for (const auto& tile : h.table.MJ_Image) EXPECT_TRUE(tile->Visible());
    EXPECT_TRUE(h.table.ZhiNan->Visible());
    EXPECT_TRUE(h.table.Host->Visible());
    EXPECT_TRUE(h.table.Zhuang->Visible());
    // NewPosts was drained before the start, so the one post seen here, WM_GAME_HAND_START, comes
    // from the start itself.
    EXPECT_EQ(h.s.NewPosts(), std::vector<uint32_t>{WM_GAME_HAND_START});
    // Seats and names stay for the hand.
    EXPECT_EQ(h.table.custom[1].name, "dave");
    EXPECT_EQ(c.g_seat_names[1], "bob");
}

TEST(HandStart, OnlyAWatchingClientClearsTheTableAtTheStart) {
    for (int16_t watch : {0, -1}) {
        SCOPED_TRACE(watch);
        HandTable h;
        // g_table_prepared takes the watch value. A watching client (-1) prepares the table and
        // empties the seat names; a playing one (0) leaves both.
        h.s.session.g_watch_mode = watch;
        h.s.dispatch.g_table_prepared = 0;
        h.Start(0, {1, 1, 1, 1});
        EXPECT_EQ(h.s.dispatch.g_table_prepared, watch);
        EXPECT_EQ(h.s.c.g_seat_names[1].empty(), watch == -1);
    }
}

TEST(WallModel, TheHeadWalksOnAndTheTailTakesEachStackThenTheOneBefore) {
    struct Case {
        bool tail;
        int16_t from;
        std::vector<int16_t> taken;
    };
    // From 20 the tail takes a stack's two halves, 20 and 21, then steps back to 18 and 19, then
    // 16. From 0 it wraps to 134, and the head from 134 wraps to 0.
    const Case cases[] = {
        {true, 20, {20, 21, 18, 19, 16}},
        {true, 0, {0, 1, 134, 135, 132}},
        {false, 134, {134, 135, 0, 1}},
    };
    // One client serves all rows, and each row sets both wall ends to its start.
    TestClient t;
    Dispatch& d = t.client->dispatch;
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.tail << " " << row.from);
        d.g_wall_start = d.g_wall_end = row.from;
        std::vector<int16_t> taken;
        for (size_t i = 0; i < row.taken.size(); ++i) taken.push_back(row.tail ? d.TakeWallTail() : d.TakeWallHead());
        EXPECT_EQ(taken, row.taken);
    }
}

}  // namespace
