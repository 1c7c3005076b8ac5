#pragma once
// The animated GIF player: a control that plays a GIF held in memory. Its
// frames are decoded into one strip of colour indices (frame 1 at once, the
// others about 20 ms later unless DelayAnimation is 0), composed with their
// disposal methods and transparency on a canvas of the logical screen, drawn
// scaled by the stretch mode and moved on by a one-shot timer per frame.
// Sizes and positions are pixels, which are the container's units here.
#include "media/gif_decoder.h"
#include "media/gif_reader.h"
#include "platform/controls.h"
#include "platform/mouse_events.h"
#include "platform/timer.h"

#include <QByteArray>
#include <QImage>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class PaintedSurface;
class QPainter;

class ucAniGIF : public Control {
public:
    // What Action reads.
    static constexpr int32_t kStopped = 0;
    static constexpr int32_t kPlaying = 1;
    static constexpr int32_t kPaused = 2;

    // Button (1 left, 2 right, 4 middle; the buttons held, for a move), Shift
    // (1 Shift, 2 Ctrl, 4 Alt), X and Y in whole pixels of the control.
    // The host's download of an address into memory, one request at a time:
    // it calls `done` once, with the body or with nothing on failure, and
    // returns false when the download cannot start. A host that has a cached
    // copy hands that over when the network fails.
    using RemoteFetch =
        std::function<bool(const std::string& address, std::function<void(std::optional<QByteArray> body)> done)>;

    // `saved` holds the settings the host window keeps for the control, under
    // "GIF", "Delay", "Stretch", "Loops", "DelayLoad", "Mirror", "MouseIcon",
    // "MousePointer" and "Enabled"; they are taken as they are.
    ucAniGIF(QWidget* parent, std::string name, const QVariantMap& saved = {});
    ~ucAniGIF() override;

    // The current frame alone as a one-image GIF89a file; empty while nothing
    // shows. Writing GIF file bytes loads them; writing nothing empties the control.
    QByteArray AnimatedGIF() const;
    void SetAnimatedGIF(const QByteArray& gif);
    int32_t FrameCount() const { return m_CurrentFrame != 0 ? m_FrameCount : 0; }
    int32_t ActualWidth() const { return gif_.m_ScreenWidth; }
    int32_t ActualHeight() const { return gif_.m_ScreenHeight; }
    // 0 actual size cut to the control, 1 fit keeping the aspect, 2 fill,
    // 3 fit never enlarging, 4 actual size.
    int32_t Stretch() const { return m_Stretch; }
    void SetStretch(int32_t mode);
    int32_t MinFrameDelay() const { return m_MinFrameDelay; }
    void SetMinFrameDelay(int32_t ms);
    // Loops to play, 0 endless; set from the file by every load.
    int32_t loops() const { return gif_.m_Loops; }
    void SetLoops(int32_t count);
    int32_t LoopsRemaining() const;
    // Bit 0 mirrored left to right, bit 1 upside down.
    int32_t Mirrored() const { return m_Mirrored & 3; }
    void SetMirrored(int32_t state);
    // Reads kStopped, kPlaying or kPaused. Commands: 0 stop (empties the
    // control), 1 play, 2 pause, 3 step, 4 restart.
    int32_t Action() const { return m_Action; }
    void SetAction(int32_t command);
    // Not 0: frames 2 onward are decoded about 20 ms after a load. Bit 1:
    // playing does not start when they are.
    int32_t DelayAnimation() const { return m_DelayAnimation; }
    void SetDelayAnimation(int32_t value);
    const QImage& MouseIcon() const { return mouse_icon_; }
    void SetMouseIcon(const QImage& icon);
    // The cursor by the platform's numbers of its shapes, 0 default, 99 MouseIcon.
    int32_t MousePointer() const { return m_MousePointer; }
    void SetMousePointer(int32_t shape);

    bool LoadAnimatedGIF_File(const std::string& path);
    void LoadAnimatedGIF_Remote(const std::string& address);
    bool LoadAnimatedGIF_Array(const QByteArray& bytes);
    // Draws the current frame at the next paint.
    void refresh();

    // Events.
    std::function<void()> Click;
    MouseHandler MouseDown;
    MouseHandler MouseUp;
    MouseHandler MouseMove;
    std::function<void()> LoopsEnded;
    std::function<void(float Width, float Height, bool& Cancel)> RemoteLoadComplete;
    std::function<void()> RemoteLoadFailure;
    // After every paint that drew the last frame.
    std::function<void(int32_t frame)> reportOver;

