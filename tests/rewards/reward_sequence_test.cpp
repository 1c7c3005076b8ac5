// The end of a won hand on fake time: the jade reward, the lottery draw and
// the board in turn, the start button's hurried way to the one ready frame,
// and a sequence cut short by leaving, a break-up or a new hand.
#include "reward_table.h"

#include "connection/commands.h"
#include "play/button_indices.h"

namespace {

using RewardSequence = RewardTable;

TEST_F(RewardSequence, WonHandPlaysTheJadeRewardThenTheLotteryThenTheBoard) {
    WinHand();
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;5000;x;12"));
    EXPECT_TRUE(JadeOnShow());
    EXPECT_EQ(Shown(rewards().jadeTasks.APNG_JadeNum), "12");
    // The board, due 2 s after the hand, waits for the jade reward's 5 s.
    EXPECT_EQ(TickUntil([&] { return !JadeOnShow(); }), 5000);
    EXPECT_TRUE(BannerOnShow());
    EXPECT_FALSE(BoardOnShow());
    // About 1 s slow and 2 s fast rolling, then the prize on show for 5 s.
    TickFor(4000);
    EXPECT_EQ(Shown(rewards().lottery.APNG_prizenum), "5000");
    const int64_t board = TickUntil([&] { return BoardOnShow(); });
    EXPECT_EQ(board, 4250);
    EXPECT_FALSE(BannerOnShow());
    EXPECT_FALSE(rewards().handEnd.Drawing());
    // The start countdown, not the sequence, readies the player.
    EXPECT_EQ(ReadyFrames(), 0);
}

TEST_F(RewardSequence, StartButtonHurriesEveryDisplayToOneReadyFrame) {
    WinHand();
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;5000;0;12"));
    TickFor(500);
    client().play.UnblockStartButton();
    client().play.AnNiu_Click(TOOL_START);
    EXPECT_TRUE(JadeOnShow());
    EXPECT_EQ(Shown(rewards().jadeTasks.APNG_JadeNum), "12");
    TickFor(2000);
    EXPECT_EQ(Shown(rewards().lottery.APNG_prizenum), "5000");
    EXPECT_FALSE(JadeOnShow());
    EXPECT_FALSE(BoardOnShow());
    TickFor(2000);
    EXPECT_TRUE(BoardOnShow());
    EXPECT_FALSE(BannerOnShow());
    EXPECT_EQ(ReadyFrames(), 0);
    TickFor(2000);
    EXPECT_EQ(ReadyFrames(), 1);
    EXPECT_FALSE(rewards().handEnd.Hurried());
    TickFor(20000);
    EXPECT_EQ(ReadyFrames(), 0);
    EXPECT_TRUE(BoardOnShow());
}

TEST_F(RewardSequence, StartButtonAfterTheBoardSendsOneReadyFrame) {
    WinHand();
    EXPECT_EQ(TickUntil([&] { return BoardOnShow(); }), 2050);
    client().play.UnblockStartButton();
    client().play.AnNiu_Click(TOOL_START);
    TickFor(1950);
    EXPECT_EQ(ReadyFrames(), 0);
    TickFor(50);
    EXPECT_EQ(ReadyFrames(), 1);
    TickFor(20000);
    EXPECT_EQ(ReadyFrames(), 0);
}

// A later notice replaced the jade text with a longer one that is not shown:
// the digits cannot be shown again, the press still ends in its ready frame.
TEST_F(RewardSequence, StartButtonWithTooFewJadeDigitsStillReadiesThePlayer) {
    WinHand();
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;0;0;12"));
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;0;0;000"));
    client().play.UnblockStartButton();
    client().play.AnNiu_Click(TOOL_START);
    TickFor(10000);
    EXPECT_EQ(ReadyFrames(), 1);
}

// The hand asked for a seat shuffle, which the press starts: the seat
// numbers are forgotten until the server seats the player again, and the
// ready frame carries the seat the player had at the press.
TEST_F(RewardSequence, ReadyFrameAfterASeatShuffleCarriesTheOwnSeat) {
    WinHand();
    TickUntil([&] { return BoardOnShow(); });
    client().dispatch.g_waiting_continue = -1;  // as the hand's next-hand notice left it
    Frame question{};
    question[3] = CMD_CONTINUE;
    question[11] = 1;
    question[15] = CONT_ASK;
    Dispatch(question);
    const uint8_t own = client().table.custom[0].seat;
    ASSERT_NE(own, 0);
    client().play.UnblockStartButton();
    client().play.AnNiu_Click(TOOL_START);
    EXPECT_TRUE(client().table.ImgShuffle->Visible());
    EXPECT_EQ(client().table.custom[0].seat, 0);
    TickFor(2000);
    std::vector<uint8_t> ready_seats;
    for (FrameLink& link = client().connection.link; link.HasFrameToSend();) {
        const Frame f = link.TakeFrameToSend();
        if (f[3] == CMD_CONTINUE && f[15] == CONT_READY) ready_seats.push_back(f[6]);
    }
    EXPECT_EQ(ready_seats, std::vector<uint8_t>{own});
}

enum class Cut { Leaving, BreakUp, NewHand };

class CutShort : public RewardTable, public ::testing::WithParamInterface<Cut> {};

TEST_P(CutShort, LeavesNoStepRunningAndNoReadyFrameToCome) {
    WinHand();
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;5000;0;12"));
    client().play.UnblockStartButton();
    client().play.AnNiu_Click(TOOL_START);
    TickFor(500);
    switch (GetParam()) {
    case Cut::Leaving: client().connection.ResetToIdle(); break;
    case Cut::BreakUp: {
        // Seat 8 left; the local player (seat 1) stays at the broken table.
        for (int p = 0; p < 4; ++p) client().table.custom[p].seat = static_cast<uint8_t>(1 << ((4 - p) & 3));
        Frame left{};
        left[3] = CMD_CONTINUE;
        left[6] = 7;
        left[15] = CONT_PLAYERS_LEFT;
        Dispatch(left);
        break;
    }
    case Cut::NewHand: {
        Frame start{};
        start[3] = CMD_HAND_START;
        start[6] = 1;
        Dispatch(start);
        break;
    }
    }
    ReadyFrames();
    TickFor(10000);
    EXPECT_EQ(ReadyFrames(), 0);
    const HandEndSequence& r = rewards().handEnd;
    EXPECT_FALSE(r.Running() || r.PrizeWaits());
    EXPECT_FALSE(JadeOnShow());
    EXPECT_FALSE(BannerOnShow());
    EXPECT_FALSE(rewards().jadeTasks.APNG_Jadefinish->Timer1.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Rewards, CutShort, ::testing::Values(Cut::Leaving, Cut::BreakUp, Cut::NewHand));

}  // namespace
