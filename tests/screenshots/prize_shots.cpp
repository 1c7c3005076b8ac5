#include "prize_shots.h"

#include "../table/table_client.h"
#include "control_input.h"
#include "mid_hand.h"

#include <QRect>

// Over a dealt hand; the tiles under the panel are raised again after it
// opens, as the next discards and draws raise theirs: it stays over them.
bool MembershipPanelShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    DealtTable dealt;
    if (!dealt.Deal()) return false;
    Client& client = dealt.tc.client();
    client.connection.TimerBong.SetEnabled(false);
    client.table.custom[0].name = "alice";
    client.dispatch.Detail[1].vip = 3;
    Click(*client.table.img_vip[1]);
    const Control& panel = *client.table.img_vipshow;
    const QRect under(panel.Left(), panel.Top(), panel.Width(), panel.Height());
    for (auto& tile : client.table.MJ_Image)
        if (tile->Visible() && under.intersects(QRect(tile->Left(), tile->Top(), tile->Width(), tile->Height())))
            tile->ZOrder(0);
    return save(client.mainForm.Pic1.Widget(), path);
}

bool PrizeCatalogueShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    TableClient tc;
    Client& client = tc.client();
    client.connection.TimerBong.SetEnabled(false);
    Click(*client.table.ImgJadeExch);
    return save(client.rewards.exchangeWindow.exchangeFrm->Widget(), path);
}
