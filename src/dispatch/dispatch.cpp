// The dispatcher of received commands.
#include "dispatch/dispatch.h"

#include "app/client.h"
#include "connection/commands.h"

Dispatch::Dispatch(Client& client) : client(client) {}

const Frame& Dispatch::Msg() const { return client.connection.Msg; }

void Dispatch::DispatchServerCommand(MsgInfo& info) {
    Connection& connection = client.connection;
    const uint8_t command = connection.Msg[3];
    // The match and shop channel and the reconnect answer keep the tag.
    if (command != CMD_RECONNECT_STATE && !IsChannelCommand(command)) connection.link.KeepEchoTag(connection.Msg);
    // Matches take their own frames; the channel's first number falls through
    // to the plug-in like every number without a branch.
    if (IsMatchCommand(command)) {
        client.matches.MatchMsgDecode(FrameReader(connection.Msg));
        return;
    }
    switch (info.cmd) {
    case CMD_DEAL: return ReceiveDeal(info);
    case CMD_DISCARD: return ReceiveDiscard(info);
    case CMD_SEAT_PLAYER: return ReceiveSeatPlayer(info);
    case CMD_HAND_START: return ReceiveHandStart(info);
    case CMD_DRAW: return ReceiveDraw(info);
    case CMD_PROMPT: return ReceivePrompt(info);
    case CMD_ACTION: return ReceiveClaim(info);
    case CMD_SETTLE: return ReceiveSettle(info);
    case CMD_ANIMATION: return ReceiveCountdownAnimation(info);
    case CMD_WILD_TILE: return ReceiveWildTiles(info);
    case CMD_REVEAL_TILES: return ReceiveRevealTiles(info);
    case CMD_CONTINUE: return ReceiveContinue(info);
    case CMD_SCORE_DETAIL: return client.settlement.ReceiveScoreDetail(info);
    case CMD_LOGIN: return connection.ReceiveLoginReply();
    // The frame reader has shown it.
    case CMD_CHAT: return;
    case CMD_PLAYER_INFO: return ReceivePlayerInfo(info);
    case CMD_PLAYER_LEFT: return ReceivePlayerLeft(info);
    case CMD_SERVER_CLOSE: return connection.ReceiveServerClose();
    case CMD_PLAYER_READY: return ReceivePlayerReady(info);
    case CMD_RECONNECT_STATE: return connection.ReceiveReconnectState();
    case CMD_SNAPSHOT_SEAT: return ReceiveSnapshotSeat(info);
    case CMD_SNAPSHOT_HEADER: return ReceiveSnapshotHeader(info);
    case CMD_PROP_MSG:
    case CMD_PROP_USE: return OfferToPlugin(command);
    case CMD_PROP_SCORE:
        if (client.props.Loaded()) client.props.MarkScoreDue();
        return OfferToPlugin(command);
    default: return OfferToPlugin(command);
    }
}

void Dispatch::OfferToPlugin(int command) {
    if (client.props.Loaded())
        client.props.Rec_MSG(client.connection.Msg);
    else
        client.LogUnknown("command", command);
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
    ForgetWatchedTable();
}

// A later watch holds its players' frames again and rebuilds its own table.
void Dispatch::ForgetWatchedTable() {
    g_watch_frames = {};
    g_watch_seat_bit = 0;
    ResetSnapshot(false);
}
