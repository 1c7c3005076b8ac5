#include "app/client.h"

#include "platform/event_log.h"
#include "platform/hall_link.h"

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
      rewards(*this),
      props(*this),
      video(*this),
      windowEvents(*this) {
    connection.Winsock1.onDataArrival = [this](int n) { connection.Winsock1_DataArrival(n); };
    connection.Winsock1.onClose = [this] { connection.Winsock1_Close(); };
}

// The hall link outlives the client in tests; its orders must not reach a
// destroyed client.
Client::~Client() {
    platform.hall.onMessage = nullptr;
}

void Client::LogUnknown(const std::string& what, int64_t detail) const {
    platform.log.Write({"unknown", what, std::to_string(detail)});
}
