// The board of a won hand waits 2 s, and for the reward displays still on
// show: the lottery draw starts first when a prize waits, and the draw's end
// shows the board itself.
#include "app/client.h"
#include "platform/clock.h"

namespace {
constexpr int64_t BOARD_DELAY_MS = 2000;
}  // namespace

int64_t Rewards::Now() const { return static_cast<int64_t>(client.platform.clock.TickCount()); }

void Rewards::UpdateHandEndDisplay() {
    if (!g_jade_tick2_on || Elapsed(g_jade_stamp) <= BOARD_DELAY_MS) return;
    const bool banner_shown = controls.APNG_prize && controls.APNG_prize->Visible();
    if (!banner_shown && g_jade_state && !g_jade_on_show) {
        StartLotteryDraw();
        HideJadeReward();
    } else if (!g_jade_on_show && !g_jade_state && !g_jade_tick3_on) {
        HideLotteryDisplay();
        ShowPendingResult();
    }
}

void Rewards::ShowPendingResult() {
    client.settlement.ShowScoreOverWindow();
    g_jade_tick2_on = false;
}
