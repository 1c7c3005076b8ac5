// Command 4: the dealer, the dice and the wall of a new hand.
//
// Byte 6 the dealer's seat bit; Value(0..1) the first roll, Value(2..3) the
// second; byte 16 nonzero when the hand counts with the second roll's sum.
#include "dispatch/dispatch.h"

#include "app/client.h"

#include <string>

namespace {
constexpr int DICE_DOUBLING_BYTE = 16;
}  // namespace

void Dispatch::ReceiveHandStart(const MsgInfo& info, const FrameReader& frame) {
    Connection& connection = client.connection;
    Table& table = client.table;
    client.shop.SendParkedFrames(table.custom[0].seat);
    connection.OpenHand();
    // A playing client cleared the table when the players got ready.
    if (client.session.IsWatching()) ClearTableForHand();
    g_hand_running = -1;
    g_in_session = -1;
    // The start button waits for the end of this hand, and a hovered tile
    // rises from now on.
    client.play.BlockStartButton();
    // The last hand's board (won or drawn) would hide the prompts of this one.
    client.settlement.HideScore();
    client.rewards.EndRewardSequence();
    client.rewards.buyPanel.OpenPurchaseWindow();
    HideReadyMarks();
    client.play.ClearHandClaims();
    table.ResetTableForNewHand();
    table.ShowWall();
    std::array<int16_t, 4> dice = info.Value;
    RollForDealer(info.seat, dice);
    g_dice_doubling = frame.Byte(DICE_DOUBLING_BYTE);
    ShowDiceMultiplier(dice);
    ShowWealthMultiplier();
    table.ZhiNan->SetVisible(true);
    table.Host->SetVisible(true);
    table.Zhuang->SetVisible(true);
    table.Zhuang->ZOrder(0);
    client.seats.ClearSeenTiles();
    ResetActionButtons();
}

// A seat bit that names no position marks no dealer, rolls nothing and leaves
// the wall's head and tail.
void Dispatch::RollForDealer(uint8_t dealer_seat, std::array<int16_t, 4>& dice) {
    Table& table = client.table;
    for (int position = 0; position < 4; ++position) {
        if (table.custom[position].seat != dealer_seat) continue;
        table.MarkDealer(position);
        // The roll shows a die of 0 as 1, and so it counts.
        table.RollDice(dice);
        PlaceWallFromDice(position, dice);
        return;
    }
}

// A die outside 1..6 has no picture: its image keeps the last one.
void Dispatch::ShowDiceMultiplier(const std::array<int16_t, 4>& dice) {
    Table& table = client.table;
    Media& media = client.media;
    const bool doubled = g_dice_doubling != 0;
    for (auto& caption : table.lbfont) {
        caption->SetVisible(false);
        if (!doubled) caption->ZOrder(0);
    }
    if (doubled) {
        table.lblDifen->SetCaption(std::to_string(dice[2] + dice[3]));
        for (int i = 0; i < 2; ++i) {
            const int16_t face = dice[2 + i];
            if (face >= 1 && face <= 6) media.LoadResPicture(*table.imgsezi[i], media.g_dice_gifs[face - 1]);
        }
    }
    table.lblDifen->SetVisible(doubled);
    table.imgBeishu->SetVisible(doubled);
    for (auto& die : table.imgsezi) die->SetVisible(doubled);
}

// A multiplier of 0 or below is none.
void Dispatch::ShowWealthMultiplier() {
    Table& table = client.table;
    const bool shown = g_wealth_mult > 0;
    g_wealth_caption = shown ? table.lbwealth->Caption() : "0";
    table.Imgwealth->SetVisible(shown);
    table.lbwealth->SetVisible(shown);
}

void Dispatch::ResetActionButtons() {
    Media& media = client.media;
    for (size_t i = 0; i < client.table.Operation.size(); ++i) {
        Image& button = *client.table.Operation[i];
        button.SetVisible(false);
        button.SetEnabled(false);
        media.LoadResPicture(button, media.g_action_gifs[3 * i]);
    }
}
