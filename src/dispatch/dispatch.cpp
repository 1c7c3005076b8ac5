// The dispatcher of received commands.
#include "dispatch/dispatch.h"

#include "app/client.h"
#include "connection/commands.h"

// The reference member ties this Dispatch to a Client that must outlive it.
Dispatch::Dispatch(Client& client) : client(client) {}

void Dispatch::DispatchServerCommand(const MsgInfo& info, const FrameReader& frame) {
    Connection& connection = client.connection;
    // The raw command byte decides the echo tag and the match route, while the switch below goes
    // by the parsed info.cmd.
    const uint8_t command = frame.Byte(3);
    // The match and shop channel and the reconnect answer keep the tag.
    if (command != CMD_RECONNECT_STATE && !IsChannelCommand(command)) connection.link.KeepEchoTag(frame.Bytes());
    // Matches take their own frames; the channel's first number falls through
    // to the plug-in like every number without a branch.
    if (IsMatchCommand(command)) {
        client.matches.MatchMsgDecode(frame);
        return;
    }
    // Every branch returns at once, and numbers without a case reach the plug-in through the
    // default.
    switch (info.cmd) {
    case CMD_DEAL: return ReceiveDeal(info, frame);
    case CMD_DISCARD: return ReceiveDiscard(info);
    case CMD_SEAT_PLAYER: return ReceiveSeatPlayer(info);
    case CMD_HAND_START: return ReceiveHandStart(info, frame);
    case CMD_DRAW: return ReceiveDraw(info);
    case CMD_PROMPT: return ReceivePrompt(info, frame);
    case CMD_ACTION: return ReceiveClaim(info);
    case CMD_SETTLE: return ReceiveSettle(info, frame);
    case CMD_ANIMATION: return ReceiveCountdownAnimation(info);
    case CMD_WILD_TILE: return ReceiveWildTiles(info, frame);
    case CMD_REVEAL_TILES: return ReceiveRevealTiles(info, frame);
    case CMD_CONTINUE: return ReceiveContinue(info, frame);
    case CMD_SCORE_DETAIL: return client.settlement.ReceiveScoreDetail(info, frame);
    case CMD_LOGIN: return connection.ReceiveLoginReply(frame);
    // The frame reader has shown it.
    case CMD_CHAT: return;
    case CMD_PLAYER_INFO: return ReceivePlayerInfo(info, frame);
    case CMD_PLAYER_LEFT: return ReceivePlayerLeft(frame);
    case CMD_SERVER_CLOSE: return connection.ReceiveServerClose(frame);
    case CMD_PLAYER_READY: return ReceivePlayerReady(info, frame);
    case CMD_RECONNECT_STATE: return connection.ReceiveReconnectState(frame);
    case CMD_SNAPSHOT_SEAT: return ReceiveSnapshotSeat(info, frame);
    case CMD_SNAPSHOT_HEADER: return ReceiveSnapshotHeader(info);
    case CMD_PROP_MSG:
    case CMD_PROP_USE: return OfferToPlugin(command, frame);
    case CMD_PROP_SCORE:
        // The plug-in is marked as owing a score only when loaded, and the frame is then offered
        // as for the other prop commands.
        if (client.props.Loaded()) client.props.MarkScoreDue();
        return OfferToPlugin(command, frame);
    default: return OfferToPlugin(command, frame);
    }
}

void Dispatch::OfferToPlugin(int command, const FrameReader& frame) {
    if (client.props.Loaded())
        client.props.Rec_MSG(frame);
    else
        client.LogUnknown("command", command);
}

void Dispatch::StartUp() {
    g_table_prepared = 0;
    g_hand_running = 0;
}

void Dispatch::ResetToIdle() {
    g_in_session = 0;
    // All four positions lose their detail record and both badge states, so a later session starts
    // with no badge animating.
    for (int i = 0; i < 4; ++i) {
        ClearPlayerDetail(Detail[i]);
        g_vip_anim[i] = 0;
        g_vip_shown[i] = 0;
    }
    // Only the value -1 is cleared, and any other value of g_vip_any stays as it was.
    if (g_vip_any == -1) g_vip_any = 0;
    g_table_prepared = 0;
    // The next session's fourth arrival finds no seats assigned.
    g_seats_assigned = false;
    ClearWealthMultipliers();
    ForgetWatchedTable();
}

// A later watch holds its players' frames again and rebuilds its own table.
void Dispatch::ForgetWatchedTable() {
    g_watch_frames = {};
    // 0 means no snapshot has rebuilt the watched table.
    g_watch_seat_bit = 0;
    // false leaves nothing laid or counted and no snapshot open until the next header opens one.
    ResetSnapshot(false);
}
