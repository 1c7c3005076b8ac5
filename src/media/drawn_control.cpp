#include "media/drawn_control.h"

#include "platform/gbk.h"
#include "platform/painted_surface.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

DrawnControl::DrawnControl(QWidget* parent, std::string name, QRgb mask_color)
    : Control(new PaintedSurface(parent), std::move(name)), mask_color_(mask_color) {
    auto* surface = static_cast<PaintedSurface*>(Widget());
    // Moves without a button held are events too.
    surface->setMouseTracking(true);
    surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    surface->onPaint = [this](QPainter& painter) {
        if (!shape_.isEmpty()) painter.drawImage(0, 0, drawing_);
    };
    surface->onMouseMove = [this](const QMouseEvent& mouse) { OnMouseMove(mouse); };
    surface->onMousePress = [this](const QMouseEvent& mouse) { OnMousePress(mouse); };
    surface->onMouseRelease = [this](const QMouseEvent& mouse) { OnMouseRelease(mouse); };
    surface->onDoubleClick = [this] { OnDoubleClick(); };
    surface->onEnabledChange = [this] { OnEnabledChange(); };
}

void DrawnControl::Clear(const QColor& color) { drawing_.fill(color); }

void DrawnControl::DrawStretched(const QImage& picture) {
    if (drawing_.isNull()) return;
    QPainter(&drawing_).drawImage(drawing_.rect(), picture);
}

// The picture is laid on the mask colour first, so that its transparent
// pixels are see-through as well.
void DrawnControl::SetShape(const QImage& picture) {
    QWidget* widget = Widget();
    if (!widget) return;
    QImage flat(widget->size(), QImage::Format_RGB32);
    flat.fill(QColor::fromRgb(mask_color_));
    if (!flat.isNull()) QPainter(&flat).drawImage(flat.rect(), picture);
    // The bitmap leaves the pixels of the mask colour unset, so the region
    // holds every other pixel.
    shape_ = flat.isNull() ? QRegion()
                           : QRegion(QBitmap::fromImage(flat.createMaskFromColor(mask_color_ | 0xFF000000u,
                                                                                  Qt::MaskInColor)));
    // An empty mask would mean no mask at all to the widget.
    if (shape_.isEmpty())
        widget->clearMask();
    else
        widget->setMask(shape_);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, shape_.isEmpty());
}

void DrawnControl::ShowDrawing() {
    if (Widget()) Widget()->update();
}

// The drawing follows the control's size and keeps what it holds, from the
// top left.
void DrawnControl::Place() {
    Control::Place();
    QWidget* widget = Widget();
    if (!widget || widget->size() == drawing_.size()) return;
    QImage resized(widget->size(), QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    if (!resized.isNull() && !drawing_.isNull()) QPainter(&resized).drawImage(0, 0, drawing_);
    drawing_ = resized;
    OnResize();
}

namespace saved {

QImage Picture(const QVariantMap& settings, const QString& key) { return qvariant_cast<QImage>(settings.value(key)); }

int64_t Number(const QVariantMap& settings, const QString& key, int64_t fallback) {
    bool ok = false;
    const qlonglong value = settings.value(key).toLongLong(&ok);
    return ok ? value : fallback;
}

std::string Text(const QVariantMap& settings, const QString& key, const QVariant& fallback) {
    const QVariant value = settings.value(key, fallback);
    if (value.typeId() == QMetaType::QString) return gbk::FromQString(value.toString());
    return value.toByteArray().toStdString();
}

}  // namespace saved
