#pragma once
// Video chat, switched off by the start-up.
#include <cstdint>
#include <string>

class Client;

class Video {
public:
    explicit Video(Client& client) : client(client) {}
    void HideP2PSocket() {}  // NOT BUILT: video
    void Shutdown() {}  // NOT BUILT: video
    void CloseAllPeers() {}  // NOT BUILT: video
    void LeaveVideoPeers() {}  // NOT BUILT: video
    void StartUp() { HideP2PSocket(); }
    // The own camera; without a capture device it never starts (0 would).
    void PrepareCapture() {}  // NOT BUILT: video
    int32_t StartCapture() { return -1; }  // NOT BUILT: video
    void SetOwnCameraOk(bool ok) { g_own_camera_ok = ok ? -1 : 0; }
    void SetVideoOn(bool on) { g_video_on = on ? -1 : 0; }
    // CaptureOptionA and CaptureOptionB on, StreamParameter 2, CaptureOptionC
    // off, in this order, before the capture starts.
    void SetCaptureOptions() {}  // NOT BUILT: video
    // The relay's peer links, slots 1 to 3.
    void Login(const std::string& name) { (void)name; }  // NOT BUILT: video
    std::string PeerName(int16_t slot) { return (void)slot, std::string(); }  // NOT BUILT: video
    int32_t LinkState(int16_t slot) { return (void)slot, 0; }  // NOT BUILT: video
    int32_t SlotCount() { return 0; }  // NOT BUILT: video
    void OpenLink(int16_t slot, const std::string& name) { (void)slot, (void)name; }  // NOT BUILT: video
    void CloseLink(int16_t slot) { (void)slot; }  // NOT BUILT: video
    void CloseAll() {}  // NOT BUILT: video
    // Remote window k (1 to 3): state and seat 0, its pop-out window unloaded.
    void ResetRemoteWindow(int k) { (void)k; }  // NOT BUILT: video
    // Remote window k: state, seat and flag 0, pop-out hidden, held frame erased.
    void ForgetRemotePlayer(int k) { (void)k; }  // NOT BUILT: video
    // Remote window k's state back to idle.
    void ClearRemoteState(int k) { (void)k; }  // NOT BUILT: video
    // The next hand logs in to the relay again once the peers are relinked.
    void StartRelink() { g_video_relink = g_video_relink2 = 0; }

    Client& client;
    int16_t g_video_on = 0;
    int16_t g_own_camera_ok = 0;
    int16_t g_video_relink = 0;
    // -1 once the relay confirmed the login: peers are linked only then.
    int16_t g_video_relink2 = 0;
};
