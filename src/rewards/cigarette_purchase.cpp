// Buying cigarettes with coins in the buy panel, and the two recharge pages.
#include "rewards/buy_panel.h"

#include "app/client.h"
#include "platform/decimal_text.h"
#include "platform/gbk.h"
#include "rewards/bet_pictures.h"
#include "rewards/site_links.h"
#include "rewards/smoke_request.h"
#include "table/shop_numbers.h"

#include <algorithm>

namespace {

constexpr int64_t MOST_PER_ORDER = 1000;
constexpr int64_t COUNT_STEP = 100;
constexpr const char* RECHARGE_PAGES[] = {"", "/netpay/netpaylog.php", "/alipay"};

std::string MoneyCaption(double money) { return gbk::FromUtf8("可用金额：") + NumberText(money) + gbk::FromUtf8("金"); }

}  // namespace

double BuyPanel::SpareMoney() const { return client.dispatch.Detail[0].ucoin - client.shop.g_room_base; }

// Without a price there is nothing to divide by: one cigarette at most.
int64_t BuyPanel::BuyLimit() const {
    const int64_t price = client.shop.GetItemPrice(ShopState::ITEM_CIGARETTE);
    if (price <= 0) return 1;
    const double spare = SpareMoney();
    const double limit = spare > static_cast<double>(price) ? std::trunc(spare / static_cast<double>(price)) : 1;
    return std::clamp<int64_t>(shop::WholePart(limit), 1, MOST_PER_ORDER);
}

int64_t BuyPanel::BuyCount() const { return shop::WholePart(LeadingNumber(Txt_buy_num->Text())); }

void BuyPanel::RefreshBuyLabels() {
    const double ucoin = client.dispatch.Detail[0].ucoin;
    const double total = LeadingNumber(Txt_buy_num->Text()) * static_cast<double>(client.shop.GetItemPrice(ShopState::ITEM_CIGARETTE));
    Lb_buy_all->SetCaption(gbk::FromUtf8("合计：") + NumberText(total));
    Lb_buy_my->SetCaption(MoneyCaption(ucoin >= client.shop.g_room_base ? SpareMoney() : ucoin));
}

void BuyPanel::ShowBuyPanel() {
    Pic_buy->SetLeft(408);
    Pic_buy->SetTop(376);
    Pic_buy->SetVisible(true);
}

void BuyPanel::StartBuyCount() {
    Lb_buy_all->SetCaption("");
    Txt_buy_num->SetText("1");
    RefreshBuyLabels();
}

void BuyPanel::ToggleBuyPanel() {
    if (Pic_buy->Visible()) {
        Pic_buy->SetVisible(false);
        return;
    }
    if (client.shop.GetItemPrice(ShopState::ITEM_CIGARETTE) <= 0) return;
    ShowBuyPanel();
    StartBuyCount();
}

// During a hand the count is cut so that it and the pending total stay
// within the limit; the count shown may then be 0 or below.
void BuyPanel::CutBuyCount(int64_t limit) {
    TextBox& box = *Txt_buy_num;
    const int64_t pending = g_start_buy_flg ? g_buy_smoke_num : 0;
    if (BuyCount() + pending <= 0) box.SetText("1");
    if (BuyCount() + pending > limit) box.SetText(std::to_string(limit - pending));
}

void BuyPanel::Txt_buy_num_Change() {
    Txt_buy_num->SetText(std::to_string(BuyCount()));
    CutBuyCount(BuyLimit());
    RefreshBuyLabels();
}

// To the next multiple of 100 above the count.
void BuyPanel::Img_buy_add_bt_Click() {
    const int64_t next = BuyCount() + COUNT_STEP;
    Txt_buy_num->SetText(std::to_string(next - next % COUNT_STEP));
    RefreshBuyLabels();
}

void BuyPanel::Img_buy_reduce_bt_Click() {
    if (BuyCount() >= COUNT_STEP) {
        Txt_buy_num->SetText(std::to_string(BuyCount() - COUNT_STEP));
        if (BuyCount() <= 0) Txt_buy_num->SetText("1");
    }
    RefreshBuyLabels();
}

void BuyPanel::Img_buy_buy_bt_Click() {
    const int64_t price = client.shop.GetItemPrice(ShopState::ITEM_CIGARETTE);
    if (SpareMoney() < static_cast<double>(price)) {
        client.media.ShowSysMsg(gbk::FromUtf8("您的可用金额不足！"));
        return;
    }
    const int64_t limit = BuyLimit();
    CutBuyCount(limit);
    if (g_start_buy_flg) {
        const int64_t total = BuyCount() + g_buy_smoke_num;
        g_buy_smoke_num = shop::ToInt32(total);
        if (BuyCount() > 0 && total > 0 && total <= limit && total <= MOST_PER_ORDER) {
            g_can_buy_flg = -1;
            client.media.ShowSysMsg(gbk::FromUtf8("您提交购买") + std::to_string(total) +
                                    gbk::FromUtf8("根香烟的订单，游戏结束时交易生效！"));
        }
        return;
    }
    const int64_t count = BuyCount();
    if (count <= 0 || count > limit) return;
    SendSmokeRequest(client.matches, SMOKE_BUY, ShopState::ITEM_CIGARETTE, count);
    const double left = SpareMoney() - static_cast<double>(price) * static_cast<double>(count);
    if (left > 0) Lb_buy_my->SetCaption(MoneyCaption(left));
}

void BuyPanel::SendHandOrder() {
    if (!g_can_buy_flg) return;
    SendSmokeRequest(client.matches, SMOKE_BUY, ShopState::ITEM_CIGARETTE, g_buy_smoke_num);
    g_can_buy_flg = 0;
    g_buy_smoke_num = 0;
}

// The player was told the order takes effect at the hand's end. Leaving
// minimises the table and the next login clears its message box: a line
// written now would never be read, so it waits for that login.
void BuyPanel::CancelPendingPurchase() {
    if (g_can_buy_flg && g_buy_smoke_num > 0) dropped_order = g_buy_smoke_num;
    StopCigarettePurchase();
}

void BuyPanel::ShowDroppedOrder() {
    if (dropped_order <= 0) return;
    client.media.ShowSysMsg(gbk::FromUtf8("您购买") + std::to_string(dropped_order) +
                            gbk::FromUtf8("根香烟的订单已取消！"));
    dropped_order = 0;
}

// Once pressed, the image opens nothing more until the pointer has left it.
// The pages lie on the operator's site; with no site set nothing opens.
void BuyPanel::img_chzhi_Click(int index) {
    Image& image = *img_chzhi.at(index);
    if (image.Tag == "2") return;
    image.Tag = "2";
    client.media.LoadResPicture(image, RechargePressed(index));
    OpenSitePage(client, RECHARGE_PAGES[index]);
}
