#pragma once
// The video component: the own camera, the peer links through the video
// service and the frames they carry. The client ships the null device (no
// camera, no links, no events); the video routines drive whatever device they
// are given and take its events on the window thread.
#include "platform/controls.h"

#include <cstdint>
#include <string>
#include <vector>

// A frame as the component delivers it: a 160 x 120 picture, 24 bits a pixel,
// in the layout of a BMP file, so that its bytes saved unchanged open as a
// picture. An empty frame stands for no picture.
using VideoFrame = std::vector<uint8_t>;
inline constexpr int VIDEO_FRAME_WIDTH = 160;
inline constexpr int VIDEO_FRAME_HEIGHT = 120;
inline constexpr size_t VIDEO_FRAME_HEADER = 54;
inline constexpr size_t VIDEO_FRAME_BYTES = VIDEO_FRAME_HEADER + VIDEO_FRAME_WIDTH * VIDEO_FRAME_HEIGHT * 3;

// True for an empty frame and for one of the size and layout above.
bool IsVideoFrame(const VideoFrame& frame);
// The frame drawn on a display, scaled to it; an empty frame clears it.
void ShowFrame(PictureBox& display, const VideoFrame& frame);
// A frame of the picture, scaled to the frame size.
VideoFrame EncodeVideoFrame(const QImage& picture);

// What the component raises.
class VideoEvents {
public:
    virtual ~VideoEvents() = default;
    virtual void LoginState(int32_t state) = 0;
    virtual void PeerConnected(int16_t slot, int32_t state) = 0;
    virtual void FrameReceived(int16_t slot, const VideoFrame& frame) = 0;
    virtual void FrameCaptured(const VideoFrame& frame) = 0;
};

// Slots of the peer links count from 1.
class VideoDevice {
public:
    virtual ~VideoDevice() = default;
    void SetEvents(VideoEvents* events) { events_ = events; }

    // The own camera.
    virtual void OpenDevice() = 0;
    virtual void SetCaptureOptionA(bool on) = 0;
    virtual void SetCaptureOptionB(bool on) = 0;
    virtual void SetStreamParameter(int16_t value) = 0;
    virtual int16_t StreamParameter() const = 0;
    virtual void SetCaptureOptionC(bool on) = 0;
    // 0 once the camera runs; anything else: no camera, or it is busy.
    virtual int32_t StartCapture() = 0;
    virtual void StopCapture() = 0;
    virtual void CloseDevice() = 0;
    virtual VideoFrame StreamHeader() const = 0;

    // The video service and the peer links.
    virtual void Login(const std::string& name) = 0;
    virtual void OpenLink(int16_t slot, const std::string& name) = 0;
    virtual void CloseLink(int16_t slot) = 0;
    virtual void CloseAll() = 0;
    virtual void SendStreamHeader(int16_t slot, const VideoFrame& header) = 0;
    virtual void SendStreamParameter(int16_t slot, int32_t value) = 0;
    virtual void SendFrame(int16_t slot, const VideoFrame& frame) = 0;
    // Below 1 free, 10 or more linked, 15 every own frame goes out.
    virtual int32_t LinkState(int16_t slot) const = 0;
    virtual std::string PeerName(int16_t slot) const = 0;
    virtual int32_t SlotCount() const = 0;

protected:
    VideoEvents* events_ = nullptr;
};

// No camera and no video service: nothing starts, links or is raised.
class NullVideoDevice : public VideoDevice {
public:
    void OpenDevice() override {}
    void SetCaptureOptionA(bool) override {}
    void SetCaptureOptionB(bool) override {}
    void SetStreamParameter(int16_t) override {}
    int16_t StreamParameter() const override { return 0; }
    void SetCaptureOptionC(bool) override {}
    int32_t StartCapture() override { return -1; }
    void StopCapture() override {}
    void CloseDevice() override {}
    VideoFrame StreamHeader() const override { return {}; }
    void Login(const std::string&) override {}
    void OpenLink(int16_t, const std::string&) override {}
    void CloseLink(int16_t) override {}
    void CloseAll() override {}
    void SendStreamHeader(int16_t, const VideoFrame&) override {}
    void SendStreamParameter(int16_t, int32_t) override {}
    void SendFrame(int16_t, const VideoFrame&) override {}
    int32_t LinkState(int16_t) const override { return 0; }
    std::string PeerName(int16_t) const override { return {}; }
    int32_t SlotCount() const override { return 0; }
};
