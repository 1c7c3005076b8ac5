#include "app/client.h"

#include "platform/event_guard.h"
#include "platform/event_log.h"
#include "platform/hall_link.h"
#include "platform/process.h"

#include <cstddef>

namespace {
// The construction order of client.h, checked.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t kMainForm = offsetof(Client, mainForm), kMedia = offsetof(Client, media),
                 kTable = offsetof(Client, table), kPanels = offsetof(Client, panels),
                 kWindowEvents = offsetof(Client, windowEvents), kVideo = offsetof(Client, video);
#pragma GCC diagnostic pop
static_assert(kMainForm < kMedia && kMedia < kTable && kTable < kPanels, "see the construction order in client.h");
static_assert(kVideo < kWindowEvents, "the window events are built last; see client.h");
}  // namespace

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
      shop(*this),
      rewards(*this),
      props(*this),
      video(*this),
      windowEvents(*this) {
    // A run-time error that reaches the event loop ends as one in a routine's
    // error handler does: the hall comes back, then the process ends.
    event_guard::SetErrorPath([this](const std::exception& error) { connection.hall.EndOnError(error); });
}

// The hall link outlives the client in tests; its orders, and errors from
// the event loop, must not reach a destroyed client.
Client::~Client() {
    platform.hall.onMessage = nullptr;
    event_guard::SetErrorPath(nullptr);
}

// Every keep-alive comes here: with the log off, no text is built, not even
// the kind's.
void Client::LogUnknown(std::string_view what, int64_t detail) const {
    if (platform.log.On()) LogUnknown(what, std::to_string(detail));
}

void Client::LogUnknown(std::string_view what, const std::string& detail) const {
    if (!platform.log.On()) return;
    platform.log.Write({"unknown", std::string(what), detail});
}
