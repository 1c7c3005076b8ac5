// The board of a won hand waits 2 s, and for the reward sequence when one is
// still on show: that sequence shows the board itself as it ends.
#include "app/client.h"
#include "platform/clock.h"

namespace {
constexpr uint64_t BOARD_DELAY_MS = 2000;
}  // namespace

void Rewards::UpdateHandEndDisplay() {
    if (!g_jade_tick2_on) return;
    const uint64_t now = client.platform.clock.TickCount();
    if (now - static_cast<uint64_t>(g_jade_stamp) <= BOARD_DELAY_MS) return;
    if (g_jade_tick3_on) return;
    ShowPendingResult();
}

void Rewards::ShowPendingResult() {
    client.settlement.ShowScoreOverWindow();
    g_jade_tick2_on = false;
}
