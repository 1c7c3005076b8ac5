#include "betting_strip.h"

#include "../table/table_client.h"

bool BettingStripShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    TableClient tc;
    Client& client = tc.client();
    client.connection.TimerBong.SetEnabled(false);
    client.table.custom[0].name = "alice";
    client.dispatch.Detail[0].ucoin = 12750;
    Rewards& rewards = client.rewards;
    rewards.SetNetDirectionAndRoomBase(1, 200);
    client.matches.g_owned_items = {{}, {Rewards::ITEM_CIGARETTE, 25, 0}};
    rewards.ReceiveOwnedBag();
    rewards.ReceiveJackpot(1286400);
    rewards.Img_add_bt_Click();
    rewards.Img_add_bt_Click();
    rewards.Img_buy_bt_Click();
    rewards.controls.Txt_buy_num->SetText("12");
    return save(client.mainForm.Pic1.Widget(), path);
}
