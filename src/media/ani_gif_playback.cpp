// The player's playback: drawing size by stretch mode, frame composition with
// the disposal methods and transparency, mirroring and the frame timer.
#include "media/ani_gif.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The delayed start of decoding after a load.
constexpr int kDelayedStartMs = 20;
constexpr QRgb kOpaqueBlack = 0xFF000000;
constexpr QRgb kTransparent = 0;

// Halves go to the even neighbour.
int32_t Round(double v) { return int32_t(std::lrint(v)); }

// Flips a w × h area of the strip at column x in place.
void MirrorStripArea(GifStrip& strip, int32_t x, int32_t w, int32_t h, int32_t d) {
    if (d & 1) {
        for (int32_t y = 0; y < h; ++y) std::reverse(strip.Row(y) + x, strip.Row(y) + x + w);
    }
    if (d & 2) {
        for (int32_t y = 0; y < h / 2; ++y)
            std::swap_ranges(strip.Row(y) + x, strip.Row(y) + x + w, strip.Row(h - 1 - y) + x);
    }
}

// The frame's rectangle on a picture of the logical screen.
QRect FrameArea(const GifFrame& frame, const QImage& screen) {
    return QRect(frame.Left, frame.Top, frame.Width, frame.Height).intersected(screen.rect());
}

void FillArea(QImage& image, const QRect& area, QRgb value) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + area.left(), area.width(), value);
}

}  // namespace

// ---------------------------------------------------------------- Drawing size

void ucAniGIF::CalcStretchRect(int32_t& width, int32_t& height) {
    if (m_CurrentFrame == 0) return;
    const int32_t sw = gif_.m_ScreenWidth;
    const int32_t sh = gif_.m_ScreenHeight;
    const float sx = float(width) / float(sw);
    const float sy = float(height) / float(sh);
    auto scale_both = [&](float scale) {
        m_ScaleX = m_ScaleY = scale;
        width = Round(double(scale) * sw);
        height = Round(double(scale) * sh);
    };
    switch (m_Stretch) {
    case 0:
        m_ScaleX = m_ScaleY = 1;
        width = std::min(width, sw);
        height = std::min(height, sh);
        break;
    case 1:
        scale_both(std::min(sx, sy));
        break;
    case 2:
        m_ScaleX = sx;
        m_ScaleY = sy;
        break;
    case 3:
        scale_both(sx > 1 && sy > 1 ? 1.0f : std::min(sx, sy));
        break;
    default:
        scale_both(1);
        break;
    }
}

// ---------------------------------------------------------------- Composition

void ucAniGIF::refresh() {
    if (composed_frame_ != m_CurrentFrame) ComposeCurrentFrame();
    if (Widget()) Widget()->update();
}

// The frame in its own colours over `screen`, at its place; its transparent
// index leaves what is under it.
void ucAniGIF::DrawFrame(const GifFrame& frame, QImage& screen) const {
    const GifPalette& palette = gif_.m_Palettes[size_t(frame.PaletteIndex)];
    std::array<QRgb, 256> colors;
    for (size_t k = 0; k < colors.size(); ++k)
        colors[k] = kOpaqueBlack | (int32_t(k) < palette.Count ? palette.Colors[k] : 0);
    const QRect area = FrameArea(frame, screen);
    for (int y = 0; y < area.height(); ++y) {
        const uint8_t* indices = m_Strip.Row(area.top() - frame.Top + y) + frame.StripX + (area.left() - frame.Left);
        QRgb* pixels = reinterpret_cast<QRgb*>(screen.scanLine(area.top() + y)) + area.left();
        if (!frame.HasTransparency) {
            for (int x = 0; x < area.width(); ++x) pixels[x] = colors[indices[x]];
            continue;
        }
        for (int x = 0; x < area.width(); ++x)
            if (indices[x] != frame.TransIndex) pixels[x] = colors[indices[x]];
    }
}

// The control's picture for the current frame. On a canvas every frame is
// composed over what the frames before it in the loop left, so frames not
// drawn yet (nothing painted since the load) are composed first.
void ucAniGIF::ComposeCurrentFrame() {
    if (!m_Canvas.isNull() && m_CurrentFrame > 1 && composed_frame_ != m_CurrentFrame - 1)
        for (int32_t f = 1; f < m_CurrentFrame; ++f) ComposeFrame(f);
    ComposeFrame(m_CurrentFrame);
}

// Puts frame f on the canvas over what the earlier frames left, once the
// frame before it is disposed of as it asks: restore to background leaves
// its rectangle transparent (the GIF's background colour is not used),
// restore to previous puts back what it covered. Frame 1 starts every loop
// from an empty canvas. The control's picture shares the canvas; it lets go
// of it first, so the canvas is written in place and never copied. Without a
// canvas the frame is shown alone at its place.
void ucAniGIF::ComposeFrame(int32_t f) {
    composed_frame_ = f;
    if (f == 0) {
        image_ = QImage();
        return;
    }
    const GifFrame& frame = Frame(f);
    if (m_Canvas.isNull()) {
        if (image_.size() != QSize(gif_.m_ScreenWidth, gif_.m_ScreenHeight))
            image_ = QImage(gif_.m_ScreenWidth, gif_.m_ScreenHeight, QImage::Format_ARGB32_Premultiplied);
        if (frame.HasTransparency || FrameArea(frame, image_) != image_.rect()) image_.fill(kTransparent);
        DrawFrame(frame, image_);
        return;
    }
    image_ = QImage();
    if (f == 1)
        m_Canvas.fill(m_HasMask ? kTransparent : kOpaqueBlack);
    else
        DisposeFrame(Frame(f - 1));
    if (frame.Disposal == 3) covered_ = m_Canvas.copy(FrameArea(frame, m_Canvas));
    DrawFrame(frame, m_Canvas);
    image_ = m_Canvas;
}

