// The match list page: linking a new schedule, the rows of a page, the
// result cards of finished runs and the paging.
#include "match_list_fixture.h"

namespace {

class MatchListPage : public MatchListFixture {
protected:
    // Twelve waiting runs of one type, laid out.
    MatchFeatures TwelveRuns() {
        AddType(3, "日赛");
        for (int i = 0; i < 12; ++i) AddMatch(3, std::to_string(10 + i) + ":00:00");
        return LayOut();
    }
    // The schedule and its display list cut to the first `count` runs of
    // `runs`.
    void ShowFirstRuns(std::vector<MatchRecord> runs, size_t count) {
        runs.resize(count + 1);
        m().book.SetSchedule(std::move(runs));
        m().book.splitMatchInfo();
    }
    // Match 5's finished run, whose champion notice names `champion_start`,
    // on the page with the player in place `place`.
    MatchFeatures FinishedRun(const std::string& champion_start, int16_t place) {
        AddType(5, "周赛", {}, 1);
        AddMatch(5, "");
        MatchFeatures p = LayOut();
        int16_t page = 1;
        m().listPanel.InitCurMatchShow(page);
        EditRun(m().book, 1, [&](MatchRecord& match) {
            match.CLastFlg = -1;
            match.EndStratTime = "19:00:00";
            match.LStratTime = champion_start;
            match.LChampName = G("东风");
            match.LChampPrize = G("100金币");
            match.match_sort = place;
            match.EndPrize = {Prize("第1名", "500金币"), Prize("第4-10名", "20金币"), Prize("第3名", "50金币"),
                              Prize("第12名", "5金币"), Prize("第11-名", "1金币"), Prize("名", "9金币")};
        });
        m().book.splitMatchInfo();
        EXPECT_TRUE(m().listPanel.InitCurMatchShow(page));
        return p;
    }
    static std::string Caption(const std::unique_ptr<Label>& label) { return U(label->Caption()); }
};

// The first call after a schedule links every match to its type, once; the
// button captions take the last match's name.
TEST_F(MatchListPage, ANewScheduleIsLinkedOnce) {
    AddType(3, "日赛", {Prize("第1名", "翡翠奖励×0.5", "0.5"), Prize("第2名", "10金币")}, 2);
    AddType(5, "周赛", {}, 4);
    AddMatch(5, "20:00:00");
    AddMatch(3, "21:00:00", [](MatchRecord& r) { r.JadeBase = 37; });
    int16_t page = 1;
    ASSERT_TRUE(m().listPanel.InitCurMatchShow(page));
    const MatchRecord& weekly = m().book.RunAt(1);
    const MatchRecord& daily = m().book.RunAt(2);
    EXPECT_EQ(weekly.TypeIdx, 2);
    EXPECT_EQ(weekly.CMType, 4);
    EXPECT_TRUE(weekly.EndPrize.empty());
    EXPECT_EQ(daily.TypeIdx, 1);
    EXPECT_EQ(daily.CMType, 2);
    ASSERT_EQ(daily.EndPrize.size(), 2u);
    EXPECT_EQ(daily.EndPrize[1], (std::array<std::string, 3>{}));
    EXPECT_EQ(U(daily.Prize[0][1]), "18个翡翠");
    EXPECT_EQ(m().book.ShownRows(), 2);
    EXPECT_EQ(m().book.ShownRunAt(2).TypeIdx, 1);

    // Linked already: a second call leaves the records alone.
    EditRun(m().book, 2, [&](MatchRecord& r) { r.JadeBase = 40; });
    EditMatchType(m().book, 1, [&](MatchTypeRecord& r) { r.TypeKind = 9; });
    ASSERT_TRUE(m().listPanel.InitCurMatchShow(page));
    EXPECT_EQ(U(m().book.RunAt(2).Prize[0][1]), "18个翡翠");
    EXPECT_EQ(m().book.RunAt(2).CMType, 2);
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
    EXPECT_FALSE(m().listPanel.InitCurMatchShow(page));
    EXPECT_EQ(m().book.RunAt(1).TypeIdx, 1);
    EXPECT_EQ(m().book.RunAt(2).TypeIdx, 0);
    EXPECT_EQ(m().book.RunAt(3).TypeIdx, 0);
    EXPECT_EQ(m().book.RunAt(3).CMType, 0);
    EXPECT_EQ(m().book.ShownRows(), 0);

    m().book.splitMatchInfo();
    EXPECT_TRUE(m().listPanel.InitCurMatchShow(page));
    EXPECT_EQ(m().book.RunAt(3).TypeIdx, 0);
}

TEST_F(MatchListPage, NoScheduleOrNoRowsShowsNothing) {
    AddType(3, "日赛");
    int16_t page = 1;
    EXPECT_FALSE(m().listPanel.InitCurMatchShow(page));
    AddMatch(3, "");
    EXPECT_FALSE(m().listPanel.InitCurMatchShow(page));
    EXPECT_EQ(m().book.RunAt(1).TypeIdx, 1);
    EXPECT_EQ(m().book.ShownRows(), 0);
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
        ASSERT_TRUE(m().listPanel.InitCurMatchShow(page));
        EXPECT_EQ(page, c.shown) << c.asked;
    }
}

