// The match channel's decoder: where every command of the channel goes, and
// frames past the channel's number limits.
#include "../dispatch/received_frames.h"
#include "match_book_rows.h"
#include "connection/channel_commands.h"
#include "connection/match_numbers.h"
#include "test_client.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Fixture that feeds whole frames through the client's server-command dispatcher, so each match
// command reaches the branch the dispatcher picks for it.
class MatchChannel : public ::testing::Test {
protected:
    Matches& m() { return t.client->matches; }
    Shop& shop() { return t.client->shop; }
    void Dispatch(const Frame& frame) {
        // The header is parsed first because its command number decides which branch gets the
        // frame.
        MsgInfo info = ParseHeader(frame);
        t.client->dispatch.DispatchServerCommand(info, FrameReader(frame));
    }
    // Counts only the "unknown" log entries naming this command, so one test can check each
    // command's line on its own.
    int UnknownLines(int command) {
        const auto lines = t.Logged("unknown");
        return static_cast<int>(
            std::count(lines.begin(), lines.end(), std::vector<std::string>{"command", std::to_string(command)}));
    }
    // A ready list with one match and a running clock.
    void ReadyList() {
        // Row 0 of the schedule is the empty placeholder; row 1 is the one match, and the clock
        // answers at 500 ms with 10:00:00.
        m().list_fetch.list_state.ShowPage();
        m().book.SetSchedule({{}, {.CId = 7, .StratTime = "10:00:00"}});
        m().list_fetch.g_match_list_url = "http://127.0.0.1/lists/m2.xml";
        m().list_fetch.Md5_Server = "0123456789abcdef0123456789abcdef";
        t.clock.ms = 500;
        m().match_clock.SetServerTime(36000);
    }

    TestClient t;
};

// 80 is the list location's own branch and left out here. A branch may
// switch the list off; each command finds it ready.
TEST_F(MatchChannel, OnlyTheIdleCommandsReachTheUnknownLine) {
    ReadyList();
    // The commands the client takes no action on: each says so in the log.
    const std::vector<int> idle = {76, 84, 96, 97, 98, 99};
    // Walks the channel's whole command range, 72 to 99.
    for (int command = 72; command <= 99; ++command) {
        if (command == CMD_MATCH_LIST) continue;
        SCOPED_TRACE(command);
        m().list_fetch.list_state.ShowPage();
        // Bytes 16 and 18 give every branch the same values to read: read as a little-endian
        // 32-bit value at 16, they make 0x00410005.
        Dispatch(MakeFrame(command, {{16, 5}, {18, 'A'}}));
        const bool is_idle = std::ranges::find(idle, command) != idle.end();
        EXPECT_EQ(UnknownLines(command), is_idle ? 1 : 0);
    }
    // Command 81 read 0x05, 0x00, 0x41, 0x00 from byte 16.
    EXPECT_EQ(m().match_clock.ServerSecs(), 0x410005) << "command 81 set the clock";
    EXPECT_TRUE(m().list_fetch.list_state.RegistrationsIn()) << "command 74 took the registrations";
    // 0x4100 is the bytes 0x00 and 'A' (0x41) read little-endian, a 16-bit field starting at byte
    // 17.
    EXPECT_EQ(m().book.RunAt(1).CId, 0x4100) << "command 82 took the schedule";
    EXPECT_TRUE(m().banner.moveWord1) << "command 93 made the banner";
    EXPECT_EQ(shop().g_owned_items.size(), 7u) << "command 85 took five kinds, 86 added one";
}

