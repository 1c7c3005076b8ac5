#pragma once
// Video chat: the video component behind the video setting, the peer links
// and frames, the table's video displays and tool bars, photos and the
// pop-out windows. The start-up clears the setting, so the client runs with
// the null device and none of it starts; the clean-up paths run regardless.
#include "platform/mouse_events.h"
#include "platform/timer.h"
#include "platform/video_device.h"
#include "video/pop_out_window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Client;
class Label;

class Video : public VideoEvents {
public:
    explicit Video(Client& client);
    ~Video() override;

    // Takes the device's events; the client keeps the null device.
    void UseDevice(VideoDevice& device);
    // Wires the tool bars, the open-video buttons and the displays.
    void StartUp();
    void SetOwnCameraOk(bool ok) { g_own_camera_ok = ok ? -1 : 0; }
    void SetVideoOn(bool on) { g_video_on = on ? -1 : 0; }

    // The component, each call gated as the setting asks (video_component.cpp).
    void PrepareCapture();
    void SetCaptureOptions();
    int32_t StartCapture();
    void Login(const std::string& name);
    void OpenLink(int16_t slot, const std::string& name);
    std::string PeerName(int16_t slot) const { return device_->PeerName(slot); }
    int32_t LinkState(int16_t slot) const { return device_->LinkState(slot); }
    int32_t SlotCount() const { return device_->SlotCount(); }
    void CloseLink(int16_t slot) { device_->CloseLink(slot); }
    void CloseAll() { device_->CloseAll(); }
    // The next hand logs in to the relay again once the peers are relinked.
    void StartRelink() { g_video_relink = g_video_relink2 = 0; }

    // Resets (video_resets.cpp).
    // Leaving the table: every remote position reset, its link closed and
    // its pop-out window closed, the stored frames erased.
    void LeaveVideoPeers();
    // The table window closes: every link, then the camera, then every pop-out.
    void CloseAllPeers();
    void Shutdown();
    // Remote position k (1 to 3): state and block flag cleared, pop-out closed.
    void ResetRemoteWindow(int k);
    // Remote position k: state, block flag and counter cleared, pop-out
    // hidden, stored frame erased.
    void ForgetRemotePlayer(int k);
    // Remote position k's display may open itself again.
    void ClearRemoteState(int k);

    // The component's events (peer_frames.cpp).
    void LoginState(int32_t state) override;
    void PeerConnected(int16_t slot, int32_t state) override;
    void FrameReceived(int16_t slot, const VideoFrame& frame) override;
    void FrameCaptured(const VideoFrame& frame) override;

    // The table's displays (table_display.cpp).
    void ImgShow_Click(int index);
    void Timer_Vshow_Timer(int n);
    // X and Y in twips of the display.
    void vshow_VideoMouseMove(int n, float X, float Y);
    // The pointer over the frame of the player's own camera (pixels).
    void Proponeself_MouseMove(float X, float Y);
    // The plug-in asked once per visit to show its video at a position.
    void AskPluginVideo(int16_t position);
    // The pointer over the bare table ends the visit: the plug-in's video
    // shown for it is closed.
    void EndPluginVideoVisit();

    // The tool bars (video_toolbar.cpp).
    void ImCmd_Click(int k);
    void ImCmd_MouseMove(int k);
    void PicLocal_MouseMove();
    // The buttons after the first in their rest pictures, as the layout leaves them.
    void ShowToolbarPictures();
    void ShowPhotoSavedMessage();
    // The photo folder handed to the user's file browser.
    void OpenPhotoFolder();

    // The pop-out windows (pop_out_windows.cpp); index 0 own, 1 to 3 the
    // positions.
    bool PopOutShown(int index) const;
    void OpenPopOut(int index);
    void ClosePopOut(int index);
    void HidePopOut(int index);
    void Timer_Zoom_Timer();
    // A pop-out window's close (0), enlarge (1) and shrink (2) buttons.
    void PopOut_ImgCmd_Click(int index, int i);
    PopOutWindow* PopOut(int index) { return popouts_.at(index).get(); }

    // The last frame of a zoom index: 0 own, 1 to 3 the positions.
    VideoFrame& LastFrame(int index);

    Client& client;
    int16_t g_video_on = 0;
    int16_t g_own_camera_ok = 0;
    int16_t g_video_relink = 0;
    // -1 once the relay confirmed the login: peers are linked only then.
    int16_t g_video_relink2 = 0;
    VideoFrame g_own_frame;
    VideoFrame g_remote_frame1, g_remote_frame2, g_remote_frame3;
    // Entry n - 1 for position n: blocked by the player; opened by a frame.
    std::array<int16_t, 3> g_remote_video_seat{};
    std::array<int16_t, 3> g_remote_video_state{};
    // Entry s - 1 for slot s: frames counted on a reduced-rate link.
    std::array<int16_t, 3> g_remote_video_flag{};
    std::array<int16_t, 16> g_video_btn_hover{};
    // A plug-in video asked for since the pointer last crossed the table;
    // one more than the position whose plug-in video shows.
    int16_t g_video_prop_x = 0;
    int16_t g_video_prop_y = 0;
    int16_t g_zoom_window = 0;
    Timer Timer_Zoom;
    std::array<Timer, 3> Timer_Vshow;
    // The own tool bar's caption box.
    std::unique_ptr<Label> Tiplbl;

private:
    void ReportBadFrame(const char* what, int64_t detail) const;
    void SendOwnFrame(int16_t slot, const VideoFrame& frame);
    void OpenRemoteDisplay(int n);
    void DrawOnPopOut(int index, const VideoFrame& frame);
    void RecStateSeat(bool flag, int16_t position);
    void BlockPosition(int n);
    void SwitchOwnVideoOff();
    void TakePhoto(int index);
    void ShowCaption(int k);
    void WireControls();
    void StartZoom(int index);

    NullVideoDevice null_device_;
    VideoDevice* device_ = &null_device_;
    std::array<std::unique_ptr<PopOutWindow>, 4> popouts_;
    std::vector<std::unique_ptr<QObject>> events_;
};
