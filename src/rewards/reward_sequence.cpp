// The hurried way through the hand-end displays, started by the start button:
// what is pending shows in its final state at once, the rest follows in steps
// of 2000 ms, and the last step sends the ready frame.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "platform/number_text.h"

namespace {
constexpr int64_t REWARD_STEP_MS = 2000;
constexpr double LOWEST_PRIZE = 1000;
// The jade digits fit the reward frame up to 16 (16 design pixels apart).
constexpr size_t JADE_PLACES = 16;
}  // namespace

// The sequence starts even when the jade digits cannot be shown again, so
// the press always ends in one ready frame. Its seat is taken now: a seat
// shuffle the press starts forgets the seat numbers until the server seats
// the player again.
void Rewards::ShowRewardsNow() {
    const int64_t now = Now();
    g_ready_seat = client.table.custom[0].seat;
    if (g_jade_on_show)
        ReshowJadeDigits();
    else if (g_jade_state)
        ShowLotteryFinal();
    g_jade_tick3_on = true;
    g_reward_step_stamp = now;
}

void Rewards::AdvanceRewardSequence() {
    if (Elapsed(g_reward_step_stamp) < REWARD_STEP_MS) return;
    if (g_jade_state) {
        HideJadeReward();
        ShowLotteryFinal();
        g_reward_step_stamp = Now();
    } else if (g_jade_tick2_on) {
        HideLotteryDisplay();
        ShowPendingResult();
        g_reward_step_stamp = Now();
    } else {
        HideJadeReward();
        HideLotteryDisplay();
        g_jade_tick3_on = false;
        client.connection.SendReadyFrame(g_ready_seat);
    }
}

void Rewards::EndRewardSequence() {
    HideJadeReward();
    HideLotteryDisplay();
    g_jade_on_show = false;
    g_jade_state = false;
    g_jade_tick2_on = false;
    g_jade_tick3_on = false;
}

// A prize or jade text longer than its digit places has none to show: the
// prize counts as none and the jade reward on show stays.
void Rewards::ReceiveHandRewards(double prize, const std::string& jade_text) {
    g_lottery_prize = prize < LOWEST_PRIZE ? 0 : prize;
    if (RewardNumberText(g_lottery_prize).size() > PRIZE_PLACES) {
        g_lottery_prize = 0;
        client.LogUnknown("frame", CMD_ACTIVITY);
    }
    if (jade_text.size() > JADE_PLACES) {
        client.LogUnknown("frame", CMD_ACTIVITY);
    } else {
        g_jade_text = jade_text;
        if (LeadingNumber(QString::fromLatin1(jade_text.data(), int(jade_text.size()))) > 0) ShowJadeReward();
    }
    if (g_lottery_prize > 0)
        g_jade_state = true;
    else
        g_pool_rolling = false;
}
