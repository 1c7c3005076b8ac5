// The hurried way through the hand-end displays, started by the start button.
// The jade reward and the lottery draw are not shown yet, so the sequence
// only brings out a pending board before the ready frame.
#include "app/client.h"
#include "platform/clock.h"

namespace {
constexpr int64_t REWARD_STEP_MS = 2000;
}  // namespace

void Rewards::ShowRewardsNow() {
    g_jade_tick3_on = true;
    g_reward_step_stamp = static_cast<int64_t>(client.platform.clock.TickCount());
}

void Rewards::AdvanceRewardSequence() {
    const int64_t now = static_cast<int64_t>(client.platform.clock.TickCount());
    // A wrapping 32-bit difference, as the millisecond counter wraps.
    if (static_cast<int32_t>(now - g_reward_step_stamp) < REWARD_STEP_MS) return;
    if (g_jade_tick2_on) {
        HideLotteryDisplay();
        ShowPendingResult();
        g_reward_step_stamp = now;
        return;
    }
    HideJadeReward();
    HideLotteryDisplay();
    g_jade_tick3_on = false;
    client.connection.SendReadyFrame();
}
