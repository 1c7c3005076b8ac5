// The match book without a client: its lookups, the display list, the row a
// detail shows, the list's pages, and the writers of a run's course.
#include "matches/match_book.h"
#include "platform/gbk.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace {

class MatchBookTest : public ::testing::Test {
protected:
    static MatchRecord Match(int32_t id, std::string start, std::string champion_start = {}, int16_t champion = 0) {
        MatchRecord match;
        match.CId = id;
        match.StratTime = std::move(start);
        match.LStratTime = std::move(champion_start);
        match.CLastFlg = champion;
        match.SignFlg = 1;
        match.CMstate = 1;
        match.SignNum = 7;
        return match;
    }
    void Schedule(std::vector<MatchRecord> matches) {
        matches.insert(matches.begin(), MatchRecord{});
        b.SetSchedule(std::move(matches));
    }
    // Types whose ids (and kinds, and names) are given, rows 1 to n.
    void Types(std::vector<MatchTypeRecord> types) {
        types.insert(types.begin(), MatchTypeRecord{});
        b.SetMatchTypes(std::move(types));
    }

    MatchBook b;
};

TEST_F(MatchBookTest, LookupsFindTheLowestRowAndNeverIdZero) {
    Schedule({Match(0, "a"), Match(9, "b"), Match(4, "c"), Match(9, "d")});
    EXPECT_EQ(b.FindCurMatchIndex(9), 2);
    EXPECT_EQ(b.FindCurMatchIndex(4), 3);
    EXPECT_EQ(b.FindCurMatchIndex(0), 0);
    EXPECT_EQ(b.FindCurMatchIndex(8), 0);
    EXPECT_EQ(b.CurMatchCount(), 4);
    EXPECT_EQ(b.RunAt(3).CId, 4);
    for (int16_t i : {0, 5, -1}) EXPECT_EQ(b.RunAt(i).CId, 0) << "row 0 stands for a row past the table";

    Types({{.TypeId = 1}, {.TypeId = 9}, {.TypeId = 9}});
    EXPECT_EQ(b.FindMatchTypeIndex(Match(9, "")), 2);
    EXPECT_EQ(b.FindMatchTypeIndex(Match(0, "")), 0);
    EXPECT_EQ(b.FindMatchTypeIndex(Match(5, "")), 0);
}


// A match whose champion was announced shows its current run and then the
// finished run; a champion start without the flag, or a match with no
// current run, gives no row for it.
TEST_F(MatchBookTest, DisplayListHoldsCurrentAndFinishedRuns) {
    Schedule({Match(1, "10:00:00", "09:00:00", -1), Match(2, "", "08:00:00", -1), Match(3, "12:00:00", "07:00:00", 0),
              Match(4, "")});
    b.splitMatchInfo();
    ASSERT_EQ(b.ShownRows(), 4);
    EXPECT_EQ(b.ShownRunAt(5).CId, 0);
    struct Row {
        int32_t id;
        const char* start;
        int16_t last;
        uint8_t sign_flag, state;
        int32_t entrants;
    };
    const Row rows[] = {{1, "10:00:00", 0, 1, 1, 7}, {1, "09:00:00", -1, 0, 0, 0}, {2, "08:00:00", -1, 0, 0, 0},
                        {3, "12:00:00", 0, 1, 1, 7}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const MatchRecord& shown = b.ShownRunAt(static_cast<int16_t>(i + 1));
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(shown.CId, rows[i].id);
        EXPECT_EQ(shown.StratTime, rows[i].start);
        EXPECT_EQ(shown.CLastFlg, rows[i].last);
        EXPECT_EQ(shown.SignFlg, rows[i].sign_flag);
        EXPECT_EQ(shown.CMstate, rows[i].state);
        EXPECT_EQ(shown.SignNum, rows[i].entrants);
    }
    // The schedule itself is left as it was.
    EXPECT_EQ(b.RunAt(1).CLastFlg, -1);
    EXPECT_EQ(b.RunAt(1).StratTime, "10:00:00");

    Schedule({});
    b.splitMatchInfo();
    EXPECT_EQ(b.ShownRows(), 0);
}


