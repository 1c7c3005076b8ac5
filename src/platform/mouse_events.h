#pragma once
// The mouse over a control: the pointer entering and leaving it (a picture
// button's highlight), and a left click, whose handler runs once control is
// back in the event loop, since a handler may unload the window that owns
// the control. A click is a left press and a release inside the control: the
// control holds the mouse from the press on, so it also sees a release far
// away, and that one is no click.
#include "platform/controls.h"
#include "platform/event_guard.h"

#include <QCoreApplication>
#include <cstdint>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

class QMouseEvent;

// A control's MouseDown, MouseUp or MouseMove: the buttons (1 left, 2 right,
// 4 middle), the keys (1 shift, 2 ctrl, 4 alt) and the position in pixels of
// the control.
using MouseHandler = std::function<void(int16_t Button, int16_t Shift, float X, float Y)>;
// Raises `handler` (when set) for a press, release or move.
void RaiseMouse(const MouseHandler& handler, const QMouseEvent& mouse);

class MouseEvents : public QObject {
public:
    MouseEvents(Control& button, std::function<void(bool over)> hover, std::function<void()> click)
        : hover_(std::move(hover)), click_(std::move(click)) {
        button.Widget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
            if (hover_) Guarded(hover_, event->type() == QEvent::Enter);
            break;
        // The second press of a double click comes as a double click.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = true;
            break;
        case QEvent::MouseButtonRelease:
            if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton)
                Released(watched, *mouse);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Released(QObject* watched, const QMouseEvent& mouse) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        const bool click = pressed_ && widget && widget->rect().contains(mouse.position().toPoint());
        pressed_ = false;
        if (click) QueueClick();
    }

    void QueueClick() {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [button = QPointer<MouseEvents>(this)] {
                if (!button) return;
                // A copy: the handler may destroy this button.
                const auto click = button->click_;
                Guarded(click);
            },
            Qt::QueuedConnection);
    }

    bool pressed_ = false;
    std::function<void(bool)> hover_;
    std::function<void()> click_;
};

// Every button's presses and releases on a control, its moves and its left
// clicks, as a form's controls raise them. Only the control's own events
// count: one that began on a control lying on it (and was passed up by Qt)
// is that control's. Moves are seen without a button held.
class ControlMouse : public QObject {
public:
    explicit ControlMouse(Control& control);
    bool eventFilter(QObject* watched, QEvent* event) override;

    MouseHandler MouseDown;
    MouseHandler MouseUp;
    MouseHandler MouseMove;
    std::function<void()> Click;

private:
    bool OwnEvent(const QWidget& widget, const QMouseEvent& mouse) const;

    bool pressed_here_ = false;
};

// The pointer's moves over a control, its own and those over the controls
// lying on it, seen beside the control's other mouse handlers: nothing is
// taken from them.
class MouseMoves : public QObject {
public:
    MouseMoves(Control& control, MouseHandler move);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MouseHandler move_;
};
