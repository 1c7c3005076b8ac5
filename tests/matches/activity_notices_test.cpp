// Commands 93 to 95 of the match channel as the dispatcher hands them on:
// the banner, the jackpot, the server's messages, a hand's rewards, the
// wealth text, and texts the server should never send.
#include "../rewards/reward_table.h"

#include "connection/text_region.h"

#include <algorithm>

namespace {

class ActivityNotices : public RewardTable {
protected:
    // The text is in the system-message box.
    bool SysShows(const std::string& utf8) {
        for (auto& line : client().table.Sysmsg)
            if (line->ListCount() > 0 && U(line->List(line->ListCount() - 1)) == utf8) return true;
        return false;
    }
    int UnknownFrames() {
        const auto lines = tc.t.Logged("unknown");
        return static_cast<int>(std::count(lines.begin(), lines.end(), std::vector<std::string>{"frame", "95"}));
    }
};

TEST_F(ActivityNotices, MessagesGoToTheSystemLineWithTheGameName) {
    Dispatch(ActivityFrame(ACTIVITY_MESSAGE, G("欢迎XX游戏XX！XX游戏XX")));
    EXPECT_TRUE(SysShows("欢迎Tolvane！Tolvane"));
    for (uint16_t kind : {0, 2, 3, 4, 9}) {
        Dispatch(ActivityFrame(kind, "kind " + std::to_string(kind)));
        EXPECT_TRUE(SysShows("kind " + std::to_string(kind)));
    }
}

TEST_F(ActivityNotices, ScrollTextLosesItsCodeAndScrollsInTheBanner) {
    Dispatch(ActivityFrame(ACTIVITY_SCROLL, G("XX12XX开奖了"), {255, 0, 0}));
    EXPECT_TRUE(SysShows("开奖了"));
    ASSERT_TRUE(client().matches.banner.moveWord1);
    EXPECT_TRUE(client().matches.banner.moveWord1->Timer1.Enabled());
    Dispatch(ActivityFrame(ACTIVITY_SCROLL, G("只有XX一个")));
    EXPECT_TRUE(SysShows("只有XX一个"));
}

TEST_F(ActivityNotices, HandRewardsSetTheJadeRewardAndTheLotteryPrize) {
    rewards().jackpot.g_pool_rolling = true;
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;500;x;8"));
    EXPECT_EQ(rewards().lottery.Prize(), 0);
    EXPECT_TRUE(JadeOnShow());
    EXPECT_FALSE(rewards().jackpot.g_pool_rolling);
    rewards().jadeTasks.HideJadeReward();
    Dispatch(ActivityFrame(ACTIVITY_LOTTERY, "0;2000;x;0"));
    EXPECT_FALSE(JadeOnShow());
    EXPECT_TRUE(rewards().handEnd.PrizeWaits());
    EXPECT_EQ(rewards().lottery.Prize(), 2000);
}

TEST_F(ActivityNotices, WealthTextGoesToItsLabelAndTheBoard) {
    Dispatch(ActivityFrame(ACTIVITY_WEALTH, "12"));
    EXPECT_EQ(client().table.lbwealth->Caption(), "12");
    EXPECT_EQ(client().dispatch.g_wealth_caption, "12");
}

TEST_F(ActivityNotices, EmptyBannerTextChangesNothing) {
    Frame smoke{};
    smoke[3] = CMD_SMOKE;
    Dispatch(smoke);
    ASSERT_TRUE(client().matches.banner.moveWord1);
    EXPECT_FALSE(client().matches.banner.moveWord1->Timer1.Enabled());
}

// Texts the server should never send: read as far as they go, never ending
// the client; numbers with no place to show keep what is shown.
TEST_F(ActivityNotices, HostileTextsChangeOnlyWhatTheyCanRead) {
    Dispatch(ActivityFrame(ACTIVITY_JACKPOT, "777"));
    struct Case {
        uint16_t kind;
        std::string text;
        double pool;
        double prize;
        bool jade;
        int unknown;
    };
    const Case cases[] = {
        {ACTIVITY_JACKPOT, "", 0, 0, false, 0},
        {ACTIVITY_JACKPOT, "abc", 0, 0, false, 0},
        {ACTIVITY_JACKPOT, "1e999", 0, 0, false, 0},
        {ACTIVITY_JACKPOT, "1234567890123", 777, 0, false, 1},
        {ACTIVITY_JACKPOT, " 88.5kg", 88.5, 0, false, 0},
        {ACTIVITY_LOTTERY, "", 777, 0, false, 0},
        {ACTIVITY_LOTTERY, "1;2000", 777, 2000, false, 0},
        {ACTIVITY_LOTTERY, ";;;", 777, 0, false, 0},
        {ACTIVITY_LOTTERY, "x;abc;y;zz", 777, 0, false, 0},
        {ACTIVITY_LOTTERY, "0;123456789012;0;3", 777, 0, true, 1},
        {ACTIVITY_LOTTERY, "0;5000;0;12345678901234567", 777, 5000, false, 1},
        {ACTIVITY_LOTTERY, std::string(237, '9'), 777, 0, false, 0},
    };
    for (const Case& c : cases) {
        Dispatch(ActivityFrame(ACTIVITY_JACKPOT, "777"));
        rewards().EndRewardSequence();
        rewards().lottery.ResetLotteryDisplay();
        const int unknown = UnknownFrames();
        Dispatch(ActivityFrame(c.kind, c.text));
        if (c.kind == ACTIVITY_JACKPOT) EXPECT_EQ(rewards().jackpot.g_pool_amount, c.pool) << c.text;
        EXPECT_EQ(rewards().lottery.Prize(), c.prize) << c.text;
        EXPECT_EQ(JadeOnShow(), c.jade) << c.text;
        EXPECT_EQ(UnknownFrames() - unknown, c.unknown) << c.text;
    }
}

// A two-byte character whose lead byte ends the text region takes its second
// byte from the byte after it.
TEST(TextRegion, CutCharacterIsCompletedFromTheByteAfterTheRegion) {
    Frame cut = ActivityFrame(ACTIVITY_MESSAGE, std::string(237, 'a') + "\xB0");
    cut[256] = 0xA1;
    EXPECT_EQ(MatchText(FrameReader(cut), 18), std::string(237, 'a') + "\xB0\xA1");
    cut[100] = 0;
    EXPECT_EQ(MatchText(FrameReader(cut), 18), std::string(82, 'a'));
}

}  // namespace
