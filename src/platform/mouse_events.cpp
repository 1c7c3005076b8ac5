/*
 * Turns Qt mouse events on a control into the game's mouse handlers. RaiseMouse packs buttons and
 * modifier keys into bit sets and floors the position to whole pixels. ControlMouse takes a
 * control's own presses, releases and moves, and remembers whether a press began there so that
 * only its release is raised. MouseMoves only watches moves and lets them go on.
 */
#include "platform/mouse_events.h"

#include <cmath>

void RaiseMouse(const MouseHandler& handler, const QMouseEvent& mouse) {
    if (!handler) return;
    // A move reports the buttons held; a press or release the one that changed.
    const Qt::MouseButtons buttons = mouse.type() == QEvent::MouseMove ? mouse.buttons() : mouse.button();
    // Example: a move with left and right held gives Button 3; Ctrl+Alt gives Shift 6.
    const auto button = int16_t((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                                (buttons & Qt::MiddleButton ? 4 : 0));
    const Qt::KeyboardModifiers keys = mouse.modifiers();
    const auto shift = int16_t((keys & Qt::ShiftModifier ? 1 : 0) | (keys & Qt::ControlModifier ? 2 : 0) |
                               (keys & Qt::AltModifier ? 4 : 0));
    const QPointF at = mouse.position();
    // Floored, so 10.7 and 10.2 both report 10, and -0.5 reports -1.
    handler(button, shift, float(std::floor(at.x())), float(std::floor(at.y())));
}

ControlMouse::ControlMouse(Control& control) {
    control.Widget()->setMouseTracking(true);
    control.Widget()->installEventFilter(this);
}

// Qt passes an event a control ignored on to its container; the pointer then
// lies over that control.
bool ControlMouse::OwnEvent(const QWidget& widget, const QMouseEvent& mouse) const {
    return widget.childAt(mouse.position().toPoint()) == nullptr;
}

bool ControlMouse::eventFilter(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        // A press over a child control is left to Qt, and its release is then ignored below.
        pressed_here_ = OwnEvent(*widget, mouse);
        if (pressed_here_) Guarded([&] { RaiseMouse(MouseDown, mouse); });
        return pressed_here_;
    }
    case QEvent::MouseButtonRelease: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        if (!pressed_here_) return false;
        // With two buttons held, the first release keeps this true, so the later release is still
        // raised.
        pressed_here_ = mouse.buttons() != Qt::NoButton;
        Guarded([&] { RaiseMouse(MouseUp, mouse); });
        // A left release outside the control's rectangle raises MouseUp but no Click.
        if (mouse.button() == Qt::LeftButton && widget->rect().contains(mouse.position().toPoint()) && Click)
            Guarded(Click);
        return true;
    }
    case QEvent::MouseMove: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        if (!OwnEvent(*widget, mouse)) return false;
        Guarded([&] { RaiseMouse(MouseMove, mouse); });
        return true;
    }
    default:
        return false;
    }
}

MouseMoves::MouseMoves(Control& control, MouseHandler move) : move_(std::move(move)) {
    control.Widget()->setMouseTracking(true);
    control.Widget()->installEventFilter(this);
}

bool MouseMoves::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        Guarded([&] { RaiseMouse(move_, *static_cast<QMouseEvent*>(event)); });
    // Returning false leaves each move to the control's other filters and handlers.
    return false;
}