void ucAniGIF::DisposeFrame(const GifFrame& frame) {
    const QRect area = FrameArea(frame, m_Canvas);
    if (frame.Disposal == 2) FillArea(m_Canvas, area, m_HasMask ? kTransparent : kOpaqueBlack);
    if (frame.Disposal != 3 || covered_.size() != area.size()) return;
    for (int y = 0; y < area.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(covered_.constScanLine(y)), area.width(),
                    reinterpret_cast<QRgb*>(m_Canvas.scanLine(area.top() + y)) + area.left());
}

// The composed picture of the logical screen, scaled to the control; false
// when nothing was drawn.
bool ucAniGIF::PaintCurrentFrame(QPainter& painter) {
    if (m_CurrentFrame == 0) return false;
    if (composed_frame_ != m_CurrentFrame) ComposeCurrentFrame();
    const QRect target(0, 0, Round(double(m_ScaleX) * gif_.m_ScreenWidth),
                       Round(double(m_ScaleY) * gif_.m_ScreenHeight));
    if (target.isEmpty()) return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_ScaleX != 1 || m_ScaleY != 1);
    painter.drawImage(target, image_);
    return true;
}

// ---------------------------------------------------------------- Mirroring

// Flips the strip from `state` to the stored setting (or the stored setting
// to `state`: the flip is its own inverse), frame places included. The canvas
// and the picture on show follow when asked.
void ucAniGIF::MirrorFrames(int32_t state, bool only_first, bool canvas_too) {
    int32_t first = 1;
    if (m_Mirrored & kFirstFrameMirrored) {
        m_Mirrored &= ~kFirstFrameMirrored;
        first = 2;
    }
    const int32_t d = (state ^ m_Mirrored) & 3;
    if (d == 0) return;
    const int32_t last = only_first ? 1 : m_FrameCount;
    for (int32_t f = first; f <= last; ++f) {
        GifFrame& frame = Frame(f);
        MirrorStripArea(m_Strip, frame.StripX, frame.Width, frame.Height, d);
        if (d & 1) frame.Left = gif_.m_ScreenWidth - frame.Width - frame.Left;
        if (d & 2) frame.Top = gif_.m_ScreenHeight - frame.Height - frame.Top;
    }
    if (!canvas_too) return;
    if (m_Canvas.isNull()) {
        composed_frame_ = 0;  // drawn alone: compose again from the flipped strip
        return;
    }
    m_Canvas = m_Canvas.mirrored(d & 1, d & 2);
    if (!covered_.isNull()) covered_ = covered_.mirrored(d & 1, d & 2);
    if (!image_.isNull()) image_ = m_Canvas;
}

// ---------------------------------------------------------------- Frame timer

// Mode 0 stops; mode 1 plays on from the current frame; mode 2 arms the
// delayed decoding of frames 2 onward. True when a timer was armed.
bool ucAniGIF::SetAnimationTimer(int mode) {
    if (mode == 0) {
        animation_timer_.SetEnabled(false);
        m_TimerProc = kNoProc;
        m_Action = kStopped;
        return false;
    }
    if (m_Action == kPlaying) return false;
    m_Action = kStopped;
    if (m_CurrentFrame == 0 || (m_FrameCount < 2 && mode != 2) || !Widget()) return false;
    if (mode == 2)
        ArmTimer(kDelayedStartProc, kDelayedStartMs);
    else
        ArmTimer(kAnimationProc, FrameInterval());
    m_Action = kPlaying;
    return true;
}

// Every timer is armed for one interval; its handler arms the next.
void ucAniGIF::ArmTimer(TimerProc proc, int ms) {
    m_TimerProc = proc;
    animation_timer_.SetInterval(ms);
    animation_timer_.SetEnabled(true);
}

// Pause, step and restart stop the timer. Decoding still waiting for its
// delayed start is finished here, without playing, so that the frames after
// the first are never left blank.
void ucAniGIF::HaltTimer() {
    SetAnimationTimer(0);
    if (decode_pending_) DecodeRemainingFrames(false);
}

int ucAniGIF::FrameInterval() const { return std::max(Frame(m_CurrentFrame).Delay, m_MinFrameDelay); }

// A timer already stopped does nothing, whatever was pending for it.
void ucAniGIF::OnTimer() {
    if (!animation_timer_.Enabled()) return;
    if (m_TimerProc == kAnimationProc)
        AnimationTimerProc();
    else if (m_TimerProc == kDelayedStartProc)
        DelayedStartProc();
}

// The next frame; past the last comes frame 1 and, with a loop limit, one more
// loop counted. The last loop ends in the stopped, empty control. The next
// interval is armed before drawing, so a handler of the drawing's event that
// stops or pauses the control finds the timer to stop.
void ucAniGIF::AnimationTimerProc() {
    animation_timer_.SetEnabled(false);
    if (++m_CurrentFrame > m_FrameCount) {
        m_CurrentFrame = 1;
        if (gif_.m_Loops != 0 && ++m_LoopsDone >= gif_.m_Loops) {
            SetAction(0);
            Raise(LoopsEnded);
            return;
        }
    }
    ArmTimer(kAnimationProc, FrameInterval());
    refresh();
}

void ucAniGIF::DelayedStartProc() {
    SetAnimationTimer(0);
    DecodeRemainingFrames(!(m_DelayAnimation & 2));
}
