#include "platform/event_guard.h"

#include <QtGlobal>
#include <cstdlib>

namespace event_guard {
namespace {
ErrorPath& Installed() {
    static ErrorPath path;
    return path;
}
}  // namespace

ErrorPath SetErrorPath(ErrorPath path) { return std::exchange(Installed(), std::move(path)); }

// The path runs from a copy: it may install another. An error raised by the
// path itself has nowhere left to go.
void TakeErrorPath(const std::exception& error) {
    const ErrorPath path = Installed();
    if (path) {
        try {
            path(error);
            return;
        } catch (const std::exception& again) {
            qCritical("error while handling an error: %s", again.what());
        }
    }
    qCritical("unhandled error in an event handler: %s", error.what());
    std::abort();
}

}  // namespace event_guard