    // Set by the host; without it every remote load fails.
    RemoteFetch remoteFetch;

    // What the playback stands on, for the host's checks. PictureImage() is
    // the composed picture of the logical screen for the current frame, at
    // scale 1; null while nothing shows.
    int32_t CurrentFrame() const { return m_CurrentFrame; }
    float ScaleX() const { return m_ScaleX; }
    float ScaleY() const { return m_ScaleY; }
    const GifIndex& Gif() const { return gif_; }
    const GifStrip& Strip() const { return m_Strip; }
    Timer& AnimationTimer() { return animation_timer_; }

private:
    // Handlers the frame timer routes to.
    enum TimerProc { kNoProc = 0, kAnimationProc = 1, kDelayedStartProc = 2 };
    // In m_Mirrored while frames 2 onward wait for decoding: frame 1 is mirrored already.
    static constexpr int32_t kFirstFrameMirrored = 0x20;

    // Loading and decoding.
    void ReadProperties(const QVariantMap& saved);
    int32_t LoadGifData();
    bool DecodeGifFrames();
    void DecodeRemainingFrames(bool play);
    bool CreateStrip();
    void RenderFrame(int32_t f);
    void ReleaseGifResources();
    QByteArray ExportGifPicture(int32_t f) const;
    bool StretchResizes() const { return m_Stretch == 1 || m_Stretch == 3 || m_Stretch == 4; }

    // Playback.
    void CalcStretchRect(int32_t& width, int32_t& height);
    void UserControlResize();
    void Place() override;
    void ComposeCurrentFrame();
    void ComposeFrame(int32_t f);
    void DrawFrame(const GifFrame& frame, QImage& screen) const;
    void DisposeFrame(const GifFrame& frame);
    bool PaintCurrentFrame(QPainter& painter);
    void MirrorFrames(int32_t state, bool only_first, bool canvas_too);
    bool SetAnimationTimer(int mode);
    void ArmTimer(TimerProc proc, int ms);
    void HaltTimer();
    void Pause();
    void OnTimer();
    void AnimationTimerProc();
    void DelayedStartProc();
    int FrameInterval() const;
    GifFrame& Frame(int32_t f) { return gif_.m_Frames[size_t(f - 1)]; }
    const GifFrame& Frame(int32_t f) const { return gif_.m_Frames[size_t(f - 1)]; }

    template <class Event, class... Args>
    static void Raise(const Event& event, Args&&... args) {
        if (event) event(std::forward<Args>(args)...);
    }

    // Host events.
    // After the painter is gone, so a handler may repaint or hide the control.
    void OnPainted();
    void OnShow();
    void OnHide();
    void OnRemoteLoaded(const std::optional<QByteArray>& body);
    void ApplyCursor();

    // The file; dropped once every frame is decoded.
    QByteArray m_GifBytes;
    GifIndex gif_;
    int32_t m_FrameCount = 0;
    GifStrip m_Strip;
    // The composed picture of the logical screen; none when frames are drawn
    // alone. Transparent where nothing covers it when it has a mask, black
    // otherwise.
    QImage m_Canvas;
    bool m_HasMask = false;
    // What the frame on the canvas covered, while it is to be restored to that.
    QImage covered_;
    // The frame whose composition the control's picture holds, 0 none.
    int32_t composed_frame_ = 0;
    bool decode_pending_ = false;

    int32_t m_MinFrameDelay = 50;
    int32_t m_LoopsDone = 0;
    int32_t m_Action = kStopped;
    int32_t m_Stretch = 1;
    int32_t m_CurrentFrame = 0;
    int32_t m_DelayAnimation = 1;
    int32_t m_Mirrored = 0;
    float m_ScaleX = 0;
    float m_ScaleY = 0;
    int32_t m_MousePointer = 0;
    QImage mouse_icon_;
    bool resizing_ = false;
    uint64_t remote_request_ = 0;

    Timer animation_timer_;
    TimerProc m_TimerProc = kNoProc;
    PaintedSurface* surface_;
    // Whether the last paint drew a frame.
    bool painted_frame_ = false;
    MouseEvents clicks_;
};
