// Command 16 of the hand-end question: the hand is over and the table asks
// whether to go on. The answer is the ready frame of the start countdown or
// of the start button.
//   10-11    Value(1): 1 a seat shuffle is due when the player continues
//   12-13    Value(2): 1 show the seat shuffle now (keeps the multiplier)
//   16-19    the wealth multiplier, signed 32-bit little-endian; read only
//            by a table that has one
#include "app/client.h"

namespace {
constexpr int16_t YES = 1;
}  // namespace

void Dispatch::ReceiveHandEndQuestion(const MsgInfo& info, const FrameReader& frame) {
    // Once a hand end: a repeated question only refreshes the multiplier.
    if (g_waiting_continue) {
        g_waiting_continue = 0;
        LeaveSession();
        client.rewards.buyPanel.ClosePurchaseWindow();
        Connection& connection = client.connection;
        if (!client.session.IsWatching()) {
            if (info.Value[1] == YES) connection.AskSeatShuffle();
            LayOutHandEndPanel();
            if (info.Value[2] == YES) client.panels.shuffle.ShowSeatShuffle();
        }
    }
    if (info.Value[2] != YES) RefreshWealthMultiplier(frame);
}

void Dispatch::LayOutHandEndPanel() {
    Table& table = client.table;
    const double sx = client.session.g_scale_x;
    const double sy = client.session.g_scale_y;
    Image& clock = *table.Time_Img;
    clock.SetLeft(table.Imgwealth->Left());
    clock.SetTop(table.Imgwealth->Top() + 200 * sy);
    table.Number->SetLeft(clock.Left() + 48 * sx);
    table.Number->SetTop(clock.Top() + 5 * sy);
    Image& shuffle = *table.ImgShuffle;
    shuffle.SetLeft(136 * sx);
    shuffle.SetTop(520 * sy);
    table.LblShuffle->SetLeft(shuffle.Left());
    table.LblShuffle->SetTop(shuffle.Top() + 6 * sy);
    client.panels.shuffle.ArmSeatShuffle();
    client.panels.web.PlaceShufflePage(shuffle.Left(), shuffle.Top() + shuffle.Height(), shuffle.Width(),
                                   2 * shuffle.Height());
}

// A multiplier of 0 or below is none: the picture and label are hidden.
void Dispatch::RefreshWealthMultiplier(const FrameReader& frame) {
    Table& table = client.table;
    if (g_wealth_mult != 0)
        g_wealth_mult = std::max(0, static_cast<int32_t>(frame.U32LittleEndian(16)));
    const bool shown = g_wealth_mult != 0;
    if (shown) {
        table.lbwealth->SetCaption(std::to_string(g_wealth_mult));
        PlaceWealthLabel(g_wealth_mult);
    }
    table.Imgwealth->SetVisible(shown);
    table.lbwealth->SetVisible(shown);
}
