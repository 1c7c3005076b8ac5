// The player's loading: the file indexed, frame 1 decoded into the strip at
// once and the others now or after the delayed start, and the export of a
// frame as a GIF file of its own.
#include "media/ani_gif.h"
#include "media/gif_encoder.h"

#include <algorithm>
#include <cmath>

namespace {

// A file asking for more is refused, as one whose bitmaps cannot be made.
constexpr int64_t kMaxStripBytes = int64_t(64) << 20;
constexpr int64_t kMaxScreenPixels = int64_t(16) << 20;

}  // namespace

// Loads m_GifBytes whole; the frame count, 0 on failure, which leaves the
// control empty.
int32_t ucAniGIF::LoadGifData() {
    ReleaseGifResources();
    gif_ = GifIndex{};
    m_ScaleX = m_ScaleY = 0;
    int32_t result = 0;
    if (!m_GifBytes.isEmpty()) {
        result = m_FrameCount = GifReader(m_GifBytes).ParseGifBlocks(gif_);
        if (result != 0) {
            if (!DecodeGifFrames())
                result = 0;
            else if (m_FrameCount == 1)
                refresh();
        }
    }
    if (result == 0) {
        m_GifBytes.clear();
        ReleaseGifResources();
    }
    if (Widget()) Widget()->update();
    return result;
}

// Makes the strip and the canvas, and decodes frame 1. Frames that all
// restore to the background, and a single frame, are drawn alone; otherwise
// they are composed on a canvas, which needs a mask (transparent parts) when
// frames restore, or transparency can show through where nothing was drawn.
bool ucAniGIF::DecodeGifFrames() {
    bool any_transparent = false;
    bool all_restore = true;
    bool any_restore = false;
    for (const GifFrame& frame : gif_.m_Frames) {
        any_transparent = any_transparent || frame.HasTransparency;
        all_restore = all_restore && frame.Disposal == 2;
        any_restore = any_restore || frame.Disposal >= 2;
    }
    const int32_t sw = gif_.m_ScreenWidth;
    const int32_t sh = gif_.m_ScreenHeight;
    if (int64_t(sw) * sh > kMaxScreenPixels || !CreateStrip()) return false;
    const GifFrame& first = Frame(1);
    if (m_FrameCount > 1 && !all_restore) {
        m_HasMask = any_restore || first.HasTransparency ||
                    (any_transparent && (first.Width != sw || first.Height != sh));
        m_Canvas = QImage(sw, sh, QImage::Format_ARGB32_Premultiplied);
        if (m_Canvas.isNull()) return false;
    }
    RenderFrame(1);
    m_CurrentFrame = 1;
    int32_t width = int32_t(std::lround(Width()));
    int32_t height = int32_t(std::lround(Height()));
    CalcStretchRect(width, height);
    if (m_DelayAnimation != 0 && m_FrameCount > 1) {
        // Frame 1 shows at once, in its final orientation.
        MirrorFrames(0, true, false);
        m_Mirrored |= kFirstFrameMirrored;
        decode_pending_ = true;
        if (SetAnimationTimer(2)) return true;
    }
    DecodeRemainingFrames(!(m_DelayAnimation & 2));
    return true;
}

// Frames 2 onward, then the file is dropped and the frames take the mirror setting.
void ucAniGIF::DecodeRemainingFrames(bool play) {
    decode_pending_ = false;
    for (int32_t f = 2; f <= m_FrameCount; ++f) RenderFrame(f);
    m_GifBytes.clear();
    gif_.m_FrameSpans.clear();
    MirrorFrames(0, false, false);
    if (play) SetAnimationTimer(1);
}

// Frames side by side, top-aligned; a single frame has the strip to itself.
bool ucAniGIF::CreateStrip() {
    int64_t width = 0;
    int64_t height = 0;
    for (const GifFrame& frame : gif_.m_Frames) {
        width += frame.Width;
        height = std::max<int64_t>(height, frame.Height);
    }
    if (width <= 0 || height <= 0 || width * height > kMaxStripBytes) return false;
    m_Strip = GifStrip(int32_t(width), int32_t(height));
    return m_Strip.Width != 0;
}

// A frame whose data cannot be decoded keeps a blank area (index 0).
void ucAniGIF::RenderFrame(int32_t f) {
    GifFrame& frame = Frame(f);
    frame.StripX = f == 1 ? 0 : Frame(f - 1).StripX + Frame(f - 1).Width;
    const FrameSpan& span = gif_.m_FrameSpans[size_t(f - 1)];
    const auto* bytes = reinterpret_cast<const uint8_t*>(m_GifBytes.constData());
    DecodeGifImage({bytes + span.SpanStart, size_t(span.SpanLength)}, frame.Width, frame.Height,
                   m_Strip.Row(0) + frame.StripX, m_Strip.Width);
}

// Keeps the file bytes, the loop count and the screen size.
void ucAniGIF::ReleaseGifResources() {
    SetAnimationTimer(0);
    gif_.m_Frames.clear();
    gif_.m_Palettes.clear();
    gif_.m_FrameSpans.clear();
    m_FrameCount = 0;
    m_Action = kStopped;
    m_CurrentFrame = 0;
    m_LoopsDone = 0;
    m_Strip = GifStrip{};
    m_Canvas = QImage();
    covered_ = QImage();
    m_HasMask = false;
    decode_pending_ = false;
    // The mark spoke of the strip just released.
    m_Mirrored &= ~kFirstFrameMirrored;
    composed_frame_ = 0;
    image_ = QImage();
}

// The frame alone, as the strip holds it (mirrored when the animation is).
QByteArray ucAniGIF::ExportGifPicture(int32_t f) const {
    const GifFrame& frame = Frame(f);
    const std::optional<uint8_t> transparent =
        frame.HasTransparency ? std::optional<uint8_t>(frame.TransIndex) : std::nullopt;
    return EncodeGifFrame(m_Strip.Row(0) + frame.StripX, m_Strip.Width, frame.Width, frame.Height,
                          gif_.m_Palettes[size_t(frame.PaletteIndex)], transparent);
}
