// The second half of the table window's layout, run once by the start-up
// after the window is shown.
#include "app/client.h"
#include "platform/gbk.h"
#include "table/placement.h"

namespace {

void LayOutCountdown(Table& t, const Scale& s) {
    Image& clock = *t.Time_Img;
    Label& number = *t.Number;
    clock.Move(t.Varro->Left(), t.Varro->Top() + t.Varro->Height(), s.X(81), s.Y(38));
    number.Move(clock.Left() + s.X(48), clock.Top() + s.Y(5), s.X(24), s.Y(24));
    clock.SetVisible(false);
    number.SetVisible(false);
    if (!s.Small()) return;
    clock.SetLeft(t.Varro->Left());
    number.SetFontSize(12);
    number.SetLeft(clock.Left() + s.X(48) + 2);
}

// The buttons stand a picture's width apart, unscaled, from a scaled first place.
void LayOutActionButtons(Table& t, Media& media, const Scale& s) {
    auto& buttons = t.Operation;
    PlaceAt(*buttons[0], s, 358, 461);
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

// A full-size screen keeps the design's pixel values; a small one scales
// them with its own corrections.
void LayOutSystemLines(Table& t, const Scale& s) {
    ListBox& upper = *t.Sysmsg[0];
    ListBox& lower = *t.Sysmsg[1];
    upper.SetHeight(s.Small() ? (s.Y(26) + 4) / 2 : 26.0 / 2);
    lower.SetHeight(upper.Height());
    upper.SetTop(s.Small() ? s.Y(696) - 2 : 696);
    lower.SetTop(upper.Top() + upper.Height());
    if (s.Small())
        Place(*t.Lbchat, s, 594, 694, 25, 33);
    else
        t.Lbchat->Move(594, 694, 25, 33);
    upper.SetWidth(s.X(281));
    upper.SetLeft(s.X(312));
    lower.SetWidth(upper.Width());
    lower.SetLeft(upper.Left());
    upper.SetVisible(true);
    lower.SetVisible(true);
}

void LayOutChatLine(TextBox& chat, const Scale& s) {
    chat.SetVisible(true);
    Place(chat, s, 312, 732, 250, 33);
}

// The camera picture and the props hover area over the own portrait. The
// client runs with video off, so the camera is never started and the
// no-video line is written.
void LayOutOwnCamera(Client& client, const Scale& s) {
    Table& t = client.table;
    const Image& portrait = *t.Tou[0];
    PictureBox& camera = *t.zara1;
    camera.Move(portrait.Left(), portrait.Top(), portrait.Width(), portrait.Height() - s.Y(7));
    t.Proponeself->Move(camera.Left() - 10, camera.Top() - 10, camera.Width() + 15, camera.Height() + 35);
    t.Proponeself->SetEnabled(true);
    t.Proponeself->ZOrder(0);
    camera.SetVisible(false);
    if (client.video.g_own_camera_ok == 0)
        client.media.PushSysLine(gbk::FromUtf8("您没有视频设备或您的视频源正在使用。"));
}

// A small screen gives some of these their own design values and unscaled
// offsets.
void LayOutRulesPanel(Table& t, const Scale& s) {
    struct Row {
        Control* control;
        double left, top;
        double small_left, small_top, left_offset, top_offset;
    };
    const Row rows[] = {
        {t.imgBeishu.get(), 6, 256, 6, 252, 0, 0},     {t.lblDifen.get(), 58, 257, 58, 254, 8, 0},
        {t.Imgwealth.get(), 6, 288, 6, 288, 0, 0},     {t.lbwealth.get(), 60, 296, 59, 296, 8, 0},
        {t.imgsezi[0].get(), 18, 230, 18, 226, 0, -4}, {t.imgsezi[1].get(), 50, 230, 50, 226, 3, -4},
    };
    for (const Row& row : rows) {
        row.control->SetLeft(s.Small() ? s.X(row.small_left) + row.left_offset : s.X(row.left));
        if (row.control == t.lbwealth.get()) t.lbwealth->SetFontSize(18);
        row.control->SetTop(s.Small() ? s.Y(row.small_top) + row.top_offset : s.Y(row.top));
        row.control->ZOrder(0);
        row.control->SetVisible(false);
    }
    t.lblDifen->SetFontSize(18);
}

void LayOutRuleCaptions(Table& t, const Scale& s) {
    static constexpr double kTops[] = {280, 312, 344};
    for (int i = 0; i < 3; ++i) {
        t.lbfont[i]->SetVisible(false);
        t.lbfont[i]->SetTop(s.Y(kTops[i]));
    }
    for (auto& caption : t.lbfont) caption->SetLeft(s.Small() ? s.X(424) - 10 : s.X(424));
}

}  // namespace

void Table::InitTablePanels() {
    const Scale s = TableScale(client);
    ZhiNan->SetVisible(false);
    LayOutCountdown(*this, s);
    LayOutActionButtons(*this, client.media, s);
    CreateWallTiles(*this);
    // The seat draw may use the bottom side's tile size before any table
    // preparation has set it.
    SetWallTileSizes();
    LoadDiceHolders(*this, client.media);
    LayOutSystemLines(*this, s);
    LayOutChatLine(*client.panels.Chat, s);
    Place(*Bird, s, 936, 680, 82, 80);
    LayOutOwnCamera(client, s);
    LayOutRulesPanel(*this, s);
    LayOutRuleCaptions(*this, s);
    for (auto& mult : client.dispatch.g_seat_wealth_mult) mult = 0;
}