TEST_F(MatchChannel, IdleCommandsChangeNothing) {
    ReadyList();
    // A download under way and an outstanding time request at 900 ms put the list and clock away
    // from their rest values, so any write would show in the snapshot.
    m().list_fetch.list_state.StartDownload();
    t.clock.ms = 900;
    m().match_clock.ServerTimeRequested();
    const auto state = [&] {
        const Matches& s = m();
        return std::tuple(s.list_fetch.list_state.Stage(), s.list_fetch.list_state.RegistrationsIn(), s.book.CurMatchCount(), s.book.RunAt(1).StratTime,
                          s.book.ShownRows(), s.match_clock.ServerSecs(), s.match_clock.AnsweredAt(),
                          s.match_clock.SteppedAt(), s.match_clock.RequestedAt(), s.book.MatchTypeCount());
    };
    const auto before = state();
    for (int command : MATCH_IDLE_COMMANDS) {
        Frame frame = MakeFrame(command);
        // Every payload byte is 0xFF, so any field an idle command read would take an extreme
        // value and change the snapshot.
        std::fill(frame.begin() + 16, frame.end(), 0xFF);
        Dispatch(frame);
        EXPECT_EQ(UnknownLines(command), 1) << command;
    }
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(m().banner.moveWord1);
    // No frame waits to go out, so an idle command answers nothing.
    EXPECT_EQ(t.connection().link.SendWaiting(), 0);
}

// MatchLong takes four bytes little-endian and accepts 0 to INT32_MAX; MatchInteger takes two and
// accepts 0 to INT16_MAX. For example, 0xFF 0x7F is 32767 and passes, while 0x00 0x80 is 32768 and
// throws.
TEST(MatchNumbers, LimitsRaiseBeforeTheRead) {
    struct Case {
        std::array<uint8_t, 4> bytes;
        int64_t long_value;    // -1: past the limit
        int32_t integer_value;  // -1: past the limit
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, 0},
        {{0x01, 0x02, 0x03, 0x04}, 0x04030201, 0x0201},
        {{0xFF, 0xFF, 0xFF, 0x7F}, INT32_MAX, -1},
        {{0x00, 0x00, 0x00, 0x80}, -1, 0},
        {{0xFF, 0x7F, 0xFF, 0xFF}, -1, INT16_MAX},
        {{0x00, 0x80, 0x00, 0x00}, 0x8000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        Frame frame{};
        std::copy(c.bytes.begin(), c.bytes.end(), frame.begin() + 20);
        const FrameReader reader(frame);
        if (c.long_value < 0)
            EXPECT_THROW(MatchLong(reader, 20), RuntimeError);
        else
            EXPECT_EQ(MatchLong(reader, 20), c.long_value);
        if (c.integer_value < 0)
            EXPECT_THROW(MatchInteger(reader, 20), RuntimeError);
        else
            EXPECT_EQ(MatchInteger(reader, 20), c.integer_value);
    }
    const Frame frame{};
    // At FRAME_SIZE - 3 only three bytes remain for a four-byte read, and at FRAME_SIZE - 1 only
    // one for a two-byte read, so both throw.
    EXPECT_THROW(MatchLong(FrameReader(frame), FRAME_SIZE - 3), RuntimeError);
    EXPECT_THROW(MatchInteger(FrameReader(frame), FRAME_SIZE - 1), RuntimeError);
}

// A server time past the limit ends the client through the dispatcher's error
// path, the hall window restored; the clock keeps its time.
TEST(MatchChannelLimits, ServerTimePastTheLimitTakesTheErrorPath) {
    ConnectedClient s;
    ASSERT_TRUE(s.LogIn());
    Matches& m = s.t.client->matches;
    m.list_fetch.list_state.ListRead();
    m.match_clock.SetServerTime(1234);
    // Byte 16 = 1 and byte 19 = 0x80 make 0x80000001, past INT32_MAX, so MatchLong throws inside
    // the dispatcher.
    EXPECT_TRUE(ReceiveEnds(s, MakeFrame(CMD_SERVER_TIME, {{16, 1}, {19, 0x80}})));
    EXPECT_EQ(s.t.Logged("exit").size(), 1u);
    EXPECT_EQ(s.hall.Commands(), std::vector<uint32_t>{0xF120});
    EXPECT_EQ(m.match_clock.ServerSecs(), 1234);
}

}  // namespace
