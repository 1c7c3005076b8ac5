#include "platform/key_events.h"

#include "platform/event_guard.h"

#include <QCoreApplication>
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

namespace {

// A key starts at the window's focus widget (the window itself when no
// control has it) and goes up to its containers while they ignore it: only
// where it starts was it typed.
bool TypedOn(const QWidget& widget) {
    const QWidget* focus = widget.window()->focusWidget();
    return &widget == (focus ? focus : widget.window());
}

int16_t ShiftOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers keys = key.modifiers();
    return int16_t((keys & Qt::ShiftModifier ? 1 : 0) | (keys & Qt::ControlModifier ? 2 : 0) |
                   (keys & Qt::AltModifier ? 4 : 0));
}

// The window's focus as a key arrives. A handler that moved it (closing the
// panel that held it, or going to the chat line) ends the key there: passed
// on, it would reach the control that holds the focus now as if typed there.
class FocusBefore {
public:
    explicit FocusBefore(const QWidget& widget) : window_(widget.window()), focus_(window_->focusWidget()) {}
    bool Moved() const { return !window_ || window_->focusWidget() != focus_; }

private:
    QPointer<QWidget> window_;
    const QWidget* focus_;
};

}  // namespace

KeyEvents::KeyEvents(Control& control, KeyDownHandler down, KeyPressHandler press, bool focus_on_click)
    : down_(std::move(down)), press_(std::move(press)) {
    if (focus_on_click) control.Widget()->setFocusPolicy(Qt::ClickFocus);
    control.Widget()->installEventFilter(this);
}

bool KeyEvents::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !TypedOn(*widget)) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const FocusBefore focus(*widget);
    if (down_) Guarded(down_, KeyCodeOf(key), ShiftOf(key));
    const QString text = key.text();
    if (press_ && !text.isEmpty() && text.at(0).unicode() < 0x8000) Guarded(press_, int16_t(text.at(0).unicode()));
    return focus.Moved();
}

// The application's filters see a key before the filters of the control it
// is sent to, which hold the control's own handlers.
KeyPreviewEvents::KeyPreviewEvents(Form& window, KeyDownHandler down) : window_(window), down_(std::move(down)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyPreviewEvents::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !window_.KeyPreview) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_.Widget() || !TypedOn(*widget)) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const FocusBefore focus(*widget);
    Guarded(down_, KeyCodeOf(key), ShiftOf(key));
    return focus.Moved();
}
