#pragma once
// Routes the table window's own events to the connection's window handlers:
// a minimise or restore to MainForm_Resize, closing the window to
// MainForm_Unload, which ends the process.
#include "play/table_input.h"

#include <QObject>

class Client;

class WindowEvents : public QObject {
public:
    explicit WindowEvents(Client& client);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Client& client_;
    TableInput tableInput_;
};
