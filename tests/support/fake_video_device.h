#pragma once
// A video device for tests: a camera that starts when told to, three peer
// slots whose names and link states the test sets (an opened link takes the
// name and starts linking, state 1), every call recorded as a
// line ("OpenLink 2 bob", "SendFrame 1 <size>"), and the component's events
// raised on demand.
#include "platform/video_device.h"

#include <QColor>
#include <array>
#include <string>
#include <vector>

class FakeVideoDevice : public VideoDevice {
public:
    void OpenDevice() override { Record("OpenDevice"); }
    void SetCaptureOptionA(bool on) override { Record("CaptureOptionA " + std::to_string(on)); }
    void SetCaptureOptionB(bool on) override { Record("CaptureOptionB " + std::to_string(on)); }
    void SetStreamParameter(int16_t value) override;
    int16_t StreamParameter() const override { return stream_parameter; }
    void SetCaptureOptionC(bool on) override { Record("CaptureOptionC " + std::to_string(on)); }
    int32_t StartCapture() override;
    void StopCapture() override { Record("StopCapture"); }
    void CloseDevice() override { Record("CloseDevice"); }
    VideoFrame StreamHeader() const override { return stream_header; }

    void Login(const std::string& name) override { Record("Login " + name); }
    void OpenLink(int16_t slot, const std::string& name) override;
    void CloseLink(int16_t slot) override { Record("CloseLink " + std::to_string(slot)); }
    void CloseAll() override { Record("CloseAll"); }
    void SendStreamHeader(int16_t slot, const VideoFrame& header) override;
    void SendStreamParameter(int16_t slot, int32_t value) override;
    void SendFrame(int16_t slot, const VideoFrame& frame) override;
    int32_t LinkState(int16_t slot) const override;
    std::string PeerName(int16_t slot) const override;
    int32_t SlotCount() const override { return static_cast<int32_t>(link_states.size()); }

    void RaiseLoginState(int32_t state) { events_->LoginState(state); }
    void RaisePeerConnected(int16_t slot, int32_t state) { events_->PeerConnected(slot, state); }
    void RaiseFrameReceived(int16_t slot, const VideoFrame& frame) { events_->FrameReceived(slot, frame); }
    void RaiseFrameCaptured(const VideoFrame& frame) { events_->FrameCaptured(frame); }

    // The recorded calls starting with `prefix`.
    std::vector<std::string> CallsOf(const std::string& prefix) const;
    void Record(const std::string& call) { calls.push_back(call); }

    int32_t capture_result = 0;
    int16_t stream_parameter = 0;
    VideoFrame stream_header{'h', 'd', 'r'};
    std::array<int32_t, 3> link_states{};
    std::array<std::string, 3> peer_names;
    std::vector<std::string> calls;
    // Frames sent, by slot.
    std::array<std::vector<VideoFrame>, 3> sent;
};

// A frame of one colour with a mark in its top left corner.
VideoFrame ColourFrame(const QColor& colour);
