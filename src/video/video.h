#pragma once
// Video chat, switched off by the start-up.
#include <cstdint>

class Client;

class Video {
public:
    explicit Video(Client& client) : client(client) {}
    void HideP2PSocket() {}
    void Shutdown() {}
    void CloseAllPeers() {}
    void LeaveVideoPeers() {}
    // The own camera; without a capture device it never starts (0 would).
    void PrepareCapture() {}
    int32_t StartCapture() { return -1; }

    Client& client;
    int16_t g_video_on = 0;
    int16_t g_own_camera_ok = 0;
};
