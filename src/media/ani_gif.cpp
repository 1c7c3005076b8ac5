// The player's face: properties, Action commands, the load paths and what it
// does when the host shows, hides, resizes or points at it.
#include "media/ani_gif.h"

#include "platform/little_endian.h"
#include "platform/painted_surface.h"

#include <QCursor>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// A GIF file read from disk larger than this is not taken.
constexpr qint64 kMaxFileBytes = 64 << 20;
// A remote body must hold the header and the logical screen at least.
constexpr int kMinRemoteBytes = 15;
constexpr int32_t kMousePointerCustom = 99;

// The platform's cursor shapes by their numbers, 1 to 15.
std::optional<Qt::CursorShape> CursorShape(int32_t shape) {
    static constexpr Qt::CursorShape kShapes[] = {
        Qt::ArrowCursor,    Qt::CrossCursor,   Qt::IBeamCursor,     Qt::ArrowCursor,   Qt::SizeAllCursor,
        Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,
        Qt::WaitCursor,     Qt::ForbiddenCursor, Qt::BusyCursor,     Qt::WhatsThisCursor, Qt::SizeAllCursor};
    if (shape < 1 || shape > int32_t(std::size(kShapes))) return std::nullopt;
    return kShapes[shape - 1];
}

}  // namespace

// The surface paints the composed frame and passes the host's events on;
// events that arrive while the control is still being built or already going
// away are dropped. The player has no window of its own: it stacks among the
// images and labels.
ucAniGIF::ucAniGIF(QWidget* parent, std::string name, const QVariantMap& saved)
    : Control(new PaintedSurface(parent), std::move(name), Layer::Graphical),
      animation_timer_([this] { OnTimer(); }, 0),
      surface_(static_cast<PaintedSurface*>(Widget())),
      clicks_(*this, nullptr, [this] { Raise(Click); }) {
    // Every point of the control takes the mouse, transparent pixels included.
    surface_->setMouseTracking(true);
    surface_->onPaint = [this](QPainter& painter) { painted_frame_ = PaintCurrentFrame(painter); };
    surface_->onPainted = [this] { OnPainted(); };
    surface_->onShow = [this] { OnShow(); };
    surface_->onHide = [this] { OnHide(); };
    surface_->onMousePress = [this](const QMouseEvent& mouse) { RaiseMouse(MouseDown, mouse); };
    surface_->onMouseRelease = [this](const QMouseEvent& mouse) { RaiseMouse(MouseUp, mouse); };
    surface_->onMouseMove = [this](const QMouseEvent& mouse) { RaiseMouse(MouseMove, mouse); };
    ReadProperties(saved);
}

ucAniGIF::~ucAniGIF() {
    if (Widget()) surface_->Detach();
    ReleaseGifResources();
}

// Values are taken as they are stored. A stored loop count replaces the
// file's own, and only once the GIF has loaded.
void ucAniGIF::ReadProperties(const QVariantMap& saved) {
    m_GifBytes = saved.value("GIF").toByteArray();
    m_MinFrameDelay = saved.value("Delay", m_MinFrameDelay).toInt();
    m_Stretch = saved.value("Stretch", m_Stretch).toInt();
    m_DelayAnimation = saved.value("DelayLoad", m_DelayAnimation).toInt();
    if (m_DelayAnimation == -1) m_DelayAnimation = 1;
    m_Mirrored = saved.value("Mirror", 0).toInt();
    SetEnabled(saved.value("Enabled", true).toBool());
    mouse_icon_ = saved.value("MouseIcon").value<QImage>();
    m_MousePointer = saved.value("MousePointer", 0).toInt();
    ApplyCursor();
    if (LoadGifData() != 0 && saved.contains("Loops")) gif_.m_Loops = saved.value("Loops").toInt();
}

// ---------------------------------------------------------------- Properties

void ucAniGIF::SetAnimatedGIF(const QByteArray& gif) {
    m_GifBytes = gif;
    LoadGifData();
    refresh();
}

QByteArray ucAniGIF::AnimatedGIF() const {
    return m_CurrentFrame != 0 ? ExportGifPicture(m_CurrentFrame) : QByteArray();
}

void ucAniGIF::SetStretch(int32_t mode) {
    if (mode < 0 || mode > 4 || mode == m_Stretch) return;
    const int32_t was = m_Action;
    m_Stretch = mode;
    SetAction(2);
    UserControlResize();
    if (was == kPlaying)
        SetAction(1);
    else
        refresh();
}

void ucAniGIF::SetMinFrameDelay(int32_t ms) { m_MinFrameDelay = std::clamp(ms, 10, 32700); }

void ucAniGIF::SetLoops(int32_t count) {
    if (count != gif_.m_Loops) gif_.m_Loops = std::abs(count);
}

int32_t ucAniGIF::LoopsRemaining() const {
    if (m_CurrentFrame == 0) return -1;
    return gif_.m_Loops == 0 ? 0 : gif_.m_Loops - m_LoopsDone;
}

void ucAniGIF::SetMirrored(int32_t state) {
    if (state < 0 || state > 3) return;
    // Nothing to flip yet: the next load applies it.
    if (m_CurrentFrame == 0) {
        m_Mirrored = state;
        return;
    }
    if (state == m_Mirrored) return;
    const int32_t was = m_Action;
    SetAction(2);
    MirrorFrames(state, false, true);
    m_Mirrored = state;
    if (was == kPlaying)
        SetAction(1);
    else
        refresh();
}