TEST_F(MatchBookTest, MatchTypeIsTheFirstTypeOfTheId) {
    EXPECT_EQ(b.GetMatchType(0), 1) << "empty table";
    EXPECT_EQ(b.GetMatchType(7), 1);
    Types({{.TypeId = 5, .TypeKind = 0}, {.TypeId = 7, .TypeKind = 3}, {.TypeId = 7, .TypeKind = 2}});
    EXPECT_EQ(b.GetMatchType(7), 3) << "the first of two alike";
    EXPECT_EQ(b.GetMatchType(5), 0);
    EXPECT_EQ(b.GetMatchType(6), 1) << "not in the table";
}


TEST_F(MatchBookTest, ShownRowIsFoundByItsCaptions) {
    Types({{.TypeId = 1, .TypeName = gbk::FromUtf8("快速赛")}, {.TypeId = 2, .TypeName = gbk::FromUtf8("积分赛")}});
    // Display rows: a finished run of type 1 alone, a run of type 2, a run of
    // type 1, a run of no type; all at the same start.
    Schedule({Match(1, "", "10:00:00", -1), Match(2, "10:00:00"), Match(1, "10:00:00"), Match(9, "10:00:00")});
    for (int16_t i = 1; i <= 4; ++i) b.LinkRun(i);
    b.splitMatchInfo();
    ASSERT_EQ(b.ShownRows(), 4);
    const std::string quick = gbk::FromUtf8("Tolvane快速赛");
    EXPECT_EQ(b.FindShownRow("Tolvane", quick, "10:00:00"), 3) << "the finished run's row is passed over";
    EXPECT_EQ(b.FindShownRow("Tolvane", gbk::FromUtf8("Tolvane积分赛"), "10:00:00"), 2);
    EXPECT_EQ(b.FindShownRow("Tolvane", quick, "11:00:00"), 0);
    EXPECT_EQ(b.FindShownRow("Tolvane", gbk::FromUtf8("快速赛"), "10:00:00"), 0);
}


// Five rows a page; a wanted page outside the list shows its nearest end.
TEST_F(MatchBookTest, PageArithmetic) {
    const std::tuple<int, int> counts[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {11, 3}};
    for (const auto& [rows, pages] : counts) EXPECT_EQ(MatchBook::PageCount(rows), pages) << rows;
    const std::tuple<int16_t, int16_t, int16_t> shown[] = {
        {0, 11, 1}, {-3, 11, 1}, {2, 11, 2}, {3, 11, 3}, {4, 11, 3}, {32767, 11, 3}, {2, 0, 1}};
    for (const auto& [page, rows, expected] : shown) EXPECT_EQ(MatchBook::PageShown(page, rows), expected) << page;
    EXPECT_EQ(MatchBook::FirstRowOfPage(1), 1);
    EXPECT_EQ(MatchBook::FirstRowOfPage(3), 11);
}

// The page shown starts with empty slots; a forgotten page keeps its count.
TEST_F(MatchBookTest, PageAndRowsShown) {
    b.ShowListPage(3, 3);
    b.ShowRowInSlot(0, 11);
    b.ShowRowInSlot(1, 12);
    b.ShowRowInSlot(LIST_ROWS, 99);
    EXPECT_EQ(b.ListPage(), 3);
    EXPECT_EQ(b.SlotRow(0), 11);
    EXPECT_EQ(b.SlotRow(1), 12);
    for (int k : {-1, 2, LIST_ROWS}) EXPECT_EQ(b.SlotRow(k), 0) << k;
    b.ShowListPage(2, 3);
    EXPECT_EQ(b.SlotRow(0), 0);
    b.ShowRowInSlot(0, 6);
    b.ForgetListPage();
    EXPECT_EQ(b.ListPage(), 0);
    EXPECT_EQ(b.SlotRow(0), 0);
    EXPECT_EQ(b.ListPages(), 3);

    b.ShowDetailRow(4);
    b.SetMatchTypes({MatchTypeRecord{}, MatchTypeRecord{}});
    EXPECT_EQ(b.MatchTypeCount(), 1);
    Schedule({Match(1, "10:00:00"), Match(2, "10:00:00")});
    b.splitMatchInfo();
    b.ClearTables();
    EXPECT_EQ(b.MatchTypeCount() + b.CurMatchCount() + b.ShownRows(), 0);
    EXPECT_EQ(b.DetailRow(), 4) << "what the panels show is theirs";
}


