// One input goes through the GIF reader, then every frame it found through
// the LZW decoder, then the player: load, step through every frame, mirror,
// export the frame on show. Spans are handed over inside libFuzzer's own
// buffer, so a read past the input's end is caught.
#include "media/ani_gif.h"
#include "media/gif_decoder.h"
#include "media/gif_reader.h"

#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Larger pictures only slow the search down; their code paths are the same.
constexpr int64_t kMaxPixels = 1 << 20;

void DecodeEveryFrame(const uint8_t* data, const GifIndex& index) {
    for (size_t i = 0; i < index.m_Frames.size() && i < index.m_FrameSpans.size(); ++i) {
        const GifFrame& frame = index.m_Frames[i];
        const FrameSpan& span = index.m_FrameSpans[i];
        if (int64_t(frame.Width) * frame.Height > kMaxPixels) continue;
        std::vector<uint8_t> pixels(size_t(frame.Width) * size_t(frame.Height));
        DecodeGifImage({data + span.SpanStart, size_t(span.SpanLength)}, frame.Width, frame.Height, pixels.data(),
                       frame.Width);
    }
}

bool SmallEnough(const GifIndex& index) {
    int64_t strip = 0;
    for (const GifFrame& frame : index.m_Frames) strip += int64_t(frame.Width) * frame.Height;
    return strip <= kMaxPixels && int64_t(index.m_ScreenWidth) * index.m_ScreenHeight <= kMaxPixels;
}

void PlayEveryFrame(const QByteArray& bytes, int delay) {
    static QWidget host;
    static ucAniGIF player(&host, "fuzz");
    player.SetDelayAnimation(delay);
    if (player.LoadAnimatedGIF_Array(bytes)) {
        for (int32_t f = 0; f <= player.FrameCount(); ++f) {
            player.refresh();
            (void)player.AnimatedGIF();
            player.SetAction(3);
        }
        player.SetMirrored(3);
        player.SetAction(3);
        player.refresh();
        player.SetMirrored(0);
    }
    // The player must not keep the input once the call is over.
    player.SetAnimatedGIF(QByteArray());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    GifIndex index;
    if (GifReader(bytes).ParseGifBlocks(index) == 0) return 0;
    DecodeEveryFrame(data, index);
    if (SmallEnough(index)) PlayEveryFrame(bytes, int(size % 2));
    return 0;
}
