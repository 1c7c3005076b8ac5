#pragma once
// Helpers of the tests of the word buttons' windows.
#include "app/client.h"
#include "control_input.h"
#include "platform/gbk.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointF>
#include <fstream>
#include <initializer_list>
#include <string>

// An INI file written as the installation ships it: lines given in UTF-8,
// stored in GBK with Windows line ends.
inline void WriteIni(const std::string& path, std::initializer_list<std::string> lines) {
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines) file << gbk::FromUtf8(line) << "\r\n";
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
