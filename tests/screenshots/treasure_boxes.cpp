/*
 * Sets the prop plug-in's box state by hand and draws the treasure boxes over the table.
 * TreasureBoxesShot grows ImgProp to fifteen images on the first one's parent and fills in the box
 * positions, size, Chest picture and result texts. It then calls PlayBaoXiang and saves the table
 * surface.
 */
#include "treasure_boxes.h"

#include "../table/table_client.h"
#include "platform/gbk.h"

#include <QPainter>

namespace {

// A closed chest as a plug-in would hand it over: a brown body, a gold band
// and lock.
QImage Chest(int width, int height) {
    QImage chest(width, height, QImage::Format_ARGB32);
    // The transparent fill lets only the chest cover the table. The lock is centred, since 0.42
    // plus half of 0.16 is 0.5 of the width.
    chest.fill(Qt::transparent);
    QPainter p(&chest);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 30, 10), 2));
    p.setBrush(QColor(140, 70, 25));
    p.drawRoundedRect(QRectF(2, height * 0.3, width - 4, height * 0.68), 4, 4);
    p.setBrush(QColor(165, 85, 30));
    p.drawRoundedRect(QRectF(2, 2, width - 4, height * 0.36), 8, 8);
    p.setBrush(QColor(230, 180, 40));
    p.drawRect(QRectF(2, height * 0.34, width - 4, height * 0.1));
    p.drawRect(QRectF(width * 0.42, height * 0.3, width * 0.16, height * 0.3));
    return chest;
}

}  // namespace

bool TreasureBoxesShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    TableClient tc;
    Client& client = tc.client();
    client.connection.TimerBong.SetEnabled(false);
    Props& props = client.props;
    Table& table = client.table;
    QWidget* surface = table.ImgProp[0]->Widget()->parentWidget();
    for (int k = 1; k < 15; ++k) table.ImgProp.push_back(std::make_unique<Image>(surface, ArrayName("ImgProp", k)));
    props.Prop_GameDllState = PROP_STATE_BOXES;
    PropBoxes& boxes = props.boxes;
    // Five columns 80 apart at one height: k = 0 to 4 give x = 322, 402, 482, 562, 642, and k = 5
    // wraps back to 322.
    for (int k = 0; k < 15; ++k) boxes.g_box_pos[k] = {322 + 80 * (k % 5), 330};
    // Matches the 64 by 56 picture painted next.
    boxes.g_box_size = {64, 56};
    boxes.g_box_picture = Chest(64, 56);
    boxes.g_box_label_pos = {512, 250};
    props.g_prop_result_scores[0] = 100;
    props.g_prop_result_texts[0][0] = gbk::FromUtf8("道具奖励");
    props.g_prop_result_texts[1][0] = gbk::FromUtf8("宝箱");
    props.PlayBaoXiang();
    return save(client.mainForm.Pic1.Widget(), path);
}
