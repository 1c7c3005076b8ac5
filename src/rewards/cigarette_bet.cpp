// The cigarette bet: the room's cap, the bet box with its plus and minus
// buttons, the bet button, and the bet's answers to the item bag.
#include "rewards/bet_strip.h"

#include "app/client.h"
#include "rewards/bet_pictures.h"
#include "rewards/smoke_request.h"
#include "table/shop_numbers.h"

#include <algorithm>
#include <utility>

BetStrip::BetStrip(Client& client, std::function<void()> makeBetControls)
    : client(client), makeBetControls(std::move(makeBetControls)) {}
BetStrip::~BetStrip() = default;

void BetStrip::MakeAtTheLatest() {
    if (!Made()) makeBetControls();
}

double BetStrip::Bet() const { return LeadingNumber(Txt_chip->Text()); }

// Each text set here runs this rule again at once, nested, before this run
// goes on; every text it sets lies between 0 and the bound it is cut to, so
// the nesting ends.
void BetStrip::Txt_chip_Change() {
    TextBox& box = *Txt_chip;
    const int64_t owned = std::max<int64_t>(client.shop.GetOwnedItemCount(ShopState::ITEM_CIGARETTE), 0);
    if (!box.Text().empty()) box.SetText(std::to_string(shop::WholePart(Bet())));
    if (Bet() < 0) box.SetText("1");
    if (Bet() > client.shop.BetCap()) box.SetText(std::to_string(client.shop.g_bet_cap));
    if (Bet() >= owned) {
        box.SetText(std::to_string(owned));
        BuyPanel& buy = client.rewards.buyPanel;
        if (client.shop.GetItemPrice(ShopState::ITEM_CIGARETTE) > 0) buy.ShowBuyPanel();
        buy.StartBuyCount();
    }
}

void BetStrip::CutBetToCap() {
    if (Made() && Bet() > static_cast<double>(client.shop.BetCap())) Txt_chip_Change();
}

// At the cap this writes cap + 1, which the box's rule puts back.
void BetStrip::Img_add_bt_Click() {
    if (Bet() <= client.shop.BetCap()) Txt_chip->SetText(std::to_string(shop::WholePart(Bet()) + 1));
}

void BetStrip::Img_reduce_bt_Click() {
    if (Bet() > 1) Txt_chip->SetText(std::to_string(shop::WholePart(Bet()) - 1));
}

// Once a hand: the bet goes to the server and becomes the account's default.
void BetStrip::Img_chip_bt_Click() {
    const double cap = static_cast<double>(client.shop.BetCap());
    const double owned = static_cast<double>(client.shop.GetOwnedItemCount(ShopState::ITEM_CIGARETTE));
    const double bet = Bet();
    if (bet <= 0 || bet > cap || bet > owned) return;
    SendSmokeRequest(client.matches, SMOKE_SET_BET, ShopState::ITEM_CIGARETTE, shop::WholeValue(bet));
    Image& button = *Img_chip_bt;
    button.SetEnabled(false);
    client.media.LoadResPicture(button, GIF_CHIP_PRESSED);
    button.Tag = "2";
    SaveDefaultBet(shop::WholeValue(bet));
}

void BetStrip::ResetBetButton() {
    MakeAtTheLatest();
    Image& button = *Img_chip_bt;
    button.SetEnabled(true);
    client.media.LoadResPicture(button, CHIP_PICTURES.normal);
    button.Tag = "0";
}

// Never more than owned: a default above the stock applies 1.
void BetStrip::ApplyDefaultBet(int32_t force) {
    MakeAtTheLatest();
    TextBox& box = *Txt_chip;
    const int32_t stored = LoadDefaultBet();
    const int64_t owned = client.shop.GetOwnedItemCount(ShopState::ITEM_CIGARETTE);
    const int64_t old = shop::WholeValue(Bet());
    box.SetText(owned <= 0 ? "0" : stored > owned ? "1" : std::to_string(stored));
    const int64_t bet = shop::WholeValue(Bet());
    if (bet > 0 && (bet != old || force)) SendSmokeRequest(client.matches, SMOKE_SET_BET, ShopState::ITEM_CIGARETTE, bet);
}

void BetStrip::ReceiveOwnedBag() {
    MakeAtTheLatest();
    Lb_mysmoke->SetCaption(std::to_string(client.shop.GetOwnedItemCount(ShopState::ITEM_CIGARETTE)));
    ApplyDefaultBet(0);
    client.rewards.jackpot.SendJackpotQuery();
}

void BetStrip::ReceiveCigaretteChange(int64_t before) {
    MakeAtTheLatest();
    const int64_t now = client.shop.GetOwnedItemCount(ShopState::ITEM_CIGARETTE);
    const double stored = LoadDefaultBet();
    const double bet = Bet();
    const bool fewer = now < before, more = now > before;
    if ((bet > static_cast<double>(now) && fewer) || (bet != stored && more)) ApplyDefaultBet(0);
    if (fewer) g_bet_fixed = -1;
    Lb_mysmoke->SetCaption(std::to_string(now));
}

void BetStrip::ApplyBetForComingHand() {
    if (g_bet_fixed)
        g_bet_fixed = 0;
    else
        ApplyDefaultBet(-1);
}