// Page 3 of twelve rows shows rows 11 and 12 in the first two slots; the
// arrows stay on at the last page.
TEST_F(MatchListPage, TwelveRowsOnThreePages) {
    MatchFeatures p = TwelveRuns();
    int16_t page = 7;
    ASSERT_TRUE(m().listPanel.InitCurMatchShow(page));
    EXPECT_EQ(page, 3);
    EXPECT_EQ(m().book.ListPage(), 3);
    for (int k = 0; k < LIST_ROWS; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p.list.ImgMatch[k]->Visible(), k < 2);
        EXPECT_EQ(p.list.ImgMatch[k]->Picture(), 522);
        EXPECT_EQ(m().book.SlotRow(k), k < 2 ? 11 + k : 0);
        EXPECT_EQ(p.list.LblMathStart[k]->Caption(), k < 2 ? std::to_string(20 + k) + ":00:00" : "");
    }
    EXPECT_EQ(m().book.SlotRow(0), 11);
    EXPECT_EQ(p.list.LblshowPage->Caption(), "3/3");
    EXPECT_EQ(m().book.ListPages(), 3);
    EXPECT_TRUE(p.list.LblshowPage->Visible());
    for (const auto& [arrow, picture] : {std::pair{p.list.ImgUppage.get(), 535}, std::pair{p.list.ImgDownpage.get(), 538}}) {
        EXPECT_TRUE(arrow->Visible() && arrow->Enabled()) << arrow->Name();
        EXPECT_EQ(arrow->Picture(), picture);
        EXPECT_EQ(arrow->Tag, "0");
    }

    // The clock counts the rows down only while the panel is open on a page
    // that has rows.
    const auto clock_steps_rows = [&] {
        p.list.LblMathLeft[0]->SetCaption("");
        m().listPanel.CountDownListPage("09:00:00");
        return !p.list.LblMathLeft[0]->Caption().empty();
    };
    EXPECT_FALSE(clock_steps_rows());
    p.list.Pic_matchDetail->SetVisible(true);
    EXPECT_TRUE(clock_steps_rows());
    const std::vector<MatchRecord> twelve = ScheduleRows(m().book);
    ShowFirstRuns(twelve, 10);
    EXPECT_FALSE(clock_steps_rows());
    m().book.ForgetListPage();
    ShowFirstRuns(twelve, 12);
    EXPECT_FALSE(clock_steps_rows());
}

