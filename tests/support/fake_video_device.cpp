/*
 * Records each device call as a text line and keeps the per-slot state tests check. Slots run from
 * 1 to 3 and map to array indices 0 to 2; calls naming any other slot are recorded but change no
 * state.
 */
#include "fake_video_device.h"

#include <QImage>
#include <QPainter>

void FakeVideoDevice::SetStreamParameter(int16_t value) {
    stream_parameter = value;
    Record("StreamParameter " + std::to_string(value));
}

int32_t FakeVideoDevice::StartCapture() {
    Record("StartCapture");
    return capture_result;
}

void FakeVideoDevice::OpenLink(int16_t slot, const std::string& name) {
    Record("OpenLink " + std::to_string(slot) + " " + name);
    // The call is recorded even for an out-of-range slot; only slots 1 to 3 take the name and link
    // state 1.
    if (slot < 1 || slot > 3) return;
    peer_names[slot - 1] = name;
    link_states[slot - 1] = 1;
}

void FakeVideoDevice::SendStreamHeader(int16_t slot, const VideoFrame& header) {
    // The header's bytes go into the line as text, so the default header appears as hdr.
    Record("SendStreamHeader " + std::to_string(slot) + " " + std::string(header.begin(), header.end()));
}

void FakeVideoDevice::SendStreamParameter(int16_t slot, int32_t value) {
    Record("SendStreamParameter " + std::to_string(slot) + " " + std::to_string(value));
}

void FakeVideoDevice::SendFrame(int16_t slot, const VideoFrame& frame) {
    Record("SendFrame " + std::to_string(slot) + " " + std::to_string(frame.size()));
    if (slot >= 1 && slot <= 3) sent[slot - 1].push_back(frame);
}

int32_t FakeVideoDevice::LinkState(int16_t slot) const {
    return slot >= 1 && slot <= 3 ? link_states[slot - 1] : 0;
}

std::string FakeVideoDevice::PeerName(int16_t slot) const {
    return slot >= 1 && slot <= 3 ? peer_names[slot - 1] : std::string();
}

std::vector<std::string> FakeVideoDevice::CallsOf(const std::string& prefix) const {
    std::vector<std::string> found;
    // rfind from position 0 matches only at the start, so a prefix such as OpenLink picks every
    // OpenLink line.
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
}

// Fills a frame-sized picture with the colour, paints a lighter 24-pixel square at (8, 8), then
// encodes it.
VideoFrame ColourFrame(const QColor& colour) {
    QImage picture(VIDEO_FRAME_WIDTH, VIDEO_FRAME_HEIGHT, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.fillRect(8, 8, 24, 24, colour.lighter(170));
    painter.end();
    return EncodeVideoFrame(picture);
}
