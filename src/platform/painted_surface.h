#pragma once
// The widget under every control that paints itself: its owner paints it and
// hears its mouse and host events through these callbacks, each run guarded.
// An unset callback drops its event, so an owner sets them once it is built
// and clears them before it goes.
#include <QWidget>
#include <functional>

class QMouseEvent;
class QPainter;

class PaintedSurface : public QWidget {
public:
    explicit PaintedSurface(QWidget* parent);

    std::function<void(QPainter&)> onPaint;
    // After the paint, once its painter has ended.
    std::function<void()> onPainted;
    std::function<void(const QMouseEvent&)> onMousePress;
    std::function<void(const QMouseEvent&)> onMouseRelease;
    std::function<void(const QMouseEvent&)> onMouseMove;
    // The second press of a double click arrives as this alone.
    std::function<void()> onDoubleClick;
    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<void()> onEnabledChange;
    // Drops every callback.
    void Detach();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The surface shows no sign of the keyboard focus: taking or losing it
    // repaints nothing, where a widget repaints its whole area.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
};