TEST_F(MatchListPage, OnePageHasNoArrows) {
    MatchFeatures p = TwelveRuns();
    int16_t page = 2;
    ASSERT_TRUE(m().listPanel.InitCurMatchShow(page));
    ShowFirstRuns(ScheduleRows(m().book), 5);
    ASSERT_TRUE(m().listPanel.InitCurMatchShow(page));
    EXPECT_EQ(page, 1);
    EXPECT_EQ(p.list.LblshowPage->Caption(), "1/1");
    EXPECT_FALSE(p.list.LblshowPage->Visible());
    for (const auto& [arrow, picture] : {std::pair{p.list.ImgUppage.get(), 537}, std::pair{p.list.ImgDownpage.get(), 540}}) {
        EXPECT_FALSE(arrow->Visible() || arrow->Enabled()) << arrow->Name();
        EXPECT_EQ(arrow->Picture(), picture);
    }
    for (int k = 0; k < LIST_ROWS; ++k) EXPECT_TRUE(p.list.ImgMatch[k]->Visible()) << k;

    // An empty list clears the rows and the page.
    ShowFirstRuns(ScheduleRows(m().book), 1);
    EditRun(m().book, 1, [](MatchRecord& r) { r.StratTime.clear(); });
    m().book.splitMatchInfo();
    EXPECT_FALSE(m().listPanel.InitCurMatchShow(page));
    EXPECT_EQ(m().book.ListPage(), 0);
    EXPECT_FALSE(p.list.ImgMatch[0]->Visible());
    EXPECT_EQ(m().book.SlotRow(0), 0);
}

// The buttons name the last scheduled match.
TEST_F(MatchListPage, ButtonsTakeTheLastMatchName) {
    AddType(3, "日赛");
    AddType(5, "周赛");
    AddMatch(3, "20:00:00");
    AddMatch(5, "21:00:00");
    MatchFeatures p = LayOut();
    int16_t page = 1;
    ASSERT_TRUE(m().listPanel.InitCurMatchShow(page));
    EXPECT_EQ(U(p.buttons.ImgShowMatch->iCaption()), "Tolvane周赛");
    EXPECT_EQ(U(p.list.ImgMatchListName->iCaption()), "周赛");
}

// A run's time left and entrants show while it waits or runs and has time
// left; otherwise both lines are empty.
TEST_F(MatchListPage, RunLines) {
    struct Case {
        uint8_t state;
        int32_t left;
        const char* left_text;
        const char* entrants;
    };
    const Case cases[] = {
        {0, 3725, "距离开赛时间：1小时2分5秒", "12人已报名"},
        {1, 60, "距离结束时间：1分", "12人已报名"},
        {0, 0, "", ""},
        {1, -5, "", ""},
        {2, 3725, "", ""},
    };
    AddType(3, "日赛");
    for (const Case& c : cases) {
        AddMatch(3, "20:00:00", [&](MatchRecord& run) {
            run.CMstate = c.state;
            run.LeftTime = c.left;
            run.SignNum = 12;
        });
    }
    MatchFeatures p = LayOut();
    int16_t page = 1;
    ASSERT_TRUE(m().listPanel.InitCurMatchShow(page));
    for (int k = 0; k < LIST_ROWS; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Caption(p.list.LblMathLeft[k]), cases[k].left_text);
        EXPECT_EQ(Caption(p.list.LblMathNum[k]), cases[k].entrants);
        EXPECT_EQ(Caption(p.list.LblMathName[k]), "Tolvane日赛");
        EXPECT_EQ(p.list.LblMathName[k]->Tag, "3");
        EXPECT_TRUE(p.list.LblMathLeft[k]->Visible());
    }
}

