/*
 * Drives the video feature against a FakeVideoDevice and composes one picture. PortraitFrame
 * paints a head and shoulders and encodes it. VideoTableShot switches video on and feeds the own
 * camera's frame and one frame per peer, firing each display timer to draw it. It then opens the
 * zoom, pastes the pop-out window's grab onto the table's grab and saves the result.
 */
#include "video_table.h"

#include "../table/table_client.h"
#include "fake_video_device.h"

#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

namespace {

// A webcam picture: a head and shoulders before a coloured wall.
VideoFrame PortraitFrame(const QColor& wall, const QColor& shirt) {
    QImage picture(VIDEO_FRAME_WIDTH, VIDEO_FRAME_HEIGHT, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient light(0, 0, VIDEO_FRAME_WIDTH, VIDEO_FRAME_HEIGHT);
    light.setColorAt(0, wall.lighter(140));
    light.setColorAt(1, wall.darker(130));
    painter.fillRect(picture.rect(), light);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shirt);
    painter.drawEllipse(QRectF(30, 82, 100, 80));
    painter.setBrush(QColor(236, 196, 160));
    painter.drawEllipse(QRectF(56, 22, 48, 58));
    painter.setBrush(QColor(50, 36, 28));
    // Angles count in sixteenths of a degree, so 0 to 180*16 is the upper half of the ellipse: the
    // hair over the face.
    painter.drawChord(QRectF(54, 18, 52, 40), 0, 180 * 16);
    painter.end();
    return EncodeVideoFrame(picture);
}

}  // namespace

bool VideoTableShot(const QString& path, const std::function<void(TableClient&)>& seat) {
    // Declared before the client, so it is destroyed after it and outlives every use the client
    // makes of it.
    FakeVideoDevice device;
    TableClient tc;
    seat(tc);
    Table& t = tc.table();
    Video& video = tc.client().video;
    video.UseDevice(device);
    video.SetVideoOn(true);
    video.SetOwnCameraOk(true);
    const char* const names[] = {"alice", "bob", "carol", "dave"};
    for (int p = 0; p < 4; ++p) t.custom[p].name = names[p];
    device.peer_names = {"bob", "carol", "dave"};
    device.link_states = {15, 15, 15};
    for (auto& line : t.Sysmsg) line->Clear();

    video.ImgShow_Click(0);
    video.FrameCaptured(PortraitFrame(QColor(70, 110, 160), QColor(40, 60, 120)));
    const QColor walls[] = {QColor(150, 120, 80), QColor(90, 140, 100), QColor(160, 90, 110)};
    const QColor shirts[] = {QColor(170, 40, 40), QColor(230, 200, 60), QColor(60, 60, 70)};
    // Peer n's frame is drawn by Timer_Vshow[n - 1], fired at once instead of waiting for it.
    for (int16_t n = 1; n <= 3; ++n) {
        device.RaiseFrameReceived(n, PortraitFrame(walls[n - 1], shirts[n - 1]));
        video.Timer_Vshow[n - 1].Fire();
    }
    video.ImCmd_Click(4 * 2 + 1);
    video.Timer_Zoom.Fire();

    // The pop-out is a window of its own: laid over the table where it stands.
    MainForm& form = tc.client().mainForm;
    QImage shot = form.Pic1.Widget()->grab().toImage();
    const PopOutWindow& popout = *video.PopOut(2);
    QPainter painter(&shot);
    // Converts the pop-out's position to Pic1 coordinates by subtracting the form's and Pic1's
    // offsets: a pop-out at 500, with the form at 100 and Pic1 at 4, lands at 396.
    painter.drawPixmap(QPointF(popout.Left() - form.Left() - form.Pic1.Left(), popout.Top() - form.Top() - form.Pic1.Top()),
                       popout.Widget()->grab());
    painter.end();
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}
