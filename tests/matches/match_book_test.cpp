// The match book without a client: its lookups, the display list, the row a
// detail shows and the list's pages.
#include "matches/match_book.h"
#include "platform/gbk.h"

#include <gtest/gtest.h>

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
        b.CurMatch.assign(1, {});
        for (auto& match : matches) b.CurMatch.push_back(std::move(match));
        b.CurMatchNum = static_cast<int16_t>(b.CurMatch.size() - 1);
    }

    MatchBook b;
};

TEST_F(MatchBookTest, LookupsFindTheLowestRowAndNeverIdZero) {
    Schedule({Match(0, "a"), Match(9, "b"), Match(4, "c"), Match(9, "d")});
    EXPECT_EQ(b.FindCurMatchIndex(9), 2);
    EXPECT_EQ(b.FindCurMatchIndex(4), 3);
    EXPECT_EQ(b.FindCurMatchIndex(0), 0);
    EXPECT_EQ(b.FindCurMatchIndex(8), 0);
    // Rows past the count are not searched.
    b.CurMatchNum = 2;
    EXPECT_EQ(b.FindCurMatchIndex(4), 0);
    b.CurMatchNum = 99;
    EXPECT_EQ(b.FindCurMatchIndex(4), 3);

    b.AllMatch.resize(4);
    b.AllMatch[2].TypeId = 9;
    b.AllMatch[3].TypeId = 9;
    b.AllMatchNum = 3;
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
    ASSERT_EQ(b.CurMatchShowNum, 4);
    ASSERT_EQ(b.CurMatchShow.size(), 5u);
    EXPECT_EQ(b.CurMatchShow[0].CId, 0);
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
        const MatchRecord& shown = b.CurMatchShow[i + 1];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(shown.CId, rows[i].id);
        EXPECT_EQ(shown.StratTime, rows[i].start);
        EXPECT_EQ(shown.CLastFlg, rows[i].last);
        EXPECT_EQ(shown.SignFlg, rows[i].sign_flag);
        EXPECT_EQ(shown.CMstate, rows[i].state);
        EXPECT_EQ(shown.SignNum, rows[i].entrants);
    }
    // The schedule itself is left as it was.
    EXPECT_EQ(b.CurMatch[1].CLastFlg, -1);
    EXPECT_EQ(b.CurMatch[1].StratTime, "10:00:00");

    Schedule({});
    b.splitMatchInfo();
    EXPECT_EQ(b.CurMatchShowNum, 0);
    EXPECT_EQ(b.CurMatchShow.size(), 1u);
}


TEST_F(MatchBookTest, MatchTypeIsTheFirstTypeOfTheId) {
    EXPECT_EQ(b.GetMatchType(0), 1) << "empty table";
    EXPECT_EQ(b.GetMatchType(7), 1);
    b.AllMatch.resize(4);
    const std::pair<int32_t, int16_t> types[] = {{5, 0}, {7, 3}, {7, 2}};
    for (size_t i = 0; i < 3; ++i) std::tie(b.AllMatch[i + 1].TypeId, b.AllMatch[i + 1].TypeKind) = types[i];
    b.AllMatchNum = 3;
    EXPECT_EQ(b.GetMatchType(7), 3) << "the first of two alike";
    EXPECT_EQ(b.GetMatchType(5), 0);
    EXPECT_EQ(b.GetMatchType(6), 1) << "not in the table";
    b.AllMatchNum = 1;
    EXPECT_EQ(b.GetMatchType(7), 1) << "rows past the count are not read";
}


TEST_F(MatchBookTest, ShownRowIsFoundByItsCaptions) {
    b.SetMatchTypes(std::vector<MatchTypeRecord>(3));
    b.AllMatch[1].TypeName = gbk::FromUtf8("快速赛");
    b.AllMatch[2].TypeName = gbk::FromUtf8("积分赛");
    b.CurMatchShow.assign(5, {});
    const std::tuple<int16_t, const char*, int16_t> rows[] = {
        {1, "10:00:00", -1}, {2, "10:00:00", 0}, {1, "10:00:00", 0}, {9, "10:00:00", 0}};
    for (size_t r = 0; r < 4; ++r)
        std::tie(b.CurMatchShow[r + 1].TypeIdx, b.CurMatchShow[r + 1].StratTime, b.CurMatchShow[r + 1].CLastFlg) =
            rows[r];
    b.CurMatchShowNum = 4;
    const std::string quick = gbk::FromUtf8("Tolvane快速赛");
    EXPECT_EQ(b.FindShownRow("Tolvane", quick, "10:00:00"), 3) << "the finished run's row is passed over";
    EXPECT_EQ(b.FindShownRow("Tolvane", gbk::FromUtf8("Tolvane积分赛"), "10:00:00"), 2);
    EXPECT_EQ(b.FindShownRow("Tolvane", quick, "11:00:00"), 0);
    EXPECT_EQ(b.FindShownRow("Tolvane", gbk::FromUtf8("快速赛"), "10:00:00"), 0);
    b.CurMatchShowNum = 2;
    EXPECT_EQ(b.FindShownRow("Tolvane", quick, "10:00:00"), 0) << "rows past the count are not read";
    b.CurMatchShowNum = 30;
    EXPECT_EQ(b.FindShownRow("Tolvane", quick, "10:00:00"), 3) << "a count past the list stops at its end";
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
    EXPECT_EQ(b.AllMatchNum, 1);
    b.CurMatch.resize(3);
    b.CurMatchNum = 2;
    b.splitMatchInfo();
    b.ClearTables();
    EXPECT_EQ(b.AllMatchNum + b.CurMatchNum + b.CurMatchShowNum, 0);
    EXPECT_EQ(b.AllMatch.size() + b.CurMatch.size() + b.CurMatchShow.size(), 3u);
    EXPECT_EQ(b.DetailRow(), 4) << "what the panels show is theirs";
    b.SetMatchTypes({});
    EXPECT_EQ(b.AllMatch.size(), 1u);
}

}  // namespace