void ucAniGIF::SetAction(int32_t command) {
    if (m_CurrentFrame == 0) return;
    switch (command) {
    case 0:  // stop: the control becomes empty until the next load
        SetAnimationTimer(0);
        m_LoopsDone = 0;
        m_CurrentFrame = 0;
        refresh();
        break;
    case 1:
        SetAnimationTimer(1);
        break;
    case 2:
        Pause();
        break;
    case 3:  // step; no loop is counted
        HaltTimer();
        m_CurrentFrame = m_CurrentFrame % m_FrameCount + 1;
        m_Action = kPaused;
        refresh();
        break;
    case 4:  // restart
        HaltTimer();
        m_LoopsDone = 0;
        m_CurrentFrame = 1;
        refresh();
        SetAnimationTimer(1);
        break;
    default:
        break;
    }
}

void ucAniGIF::Pause() {
    if (m_Action == kStopped) return;
    HaltTimer();
    m_Action = kPaused;
}

void ucAniGIF::SetDelayAnimation(int32_t value) {
    if (value >= 0 && value <= 3) m_DelayAnimation = value;
}

void ucAniGIF::SetMouseIcon(const QImage& icon) {
    mouse_icon_ = icon;
    if (icon.isNull()) m_MousePointer = 0;
    ApplyCursor();
}

void ucAniGIF::SetMousePointer(int32_t shape) {
    if (shape != 0 && shape != kMousePointerCustom && !CursorShape(shape)) return;
    m_MousePointer = shape;
    ApplyCursor();
}

void ucAniGIF::ApplyCursor() {
    if (!Widget()) return;
    if (m_MousePointer == kMousePointerCustom && !mouse_icon_.isNull())
        surface_->setCursor(QCursor(QPixmap::fromImage(mouse_icon_)));
    else if (const auto shape = CursorShape(m_MousePointer))
        surface_->setCursor(*shape);
    else
        surface_->unsetCursor();
}

// ---------------------------------------------------------------- Loading

// A path that names no readable file releases what was shown.
bool ucAniGIF::LoadAnimatedGIF_File(const std::string& path) {
    QFile file(QFile::decodeName(path.c_str()));
    m_GifBytes = file.open(QIODevice::ReadOnly) && file.size() <= kMaxFileBytes ? file.readAll() : QByteArray();
    if (LoadGifData() == 0) return false;
    if (StretchResizes()) UserControlResize();
    return true;
}

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray& bytes) {
    m_GifBytes = bytes;
    if (LoadGifData() == 0) return false;
    if (StretchResizes()) UserControlResize();
    return true;
}

// A newer request replaces an older one still running.
void ucAniGIF::LoadAnimatedGIF_Remote(const std::string& address) {
    if (address.empty()) return;
    const uint64_t request = ++remote_request_;
    const QPointer<QWidget> alive = Widget();
    const bool started = remoteFetch && remoteFetch(address, [this, alive, request](std::optional<QByteArray> body) {
        if (alive && request == remote_request_) OnRemoteLoaded(body);
    });
    if (!started) Raise(RemoteLoadFailure);
}

// The header is judged before the body replaces anything: a rejected or
// cancelled download leaves the animation on show.
void ucAniGIF::OnRemoteLoaded(const std::optional<QByteArray>& body) {
    if (!body || body->size() < kMinRemoteBytes) return Raise(RemoteLoadFailure);
    const QByteArray signature = body->left(6).toLower();
    if (signature != "gif89a" && signature != "gif87a") return Raise(RemoteLoadFailure);
    bool cancel = false;
    // The logical screen's width and height follow the signature.
    const char* screen = body->constData() + 6;
    Raise(RemoteLoadComplete, float(ReadLittleEndian<uint16_t>(screen)), float(ReadLittleEndian<uint16_t>(screen + 2)),
          cancel);
    if (cancel) return;
    LoadAnimatedGIF_Array(*body);
}

// ---------------------------------------------------------------- Host events

void ucAniGIF::Place() {
    Control::Place();
    if (!resizing_) UserControlResize();
}

// The control takes the size its stretch mode gives the picture; the size
// change this makes does not come back here.
void ucAniGIF::UserControlResize() {
    if (m_CurrentFrame == 0 || resizing_) return;
    int32_t width = int32_t(std::lround(Width()));
    int32_t height = int32_t(std::lround(Height()));
    CalcStretchRect(width, height);
    if (width != std::lround(Width()) || height != std::lround(Height())) {
        resizing_ = true;
        Move(Left(), Top(), width, height);
        resizing_ = false;
    }
    if (Widget()) Widget()->update();
}

// Every paint of the last frame reports it, repaints asked for by the window
// system included; a control that is hidden or shows nothing reports nothing.
void ucAniGIF::OnPainted() {
    if (painted_frame_ && m_CurrentFrame == m_FrameCount) Raise(reportOver, m_CurrentFrame);
}

void ucAniGIF::OnShow() { SetAnimationTimer(1); }

void ucAniGIF::OnHide() { SetAction(2); }
