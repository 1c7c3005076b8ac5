#pragma once
// Video chat, switched off by the start-up.
#include <cstdint>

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

    Client& client;
    int16_t g_video_on = 0;
    int16_t g_own_camera_ok = 0;
};
