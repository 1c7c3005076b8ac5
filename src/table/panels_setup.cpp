// The second half of the table window's layout, run once by the start-up
// after the window is shown. The window design's rule has placed the
// controls; what differs is written here as a named exception.
#include "app/client.h"
#include "platform/gbk.h"
#include "table/placement.h"
#include "table/table_design.h"

namespace {

constexpr double MAIN_FORM_FONT = 10;

// Exception: the buttons stand a picture's width apart, unscaled, from the
// scaled place of the first.
void LayOutActionButtons(Table& t, Media& media) {
    auto& buttons = t.Operation;
    for (int i = 1; i < 5; ++i) CopyElement(*buttons[i], *buttons[0]);
    for (int i = 0; i < 5; ++i) {
        Image& button = *buttons[i];
        media.LoadResPicture(button, media.g_action_gifs[3 * i]);
        if (i > 0)
            button.Move(buttons[i - 1]->Left() + buttons[0]->Width(), buttons[0]->Top(), button.Width(),
                        button.Height());
        button.SetEnabled(false);
        button.SetVisible(false);
    }
}

// Tiles 1 to 135 stack in creation order, tile 0 above them all.
void CreateWallTiles(Table& t) {
    for (int i = 1; i < 136; ++i) {
        CopyElement(*t.MJ_Image[i], *t.MJ_Image[0]);
        t.MJ_Image[i]->ZOrder(0);
    }
    t.MJ_Image[0]->ZOrder(0);
}

void LoadDiceHolders(Table& t, Media& media) {
    for (int i = 1; i < 16; ++i) {
        CopyElement(*t.SZ_Image[i], *t.SZ_Image[0]);
        media.LoadResPicture(*t.SZ_Image[i], media.g_label_gifs[i]);
    }
    media.LoadResPicture(*t.SZ_Image[0], media.g_label_gifs[0]);
}

// Exception: the lower system line lies below the upper one by the height
// the upper one reports, since a list may round its height to whole lines.
void LayOutSystemLines(Table& t) {
    ListBox& upper = *t.Sysmsg[0];
    ListBox& lower = *t.Sysmsg[1];
    lower.Move(upper.Left(), upper.Top() + upper.Height(), upper.Width(), upper.Height());
    upper.SetVisible(true);
    lower.SetVisible(true);
}

void LayOutChatLine(TextBox& chat, const Scale& s) {
    chat.SetVisible(true);
    FitToScreen(chat, ChatDesignRow(), s);
}

// With video on the own camera starts over the own portrait; the start-up
// switches video off first, so the camera stays hidden and the no-video line
// is written.
void StartOwnCamera(Client& client) {
    Table& t = client.table;
    Video& video = client.video;
    PictureBox& camera = *t.zara1;
    if (video.g_video_on != 0) video.PrepareCapture();
    // Exception: the props hover area lies around the camera picture by
    // unscaled pixels.
    t.Proponeself->Move(camera.Left() - 10, camera.Top() - 10, camera.Width() + 15, camera.Height() + 35);
    t.Proponeself->SetEnabled(true);
    t.Proponeself->ZOrder(0);
    video.SetCaptureOptions();
    camera.SetVisible(false);
    if (video.g_video_on != 0) {
        if (video.StartCapture() == 0) {
            video.SetOwnCameraOk(true);
            t.PicLocal[0]->SetVisible(true);
            camera.SetVisible(true);
            camera.ZOrder(0);
            t.PicLocal[0]->ZOrder(0);
        } else {
            video.SetOwnCameraOk(false);
            camera.SetVisible(false);
        }
    }
    if (video.g_own_camera_ok == 0) client.media.PushSysLine(gbk::FromUtf8("您没有视频设备或您的视频源正在使用。"));
}

void HideRulesPanel(Table& t) {
    for (Control* control : std::initializer_list<Control*>{t.imgBeishu.get(), t.lblDifen.get(), t.Imgwealth.get(),
                                                            t.lbwealth.get(), t.imgsezi[0].get(), t.imgsezi[1].get()}) {
        control->ZOrder(0);
        control->SetVisible(false);
    }
    for (auto& caption : t.lbfont) caption->SetVisible(false);
}

}  // namespace

void Table::InitTablePanels() {
    const Scale s = TableScale(client);
    ZhiNan->SetVisible(false);
    Time_Img->SetVisible(false);
    Number->SetVisible(false);
    LayOutActionButtons(*this, client.media);
    CreateWallTiles(*this);
    // The seat draw may use the bottom side's tile size before any table
    // preparation has set it.
    SetWallTileSizes();
    LoadDiceHolders(*this, client.media);
    LayOutSystemLines(*this);
    client.mainForm.SetFontSize(MAIN_FORM_FONT);
    client.panels.chat.CreateChatLine();
    LayOutChatLine(*client.panels.chat.Chat, s);
    WebBrowser1->SetVisible(false);
    client.video.ShowToolbarPictures();
    StartOwnCamera(client);
    HideRulesPanel(*this);
    client.dispatch.ClearWealthMultipliers();
}
