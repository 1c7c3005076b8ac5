// The match list page: linking a new schedule, the rows of a page, the
// result cards of finished runs and the paging.
#include "match_list_fixture.h"

namespace {

class MatchListPage : public MatchListFixture {};

// The first call after a schedule links every match to its type, once; the
// button captions take the last match's name.
TEST_F(MatchListPage, ANewScheduleIsLinkedOnce) {
    AddType(3, "日赛", {Prize("第1名", "翡翠奖励×0.5", "0.5"), Prize("第2名", "10金币")}, 2);
    AddType(5, "周赛", {}, 4);
    AddMatch(5, "20:00:00");
    AddMatch(3, "21:00:00").JadeBase = 37;
    int16_t page = 1;
    ASSERT_TRUE(m().InitCurMatchShow(page));
    const MatchRecord& weekly = m().CurMatch[1];
    const MatchRecord& daily = m().CurMatch[2];
    EXPECT_EQ(weekly.TypeIdx, 2);
    EXPECT_EQ(weekly.CMType, 4);
    EXPECT_TRUE(weekly.EndPrize.empty());
    EXPECT_EQ(daily.TypeIdx, 1);
    EXPECT_EQ(daily.CMType, 2);
    ASSERT_EQ(daily.EndPrize.size(), 2u);
    EXPECT_EQ(daily.EndPrize[1], (std::array<std::string, 3>{}));
    EXPECT_EQ(U(daily.Prize[0][1]), "18个翡翠");
    EXPECT_EQ(m().CurMatchShowNum, 2);
    EXPECT_EQ(m().CurMatchShow[2].TypeIdx, 1);

    // Linked already: a second call leaves the records alone.
    m().CurMatch[2].JadeBase = 40;
    m().AllMatch[1].TypeKind = 9;
    ASSERT_TRUE(m().InitCurMatchShow(page));
    EXPECT_EQ(U(m().CurMatch[2].Prize[0][1]), "18个翡翠");
    EXPECT_EQ(m().CurMatch[2].CMType, 2);
}

// An unknown type stops the linking at that match: the matches before it
// stay linked, those after it and the display list are untouched, and a
// later call does not link again.
TEST_F(MatchListPage, AnUnknownTypeStopsTheLinking) {
    AddType(3, "日赛");
    AddMatch(3, "20:00:00");
    AddMatch(4, "21:00:00");
    AddMatch(3, "22:00:00");
    int16_t page = 1;
    EXPECT_FALSE(m().InitCurMatchShow(page));
    EXPECT_EQ(m().CurMatch[1].TypeIdx, 1);
    EXPECT_EQ(m().CurMatch[2].TypeIdx, 0);
    EXPECT_EQ(m().CurMatch[3].TypeIdx, 0);
    EXPECT_EQ(m().CurMatch[3].CMType, 0);
    EXPECT_EQ(m().CurMatchShowNum, 0);

    m().splitMatchInfo();
    EXPECT_TRUE(m().InitCurMatchShow(page));
    EXPECT_EQ(m().CurMatch[3].TypeIdx, 0);
}

TEST_F(MatchListPage, NoScheduleOrNoRowsShowsNothing) {
    AddType(3, "日赛");
    int16_t page = 1;
    EXPECT_FALSE(m().InitCurMatchShow(page));
    AddMatch(3, "");
    EXPECT_FALSE(m().InitCurMatchShow(page));
    EXPECT_EQ(m().CurMatch[1].TypeIdx, 1);
    EXPECT_EQ(m().CurMatchShowNum, 0);
}

// A page past the last shows the last; one below 1 shows the first.
TEST_F(MatchListPage, PageIsKeptWithinTheList) {
    AddType(3, "日赛");
    for (int i = 0; i < 12; ++i) AddMatch(3, std::to_string(10 + i) + ":00:00");
    struct Case {
        int16_t asked, shown;
    };
    for (const Case c : {Case{7, 3}, Case{3, 3}, Case{2, 2}, Case{0, 1}, Case{-4, 1}, Case{INT16_MAX, 3}}) {
        int16_t page = c.asked;
        ASSERT_TRUE(m().InitCurMatchShow(page));
        EXPECT_EQ(page, c.shown) << c.asked;
    }
}

}  // namespace
