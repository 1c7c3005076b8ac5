#include "app/client.h"

#include "platform/hall_link.h"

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
      windowEvents(*this) {}

// The hall link outlives the client in tests; its orders must not reach a
// destroyed client.
Client::~Client() {
    platform.hall.onMessage = nullptr;
}
