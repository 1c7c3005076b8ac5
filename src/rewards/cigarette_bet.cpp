// The cigarette bet: the room's cap, the bet box with its plus and minus
// buttons, the bet button, the request that tells the server, and the bet's
// answers to the item bag. The server keeps the real stake; the bet told
// counts from the next hand on.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "platform/little_endian.h"
#include "rewards/bet_pictures.h"
#include "table/shop_numbers.h"

#include <algorithm>
#include <limits>

namespace {

// A count as the request carries it: never below 0, at most the 32-bit range.
uint32_t RequestCount(int64_t count) {
    return static_cast<uint32_t>(std::clamp<int64_t>(count, 0, std::numeric_limits<int32_t>::max()));
}

// The bet's controls, made at the latest by the first routine that shows
// something in them: the item bag may arrive before any reset.
RewardControls& MadeControls(Rewards& rewards) {
    if (!rewards.controls.Pic_prize) rewards.MakeBetControls();
    return rewards.controls;
}

}  // namespace

void Rewards::SendSmokeRequest(int16_t operation, int32_t item, int64_t count) {
    Frame frame{};
    frame[3] = CMD_SMOKE;
    frame[16] = static_cast<uint8_t>(operation);
    WriteLittleEndian(&frame[17], RequestCount(item));
    WriteLittleEndian(&frame[21], RequestCount(count));
    client.matches.SendMatchCmd(frame);
}

double Rewards::Bet() const { return LeadingNumber(controls.Txt_chip->Text()); }

// Each text set here runs this rule again at once, nested, before this run
// goes on; every text it sets lies between 0 and the bound it is cut to, so
// the nesting ends.
void Rewards::Txt_chip_Change() {
    TextBox& box = *controls.Txt_chip;
    const int64_t owned = std::max<int64_t>(client.shop.GetOwnedItemCount(ShopState::ITEM_CIGARETTE), 0);
    if (!box.Text().empty()) box.SetText(std::to_string(shop::WholePart(Bet())));
    if (Bet() < 0) box.SetText("1");
    if (Bet() > client.shop.BetCap()) box.SetText(std::to_string(client.shop.g_bet_cap));
    if (Bet() >= owned) {
        box.SetText(std::to_string(owned));
        if (client.shop.GetItemPrice(ShopState::ITEM_CIGARETTE) > 0) ShowBuyPanel();
        StartBuyCount();
    }
}

// At the cap this writes cap + 1, which the box's rule puts back.
void Rewards::Img_add_bt_Click() {
    if (Bet() <= client.shop.BetCap()) controls.Txt_chip->SetText(std::to_string(shop::WholePart(Bet()) + 1));
}

void Rewards::Img_reduce_bt_Click() {
    if (Bet() > 1) controls.Txt_chip->SetText(std::to_string(shop::WholePart(Bet()) - 1));
}

// Once a hand: the bet goes to the server and becomes the account's default.
void Rewards::Img_chip_bt_Click() {
    const double cap = static_cast<double>(client.shop.BetCap());
    const double owned = static_cast<double>(client.shop.GetOwnedItemCount(ShopState::ITEM_CIGARETTE));
    const double bet = Bet();
    if (bet <= 0 || bet > cap || bet > owned) return;
    SendSmokeRequest(SMOKE_SET_BET, ShopState::ITEM_CIGARETTE, shop::WholeValue(bet));
    Image& button = *controls.Img_chip_bt;
    button.SetEnabled(false);
    client.media.LoadResPicture(button, GIF_CHIP_PRESSED);
    button.Tag = "2";
    SaveDefaultBet(shop::WholeValue(bet));
}

void Rewards::ResetBetButton() {
    Image& button = *MadeControls(*this).Img_chip_bt;
    button.SetEnabled(true);
    client.media.LoadResPicture(button, CHIP_PICTURES.normal);
    button.Tag = "0";
}

// Never more than owned: a default above the stock applies 1.
void Rewards::ApplyDefaultBet(int32_t force) {
    TextBox& box = *MadeControls(*this).Txt_chip;
    const int32_t stored = LoadDefaultBet();
    const int64_t owned = client.shop.GetOwnedItemCount(ShopState::ITEM_CIGARETTE);
    const int64_t old = shop::WholeValue(Bet());
    box.SetText(owned <= 0 ? "0" : stored > owned ? "1" : std::to_string(stored));
    const int64_t bet = shop::WholeValue(Bet());
    if (bet > 0 && (bet != old || force)) SendSmokeRequest(SMOKE_SET_BET, ShopState::ITEM_CIGARETTE, bet);
}

void Rewards::ReceiveOwnedBag() {
    MadeControls(*this).Lb_mysmoke->SetCaption(std::to_string(client.shop.GetOwnedItemCount(ShopState::ITEM_CIGARETTE)));
    ApplyDefaultBet(0);
    jackpot.SendJackpotQuery();
}

void Rewards::ReceiveCigaretteChange(int64_t before) {
    MadeControls(*this);
    const int64_t now = client.shop.GetOwnedItemCount(ShopState::ITEM_CIGARETTE);
    const double stored = LoadDefaultBet();
    const double bet = Bet();
    const bool fewer = now < before, more = now > before;
    if ((bet > static_cast<double>(now) && fewer) || (bet != stored && more)) ApplyDefaultBet(0);
    if (fewer) g_bet_fixed = -1;
    controls.Lb_mysmoke->SetCaption(std::to_string(now));
}
