// Command 21: a player left the table. The main tick holds it back while a
// settlement is received.
//   8        1: the name's first byte is byte 16 minus 1
//   11       1: the next start countdown runs 10 s, else 15 s
//   16-31    the leaver's account name: byte 16 always, then up to a zero
#include "app/client.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/process.h"
#include "session/seat_numbers.h"

#include <optional>

namespace {
constexpr int16_t SHORT_COUNTDOWN = 10;
constexpr int16_t COUNTDOWN = 15;

// Empty when the name cannot be built: its first byte would be made from a
// zero, so it names nobody.
std::optional<std::string> LeaverName(const FrameReader& frame) {
    const bool lowered = frame.Byte(8) == 1;
    const uint8_t first = frame.Byte(16);
    if (lowered && first == 0) return std::nullopt;
    return std::string(1, static_cast<char>(lowered ? first - 1 : first)) + frame.Text(17, 32);
}
}  // namespace

void Dispatch::ReceivePlayerLeft(const FrameReader& frame) {
    Connection& connection = client.connection;
    Table& table = client.table;
    client.panels.shuffle.StopSeatShuffle();
    const std::optional<std::string> name = LeaverName(frame);
    // The server says the local player has gone: nothing is left to do.
    if (name == table.custom[0].name) client.platform.process.End(0);
    for (int position = 1; name && position <= 3; ++position)
        if (table.custom[position].name == *name) TakeDownLeaver(position);
    if (client.props.Loaded() && connection.TakePluginSeatReset()) {
        for (int16_t position = 1; position <= 3; ++position) {
            client.props.rec_state(MJTABLE_PROPS_STATE_SEAT, false, position);
            table.Tou[position]->SetVisible(true);
        }
        client.props.Ainit("newvrp.xml");
    }
    table.ForgetSeatNumbers();
    for (int16_t slot = 1; name && slot <= 3; ++slot)
        if (client.video.PeerName(slot) == *name) client.video.CloseLink(slot);
    if (g_waiting_continue) RestartStartCountdown(frame.Byte(11) == 1 ? SHORT_COUNTDOWN : COUNTDOWN);
    g_waiting_continue = -1;
    if (!connection.TimerKeepAlive.Enabled()) connection.TimerKeepAlive.SetEnabled(true);
    if (g_countdown_anim_on) StopCountdownAnimation();
    EndWatching();
}

void Dispatch::TakeDownLeaver(int position) {
    Table& table = client.table;
    const std::string nickname = Detail[position].username;
    VacateSeat(position);
    table.Sysmsg[0]->Clear();
    table.Sysmsg[0]->AddItem(nickname + gbk::FromUtf8("退出了游戏 ") + ClockText());
    table.Sysmsg[1]->Clear();
    if (ShowRemainingWealth(position)) PlaceWealthLabel(MinPositiveOfFour(g_seat_wealth_mult));
}

// The table waits for its players again; the automatic play waits a second.
void Dispatch::RestartStartCountdown(int16_t seconds) {
    Connection& connection = client.connection;
    g_waiting_continue = 0;
    client.play.UnblockStartButton();
    LeaveSession();
    connection.ClearReadyPressed();
    SetTablePrepared(false);
    client.rewards.buyPanel.ClosePurchaseWindow();
    if (client.session.IsWatching()) return;
    connection.StartStartCountdown(client.session.IsAutoPlay() ? 1 : seconds);
}
