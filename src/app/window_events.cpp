/*
 * Filters the table window's own events: a state change such as minimise or restore runs
 * MainForm_Resize and lets the event through, while Close runs MainForm_Unload and is consumed, so
 * Qt never closes the window itself.
 */
#include "app/window_events.h"

#include "app/client.h"
#include "platform/event_guard.h"

#include <QEvent>

WindowEvents::WindowEvents(Client& client) : client_(client), tableInput_(client) {
    client.mainForm.Widget()->installEventFilter(this);
}

bool WindowEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != client_.mainForm.Widget()) return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        Guarded([this] { client_.connection.MainForm_Resize(); });
        return false;
    case QEvent::Close:
        Guarded([this] { client_.connection.MainForm_Unload(); });
        return true;
    default:
        return false;
    }
}
