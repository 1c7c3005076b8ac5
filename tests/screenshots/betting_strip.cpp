/*
 * Saves the betting strip over a dealt hand, or returns false if the hand could not be dealt. It
 * sets the coins, the room, 25 cigarettes and the jackpot, clicks add twice and then buy, and
 * types 12 into the buy panel.
 */
#include "betting_strip.h"

#include "control_input.h"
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
    rewards.betStrip.ReceiveOwnedBag();
    rewards.jackpot.ReceiveJackpot(1286400);
    for (int i = 0; i < 2; ++i) Click(*rewards.betStrip.Img_add_bt, QPoint(2, 2));
    Click(*rewards.betStrip.Img_buy_bt, QPoint(2, 2));
    rewards.buyPanel.Txt_buy_num->SetText("12");
    return save(client.mainForm.Pic1.Widget(), path);
}
