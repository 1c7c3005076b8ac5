#pragma once
// A player's mouse and keys on one control, each handler run as the event
// loop runs it: the way tests reach a feature's handlers.
#include "platform/controls.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointF>
#include <QTest>

// A left click; the click's handler is queued, so the loop runs once more.
inline void Click(Control& control, QPoint at = QPoint(3, 3)) {
    QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// One mouse event: a press or release of `button`, or a move, with `held`
// the buttons down during it.
inline void SendMouse(Control& control, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                      QPointF at) {
    QMouseEvent event(type, at, control.Widget()->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(control.Widget(), &event);
    QCoreApplication::processEvents();
}
inline void Press(Control& control, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(control, QEvent::MouseButtonPress, button, button, at);
}
inline void Release(Control& control, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(control, QEvent::MouseButtonRelease, button, Qt::NoButton, at);
}
// The pointer moves to `at` with `held` down (none: it passes over).
inline void Move(Control& control, QPointF at, Qt::MouseButtons held = Qt::NoButton) {
    SendMouse(control, QEvent::MouseMove, Qt::NoButton, held, at);
}

// A list's rows lie in its viewport, which takes the mouse.
inline QWidget* ListViewport(ListBox& list) { return static_cast<QListWidget*>(list.Widget())->viewport(); }
inline QPoint RowCentre(ListBox& list, int row) {
    auto* widget = static_cast<QListWidget*>(list.Widget());
    return widget->visualItemRect(widget->item(row)).center();
}
// A point of the list below its last row.
inline QPoint BelowTheRows(ListBox& list) { return {RowCentre(list, 0).x(), ListViewport(list)->height() - 4}; }
// A double click at `at` of the list: the first press and release, then the
// second press.
inline void DoubleClickList(ListBox& list, QPoint at) {
    QTest::mouseClick(ListViewport(list), Qt::LeftButton, {}, at);
    QTest::mouseDClick(ListViewport(list), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// A key typed while the control has the focus.
inline void Type(Control& control, Qt::Key key) {
    QTest::keyClick(control.Widget(), key);
    QCoreApplication::processEvents();
}

// A click at the middle of `control` reaches it (or a control lying on it):
// nothing else stands in front of it there.
inline bool Uncovered(const Control& control) {
    QWidget* widget = control.Widget();
    QWidget* window = widget->window();
    QWidget* hit = window->childAt(widget->mapTo(window, widget->rect().center()));
    return hit == widget || widget->isAncestorOf(hit);
}
