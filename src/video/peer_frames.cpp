// The component's events: the login result, a peer link made, a frame from a
// peer and a frame from the own camera. Frames are kept per position and
// forwarded as they came.
#include "app/client.h"

void Video::ReportBadFrame(const char* what, int64_t detail) const { client.LogUnknown(what, detail); }

void Video::LoginState(int32_t state) {
    if (state == 2) g_video_relink2 = -1;
}

// The new peer gets the stream's header and parameter and the own last frame,
// even an empty one.
void Video::PeerConnected(int16_t slot, int32_t state) {
    if (state != 14 && state != 15) return;
    device_->SendStreamHeader(slot, device_->StreamHeader());
    device_->SendStreamParameter(slot, device_->StreamParameter());
    device_->SendFrame(slot, g_own_frame);
}

void Video::FrameReceived(int16_t slot, const VideoFrame& frame) {
    if (slot < 1 || slot > SlotCount()) return ReportBadFrame("video-slot", slot);
    if (!IsVideoFrame(frame)) return ReportBadFrame("video-frame", static_cast<int64_t>(frame.size()));
    const std::string name = PeerName(slot);
    int n = 1;
    while (n <= 3 && (name.empty() || client.table.custom[n].name != name)) ++n;
    if (n > 3) return ReportBadFrame("video-peer", slot);
    const bool shown = LinkState(slot) >= 10 && !g_remote_video_seat[n - 1];
    // Positions 2 and 3 keep a frame they do not show; position 1 does not.
    if (n == 1 && !shown) return;
    LastFrame(n) = frame;
    if (!shown) return;
    PictureBox& display = *client.table.vshow[n];
    if (display.Visible() || g_remote_video_state[n - 1])
        ShowFrame(display, frame);
    else
        OpenRemoteDisplay(n);
    DrawOnPopOut(n, frame);
}

// The display opens itself; its timer draws the stored frame a moment later.
void Video::OpenRemoteDisplay(int n) {
    Table& t = client.table;
    RecStateSeat(false, static_cast<int16_t>(n));
    t.ImgKuang[n]->SetVisible(true);
    t.PicLocal[n]->SetVisible(true);
    Timer_Vshow[n - 1].SetEnabled(true);
    t.vshow[n]->SetVisible(true);
    t.vshow[n]->ZOrder(0);
    g_remote_video_state[n - 1] = -1;
}

void Video::FrameCaptured(const VideoFrame& frame) {
    if (!IsVideoFrame(frame)) return ReportBadFrame("video-frame", static_cast<int64_t>(frame.size()));
    g_own_frame = frame;
    // The camera control previews what it captures.
    if (client.table.zara1->Visible()) ShowFrame(*client.table.zara1, frame);
    const int32_t slot_count = SlotCount();
    for (int32_t s = 1; s <= slot_count; ++s) SendOwnFrame(static_cast<int16_t>(s), frame);
    DrawOnPopOut(0, frame);
}

// A link in state 15 gets every frame; another linked peer gets three after a
// reset and then one in 21.
void Video::SendOwnFrame(int16_t slot, const VideoFrame& frame) {
    const int32_t state = LinkState(slot);
    if (state < 10) return;
    if (state == 15) return device_->SendFrame(slot, frame);
    if (slot > static_cast<int16_t>(g_remote_video_flag.size())) return ReportBadFrame("video-slot", slot);
    int16_t& counted = g_remote_video_flag[slot - 1];
    if (counted >= 3 && counted <= 22) {
        ++counted;
        return;
    }
    counted = counted < 3 ? static_cast<int16_t>(counted + 1) : 3;
    device_->SendFrame(slot, frame);
}
