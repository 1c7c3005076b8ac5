#include "platform/painted_surface.h"

#include "platform/event_guard.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// A copy runs: the callback may replace itself or destroy its owner.
template <class Callback, class... Args>
void Run(const Callback& callback, Args&... args) {
    if (!callback) return;
    const Callback call = callback;
    Guarded(call, args...);
}
}  // namespace

PaintedSurface::PaintedSurface(QWidget* parent) : QWidget(parent) {}

void PaintedSurface::Detach() {
    onPaint = nullptr;
    onPainted = nullptr;
    onMousePress = onMouseRelease = onMouseMove = nullptr;
    onDoubleClick = onShow = onHide = onEnabledChange = nullptr;
}

void PaintedSurface::paintEvent(QPaintEvent*) {
    if (!onPaint) return;
    {
        QPainter painter(this);
        Run(onPaint, painter);
    }
    Run(onPainted);
}

// A mouse event nobody hears is left to the widget's default: ignored, so it
// goes on to the container (a double click becomes a second press).
void PaintedSurface::mousePressEvent(QMouseEvent* event) {
    if (onMousePress) return Run(onMousePress, *event);
    QWidget::mousePressEvent(event);
}

void PaintedSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouseRelease) return Run(onMouseRelease, *event);
    QWidget::mouseReleaseEvent(event);
}

void PaintedSurface::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) return Run(onMouseMove, *event);
    QWidget::mouseMoveEvent(event);
}

void PaintedSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick) return Run(onDoubleClick);
    QWidget::mouseDoubleClickEvent(event);
}
void PaintedSurface::showEvent(QShowEvent*) { Run(onShow); }
void PaintedSurface::hideEvent(QHideEvent*) { Run(onHide); }

void PaintedSurface::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) Run(onEnabledChange);
    QWidget::changeEvent(event);
}
