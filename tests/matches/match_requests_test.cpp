// The match requests as the game server receives them, and the send ring's
// fullness for the channel's frames.
#include "connected_client.h"
#include "connection/channel_commands.h"
#include "connection/commands.h"
#include "test_client.h"

#include <gtest/gtest.h>

namespace {

MatchRecord Match(int32_t id) {
    MatchRecord match;
    match.CId = id;
    return match;
}

// Bytes 16-19 as given, byte 3 the command, every other byte 0: the echo tag
// of the link is not stamped on the channel's frames.
TEST(MatchRequests, FramesReachTheServerByteForByte) {
    ConnectedClient s;
    ASSERT_TRUE(s.LogIn());
    Matches& m = s.t.client->matches;
    s.c.link.g_echo_tag = {0xAB, 0xCD};
    // The server's time is due: none was ever answered, 190 s on.
    s.t.clock.ms = 190000;
    m.requests.SendMatchSignUp(Match(1));
    m.requests.SendMatchSortRequest(Match(258));
    m.requests.RequestServerTimeWhenDue();
    m.requests.SendMatchSignUp(Match(16909060));
    EXPECT_EQ(m.match_clock.RequestedAt(), 190000u);
    MsgInfo ready;
    ready.cmd = CMD_PLAYER_READY;
    s.c.SendGameMessage(ready);
    Tick(s.c, 6);

    const std::vector<Frame> sent = s.Received();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], MakeFrame(CMD_MATCH_SIGNUP, {{16, 1}}));
    EXPECT_EQ(sent[1], MakeFrame(CMD_MATCH_RANKING, {{16, 2}, {17, 1}}));
    EXPECT_EQ(sent[2], MakeFrame(CMD_SERVER_TIME));
    EXPECT_EQ(sent[3], MakeFrame(CMD_MATCH_SIGNUP, {{16, 4}, {17, 3}, {18, 2}, {19, 1}}));
    // The codec's frames still carry the tag.
    EXPECT_EQ(sent[4][3], CMD_PLAYER_READY);
    EXPECT_EQ(sent[4][260], 0xAB);
    EXPECT_EQ(sent[4][261], 0xCD);
}

TEST(MatchRequests, NegativeIdIsSentInTwosComplement) {
    TestClient t;
    t.client->matches.requests.SendMatchSignUp(Match(-2));
    const Frame f = t.connection().link.TakeFrameToSend();
    EXPECT_EQ(f, MakeFrame(CMD_MATCH_SIGNUP, {{16, 0xFE}, {17, 0xFF}, {18, 0xFF}, {19, 0xFF}}));
}

// Frames waiting to go out are never overwritten: with 511 unsent the next
// one is dropped, and the send step is not woken for it.
TEST(MatchRequests, FullSendRingDropsTheNewFrame) {
    TestClient t;
    Connection& c = t.connection();
    Matches& m = t.client->matches;
    for (int32_t id = 0; id < 511; ++id) m.requests.SendMatchSignUp(Match(id));
    EXPECT_EQ(c.link.SendWaiting(), 511 * FRAME_SIZE);
    c.g_send_pending = false;
    m.requests.SendMatchSortRequest(Match(999));
    EXPECT_EQ(c.link.SendWaiting(), 511 * FRAME_SIZE);
    EXPECT_FALSE(c.g_send_pending);
    for (int32_t id = 0; id < 511; ++id) {
        const Frame f = c.link.TakeFrameToSend();
        ASSERT_EQ(f[3], CMD_MATCH_SIGNUP);
        ASSERT_EQ(f[16] | f[17] << 8, id);
    }
    m.requests.SendMatchSortRequest(Match(999));
    EXPECT_TRUE(c.g_send_pending);
    EXPECT_EQ(c.link.TakeFrameToSend()[3], CMD_MATCH_RANKING);
}

TEST(MatchRequests, FrameAtTheRingsEndWrapsTheWriteIndexToZero) {
    TestClient t;
    Connection& c = t.connection();
    c.link.g_send_read = c.link.g_send_write = RING_SIZE - FRAME_SIZE;
    t.clock.ms = 190000;
    t.client->matches.requests.RequestServerTimeWhenDue();
    EXPECT_EQ(c.link.g_send_write, 0);
    EXPECT_EQ(c.link.TakeFrameToSend(), MakeFrame(CMD_SERVER_TIME));
}

}  // namespace
