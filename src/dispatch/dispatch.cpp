// The dispatcher of received commands.
#include "dispatch/dispatch.h"

#include "app/client.h"
#include "connection/commands.h"

Dispatch::Dispatch(Client& client) : client(client) {}

void Dispatch::DispatchServerCommand(MsgInfo& info) {
    Connection& connection = client.connection;
    const uint8_t command = connection.Msg[3];
    // The match and shop channel and the reconnect answer keep the tag.
    if (command != CMD_RECONNECT_STATE && (command < 71 || command > 99)) {
        connection.link.KeepEchoTag(connection.Msg);
    }
    switch (info.cmd) {
    case CMD_CHAT:
        return;
    case CMD_LOGIN:
        connection.ReceiveLoginReply();
        return;
    case CMD_SERVER_CLOSE:
        connection.ReceiveServerClose();
        return;
    case CMD_RECONNECT_STATE:
        connection.ReceiveReconnectState();
        return;
    default:
        return;
    }
}
