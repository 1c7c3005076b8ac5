#pragma once
// Helpers of the tests of the word buttons' windows.
#include "app/client.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointF>
#include <QTest>

// A left click on a control, with its handler run.
inline void Click(Control& control, QPoint at = QPoint(5, 5)) {
    QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// The pointer comes over a control.
inline void Enter(Control& control) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(control.Widget(), &enter);
}

// Where a window stands, less the table window's and its table's place.
inline QPointF OffsetOverTable(const Client& client, const Form& window) {
    const MainForm& form = client.mainForm;
    return {window.Left() - form.Left() - form.Pic1.Left(), window.Top() - form.Top() - form.Pic1.Top()};
}
