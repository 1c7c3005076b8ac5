// The prize table of a run and the detail side of the match list panel.
#include "match_list_fixture.h"

namespace {

class MatchDetail : public MatchListFixture {
protected:
    // Match 7 of type 7, linked, with a jade reward of factor `factor` on
    // first place.
    void JadeMatch(const std::string& factor, int16_t default_base = 0) {
        AddType(7, "周赛", {Prize("第1名", "100金币+翡翠奖励×" + factor, factor), Prize("第2名", "50金币")});
        MatchRecord& match = AddMatch(7, "20:00:00");
        match.TypeIdx = 1;
        match.JadeBase = default_base;
    }
    std::string FirstReward() { return U(m().CurMatch[1].Prize[0][1]); }
    static MatchRecord Id(int32_t id) {
        MatchRecord match;
        match.CId = id;
        return match;
    }
};

// The count is the base times the factor with the fraction dropped, always
// from the template; a base of 0 takes the match's own.
TEST_F(MatchDetail, JadeCountsComeFromTheTemplate) {
    JadeMatch("0.5", 9);
    ASSERT_TRUE(m().SetMatchPrizeTable(Id(7), 37, ""));
    EXPECT_EQ(FirstReward(), "100金币+18个翡翠");
    EXPECT_EQ(m().CurMatch[1].Prize[0][2], "0.5");
    ASSERT_TRUE(m().SetMatchPrizeTable(Id(7), 40, "20:00:00"));
    EXPECT_EQ(FirstReward(), "100金币+20个翡翠");
    ASSERT_TRUE(m().SetMatchPrizeTable(Id(7), 0, ""));
    EXPECT_EQ(FirstReward(), "100金币+4个翡翠");
    m().CurMatch[1].JadeBase = 0;
    ASSERT_TRUE(m().SetMatchPrizeTable(Id(7), 0, ""));
    EXPECT_EQ(FirstReward(), "100金币+0个翡翠");
    EXPECT_EQ(U(m().CurMatch[1].Prize[1][1]), "50金币");
    ASSERT_EQ(m().CurMatch[1].Prize.size(), 2u);
}

// Factors that give no count keep the template's text: none, not positive,
// not a number, or a count too large to be a whole number.
TEST_F(MatchDetail, JadeFactorsWithoutACountKeepTheirText) {
    for (const char* factor : {"0", "-2", "abc", "1e300", "1e305", "274886295809"}) {
        SCOPED_TRACE(factor);
        m().initMatchData();
        JadeMatch(factor);
        ASSERT_TRUE(m().SetMatchPrizeTable(Id(7), 32767, ""));
        EXPECT_EQ(FirstReward(), std::string("100金币+翡翠奖励×") + factor);
    }
    // Just below 2^53 the count is still written out.
    m().initMatchData();
    JadeMatch("274886295808");
    ASSERT_TRUE(m().SetMatchPrizeTable(Id(7), 32767, ""));
    EXPECT_EQ(FirstReward(), "100金币+9007199254740736个翡翠");
}

// The factor's letters match without regard to case; the rest of a reward
// text, two-byte characters included, is left alone.
TEST_F(MatchDetail, JadeTextMatchesWithoutCase) {
    AddType(7, "周赛", {Prize("第1名", "翡翠奖励×1E1+翡翠奖励×1e1+翡翠奖励×1", "1e1")});
    AddMatch(7, "20:00:00").TypeIdx = 1;
    ASSERT_TRUE(m().SetMatchPrizeTable(Id(7), 3, ""));
    EXPECT_EQ(FirstReward(), "30个翡翠+30个翡翠+翡翠奖励×1");
}

TEST_F(MatchDetail, PrizeTableOfNoRunChangesNothing) {
    JadeMatch("0.5");
    const PrizeTable before = m().CurMatch[1].Prize;
    EXPECT_FALSE(m().SetMatchPrizeTable(Id(0), 37, ""));
    EXPECT_FALSE(m().SetMatchPrizeTable(Id(8), 37, ""));
    EXPECT_FALSE(m().SetMatchPrizeTable(Id(7), 37, "21:00:00"));
    for (int16_t index : {0, 2, -1}) {
        m().CurMatch[1].TypeIdx = index;
        EXPECT_FALSE(m().SetMatchPrizeTable(Id(7), 37, "")) << index;
    }
    EXPECT_EQ(m().CurMatch[1].Prize, before);
}

TEST_F(MatchDetail, WithoutPanelsTheDetailDoesNothing) {
    JadeMatch("0.5");
    m().splitMatchInfo();
    ASSERT_EQ(m().Panels(), nullptr);
    m().ShowMatchDetail(1);
    m().ClearMatchDetail();
    EXPECT_EQ(m().FirstListRow(), 0);
    EXPECT_FALSE(m().MatchListPageShown());
}

}  // namespace
