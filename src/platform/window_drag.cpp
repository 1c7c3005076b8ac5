/*
 * Moves the watched window with the pointer. A press records the pointer's offset from the
 * window's corner, and each move while a button is held puts the window at the pointer less that
 * offset.
 */
#include "platform/window_drag.h"

#include <QEvent>
#include <QMouseEvent>

void WindowDrag::Watch(Control& control) {
    control.Widget()->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        // With LeftOnly, a press of another button does not start a drag.
        if (buttons_ == Buttons::LeftOnly && mouse.button() != Qt::LeftButton) return false;
        dragging_ = true;
        grab_ = mouse.globalPosition() - QPointF(window_.Left(), window_.Top());
        return false;
    }
    case QEvent::MouseMove: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        if (!dragging_ || mouse.buttons() == Qt::NoButton) return false;
        const QPointF at = mouse.globalPosition() - grab_;
        window_.Move(at.x(), at.y(), window_.Width(), window_.Height());
        // Only moves during a drag are consumed; presses and releases still reach the control.
        return true;
    }
    case QEvent::MouseButtonRelease:
        // With several buttons held, the drag goes on until the last one is released.
        dragging_ = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}
