// The video steps of command 20. The start-up switches video off, so only the
// first, which hides the remote video of the seats, runs as the client is
// built; the others wait for the video switch.
#include "app/client.h"
#include "platform/gbk.h"

void Dispatch::HideRemoteVideo(int k) {
    Table& table = client.table;
    const std::initializer_list<Control*> video = {table.vshow[k].get(), table.PicLocal[k].get(),
                                                   table.ImgKuang[k].get(), table.ImgShow[k].get()};
    for (Control* control : video) control->SetVisible(false);
}

// A seated player's frame: the remote windows start over.
void Dispatch::ResetRemoteVideo() {
    for (int k = 1; k <= 3; ++k) {
        HideRemoteVideo(k);
        client.video.ResetRemoteWindow(k);
    }
}

// Counted whatever the video switch holds; the first change of a table with
// video drops every remote link.
void Dispatch::NoticeChangedPlayer(int position) {
    Connection& connection = client.connection;
    const std::string& last = connection.g_last_table_names.at(position - 1);
    if (last.empty() || last == client.table.custom[position].name) return;
    if (connection.CountChangedPlayer() != 1 || !client.video.g_video_on) return;
    Video& video = client.video;
    Table& table = client.table;
    for (int k = 1; k <= 3; ++k) {
        HideRemoteVideo(k);
        table.Tou[k]->SetVisible(true);
        table.Tou[k]->ZOrder(0);
        for (int16_t j = 1; j <= 3; ++j)
            if (connection.g_last_table_names[k - 1] == video.PeerName(j)) video.CloseLink(j);
        video.ForgetRemotePlayer(k);
    }
    video.CloseAll();
}

// A player already linked keeps his slot; else the last free slot is taken,
// and with none free the slot of his screen position.
void Dispatch::LinkVideoPeer(int position) {
    Video& video = client.video;
    if (!video.g_video_on || position == 0 || video.g_video_relink2 != -1) return;
    const std::string& name = client.table.custom[position].name;
    auto n = static_cast<int16_t>(position);
    for (int16_t j = 1; j <= 3; ++j) {
        if (name == video.PeerName(j)) {
            n = j;
            break;
        }
        if (name != video.PeerName(n) && video.LinkState(j) <= 0) n = j;
    }
    if (video.LinkState(n) < 10 && n <= video.SlotCount()) video.OpenLink(n, name);
}

// The own record logs in to the relay and, until it once started, the own
// camera over the local avatar.
void Dispatch::StartOwnVideo() {
    Video& video = client.video;
    if (!video.g_video_on) return;
    Table& table = client.table;
    video.Login(table.custom[0].name);
    if (video.g_own_camera_ok) return;
    video.PrepareCapture();
    const Image& avatar = *table.Tou[0];
    PictureBox& camera = *table.zara1;
    camera.Move(avatar.Left(), avatar.Top(), avatar.Width(), avatar.Height() - 7 * client.session.g_scale_y);
    Label& frame = *table.Proponeself;
    frame.Move(camera.Left() - 10, camera.Top() - 10, camera.Width() + 15, camera.Height() + 35);
    frame.SetEnabled(true);
    frame.ZOrder(0);
    video.SetCaptureOptions();
    camera.SetVisible(false);
    if (video.StartCapture() == 0) {
        video.SetOwnCameraOk(true);
        table.PicLocal[0]->SetVisible(true);
        camera.SetVisible(true);
        camera.ZOrder(0);
    } else {
        video.SetOwnCameraOk(false);
        client.media.PushSysLine(gbk::FromUtf8("您没有视频设备或您的视频源正在使用。"));
    }
}
