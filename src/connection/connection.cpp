#include "connection/connection.h"

#include "app/client.h"

Connection::Connection(Client& client)
    : client(client),
      TimerBong([this] { TimerBong_Timer(); }, 50),
      TimerKeepAlive([this] { TimerKeepAlive_Timer(); }, 5000),
      TimerShuffle([] {}, 300) {
    Winsock1.onConnect = [this] { Winsock1_Connect(); };
    Winsock1.onError = [this] { Winsock1_Error(); };
}
