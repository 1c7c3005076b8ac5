#pragma once
// Every call from the event loop into game code (timers, socket and hall
// events, mouse events and clicks, painting) runs through Guarded. A run-time
// error that a handler does not catch itself must not cross Qt's event loop,
// which cannot carry it and would end the process on the spot; it takes the
// error path the client installs instead (restore the hall, then end).
//
// The path is process-wide because timers and sockets are made deep inside
// the subsystems; it is set in one place, the client, and cleared when the
// client goes.
#include <exception>
#include <functional>
#include <utility>

namespace event_guard {

// What an escaped error does. Without one installed the error is reported
// and the process aborts.
using ErrorPath = std::function<void(const std::exception& error)>;
// Installs `path` (empty to remove it); returns the one it replaces.
ErrorPath SetErrorPath(ErrorPath path);

// Hands an error caught at an entry point to the installed path.
void TakeErrorPath(const std::exception& error);

}  // namespace event_guard

// Runs `handler(args...)`; an error derived from std::exception takes the
// error path. Anything else (a test's process-end signal) passes through.
template <class Handler, class... Args>
void Guarded(Handler&& handler, Args&&... args) {
    try {
        std::forward<Handler>(handler)(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        event_guard::TakeErrorPath(error);
    }
}

// Runs `step`; a run-time error skips it. For handlers whose steps go on past
// a failing one.
template <class Step>
void IgnoringErrors(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception&) {
        // The step is skipped; the caller's next step runs.
    }
}
