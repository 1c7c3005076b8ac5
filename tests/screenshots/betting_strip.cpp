#include "betting_strip.h"

#include "mid_hand.h"

#include <QCoreApplication>
#include <QTest>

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
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(rewards.betStrip.Img_add_bt->Widget(), Qt::LeftButton, {}, QPoint(2, 2));
        QCoreApplication::processEvents();
    }
    rewards.buyPanel.Img_buy_bt_Click();
    rewards.buyPanel.Txt_buy_num->SetText("12");
    return save(client.mainForm.Pic1.Widget(), path);
}
