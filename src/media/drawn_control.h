#pragma once
// The ground of the custom controls that draw themselves. What a control draws
// stays on its drawing, a picture of the control's size, until it draws again;
// over the window only its shape is seen: the pixels that have the control's
// mask colour in the picture last taken as the shape are see-through, and
// before any shape is taken the whole control is. Mouse events fall through
// the see-through parts to what lies below.
#include "platform/controls.h"
#include "platform/mouse_events.h"

#include <QImage>
#include <QRegion>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <string>

class QMouseEvent;

class DrawnControl : public Control {
public:
    const QImage& Drawing() const { return drawing_; }
    const QRegion& Shape() const { return shape_; }

protected:
    DrawnControl(QWidget* parent, std::string name, QRgb mask_color);

    QImage& Canvas() { return drawing_; }
    void Clear(const QColor& color);
    void DrawStretched(const QImage& picture);
    // The picture, stretched over the control, becomes the shape.
    void SetShape(const QImage& picture);
    // Puts the drawing on screen.
    void ShowDrawing();

    virtual void OnMouseMove(const QMouseEvent&) {}
    virtual void OnMousePress(const QMouseEvent&) {}
    virtual void OnMouseRelease(const QMouseEvent&) {}
    virtual void OnDoubleClick() {}
    virtual void OnResize() {}
    virtual void OnEnabledChange() {}

private:
    void Place() override;

    QRgb mask_color_;
    QImage drawing_;
    QRegion shape_;
};

// Saved settings a host hands a control when it creates it, by their fixed keys.
namespace saved {
QImage Picture(const QVariantMap& settings, const QString& key);
// A number setting; the fallback also for a value that is not a number.
int64_t Number(const QVariantMap& settings, const QString& key, int64_t fallback);
// A text setting as GBK bytes; a number reads as its decimal text.
std::string Text(const QVariantMap& settings, const QString& key, const QVariant& fallback);
}  // namespace saved
