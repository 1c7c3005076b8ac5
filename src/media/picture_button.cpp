#include "media/picture_button.h"

#include "platform/event_guard.h"
#include "platform/gbk.h"

#include <QCursor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
// A fitted caption's rim is its colour at a fifth.
constexpr int RIM_DARKENING = 5;

}  // namespace

inode_pic::inode_pic(QWidget* parent, std::string name, const QVariantMap& settings)
    : DrawnControl(parent, std::move(name), kWhite) {
    MouseInPic_ = saved::Picture(settings, "inPic");
    SetMouseOriPic(saved::Picture(settings, "outPic"));
    iSelectPic_ = saved::Picture(settings, "Selectpic");
    iColor_ = uint32_t(saved::Number(settings, "wColor", kWhite));
    iFontSize_ = int16_t(saved::Number(settings, "wFontSize", 10));
    iCaption_ = saved::Text(settings, "Word", 1);
}

void inode_pic::SetIState(uint8_t state) {
    iState_ = state;
    refresh();
}

void inode_pic::SetICaption(std::string gbk) {
    iCaption_ = std::move(gbk);
    refresh();
}

void inode_pic::SetIFontName(std::string gbk) { iFont_ = std::move(gbk); }
void inode_pic::SetIFontSize(int16_t points) { iFontSize_ = points; }
void inode_pic::SetIColor(uint32_t bgr) { iColor_ = bgr; }

void inode_pic::SetMouseOriPic(const QImage& picture, bool by_reference) {
    MouseOriPic_ = picture;
    if (picture.isNull()) return;
    if (by_reference) Move(Left(), Top(), picture.width(), picture.height());
    SetShape(picture);
    DrawStretched(picture);
    ShowDrawing();
}

void inode_pic::init() {
    SetEnabled(true);
    Clear(Qt::white);
    iCaption_.clear();
    iFont_ = gbk::FromUtf8("宋体");
    iFontSize_ = 10;
    iColor_ = 0;
    MouseOriPic_ = QImage();
    MouseInPic_ = QImage();
    iSelectPic_ = QImage();
    MouseIcon_ = QImage();
    if (Widget()) Widget()->unsetCursor();
    ShowDrawing();
}

void inode_pic::MouseIn() {
    if (!Enabled() || iState_ != 0 || MouseInPic_.isNull()) return;
    iState_ = 1;
    refresh();
}

void inode_pic::MouseOut() {
    if (!Enabled() || iState_ != 1 || MouseOriPic_.isNull()) return;
    iState_ = 0;
    refresh();
}

void inode_pic::SelectItem() {
    if (!Enabled()) return;
    if (iState_ != 2 && !iSelectPic_.isNull()) {
        iState_ = 2;
        refresh();
    }
    if (ItemSelected) ItemSelected();
}

// Without a picture for the state the shape stays as it was.
void inode_pic::refresh() {
    Clear(Qt::white);
    if (const QImage& picture = StatePicture(); !picture.isNull()) {
        SetShape(picture);
        DrawStretched(picture);
    }
    DrawCaption();
    if (!MouseIcon_.isNull() && Widget()) Widget()->setCursor(QCursor(QPixmap::fromImage(MouseIcon_)));
    ShowDrawing();
}

const QImage& inode_pic::StatePicture() const {
    static const QImage none;
    if (!Enabled()) return iNotPic_;
    switch (iState_) {
    case 0: return MouseOriPic_;
    case 1: return MouseInPic_;
    case 2: return iSelectPic_;
    default: return none;
    }
}

// Every font the game names is drawn in the client's one CJK font; the name
// only decides whether there is a caption. Unsmoothed, as the other text the
// controls draw themselves.
void inode_pic::DrawCaption() {
    QImage& canvas = Canvas();
    if (iFont_.empty() || iCaption_.empty() || iFontSize_ <= 0 || canvas.isNull()) return;
    QFont font = Widget()->font();
    font.setPointSize(iFontSize_);
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&canvas);
    if (!captionArea_.isEmpty()) return DrawFittedCaption(painter, font, DisplayText(iCaption_));
    painter.setPen(BgrColor(iColor_));
    const QFontMetricsF metrics(font, &canvas);
    // One line, as a label's: a caption wider than the button ends in an
    // ellipsis rather than running over the picture.
    const QString caption = metrics.elidedText(DisplayText(iCaption_), Qt::ElideRight, canvas.width());
    painter.setFont(font);
    const QPointF at((canvas.width() - metrics.horizontalAdvance(caption)) / 2,
                     (canvas.height() - metrics.height()) / 2 + metrics.ascent());
    painter.drawText(at, caption);
}

// The largest type, from the caption's own size down, at which the caption
// broken at its word and character boundaries stands whole in the area. At
// the smallest a word wider than the area breaks where it must, and lines
// past the area's foot are cut. A rim of the caption's colour darkened keeps
// it readable over the light parts of the picture.
void inode_pic::DrawFittedCaption(QPainter& painter, QFont font, const QString& caption) const {
    const QRect area = captionArea_;
    constexpr int kWrapped = Qt::AlignCenter | Qt::TextWordWrap;
    const auto fits = [&](const QFont& tried) {
        const QRect needed = QFontMetrics(tried, painter.device()).boundingRect(area, kWrapped, caption);
        return needed.width() <= area.width() && needed.height() <= area.height();
    };
    while (font.pointSize() > SMALLEST_FITTED_POINTS && !fits(font)) font.setPointSize(font.pointSize() - 1);
    const int flags = fits(font) ? kWrapped : Qt::AlignCenter | Qt::TextWrapAnywhere;
    painter.setFont(font);
    painter.setClipRect(area.adjusted(-1, -1, 1, 1));
    const QColor colour = BgrColor(iColor_);
    painter.setPen(QColor(colour.red() / RIM_DARKENING, colour.green() / RIM_DARKENING, colour.blue() / RIM_DARKENING));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) painter.drawText(area.translated(dx, dy), flags, caption);
    painter.setPen(colour);
    painter.drawText(area, flags, caption);
}

void inode_pic::OnMouseMove(const QMouseEvent& mouse) {
    IgnoringErrors([&] { RaiseMouse(MouseMove, mouse); });
    IgnoringErrors([&] { MouseIn(); });
}

void inode_pic::OnMousePress(const QMouseEvent& mouse) {
    IgnoringErrors([&] { RaiseMouse(MouseDown, mouse); });
    IgnoringErrors([&] { SelectItem(); });
}

void inode_pic::OnMouseRelease(const QMouseEvent& mouse) { RaiseMouse(MouseUp, mouse); }

void inode_pic::OnDoubleClick() {
    if (DblClick) DblClick();
}
