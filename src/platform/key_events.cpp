#include "platform/key_events.h"

#include "platform/event_guard.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

int16_t KeyCodeOf(const QKeyEvent& key) {
    const int k = key.key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<int16_t>(112 + (k - Qt::Key_F1));
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Space)
        return static_cast<int16_t>(k);
    switch (k) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Control: return 17;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

KeyEvents::KeyEvents(Control& control, KeyDownHandler down, KeyPressHandler press, bool focus_on_click)
    : down_(std::move(down)), press_(std::move(press)) {
    if (focus_on_click) control.Widget()->setFocusPolicy(Qt::ClickFocus);
    control.Widget()->installEventFilter(this);
}

bool KeyEvents::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    // A key starts at the window's focus widget and goes up to its containers
    // while they ignore it.
    const QWidget* focus = widget->window()->focusWidget();
    if (widget != (focus ? focus : widget->window())) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers keys = key.modifiers();
    const auto shift = int16_t((keys & Qt::ShiftModifier ? 1 : 0) | (keys & Qt::ControlModifier ? 2 : 0) |
                               (keys & Qt::AltModifier ? 4 : 0));
    const QPointer<QWidget> window = widget->window();
    if (down_) Guarded(down_, KeyCodeOf(key), shift);
    const QString text = key.text();
    if (press_ && !text.isEmpty() && text.at(0).unicode() < 0x8000) Guarded(press_, int16_t(text.at(0).unicode()));
    // A handler that moved the focus (closing the panel that held it, or
    // going to the chat line) ends the key here: passed up, it would reach
    // the container that holds the focus now as if typed there.
    return !window || window->focusWidget() != focus;
}
