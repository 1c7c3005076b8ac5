#include "media/picture_button.h"

#include "platform/event_guard.h"
#include "platform/gbk.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr QRgb kWhite = 0xFFFFFF;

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
    const QFontMetricsF metrics(font, &canvas);
    // One line, as a label's: a caption wider than the button ends in an
    // ellipsis rather than running over the picture.
    const QString caption = metrics.elidedText(DisplayText(iCaption_), Qt::ElideRight, canvas.width());
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(BgrColor(iColor_));
    const QPointF at((canvas.width() - metrics.horizontalAdvance(caption)) / 2,
                     (canvas.height() - metrics.height()) / 2 + metrics.ascent());
    painter.drawText(at, caption);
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
