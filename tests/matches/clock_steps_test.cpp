// The match clock at the table on fake time: when the main tick steps it, when
// the server's time is taken, and the server time asked for again.
#include "connection/channel_commands.h"
#include "game_server.h"
#include "test_client.h"

#include <array>
#include <gtest/gtest.h>

namespace {

class ClockSteps : public ::testing::Test {
protected:
    ClockSteps() {
        m().list_fetch.list_state.ShowPage();
        t.connection().g_table_active = -1;
    }
    Matches& m() { return t.client->matches; }
    uint64_t& Now() { return t.clock.ms; }
    void ServerTime(uint32_t secs) {
        const Frame frame = MakeFrame(CMD_SERVER_TIME, {{16, uint8_t(secs)}, {17, uint8_t(secs >> 8)},
                                                        {18, uint8_t(secs >> 16)}, {19, uint8_t(secs >> 24)}});
        m().MatchMsgDecode(FrameReader(frame));
    }
    // Main ticks whose spacing wanders around 50 ms; the last lands exactly
    // `ms` after the first. `each` runs after every tick.
    template <typename Each>
    void TickFor(uint64_t ms, Each each) {
        static constexpr std::array<uint64_t, 5> kSpacing{53, 47, 61, 39, 50};
        const uint64_t end = Now() + ms;
        for (size_t i = 0; Now() < end; ++i) {
            Now() = std::min(end, Now() + kSpacing[i % kSpacing.size()]);
            m().refreshLeftTime();
            each();
        }
    }
    void TickFor(uint64_t ms) {
        TickFor(ms, [] {});
    }
    int TimeRequests() {
        int requests = 0;
        Connection& c = t.connection();
        while (c.link.HasFrameToSend()) requests += c.link.TakeFrameToSend() == MakeFrame(CMD_SERVER_TIME);
        return requests;
    }

    TestClient t;
};

TEST_F(ClockSteps, StandsStillUntilEverythingItNeedsIsSet) {
    struct Case {
        const char* what;
        int16_t shown, active;
        uint32_t time;
    };
    const Case cases[] = {
        {"list not shown", 0, -1, 5000},
        {"table not active", -1, 0, 5000},
        {"no server time", -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list read, its page shown or not.
        m().list_fetch.list_state.SwitchOff();
        if (c.shown) {
            m().list_fetch.list_state.ShowPage();
        } else {
            m().list_fetch.list_state.ListRead();
        }
        t.connection().g_table_active = c.active;
        ServerTime(c.time);
        TickFor(5000);
        EXPECT_EQ(m().match_clock.ServerSecs(), int32_t(c.time));
    }
    m().list_fetch.list_state.ShowPage();
    t.connection().g_table_active = -1;
    ServerTime(5000);
    TickFor(5000);
    EXPECT_EQ(m().match_clock.ServerSecs(), 5005);
}

TEST_F(ClockSteps, ServerTimeIsTakenOnlyWhileTheListIsReadyOrLoading) {
    m().list_fetch.list_state.Withdraw();
    ServerTime(5000);
    EXPECT_EQ(m().match_clock.ServerSecs(), 0);
    EXPECT_EQ(t.Logged("unknown"), (std::vector<std::vector<std::string>>{{"command", "81"}}));
    // Ignored whole, even past the limit.
    ServerTime(0x80000000u);
    EXPECT_EQ(m().match_clock.ServerSecs(), 0);

    m().list_fetch.list_state.StartDownload();
    Now() = 77;
    m().match_clock.ServerTimeRequested();
    Now() = 4321;
    ServerTime(6000);
    EXPECT_EQ(m().match_clock.ServerSecs(), 6000);
    EXPECT_EQ(m().match_clock.RequestedAt(), 0u);
    EXPECT_EQ(m().match_clock.AnsweredAt(), 4321u);
    EXPECT_EQ(m().match_clock.SteppedAt(), 4321u);
}

// Asked again more than 180 s after the last answer, once until answered;
// the clock runs on by the tick count meanwhile.
TEST_F(ClockSteps, ServerTimeIsAskedAgainOnceUntilAnswered) {
    const auto tick_with_list_page = [&] { m().requests.RequestServerTimeWhenDue(); };
    ServerTime(1000);
    const uint64_t answered = Now();
    TickFor(180000, tick_with_list_page);
    EXPECT_EQ(TimeRequests(), 0);
    TickFor(60, tick_with_list_page);
    EXPECT_EQ(TimeRequests(), 1);
    EXPECT_GT(m().match_clock.RequestedAt(), answered + 180000);
    EXPECT_LE(m().match_clock.RequestedAt(), Now());
    TickFor(600000, tick_with_list_page);
    EXPECT_EQ(TimeRequests(), 0) << "a request is outstanding";
    EXPECT_EQ(m().match_clock.ServerSecs(), 1000 + int32_t((Now() - m().match_clock.AnsweredAt()) / 1000));

    ServerTime(2000);
    TickFor(180000, tick_with_list_page);
    EXPECT_EQ(TimeRequests(), 0);
    TickFor(60, tick_with_list_page);
    EXPECT_EQ(TimeRequests(), 1);
}

// Without the list page on show the clock runs and asks nothing.
TEST_F(ClockSteps, NoRequestWithoutTheListPage) {
    ServerTime(1000);
    TickFor(400000);
    EXPECT_EQ(TimeRequests(), 0);
    EXPECT_EQ(m().match_clock.ServerSecs(), 1400);
}

}  // namespace
