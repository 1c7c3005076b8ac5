#include "platform/native_window.h"

#include "platform/controls.h"

// A control with a window of its own gives one to each control beside it (one
// drawn on the container could not stand in front of it), and those windows
// come in no particular order: each is raised in turn, from the back, so that
// they stand as the controls do.
uint64_t NativeWindow(Control& control) {
    QWidget* widget = control.Widget();
    if (!widget) return 0;
    const WId id = widget->winId();
    if (QWidget* container = widget->parentWidget()) {
        const QObjectList siblings = container->children();
        for (QObject* sibling : siblings)
            if (auto* beside = qobject_cast<QWidget*>(sibling); beside && !beside->isWindow()) beside->raise();
    }
    return id;
}
