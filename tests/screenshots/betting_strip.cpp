#include "betting_strip.h"

#include "mid_hand.h"

bool BettingStripShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    // Opened over a dealt hand, whose tiles stay on the table between hands.
    DealtTable dealt;
    if (!dealt.Deal()) return false;
    Client& client = dealt.tc.client();
    client.dispatch.Detail[0].ucoin = 12750;
    Rewards& rewards = client.rewards;
    client.shop.SetNetDirectionAndRoomBase(1, 200);
    client.shop.g_owned_items = {{}, {ShopState::ITEM_CIGARETTE, 25, 0}};
    rewards.ReceiveOwnedBag();
    rewards.jackpot.ReceiveJackpot(1286400);
    rewards.Img_add_bt_Click();
    rewards.Img_add_bt_Click();
    rewards.Img_buy_bt_Click();
    rewards.controls.Txt_buy_num->SetText("12");
    return save(client.mainForm.Pic1.Widget(), path);
}
