#include "platform/notifier.h"

#include "platform/event_log.h"
#include "platform/gbk.h"
#include "platform/window_owner.h"

#include <QMessageBox>

Notifier::Notifier(const EventLog& log) : log_(log) {}

void Notifier::MsgBox(const std::string& text, const std::string& title) {
    if (onBox) {
        onBox(text, title);
    } else if (log_.On()) {
        // Observed from outside: logged, never shown, so nothing waits for a click.
        log_.Write({"box", gbk::ToUtf8(title), gbk::ToUtf8(text)});
    } else {
        // Owned by the table, so that it opens in front of it.
        QMessageBox::warning(OwningWindow(), gbk::ToQString(title), gbk::ToQString(text), QMessageBox::Ok);
    }
}
