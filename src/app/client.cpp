#include "app/client.h"

#include "platform/event_guard.h"
#include "platform/hall_link.h"
#include "platform/process.h"

Client::Client(Platform& platform)
    : platform(platform),
      media(*this),
      table(*this),
      panels(*this),
      connection(*this),
      dispatch(*this),
      play(*this),
      seats(*this),
      settlement(*this),
      matches(*this),
      rewards(*this),
      props(*this),
      video(*this),
      windowEvents(*this) {
    // A run-time error that reaches the event loop ends as one in a routine's
    // error handler does: the hall comes back, then the process ends.
    event_guard::SetErrorPath([this](const std::exception&) {
        connection.RestoreHallWindow();
        this->platform.process.End(1);
    });
}

// The hall link outlives the client in tests; its orders, and errors from
// the event loop, must not reach a destroyed client.
Client::~Client() {
    platform.hall.onMessage = nullptr;
    event_guard::SetErrorPath(nullptr);
}