// A run's course: linked to its type, started, ended or cancelled, and its
// next run moving up.
TEST_F(MatchBookTest, RunCourse) {
    Types({{.TypeId = 5, .TypeKind = 2}});
    MatchRecord waiting = Match(5, "10:00:00", "09:00:00", -1);
    waiting.Prize = {{"1", "gold", ""}};
    waiting.SortList.resize(3);
    Schedule({waiting, Match(6, "10:00:00")});
    EXPECT_EQ(b.LinkRun(1), 1);
    EXPECT_EQ(std::tie(b.RunAt(1).TypeIdx, b.RunAt(1).CMType), std::make_tuple(int16_t{1}, int16_t{2}));
    EXPECT_EQ(b.LinkRun(2), 0) << "a type the list lacks";

    // A run the player is not in leaves the list; one the player is in
    // starts with an empty ranking. Either way the champion is forgotten.
    b.CancelSignUp(2, 50);
    EXPECT_FALSE(b.StartRun(2));
    EXPECT_EQ(std::tie(b.RunAt(2).StratTime, b.RunAt(2).ActTick), std::make_tuple("", uint64_t{0}));
    EXPECT_TRUE(b.StartRun(1));
    const MatchRecord& run = b.RunAt(1);
    EXPECT_EQ(std::tie(run.CMstate, run.CLastFlg, run.LStratTime), std::make_tuple(uint8_t{1}, int16_t{0}, ""));
    EXPECT_EQ(run.SortList.size(), 1u);

    // Ended: kept as the finished run; the next run moves up.
    b.SetNextRun(1, "11:00:00", 39600, 1800, "30m");
    b.SetEntrants(1, 12);
    EXPECT_TRUE(b.EndRun(1, true));
    EXPECT_EQ(std::tie(run.EndStratTime, run.EndSignNum, run.EndPrize), std::make_tuple("10:00:00", 12, waiting.Prize));
    EXPECT_EQ(std::tie(run.StratTime, run.StratSecs, run.Duration, run.StrDuration, run.NextTime),
              std::make_tuple("11:00:00", 39600, 1800, "30m", ""));
    EXPECT_EQ(std::tie(run.SignFlg, run.CMstate, run.SignNum, run.ActTick),
              std::make_tuple(uint8_t{0}, uint8_t{0}, 0, uint64_t{0}));

    // Cancelled without a next run: it leaves the list, its ranking dropped.
    b.SizeRanking(1, 3);
    EXPECT_FALSE(b.EndRun(1, false));
    EXPECT_EQ(std::tie(run.StratTime, run.EndStratTime), std::make_tuple("", ""));
    EXPECT_EQ(run.SortList.size(), 1u);

    EXPECT_THROW(b.SetRunState(3, 1), std::out_of_range);
    EXPECT_THROW(b.SetRunState(0, 1), std::out_of_range);
}

