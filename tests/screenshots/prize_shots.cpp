#include "prize_shots.h"

#include "../table/table_client.h"
#include "control_input.h"

bool MembershipPanelShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    TableClient tc;
    Client& client = tc.client();
    client.connection.TimerBong.SetEnabled(false);
    client.table.custom[0].name = "alice";
    client.dispatch.Detail[1].vip = 3;
    Click(*client.table.img_vip[1]);
    return save(client.mainForm.Pic1.Widget(), path);
}

bool PrizeCatalogueShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    TableClient tc;
    Client& client = tc.client();
    client.connection.TimerBong.SetEnabled(false);
    Click(*client.table.ImgJadeExch);
    return save(client.rewards.exchangeWindow.exchangeFrm->Widget(), path);
}
