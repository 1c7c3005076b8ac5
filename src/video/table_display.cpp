// The table's video displays: the open-video buttons, which undo the tool
// bars' block and camera-off buttons, the timers that draw a position's
// stored frame just after its display opens, and the pointer over a display.
#include "app/client.h"
#include "panels/info_card.h"

void Video::ImgShow_Click(int index) {
    Table& t = client.table;
    if (index == 0) {
        if (!g_own_camera_ok) return;
        StartCapture();
        t.zara1->SetVisible(true);
        t.PicLocal[0]->SetVisible(true);
        t.zara1->ZOrder(0);
        t.ImgShow[0]->SetVisible(false);
        t.PicLocal[0]->ZOrder(0);
        t.Tou[0]->SetVisible(false);
        t.Tou[0]->SetEnabled(false);
        return RecStateSeat(false, 0);
    }
    g_remote_video_seat.at(index - 1) = 0;
    RecStateSeat(false, static_cast<int16_t>(index));
    t.ImgKuang[index]->SetVisible(true);
    t.PicLocal[index]->SetVisible(true);
    t.vshow[index]->SetVisible(true);
    t.vshow[index]->ZOrder(0);
    Timer_Vshow[index - 1].SetEnabled(true);
}

// A strip hidden meanwhile (the position blocked again) draws nothing.
void Video::Timer_Vshow_Timer(int n) {
    Timer_Vshow[n - 1].SetEnabled(false);
    if (client.table.PicLocal[n]->Visible()) ShowFrame(*client.table.vshow[n], LastFrame(n));
}

// The plug-in is asked once per visit of the pointer; the table's own pointer
// move ends the visit.
void Video::vshow_VideoMouseMove(int n, float X, float Y) {
    const auto& card = client.panels.hover.information_;
    if ((card && card->Visible()) || client.dispatch.Detail[n].username.empty()) return;
    const PictureBox& display = *client.table.vshow[n];
    if (!(X > 0 && X / 15 < display.Width() && Y > 0 && Y / 15 < display.Height())) return;
    AskPluginVideo(static_cast<int16_t>(n));
}

// The frame around the player's own camera stands for position 0.
void Video::Proponeself_MouseMove(float X, float Y) {
    if (X > 0 && Y > 0) AskPluginVideo(0);
}

void Video::AskPluginVideo(int16_t position) {
    if (!client.props.Loaded() || g_video_prop_x) return;
    g_video_prop_x = -1;
    if (client.props.ShowVrVideo(position, true, 0)) g_video_prop_y = static_cast<int16_t>(position + 1);
}

void Video::EndPluginVideoVisit() {
    const int16_t shown = g_video_prop_y;
    g_video_prop_x = 0;
    if (shown < 1 || shown > 4) return;
    client.props.ShowVrVideo(static_cast<int16_t>(shown - 1), false, 0);
    g_video_prop_y = 0;
}
