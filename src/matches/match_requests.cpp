// The client's requests on the match channel, with 0 in the echo-tag bytes.
#include "matches/match_requests.h"

#include "app/client.h"
#include "connection/channel_commands.h"
#include "matches/match_clock.h"

namespace {

// A zeroed frame of `command` with `match_id` in bytes 16-19, little-endian
// (a negative id in two's complement).
Frame MatchRequest(uint8_t command, int32_t match_id) {
    Frame frame{};
    frame[3] = command;
    const auto id = static_cast<uint32_t>(match_id);
    for (int i = 0; i < 4; ++i) frame[16 + i] = static_cast<uint8_t>(id >> (8 * i));
    return frame;
}

}  // namespace

MatchRequests::MatchRequests(Client& client, MatchClock& match_clock) : client(client), match_clock(match_clock) {}

void MatchRequests::SendMatchCmd(const Frame& frame) { client.connection.QueueUntaggedFrame(frame); }

void MatchRequests::SendMatchSignUp(const MatchRecord& match) {
    SendMatchCmd(MatchRequest(CMD_MATCH_SIGNUP, match.CId));
}

void MatchRequests::SendMatchSortRequest(const MatchRecord& match) {
    SendMatchCmd(MatchRequest(CMD_MATCH_RANKING, match.CId));
}

void MatchRequests::RequestServerTimeWhenDue() {
    if (match_clock.ServerTimeDue()) SendServerTimeRequest();
}

void MatchRequests::SendServerTimeRequest() {
    SendMatchCmd(MatchRequest(CMD_SERVER_TIME, 0));
    match_clock.ServerTimeRequested();
}
