#include "gif_samples.h"

#include "media/gif_encoder.h"
#include "media/gif_reader.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <cstdint>

namespace {

constexpr int32_t kWidth = 1024;
constexpr int32_t kHeight = 768;
constexpr int kFrames = 60;

GifPalette Palette() {
    GifPalette palette;
    for (uint32_t i = 0; i < 256; ++i) palette.Colors[i] = (i << 16) | ((255 - i) << 8) | (i * 7 & 0xFF);
    palette.Count = 256;
    return palette;
}

// Rings that move from frame to frame, with a noisy patch that defeats the
// compressor, as photographic parts of an animation do.
std::vector<uint8_t> FramePixels(int f) {
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight);
    uint32_t noise = 12345u + uint32_t(f);
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            const int32_t dx = x - 512 - f * 4;
            const int32_t dy = y - 384 + f * 2;
            uint8_t index = uint8_t((dx * dx + dy * dy) / (160 + f) + f);
            if (x >= 64 + f * 8 && x < 256 + f * 8 && y >= 64 && y < 192) {
                noise = noise * 1103515245u + 12345u;
                index = uint8_t(noise >> 24);
            }
            pixels[size_t(y) * kWidth + size_t(x)] = index;
        }
    }
    return pixels;
}

// One image of a file made by the encoder: its image descriptor, data and terminator.
QByteArray ImageOf(const QByteArray& file) {
    GifIndex index;
    GifReader(file).ParseGifBlocks(index);
    const FrameSpan& span = index.m_FrameSpans.at(0);
    return file.mid(span.SpanStart, span.SpanLength);
}

QByteArray MakeLargeGif() {
    const GifPalette palette = Palette();
    QByteArrayList parts;
    for (int f = 0; f < kFrames; ++f) {
        const std::vector<uint8_t> pixels = FramePixels(f);
        const QByteArray file = EncodeGifFrame(pixels.data(), kWidth, kWidth, kHeight, palette, std::nullopt);
        // The first file's header and colour table serve the whole animation.
        if (f == 0) parts << file.left(13 + 768) << QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
        // 40 ms, left in place.
        parts << QByteArray("\x21\xF9\x04\x04\x04\x00\x00\x00", 8) << ImageOf(file);
    }
    return parts.join() + ";";
}

}  // namespace

const std::vector<QByteArray>& PictureSet() {
    static const std::vector<QByteArray> set = [] {
        std::vector<QByteArray> files;
        const QDir folder(MJ_ASSETS_DIR "/pictures");
        for (const QString& name : folder.entryList({"*.gif"}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly)) files.push_back(file.readAll());
        }
        return files;
    }();
    return set;
}

const std::vector<QByteArray>& LargeSet() {
    static const std::vector<QByteArray> set{MakeLargeGif()};
    return set;
}
