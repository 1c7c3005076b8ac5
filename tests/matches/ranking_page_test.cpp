// A ranking page painted on a drawing of its own: which places, paging texts
// and colours end up where, read back from the drawing's pixels.
#include "matches/matches.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int ROW = 28, TOP = 68;
// The three columns: place, nickname, points.
constexpr int COLUMNS[] = {25, 80, 240, 330};
const QColor BACKGROUND(20, 30, 90);
const QColor HEAD(0, 254, 255), FIRST(255, 229, 0), SECOND(3, 255, 0), THIRD(0, 254, 255), LATER(255, 255, 255);

std::vector<RankEntry> Ranking(int places) {
    std::vector<RankEntry> list(places + 1);
    for (int p = 1; p <= places; ++p) list[p] = {"p" + std::to_string(p), 1000 - p};
    return list;
}

SortDrawing OwnDrawing() {
    SortDrawing pic;
    pic.background = QImage(620, 400, QImage::Format_RGB32);
    pic.background.fill(BACKGROUND);
    return pic;
}

// The colours painted in column `column` of line `line` (0 the header).
std::vector<QColor> Painted(const SortDrawing& pic, int line, int column) {
    std::vector<QColor> colours;
    for (int y = TOP + ROW * line; y < TOP + ROW * (line + 1); ++y)
        for (int x = COLUMNS[column]; x < COLUMNS[column + 1]; ++x) {
            const QColor c = pic.surface.pixelColor(x, y);
            if (c != BACKGROUND && std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
        }
    return colours;
}

bool LineShown(const SortDrawing& pic, int line) { return !Painted(pic, line, 0).empty(); }

struct PageCase {
    int places;
    int16_t start;
    bool more_pages;
    const char* page;
    const char* pages;
    int16_t first_shown;
    int lines;
};

class RankingPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(RankingPage, PagesAndLines) {
    const PageCase& c = GetParam();
    SortDrawing pic = OwnDrawing();
    std::string page, pages, caption;
    int16_t start = c.start;
    EXPECT_EQ(RankingPanel::DrawSortList(pic, Ranking(c.places), page, pages, caption, start), c.more_pages);
    EXPECT_EQ(page, c.page);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(caption, std::string(c.page) + "/" + c.pages);
    EXPECT_EQ(start, c.first_shown);
    EXPECT_EQ(Painted(pic, 0, 0), std::vector<QColor>{HEAD});
    for (int line = 1; line <= 10; ++line) EXPECT_EQ(LineShown(pic, line), line <= c.lines) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P(Table, RankingPage,
                         ::testing::Values(PageCase{10, 1, false, "1", "1", 1, 10},
                                           PageCase{11, 11, true, "2", "2", 11, 1},
                                           PageCase{25, 15, true, "3", "3", 21, 5},
                                           PageCase{25, 1, true, "1", "3", 1, 10},
                                           PageCase{20, 20, true, "2", "2", 11, 10},
                                           PageCase{20, 31, true, "2", "2", 11, 10},
                                           PageCase{1, 1, false, "1", "1", 1, 1}));

TEST(RankingPage, PlaceColours) {
    SortDrawing pic = OwnDrawing();
    std::vector<RankEntry> list = Ranking(5);
    // A place not received yet: its number, no nickname, points 0.
    list[4] = {};
    std::string page, pages, caption;
    int16_t start = 1;
    RankingPanel::DrawSortList(pic, list, page, pages, caption, start);
    const std::vector<QColor> colours{FIRST, SECOND, THIRD, LATER, LATER};
    for (int line = 1; line <= 5; ++line)
        for (int column = 0; column < 3; ++column) {
            const std::vector<QColor> painted = Painted(pic, line, column);
            if (line == 4 && column == 1)
                EXPECT_TRUE(painted.empty());
            else
                EXPECT_EQ(painted, std::vector<QColor>{colours[line - 1]}) << "line " << line << " column " << column;
        }
    EXPECT_EQ(Painted(pic, 0, 1), std::vector<QColor>{HEAD});
    EXPECT_EQ(Painted(pic, 0, 2), std::vector<QColor>{HEAD});
}

// A nickname too long for its column is cut before the points: the points
// column looks as it does beside a short nickname.
TEST(RankingPage, LongNicknameStaysInItsColumn) {
    const auto points_column = [](const std::string& nick) {
        SortDrawing pic = OwnDrawing();
        std::vector<RankEntry> list = Ranking(3);
        list[2].Nick = nick;
        std::string page, pages, caption;
        int16_t start = 1;
        RankingPanel::DrawSortList(pic, list, page, pages, caption, start);
        return pic.surface.copy(COLUMNS[2], TOP + ROW * 2, COLUMNS[3] - COLUMNS[2], ROW);
    };
    const std::string longest(32, '\xB0');  // 16 characters, the most a nickname holds
    EXPECT_EQ(points_column(longest), points_column("p2"));
}

// No places: the drawing is the background alone again, and every output
// keeps what it held.
TEST(RankingPage, EmptyRankingClearsAndKeepsTheOutputs) {
    SortDrawing pic = OwnDrawing();
    std::string page = "a", pages = "b", caption = "c";
    int16_t start = 7;
    RankingPanel::DrawSortList(pic, Ranking(12), page, pages, caption, start);
    ASSERT_TRUE(LineShown(pic, 1));
    page = "a", pages = "b", caption = "c", start = 7;
    for (const std::vector<RankEntry>& empty : {std::vector<RankEntry>{}, std::vector<RankEntry>(1)}) {
        EXPECT_FALSE(RankingPanel::DrawSortList(pic, empty, page, pages, caption, start));
        EXPECT_EQ(pic.surface, pic.background);
        EXPECT_EQ(page + pages + caption, "abc");
        EXPECT_EQ(start, 7);
    }
}

}  // namespace