// A registration marks its run; a second start is the next run, or moves the
// current one there when it comes first.
TEST_F(MatchBookTest, RegistrationsPlaceTheirRuns) {
    struct Case {
        const char* current;
        const char* registered;
        bool running;
        const char* start_after;
        const char* next_after;
    };
    const Case cases[] = {{"", "10:00:00", false, "10:00:00", ""},
                          {"10:00:00", "10:00:00", true, "10:00:00", ""},
                          {"10:00:00", "12:00:00", false, "10:00:00", "12:00:00"},
                          {"12:00:00", "10:00:00", false, "10:00:00", "12:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current + std::string(" / ") + c.registered);
        MatchRecord match = Match(3, c.current);
        match.SignFlg = 0;
        match.CMstate = 0;
        match.Duration = 600;
        Schedule({match});
        b.ApplyRegistration(1, c.registered, 7, c.running, 99);
        const MatchRecord& run = b.RunAt(1);
        EXPECT_EQ(std::tie(run.SignFlg, run.ActTick, run.CMstate),
                  std::make_tuple(uint8_t{1}, uint64_t{99}, uint8_t{c.running}));
        EXPECT_EQ(std::tie(run.StratTime, run.NextTime), std::make_tuple(c.start_after, c.next_after));
        if (*c.next_after) EXPECT_EQ(run.NextDuration, 600);
    }
}

// A confirmed sign-up marks the current run, or a later one that becomes the
// current run; an earlier run is no sign-up of the book's.
TEST_F(MatchBookTest, ConfirmedSignUps) {
    const std::tuple<const char*, SignUpRun, const char*> cases[] = {{"10:00:00", SignUpRun::Current, "10:00:00"},
                                                                     {"11:00:00", SignUpRun::Later, "11:00:00"},
                                                                     {"12:00:00", SignUpRun::Later, "12:00:00"},
                                                                     {"09:00:00", SignUpRun::Other, "10:00:00"}};
    for (const auto& [start, kind, start_after] : cases) {
        SCOPED_TRACE(start);
        MatchRecord match = Match(3, "10:00:00");
        match.SignFlg = 0;
        match.NextTime = "11:00:00";
        Schedule({match});
        EXPECT_EQ(b.ConfirmSignUp(1, start, 5, 20, 77), kind);
        const MatchRecord& run = b.RunAt(1);
        EXPECT_EQ(run.StratTime, start_after);
        EXPECT_EQ(run.SignFlg, kind == SignUpRun::Other ? 0 : 1);
        EXPECT_EQ(run.SignNum, kind == SignUpRun::Other ? 7 : 20);
        EXPECT_EQ(run.CMstate, kind == SignUpRun::Later ? 0 : 1);
    }
    b.CancelSignUp(1, 80);
    EXPECT_EQ(std::tie(b.RunAt(1).SignFlg, b.RunAt(1).ActTick), std::make_tuple(uint8_t{0}, uint64_t{80}));
}

// The remaining writers each change their one field of their row.
TEST_F(MatchBookTest, FieldWriters) {
    Types({{.TypeId = 3}});
    Schedule({Match(3, "10:00:00")});
    b.splitMatchInfo();
    const MatchRecord& run = b.RunAt(1);
    const PrizeTable prizes{{"a", "b", "c"}};
    b.SetTypePrizes(1, prizes);
    b.SetTypePrizes(2, prizes);
    EXPECT_EQ(b.MatchTypeAt(1).TypePrize, prizes);
    EXPECT_TRUE(b.MatchTypeAt(0).TypePrize.empty()) << "a type past the table is no row to write";
    b.SetRunPrizes(1, prizes);
    b.SetEndPrizeRows(1, 4);
    b.SetNextEntrants(1, 8);
    b.MarkRunActed(1, 123);
    b.SetRunLeftTime(1, 60);
    EXPECT_EQ(std::tie(run.Prize, run.NextSignNum, run.ActTick, run.LeftTime),
              std::make_tuple(prizes, 8, uint64_t{123}, 60));
    EXPECT_EQ(run.EndPrize.size(), 4u);
    b.SetPlace(1, 2, 35.5);
    EXPECT_EQ(std::tie(run.match_sort, run.MyScore), std::make_tuple(int16_t{2}, 35.5));
    b.SizeRanking(1, 3);
    b.SetRankEntry(1, 2, {"two", 40});
    b.SetRankEntry(1, 3, {"past", 1});
    ASSERT_EQ(run.SortList.size(), 3u);
    EXPECT_EQ(std::tie(run.SortList[2].Nick, run.SortList[2].Points), std::make_tuple("two", 40));
    b.SetChampion(1, "09:00:00", "name", "prize");
    EXPECT_EQ(std::tie(run.LStratTime, run.LChampName, run.LChampPrize, run.CLastFlg),
              std::make_tuple("09:00:00", "name", "prize", int16_t{-1}));
    b.SetShownLeftTime(1, 45);
    b.SetShownLeftTime(2, 45);
    EXPECT_EQ(b.ShownRunAt(1).LeftTime, 45);
    b.ForgetSchedule();
    EXPECT_EQ(b.CurMatchCount(), 0);
}

}  // namespace
