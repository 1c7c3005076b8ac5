#include "connection/connection.h"

#include "app/client.h"

Connection::Connection(Client& client)
    : client(client),
      TimerBong([this] { TimerBong_Timer(); }, 50),
      TimerKeepAlive([this] { TimerKeepAlive_Timer(); }, 5000),
      TimerShuffle([] {}, 300) {
    WireSocketEvents();
}
