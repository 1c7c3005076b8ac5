// The client's requests on the match channel: whole 272-byte frames that go
// into the send ring as built, with 0 in the echo-tag bytes.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "platform/clock.h"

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

void Matches::SendMatchCmd(const Frame& frame) { client.connection.QueueUntaggedFrame(frame); }

void Matches::SendMatchSignUp(const MatchRecord& match) { SendMatchCmd(MatchRequest(CMD_MATCH_SIGNUP, match.CId)); }

void Matches::SendMatchSortRequest(const MatchRecord& match) {
    SendMatchCmd(MatchRequest(CMD_MATCH_RANKING, match.CId));
}

void Matches::SendServerTimeRequest() {
    SendMatchCmd(MatchRequest(CMD_SERVER_TIME, 0));
    match_clock.ServerTimeRequested();
}
