// The video state of the positions put back when players go or change, when
// the table is left and when the window closes; these run with video off too.
#include "app/client.h"

void Video::ClearRemoteState(int k) { g_remote_video_state.at(k - 1) = 0; }

void Video::ResetRemoteWindow(int k) {
    g_remote_video_state.at(k - 1) = 0;
    g_remote_video_seat.at(k - 1) = 0;
    ClosePopOut(k);
}

void Video::ForgetRemotePlayer(int k) {
    g_remote_video_state.at(k - 1) = 0;
    g_remote_video_seat.at(k - 1) = 0;
    g_remote_video_flag.at(k - 1) = 0;
    HidePopOut(k);
    LastFrame(k).clear();
}

void Video::LeaveVideoPeers() {
    for (int p = 1; p <= 3; ++p) {
        g_remote_video_flag[p - 1] = g_remote_video_seat[p - 1] = g_remote_video_state[p - 1] = 0;
        device_->CloseLink(static_cast<int16_t>(p));
        ClosePopOut(p);
        LastFrame(p).clear();
    }
}

void Video::CloseAllPeers() { device_->CloseAll(); }

void Video::Shutdown() {
    if (g_own_camera_ok) {
        device_->StopCapture();
        device_->CloseDevice();
    }
    for (int i = 0; i < 4; ++i) ClosePopOut(i);
}
