#pragma once
// Routes the table window's own events to the start-up Part's handlers:
// minimise/restore to Resize, closing to Unload.
#include <QObject>

class Client;

class WindowEvents : public QObject {
public:
    explicit WindowEvents(Client& client);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Client& client_;
};
