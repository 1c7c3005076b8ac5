// Commands 6 and 7: the turn prompt and a seat's claim.
//   6  seat to act; byte 7 the prompt tag; Value(0) the offered actions
//      (local seat only); Value(1) bit 0: the win offered is a false win;
//      byte 100 the countdown in seconds
//   7  seat claims Value(0) (4 chow, 8 pung, 16 exposed kong, 32 concealed
//      kong, 64 one-tile kong, 128 win) with the tiles Value(1) to Value(3)
#include "app/client.h"
#include "connection/commands.h"
#include "platform/colors.h"
#include "play/button_indices.h"

#include <algorithm>

namespace {

constexpr int BIT_WIN = 7;

// What each bit of the offer enables, lowest bit first: the button and its
// offered picture (entry of the action pictures); -1 none.
struct Offer {
    int button;
    int picture;
};
constexpr Offer kOffers[8] = {
    {BUTTON_PASS, 13}, {-1, -1}, {BUTTON_CHOW, 1}, {BUTTON_PUNG, 4},
    {BUTTON_KONG, 7},  {BUTTON_KONG, 7}, {BUTTON_KONG, 7}, {BUTTON_WIN, 10},
};

constexpr bool IsKongBit(int bit) { return bit >= 4 && bit <= 6; }

void OfferWin(Dispatch& d, bool false_win) {
    d.g_hu_prompt = 0;
    d.client.play.HideZhahu();
    if (!false_win) {
        d.g_hu_prompt = HU_REAL;
        return;
    }
    d.client.play.OpenZhahu();
    const auto& offered = d.g_action_button_state;
    const bool beside_claim = std::any_of(offered.begin(), offered.begin() + BUTTON_WIN,
                                          [](int16_t state) { return state == OFFERED; });
    d.g_hu_prompt = beside_claim ? HU_FALSE_BESIDE : HU_FALSE_ALONE;
}

void OpenLocalPrompt(Dispatch& d, const MsgInfo& info) {
    Client& client = d.client;
    Table& table = client.table;
    Media& media = client.media;
    d.g_prompt_tag = info.tag;
    const int mask = info.Value[0] & 0xFF;
    d.g_action_sent = 0;
    client.session.FreeTurnInput();
    d.g_action_button_state.fill(0);
    for (int bit = 0; bit < 8; ++bit) {
        const Offer offer = kOffers[bit];
        if (!(mask & (1 << bit)) || offer.button < 0) continue;
        Image& button = *table.Operation[offer.button];
        button.SetEnabled(true);
        media.LoadResPicture(button, media.g_action_gifs[offer.picture]);
        d.g_action_button_state[offer.button] = OFFERED;
        if (IsKongBit(bit)) d.g_allowed_actions = info.Value[0];
        // The chow, pung and kong bits lie below the win's and are set by now.
        if (bit == BIT_WIN) OfferWin(d, (info.Value[1] & 1) != 0);
    }
    for (auto& button : table.Operation) {
        button->SetVisible(true);
        button->ZOrder(0);
    }
    if ((table.custom[0].concealed_count - 2) % 3 == 0) d.g_must_discard = -1;
}

// Another seat's countdown: below the previous seat's dealer mark, left of
// the opposite seat's avatar, below the wild-tile frame for the next seat.
void PlaceCountdownBeside(Client& client, int position) {
    const Table& table = client.table;
    const double sx = client.session.g_scale_x, sy = client.session.g_scale_y;
    Image& clock = *table.Time_Img;
    switch (position) {
    case 1:
        clock.SetLeft(table.Host->Left());
        clock.SetTop(table.Host->Top() + table.Host->Height() + 20 * sy);
        break;
    case 2:
        clock.SetLeft(table.Tou[2]->Left() - 20 * sx);
        clock.SetTop(table.Host->Top() - 40 * sy);
        break;
    case 3:
        clock.SetLeft(table.Varro->Left());
        clock.SetTop(table.Varro->Top() + table.Varro->Height());
        break;
    default: break;
    }
}

// The seconds left beside the seat to act, in green, above the table.
void ShowTurnCountdown(Client& client) {
    Table& table = client.table;
    Image& clock = *table.Time_Img;
    Label& number = *table.Number;
    number.SetLeft(clock.Left() + 48 * client.session.g_scale_x);
    number.SetTop(clock.Top() + 5 * client.session.g_scale_y);
    number.SetCaption(std::to_string(client.session.g_countdown_left));
    number.SetForeColor(COLOR_GREEN);
    number.SetVisible(true);
    clock.SetVisible(true);
    clock.ZOrder(0);
    number.ZOrder(0);
}

}  // namespace

void Dispatch::ReceivePrompt(const MsgInfo& info, const FrameReader& frame) {
    TurnReset();
    Connection& connection = client.connection;
    const int16_t seconds = client.session.IsAutoPlay() ? 1 : frame.Byte(100);
    Table& table = client.table;
    if ((info.seat & 15) == (table.custom[0].seat & 15)) {
        // The watched player's prompt only counts down beside him.
        const bool answered_here = !client.session.IsWatching();
        if (answered_here) OpenLocalPrompt(*this, info);
        connection.StartTurnCountdown(seconds, answered_here);
        table.Time_Img->SetLeft(table.Imgwealth->Left());
        table.Time_Img->SetTop(table.Imgwealth->Top() + 200 * client.session.g_scale_y);
    } else {
        const uint8_t position = table.PositionOfSeat(info.seat & 15);
        connection.StartTurnCountdown(seconds, false);
        PlaceCountdownBeside(client, position);
    }
    ShowTurnCountdown(client);
}

void Dispatch::ReceiveClaim(const MsgInfo& info) {
    TurnReset();
    const int16_t action = info.Value[0];
    std::array<int16_t, 3> tiles = {info.Value[1], info.Value[2], info.Value[3]};
    if (client.session.IsWatching()) {
        client.seats.ShowClaim(action, info.seat, tiles);
        return;
    }
    // The tiles the claim brings onto the table.
    Seats& seats = client.seats;
    switch (action) {
    case ACT_CHI:
    case ACT_PENG:
        seats.CountSeenTile(tiles[0], 1);
        seats.CountSeenTile(tiles[1], 1);
        break;
    case ACT_EXPOSED_KONG: seats.CountSeenTile(tiles[2], 3); break;
    case ACT_SINGLE_KONG: seats.CountSeenTile(tiles[2], 1); break;
    default: break;
    }
    client.play.ShowClaimAction(action, info.seat, tiles);
}
