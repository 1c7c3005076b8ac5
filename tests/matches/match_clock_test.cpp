// The match clock without a client, on fake time: its once-a-second step, the
// server's time asked for again, and its time texts.
#include "fake_clock.h"
#include "matches/match_clock.h"
#include "matches/match_times.h"
#include "platform/gbk.h"

#include <array>
#include <gtest/gtest.h>

namespace {

class MatchClockTest : public ::testing::Test {
protected:
    // Steps whose spacing wanders around 50 ms; the last lands exactly `ms`
    // after the first. `each` runs after every step with whether it was due.
    template <typename Each>
    void StepFor(uint64_t ms, Each each) {
        static constexpr std::array<uint64_t, 5> kSpacing{53, 47, 61, 39, 50};
        const uint64_t end = fake.ms + ms;
        for (size_t i = 0; fake.ms < end; ++i) {
            fake.ms = std::min(end, fake.ms + kSpacing[i % kSpacing.size()]);
            each(c.StepMatchClock());
        }
    }

    FakeClock fake;
    MatchClock c{fake};
};

// The part of a second left at each step counts towards the next: after an
// hour of uneven steps the clock has gained exactly 3600 s in 3600 steps, and
// it always shows the whole seconds since the server's answer.
TEST_F(MatchClockTest, RunsAnHourWithoutDrift) {
    fake.ms = 1237;
    c.SetServerTime(1700000000);
    EXPECT_TRUE(c.HasServerTime());
    EXPECT_TRUE(c.StepMatchClock()) << "due at once after the server's time";
    EXPECT_FALSE(c.StepMatchClock());
    int steps = 0;
    StepFor(3600000, [&](bool stepped) {
        steps += stepped;
        ASSERT_EQ(c.ServerSecs(), 1700000000 + int64_t((fake.ms - 1237) / 1000)) << "at " << fake.ms;
    });
    EXPECT_EQ(steps, 3600);
    EXPECT_EQ(c.ServerSecs(), 1700000000 + 3600);
    EXPECT_EQ(c.AnsweredAt(), 1237u);
    EXPECT_EQ(c.SteppedAt(), 1237u + 3600000);
}

// A clock past the largest count stays there.
TEST_F(MatchClockTest, StopsAtTheLargestCount) {
    c.SetServerTime(INT32_MAX - 1);
    fake.ms += 5000;
    EXPECT_TRUE(c.StepMatchClock());
    EXPECT_EQ(c.ServerSecs(), INT32_MAX);
}

// Due more than 180 s after the answer, once: a request stays outstanding
// until the next answer, which starts the wait again.
TEST_F(MatchClockTest, ServerTimeIsDueOnceUntilAnswered) {
    c.SetServerTime(1000);
    fake.ms += 180000;
    EXPECT_FALSE(c.ServerTimeDue());
    fake.ms += 1;
    EXPECT_TRUE(c.ServerTimeDue());
    c.ServerTimeRequested();
    EXPECT_EQ(c.RequestedAt(), fake.ms);
    fake.ms += 600000;
    EXPECT_FALSE(c.ServerTimeDue());

    c.SetServerTime(2000);
    EXPECT_EQ(c.RequestedAt(), 0u);
    fake.ms += 180001;
    EXPECT_TRUE(c.ServerTimeDue());

    c.Reset();
    EXPECT_FALSE(c.HasServerTime());
    EXPECT_EQ(c.ServerSecs() + c.AnsweredAt() + c.RequestedAt() + c.SteppedAt(), 0u);
}

// Starts read as the calendar of the count itself (no zone), as a clock
// reading or with the date; lengths leave out empty units, and a whole day
// shows its "0秒".
TEST(MatchTimeTexts, StartsAndLengths) {
    struct Case {
        int32_t seconds;
        bool start;
        bool time_only;
        const char* text;
    };
    const Case cases[] = {
        {0, true, false, "01-01 00:00:00"},
        {0, true, true, "00:00:00"},
        {1700000000, true, false, "11-14 22:13:20"},
        {1700000000, true, true, "22:13:20"},
        {1709164800, true, false, "02-29 00:00:00"},
        {2147483647, true, false, "01-19 03:14:07"},
        {0, false, false, "0秒"},
        {-5, false, false, "0秒"},
        {59, false, false, "59秒"},
        {60, false, false, "1分"},
        {61, false, false, "1分1秒"},
        {3600, false, false, "1小时"},
        {3601, false, false, "1小时1秒"},
        {7260, false, false, "2小时1分"},
        {3661, false, false, "1小时1分1秒"},
        {86400, false, false, "1天0秒"},
        {86460, false, false, "1天1分"},
        {2 * 86400 + 3661, false, false, "2天1小时1分1秒"},
    };
    for (const Case& c : cases) {
        const std::string text = c.start ? StartText(c.seconds, c.time_only) : LengthText(c.seconds);
        EXPECT_EQ(gbk::ToUtf8(text), c.text) << c.seconds << (c.start ? " start" : " length");
    }
    EXPECT_EQ(ServerTimeText(1700000000), "2023-11-14 22:13:20");
    EXPECT_EQ(FormatDurationHMS(3661), "01:01:01");
    EXPECT_EQ(FormatDurationHMS(0), "00:00:00");
}

// The one-match table shows a start as the time of day alone, every other
// table with its date; the texts themselves are the clock's.
TEST(MatchTimeTexts, FollowTheTableKind) {
    for (int16_t type : {0, 1, 2}) {
        EXPECT_EQ(TimeNumToStr(1700000000, true, type), StartText(1700000000, type == 1)) << type;
        EXPECT_EQ(TimeNumToStr(3661, false, type), LengthText(3661)) << type;
    }
    EXPECT_EQ(TimeNumToStr(1700000000, true, 0), "11-14 22:13:20");
}

}  // namespace
