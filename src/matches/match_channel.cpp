// The match channel: commands 72 to 99 as the dispatcher hands them on.
#include "app/client.h"
#include "matches/match_commands.h"
#include "platform/http_get.h"

Matches::Matches(Client& client) : client(client) {}

Matches::~Matches() = default;

void Matches::MatchMsgDecode(const FrameReader& frame) {
    const uint8_t command = frame.Byte(3);
    switch (command) {
    case CMD_SMOKE: return ReceiveSmokeNotice(frame);
    case CMD_PRIZE_RANK: return client.rewards.ParsePrizeRankList(frame);
    case CMD_ACTIVITY: return ReceiveActivity(frame);
    case CMD_MATCH_LIST: return ReceiveMatchList(frame);
    case CMD_SERVER_TIME: return ReceiveServerTime(frame);
    default: return client.LogUnknown("command", command);
    }
}

void Matches::ChannelOffReset() {
    g_match_list_ok = 0;
    g_match_list_shown = 0;
    g_match_downloading = 0;
    HideMatchButtons();
}

void Matches::ReceiveServerTime(const FrameReader& frame) { client.LogUnknown("command", frame.Byte(3)); }  // NOT BUILT: matches

// At (156, 97), 728 x 25 design pixels scaled; its font smaller on a small
// screen.
moveWord& Matches::Banner() {
    if (!moveWord1) {
        const TableSession& c = client.session;
        moveWord1 = std::make_unique<moveWord>(client.mainForm.Pic1.Widget(), "moveWord1");
        moveWord1->Move(156 * c.g_scale_x, 97 * c.g_scale_y, 728 * c.g_scale_x, 25 * c.g_scale_y);
        moveWord1->SetFontSize(c.g_scale_x < 1 ? 10 : 12);
        moveWord1->ZOrder(0);
    }
    return *moveWord1;
}
