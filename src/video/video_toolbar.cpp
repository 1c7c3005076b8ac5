// The video tool bars beside the video pictures: four buttons on the own bar
// (photo folder, enlarge, photo, own video off) and on each position's bar
// (block, enlarge, photo, add friend), their hover pictures and the own
// bar's caption box.
#include "app/client.h"
#include "platform/gbk.h"

namespace {

constexpr int PIC_ALBUM = 863;
constexpr int PIC_ALBUM_HOVER = 864;

// Button k's place on its bar: 0 to 3.
int Role(int k) { return k % 4; }

}  // namespace

void Video::ImCmd_Click(int k) {
    if (k < 0 || k > 15) return;
    const int n = k / 4;
    switch (Role(k)) {
    case 0:
        if (k == 0) return OpenPhotoFolder();
        return BlockPosition(n);
    case 1: return OpenPopOut(n);
    case 2: return TakePhoto(n);
    default:
        // The add-friend buttons do nothing.
        if (k == 3) SwitchOwnVideoOff();
    }
}

void Video::SwitchOwnVideoOff() {
    Table& t = client.table;
    if (!g_own_camera_ok || !t.zara1->Visible()) return;
    device_->StopCapture();
    t.zara1->SetVisible(false);
    t.PicLocal[0]->SetVisible(false);
    Tiplbl->SetVisible(false);
    t.ImgShow[0]->SetVisible(true);
    t.Tou[0]->SetVisible(true);
    t.ImgShow[0]->ZOrder(0);
    t.Tou[0]->ZOrder(0);
    if (!client.props.Loaded()) return;
    t.Tou[0]->SetVisible(false);
    RecStateSeat(true, 0);
}

// Blocking a display that is hidden shows it without its frame.
void Video::BlockPosition(int n) {
    if (g_remote_video_seat[n - 1]) return;
    g_remote_video_seat[n - 1] = -1;
    Table& t = client.table;
    t.PicLocal[n]->SetVisible(false);
    if (t.vshow[n]->Visible()) {
        t.vshow[n]->SetVisible(false);
        t.ImgKuang[n]->SetVisible(false);
        RecStateSeat(true, static_cast<int16_t>(n));
    } else {
        t.vshow[n]->SetVisible(true);
        t.ImgKuang[n]->SetVisible(false);
    }
    if (PopOutShown(n)) HidePopOut(n);
    t.ImgShow[n]->SetVisible(true);
}

namespace {

int RestPicture(const Media& media, int k) {
    if (k == 0) return PIC_ALBUM;
    return media.g_video_btn_gifs[k >= 4 && Role(k) == 3 ? 8 : Role(k)];
}

int HoverPicture(const Media& media, int k) {
    if (k == 0) return PIC_ALBUM_HOVER;
    return media.g_video_btn_gifs[k >= 4 && Role(k) == 3 ? 9 : Role(k) + 4];
}

}  // namespace

void Video::ImCmd_MouseMove(int k) {
    if (!g_video_btn_hover.at(k)) {
        g_video_btn_hover[k] = -1;
        client.media.LoadResPicture(*client.table.ImCmd[k], HoverPicture(client.media, k));
    }
    if (k < 4) ShowCaption(k);
}

// The caption stands just right of the button, 10 pixels below the bar's top.
void Video::ShowCaption(int k) {
    static const char* const kCaptions[] = {"像册", "放大", "拍照", "视频开关"};
    const TableSession& s = client.session;
    const PictureBox& bar = *client.table.PicLocal[0];
    const Image& button = *client.table.ImCmd[k];
    Tiplbl->SetCaption(gbk::FromUtf8(kCaptions[k]));
    Tiplbl->Move(bar.Left() + button.Left() + button.Width(), bar.Top() + 10 * s.g_scale_y,
                 (k == 3 ? 54 : 28) * s.g_scale_x, Tiplbl->Height());
    Tiplbl->SetVisible(true);
    Tiplbl->ZOrder(0);
}

// The photo folder button keeps its design picture, at its design size.
void Video::ShowToolbarPictures() {
    for (int k = 1; k < 16; ++k) client.media.LoadResPicture(*client.table.ImCmd[k], RestPicture(client.media, k));
}

void Video::PicLocal_MouseMove() {
    if (Tiplbl->Visible()) Tiplbl->SetVisible(false);
    for (int k = 0; k < 16; ++k) {
        if (!g_video_btn_hover[k]) continue;
        g_video_btn_hover[k] = 0;
        client.media.LoadResPicture(*client.table.ImCmd[k], RestPicture(client.media, k));
    }
}

void Video::ShowPhotoSavedMessage() { client.media.PushSysLine(gbk::FromUtf8("照相成功,照片保存在本机相册中。")); }
