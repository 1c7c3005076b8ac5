// The prize table of a run and the detail side of the match list panel.
#include "match_list_fixture.h"

#include <algorithm>

namespace {

class MatchDetail : public MatchListFixture {
protected:
    // Match 7 of type 7, linked, with a jade reward of factor `factor` on
    // first place.
    void JadeMatch(const std::string& factor, int16_t default_base = 0) {
        AddType(7, "周赛", {Prize("第1名", "100金币+翡翠奖励×" + factor, factor), Prize("第2名", "50金币")});
        AddMatch(7, "20:00:00", [&](MatchRecord& match) {
            match.TypeIdx = 1;
            match.JadeBase = default_base;
        });
    }
    std::string FirstReward() { return U(m().book.RunAt(1).Prize[0][1]); }
    // Type 7 with four prize places (as many as fit above the time-left
    // line) and match 7 linked to it, laid out; the run's own prize table is
    // its first `run_rows` template rows.
    MatchFeatures FourPrizes(size_t run_rows) {
        PrizeTable prizes;
        for (int place = 1; place <= 4; ++place)
            prizes.push_back(Prize("第" + std::to_string(place) + "名", std::to_string(70 - 10 * place) + "金币"));
        AddType(7, "周赛", prizes);
        AddMatch(7, "20:00:00", [&](MatchRecord& match) {
            match.TypeIdx = 1;
            match.Prize.assign(prizes.begin(), prizes.begin() + run_rows);
        });
        m().book.splitMatchInfo();
        return LayOut();
    }
    static std::vector<std::string> PrizeCaptions(const MatchFeatures& p) {
        std::vector<std::string> captions;
        for (const auto& line : p.list.LblPrizeInfo) captions.push_back(U(line->Caption()));
        return captions;
    }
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
    ASSERT_TRUE(m().listPanel.SetMatchPrizeTable(Id(7), 37, ""));
    EXPECT_EQ(FirstReward(), "100金币+18个翡翠");
    EXPECT_EQ(m().book.RunAt(1).Prize[0][2], "0.5");
    ASSERT_TRUE(m().listPanel.SetMatchPrizeTable(Id(7), 40, "20:00:00"));
    EXPECT_EQ(FirstReward(), "100金币+20个翡翠");
    ASSERT_TRUE(m().listPanel.SetMatchPrizeTable(Id(7), 0, ""));
    EXPECT_EQ(FirstReward(), "100金币+4个翡翠");
    EditRun(m().book, 1, [&](MatchRecord& r) { r.JadeBase = 0; });
    ASSERT_TRUE(m().listPanel.SetMatchPrizeTable(Id(7), 0, ""));
    EXPECT_EQ(FirstReward(), "100金币+0个翡翠");
    EXPECT_EQ(U(m().book.RunAt(1).Prize[1][1]), "50金币");
    ASSERT_EQ(m().book.RunAt(1).Prize.size(), 2u);
}

// Factors that give no count keep the template's text: none, not positive,
// not a number, or a count too large to be a whole number.
TEST_F(MatchDetail, JadeFactorsWithoutACountKeepTheirText) {
    for (const char* factor : {"0", "-2", "abc", "1e300", "1e305", "274886295809"}) {
        SCOPED_TRACE(factor);
        m().initMatchData();
        JadeMatch(factor);
        ASSERT_TRUE(m().listPanel.SetMatchPrizeTable(Id(7), 32767, ""));
        EXPECT_EQ(FirstReward(), std::string("100金币+翡翠奖励×") + factor);
    }
    // Just below 2^53 the count is still written out.
    m().initMatchData();
    JadeMatch("274886295808");
    ASSERT_TRUE(m().listPanel.SetMatchPrizeTable(Id(7), 32767, ""));
    EXPECT_EQ(FirstReward(), "100金币+9007199254740736个翡翠");
}

// The factor's letters match without regard to case; the rest of a reward
// text, two-byte characters included, is left alone.
TEST_F(MatchDetail, JadeTextMatchesWithoutCase) {
    AddType(7, "周赛", {Prize("第1名", "翡翠奖励×1E1+翡翠奖励×1e1+翡翠奖励×1", "1e1")});
    AddMatch(7, "20:00:00", [](MatchRecord& r) { r.TypeIdx = 1; });
    ASSERT_TRUE(m().listPanel.SetMatchPrizeTable(Id(7), 3, ""));
    EXPECT_EQ(FirstReward(), "30个翡翠+30个翡翠+翡翠奖励×1");
}

TEST_F(MatchDetail, PrizeTableOfNoRunChangesNothing) {
    JadeMatch("0.5");
    const PrizeTable before = m().book.RunAt(1).Prize;
    EXPECT_FALSE(m().listPanel.SetMatchPrizeTable(Id(0), 37, ""));
    EXPECT_FALSE(m().listPanel.SetMatchPrizeTable(Id(8), 37, ""));
    EXPECT_FALSE(m().listPanel.SetMatchPrizeTable(Id(7), 37, "21:00:00"));
    for (int16_t index : {0, 2, -1}) {
        EditRun(m().book, 1, [&](MatchRecord& r) { r.TypeIdx = index; });
        EXPECT_FALSE(m().listPanel.SetMatchPrizeTable(Id(7), 37, "")) << index;
    }
    EXPECT_EQ(m().book.RunAt(1).Prize, before);
}

TEST_F(MatchDetail, WithoutPanelsTheDetailDoesNothing) {
    JadeMatch("0.5");
    m().book.splitMatchInfo();
    ASSERT_FALSE(m().listPanel.Pic_matchDetail);
    m().listPanel.ShowMatchDetail(1);
    m().listPanel.CountDownListPage("09:00:00");
    EXPECT_EQ(m().book.SlotRow(0), 0);
}

TEST_F(MatchDetail, DetailOfACurrentRun) {
    MatchFeatures p = FourPrizes(1);
    p.list.ImgSign->SetEnabled(false);
    m().listPanel.ShowMatchDetail(1);
    EXPECT_EQ(U(p.list.LblShowName->Caption()), "Tolvane周赛");
    EXPECT_EQ(m().book.DetailRow(), 1);
    const char* values[] = {"20:00:00", "4-64", "1小时", "10金币"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(U(p.list.LblShowInfo[i]->Caption()), values[i]) << i;
        EXPECT_TRUE(p.list.LblShowInfo[i]->Visible() && p.list.LblShowTip[i]->Visible()) << i;
    }
    EXPECT_EQ(U(p.list.LblNote->Caption()), "每晚八点开赛");
    EXPECT_TRUE(p.list.LblNote->Visible());
    EXPECT_EQ(PrizeCaptions(p), std::vector<std::string>{"第1名: 60金币"});
    EXPECT_TRUE(p.list.ImgSign->Visible() && p.list.ImgSign->Enabled());
}

// Four lines make three more labels, each 2 pixels below the one before; a
// later detail with two lines reuses the first two and empties the rest.
TEST_F(MatchDetail, PrizeLabelsGrowAndAreReused) {
    MatchFeatures p = FourPrizes(4);
    ASSERT_EQ(p.list.LblPrizeInfo.size(), 1u);
    m().listPanel.ShowMatchDetail(1);
    ASSERT_EQ(p.list.LblPrizeInfo.size(), 4u);
    const Label& first = *p.list.LblPrizeInfo[0];
    for (size_t j = 1; j < 4; ++j) {
        const Label& above = *p.list.LblPrizeInfo[j - 1];
        const Label& line = *p.list.LblPrizeInfo[j];
        SCOPED_TRACE(j);
        EXPECT_EQ(line.Left(), first.Left());
        EXPECT_EQ(line.Top(), above.Top() + above.Height() + 2);
        EXPECT_GT(above.Height(), 0);
        EXPECT_TRUE(line.Visible());
        EXPECT_EQ(line.FontSize(), first.FontSize());
        EXPECT_EQ(line.ForeColor(), first.ForeColor());
        EXPECT_EQ(line.AutoSize(), first.AutoSize());
        EXPECT_EQ(line.Widget()->parentWidget(), p.list.Pic_matchDetail->Widget());
    }
    EXPECT_EQ(PrizeCaptions(p)[3], "第4名: 30金币");

    EditRun(m().book, 1, [&](MatchRecord& r) { r.Prize.resize(2); });
    m().book.splitMatchInfo();
    m().listPanel.ShowMatchDetail(1);
    EXPECT_EQ(PrizeCaptions(p), (std::vector<std::string>{"第1名: 60金币", "第2名: 50金币", "", ""}));
}

// However many places a run has, only the lines that fit above the time-left
// line are made, so the sign-up button below them takes its click.
TEST_F(MatchDetail, PrizeLinesStopAboveTheTimeLeftLineAndTheSignUpButton) {
    const std::string before = G("第"), after = G("名"), reward = G("1金币");
    for (int places : {12, 100000}) {
        SCOPED_TRACE(places);
        m().initMatchData();
        PrizeTable prizes;
        for (int place = 1; place <= places; ++place) prizes.push_back({before + std::to_string(place) + after, reward, ""});
        AddType(7, "周赛", prizes);
        AddMatch(7, "20:00:00", [&](MatchRecord& match) {
            match.TypeIdx = 1;
            match.Prize = std::move(prizes);
        });
        m().book.splitMatchInfo();
        MatchFeatures p = LayOut();
        p.list.Pic_matchDetail->SetVisible(true);
        m().listPanel.ShowMatchDetail(1);

        const double bottom = std::min(p.list.LblShowLeftTime->Top(), p.list.ImgSign->Top());
        const Label& last = *p.list.LblPrizeInfo.back();
        EXPECT_LE(last.Top() + last.Height(), bottom);
        EXPECT_GT(last.Top() + 2 * last.Height() + 2, bottom);
        EXPECT_GE(p.list.LblPrizeInfo.size(), 5u);
        for (const auto& line : p.list.LblPrizeInfo) EXPECT_TRUE(line->Visible());
        EXPECT_EQ(PrizeCaptions(p).back(), "第" + std::to_string(p.list.LblPrizeInfo.size()) + "名: 1金币");
        const QWidget* sign = p.list.ImgSign->Widget();
        EXPECT_EQ(p.list.Pic_matchDetail->Widget()->childAt(sign->geometry().center()), sign);
    }
}

// The run's lines stop at its first empty place; a run without any shows
// its type's every row, an empty one as ": ".
TEST_F(MatchDetail, PrizeLinesFallBackToTheTemplate) {
    MatchFeatures p = FourPrizes(4);
    EditMatchType(m().book, 1, [&](MatchTypeRecord& r) { r.TypePrize[2] = {}; });
    EditRun(m().book, 1, [](MatchRecord& r) { r.Prize[2][0].clear(); });
    m().book.splitMatchInfo();
    m().listPanel.ShowMatchDetail(1);
    EXPECT_EQ(PrizeCaptions(p), (std::vector<std::string>{"第1名: 60金币", "第2名: 50金币"}));

    EditRun(m().book, 1, [](MatchRecord& r) { r.Prize[0][0].clear(); });
    m().book.splitMatchInfo();
    m().listPanel.ShowMatchDetail(1);
    EXPECT_EQ(PrizeCaptions(p), (std::vector<std::string>{"第1名: 60金币", "第2名: 50金币", ": ", "第4名: 30金币"}));
}

// A finished run's row, a row past the list and a row of no type leave the
// detail side empty.
TEST_F(MatchDetail, RowsWithoutADetail) {
    MatchFeatures p = FourPrizes(4);
    EditRun(m().book, 1, [&](MatchRecord& r) {
        r.CLastFlg = -1;
        r.LStratTime = "19:00:00";
    });
    // A run whose type row lies past the list.
    AddMatch(7, "20:00:00", [](MatchRecord& r) { r.TypeIdx = 2; });
    m().book.splitMatchInfo();
    ASSERT_EQ(m().book.ShownRows(), 3);
    for (int16_t row : {2, 3, 0, 4, -1}) {
        SCOPED_TRACE(row);
        m().listPanel.ShowMatchDetail(1);
        ASSERT_EQ(m().book.DetailRow(), 1);
        m().listPanel.ShowMatchDetail(row);
        EXPECT_EQ(p.list.LblShowName->Caption() + p.list.LblNote->Caption(), "");
        EXPECT_EQ(m().book.DetailRow(), 0);
        for (const auto& info : p.list.LblShowInfo) EXPECT_EQ(info->Caption(), "");
        for (const auto& line : PrizeCaptions(p)) EXPECT_EQ(line, "");
        EXPECT_FALSE(p.list.ImgSign->Visible() || p.list.ImgShowSign->Visible());
        EXPECT_TRUE(p.list.ImgSign->Enabled());
        EXPECT_FALSE(p.list.LblShowLeftTime->Visible());
    }
}

TEST_F(MatchDetail, SignUpStatePictures) {
    struct Case {
        uint8_t sign_flag, state;
        int stamp;   // picture of the stamp, 0 none
        bool button;
    };
    const Case cases[] = {{1, 0, 526, false}, {1, 1, 526, false}, {1, 3, 526, false}, {0, 0, 0, true},
                          {0, 1, 542, false}, {0, 2, 0, false},   {2, 0, 0, false}};
    MatchFeatures p = FourPrizes(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.sign_flag) << "/" << int(c.state));
        EditRun(m().book, 1, [&](MatchRecord& r) {
            r.SignFlg = c.sign_flag;
            r.CMstate = c.state;
        });
        m().book.splitMatchInfo();
        p.list.ImgSign->Tag = "2";
        p.list.ImgShowSign->ClearPicture();
        m().listPanel.ShowMatchDetail(1);
        EXPECT_EQ(p.list.ImgShowSign->Visible(), c.stamp != 0);
        if (c.stamp) EXPECT_EQ(p.list.ImgShowSign->Picture(), c.stamp);
        EXPECT_EQ(p.list.ImgSign->Visible(), c.button);
        if (c.button) {
            EXPECT_EQ(p.list.ImgSign->Picture(), 527);
            EXPECT_EQ(p.list.ImgSign->Tag, "0");
        }
    }
}

}  // namespace
