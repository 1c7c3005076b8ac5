// The lottery draw and the jackpot digits.
#include "reward_table.h"

#include "play/button_indices.h"

namespace {

using LotteryAndJackpot = RewardTable;

TEST_F(LotteryAndJackpot, PrizesBelow1000AreNoneAndOthersStandRightAligned) {
    // The prize is the second field. A prize of 999 leaves nothing waiting and reads back as 0,
    // while 1000 waits for the hand's end.
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;999;0;0"));
    EXPECT_FALSE(rewards().handEnd.PrizeWaits());
    EXPECT_EQ(rewards().lottery.Prize(), 0);
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;1000;0;0"));
    EXPECT_TRUE(rewards().handEnd.PrizeWaits());
    // The start button shows a prize that waits at once.
    rewards().ShowRewardsNow();
    // The prize row has 11 places, right-aligned. The four digits of 1000 fill places 7 to 10, and
    // places 0 to 6 stay hidden.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(rewards().lottery.APNG_prizenum[i]->Visible(), i >= 7) << i;
    EXPECT_EQ(Shown(rewards().lottery.APNG_prizenum), "1000");
    EXPECT_FALSE(rewards().handEnd.PrizeWaits());
}

TEST_F(LotteryAndJackpot, DrawRollsSlowThenFastThenStopsOnThePrize) {
    // Fixing the clock's random value at 0.5 makes the first rolled figures repeatable. Here they
    // show as 4444.
    tc.clock.rnd = 0.5;
    WinHand();
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;5000;0;0"));
    TickUntil([&] { return BannerOnShow(); });
    Tick();
    // Place 10 is the units place; its timer drives the roll.
    APNG& units = *rewards().lottery.APNG_prizenum[10];
    EXPECT_EQ(Shown(rewards().lottery.APNG_prizenum), "4444");
    EXPECT_TRUE(units.Timer1.Enabled());
    EXPECT_EQ(units.Timer1.Interval(), 100);
    // After about a second at 100 ms per step, the roll speeds up to 50 ms.
    TickFor(1050);
    EXPECT_EQ(units.Timer1.Interval(), 50);
    // About two seconds later the timer stops and the row shows the prize itself.
    TickFor(2100);
    EXPECT_FALSE(units.Timer1.Enabled());
    EXPECT_EQ(Shown(rewards().lottery.APNG_prizenum), "5000");
}

TEST_F(LotteryAndJackpot, StartButtonWhileRollingStopsOnThePrizeAndTheDrawEnds) {
    WinHand();
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;5000;0;0"));
    // The banner appears 2050 ms after the frame arrives.
    ASSERT_EQ(TickUntil([&] { return BannerOnShow(); }), 2050);
    TickFor(500);
    // The start button only acts once unblocked, so it is released first.
    client().play.UnblockStartButton();
    client().play.AnNiu_Click(TOOL_START);
    EXPECT_EQ(Shown(rewards().lottery.APNG_prizenum), "5000");
    EXPECT_FALSE(rewards().lottery.APNG_prizenum[10]->Timer1.Enabled());
    // The draw ends on the tick after the click.
    Tick();
    EXPECT_FALSE(rewards().handEnd.Drawing());
    EXPECT_EQ(Shown(rewards().lottery.APNG_prizenum), "5000");
}

// Reads the labels left to right, writing '.' for each hidden one. Twelve labels give
// "......123456" for a six-digit pool.
std::string JackpotText(const Jackpot& c) {
    std::string shown;
    for (const auto& label : c.Lb_prize) shown += label->Visible() ? label->Caption() : std::string(".");
    return shown;
}

// Byte 3 alone: the query carries nothing, not even the link's echo tag. A
// match room asks for no jackpot.
TEST_F(LotteryAndJackpot, JackpotQueryIsCommand95AloneAndNeverFromAMatchRoom) {
    FrameLink& link = client().connection.link;
    while (link.HasFrameToSend()) link.TakeFrameToSend();
    // A non-zero echo tag shows that the query leaves it out.
    link.g_echo_tag = {0xAB, 0xCD};
    rewards().jackpot.SendJackpotQuery();
    ASSERT_TRUE(link.HasFrameToSend());
    // An all-zero frame with only the activity command in byte 3.
    Frame query{};
    query[3] = CMD_ACTIVITY;
    EXPECT_EQ(link.TakeFrameToSend(), query);
    // With match type 2 set, nothing is queued.
    client().matches.G_MatchType = 2;
    rewards().jackpot.SendJackpotQuery();
    EXPECT_FALSE(link.HasFrameToSend());
}

TEST_F(LotteryAndJackpot, FirstJackpotShowsAtOnceAndAChangedOneRollsIn) {
    Dispatch(ActivityFrame(ACTIVITY_JACKPOT, "123456"));
    EXPECT_EQ(JackpotText(rewards().jackpot), "......123456");
    EXPECT_FALSE(rewards().jackpot.g_pool_rolling);
    Dispatch(ActivityFrame(ACTIVITY_JACKPOT, "654321"));
    // A second, different value starts the roll instead of showing at once.
    EXPECT_TRUE(rewards().jackpot.g_pool_rolling);
    // Each place counts 0 to 9 (five steps over 200 ms, five over 100 ms),
    // then settles; the units first.
    const int64_t rolled = TickUntil([&] { return !rewards().jackpot.g_pool_rolling; });
    // At 5 × 200 + 5 × 100 = 1500 ms a place, six places take more than 9000 ms.
    EXPECT_GT(rolled, 6 * 1500);
    EXPECT_EQ(JackpotText(rewards().jackpot), "......654321");
    // The same value again does not restart the roll.
    Dispatch(ActivityFrame(ACTIVITY_JACKPOT, "654321"));
    EXPECT_FALSE(rewards().jackpot.g_pool_rolling);
    EXPECT_EQ(JackpotText(rewards().jackpot), "......654321");
}

TEST_F(LotteryAndJackpot, UnitsSettleFirstWhileThePlacesLeftOfThemCount) {
    Dispatch(ActivityFrame(ACTIVITY_JACKPOT, "11"));
    Dispatch(ActivityFrame(ACTIVITY_JACKPOT, "27"));
    // Position 1 is reached once the units place has settled.
    TickUntil([&] { return rewards().jackpot.g_pool_roll_pos == 1; });
    EXPECT_EQ(rewards().jackpot.Lb_prize[11]->Caption(), "7");
    TickFor(300);
    EXPECT_EQ(rewards().jackpot.Lb_prize[11]->Caption(), "7");
    // 300 ms later the units still read 7, while the tens place is still counting toward 2.
    EXPECT_NE(rewards().jackpot.Lb_prize[10]->Caption(), "2");
}

}  // namespace
