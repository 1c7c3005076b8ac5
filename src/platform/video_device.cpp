/*
 * Checks frames against a fixed 160x120, 24-bit BMP layout, draws them on a picture box, and
 * encodes pictures into frames.
 */
#include "platform/video_device.h"

#include <QBuffer>
#include <QImage>
#include <cstring>

namespace {

uint32_t Read32(const VideoFrame& frame, size_t at) {
    uint32_t value = 0;
    // Little-endian: bytes 36 00 00 00 give 54.
    for (int i = 3; i >= 0; --i) value = value << 8 | frame[at + i];
    return value;
}

}  // namespace

bool IsVideoFrame(const VideoFrame& frame) {
    if (frame.empty()) return true;
    // BMP header offsets checked: 10 is pixel-data offset, 18 width, 22 height, 28 bits per pixel,
    // 30 compression (0, none).
    return frame.size() == VIDEO_FRAME_BYTES && frame[0] == 'B' && frame[1] == 'M' &&
           Read32(frame, 10) == VIDEO_FRAME_HEADER && Read32(frame, 18) == VIDEO_FRAME_WIDTH &&
           Read32(frame, 22) == VIDEO_FRAME_HEIGHT && (Read32(frame, 28) & 0xFFFF) == 24 && Read32(frame, 30) == 0;
}

void ShowFrame(PictureBox& display, const VideoFrame& frame) {
    QImage picture;
    // A frame that fails the check leaves the picture empty, clearing the display just as an empty
    // frame does.
    if (!frame.empty() && IsVideoFrame(frame)) picture.loadFromData(frame.data(), static_cast<int>(frame.size()), "BMP");
    display.SetStretch(true);
    display.SetPicture(-1, picture);
}

VideoFrame EncodeVideoFrame(const QImage& picture) {
    const QImage scaled = picture.scaled(VIDEO_FRAME_WIDTH, VIDEO_FRAME_HEIGHT, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    scaled.save(&buffer, "BMP");
    return VideoFrame(bytes.begin(), bytes.end());
}
