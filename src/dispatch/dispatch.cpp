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
    if (IsMatchCommand(command)) {
        client.matches.MatchMsgDecode(connection.Msg);
        return;
    }
    switch (info.cmd) {
    case CMD_CHAT:
        // The frame reader has shown it.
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
        client.LogUnknown("command", command);
        return;
    }
}

void Dispatch::StartUp() {
    g_table_prepared = 0;
    g_hand_running = 0;
}

void Dispatch::ResetToIdle() {
    g_in_session = 0;
    for (int i = 0; i < 4; ++i) {
        ClearPlayerDetail(Detail[i]);
        g_vip_anim[i] = 0;
        g_vip_shown[i] = 0;
    }
    if (g_vip_any == -1) g_vip_any = 0;
    g_table_prepared = 0;
    g_seats_assigned = false;
    ClearWealthMultipliers();
}