// The result card finds the player's prize by the place texts of the run
// that ended last: one place, or a range of places.
TEST_F(MatchListPage, ResultCardPrizeOfThePlace) {
    struct Case {
        int16_t place;
        const char* prize;
    };
    for (const Case c : {Case{7, "20金币"}, Case{4, "20金币"}, Case{10, "20金币"}, Case{3, "50金币"},
                         Case{1, "500金币"}, Case{12, "5金币"}, Case{11, "无"}, Case{2, "无"}, Case{0, "无"}}) {
        SCOPED_TRACE(c.place);
        m().initMatchData();
        MatchFeatures p = FinishedRun("19:00:00", c.place);
        EXPECT_EQ(Caption(p.list.LblInfoLMatch[3]), "第" + std::to_string(c.place) + "名");
        EXPECT_EQ(Caption(p.list.LblInfoLMatch[4]), c.prize);
    }
}

TEST_F(MatchListPage, ResultCardLines) {
    MatchFeatures p = FinishedRun("19:00:00", 3);
    EXPECT_TRUE(p.list.LMatchShow->Visible());
    EXPECT_EQ(p.list.LMatchShow->Left(), p.list.ImgMatch[0]->Left());
    EXPECT_EQ(p.list.LMatchShow->Top(), p.list.ImgMatch[0]->Top());
    const char* lines[] = {"Tolvane周赛", "19:00:00", "已结束", "第3名", "50金币", "东风", "100金币"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Caption(p.list.LblInfoLMatch[i]), lines[i]) << i;
        EXPECT_TRUE(p.list.LblInfoLMatch[i]->Visible()) << i;
    }
    EXPECT_EQ(p.list.LblInfoLMatch[0]->Tag, "5");
    EXPECT_EQ(p.list.LblInfoLMatch[1]->Tag, "1");
    // The card's row slot keeps no run lines.
    EXPECT_EQ(m().book.SlotRow(0), 0);
}

// The card hides the rows it lies over: its picture is opaque to the
// corners, and no line of the two rows after its own shows, through it or
// half out below it; the rows above and beyond it keep their lines.
TEST_F(MatchListPage, ResultCardHidesTheRowsUnderIt) {
    for (int card = 0; card < 3; ++card) {
        SCOPED_TRACE(card);
        m().initMatchData();
        AddType(3, "日赛");
        for (int k = 0; k < LIST_ROWS; ++k)
            AddMatch(3, k == card ? "" : std::to_string(20 + k) + ":00:00", [&](MatchRecord& run) {
                run.LeftTime = 600;
                if (k != card) return;
                run.CLastFlg = -1;
                run.LStratTime = run.EndStratTime = "19:00:00";
            });
        MatchFeatures p = LayOut();
        int16_t page = 1;
        ASSERT_TRUE(m().listPanel.InitCurMatchShow(page));
        ASSERT_TRUE(p.list.LMatchShow->Visible());
        EXPECT_EQ(p.list.LMatchShow->Top(), p.list.ImgMatch[card]->Top());
        for (int k = 0; k < LIST_ROWS; ++k) {
            if (k == card) continue;
            const bool under = k > card && k <= card + 2;
            for (const auto* line : {&p.list.LblMathName, &p.list.LblMathStart, &p.list.LblMathLeft, &p.list.LblMathNum})
                EXPECT_EQ((*line)[k]->Visible(), !under) << (*line)[k]->Name();
        }
    }
    const QImage art = m().listPanel.LMatchShow->PictureImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(art.size(), QSize(324, 166));
    int see_through = 0;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) see_through += qAlpha(art.pixel(x, y)) < 255;
    EXPECT_EQ(see_through, 0);
}

// A champion notice for another run than the one that ended last: the
// player did not take part in it.
TEST_F(MatchListPage, ResultCardOfAnotherRun) {
    MatchFeatures p = FinishedRun("18:00:00", 3);
    EXPECT_EQ(Caption(p.list.LblInfoLMatch[1]), "18:00:00");
    EXPECT_EQ(Caption(p.list.LblInfoLMatch[3]), "未参赛");
    EXPECT_EQ(Caption(p.list.LblInfoLMatch[4]), "未参赛");
    EXPECT_EQ(Caption(p.list.LblInfoLMatch[5]), "东风");
}

}  // namespace
