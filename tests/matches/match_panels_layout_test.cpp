// The match controls' layout on both screens, and the reset that every
// verified list runs before it is read.
#include "../table/table_client.h"
#include "matches/match_design.h"
#include "platform/colors.h"

#include <gtest/gtest.h>

namespace {

struct Place {
    double left, top;
};

void ExpectAt(const Control& control, Place place) {
    EXPECT_DOUBLE_EQ(control.Left(), place.left) << control.Name();
    EXPECT_DOUBLE_EQ(control.Top(), place.top) << control.Name();
}

MatchPanels& LaidOut(TableClient& tc) {
    tc.client().matches.initMatchUI();
    return *tc.client().matches.Panels();
}

}  // namespace

TEST(MatchPanelsLayout, FullScreenPlaces) {
    TableClient tc;
    const MatchPanels& p = LaidOut(tc);
    ExpectAt(*p.ImgShowMatch, {3, 230});
    ExpectAt(*p.ImgOpenMatchBtn, {97, 230});
    ExpectAt(*p.ImgShowSort, {3, 316});
    for (int i = 0; i < LIST_ROWS; ++i) {
        ExpectAt(*p.ImgMatch[i], {15, 55 + 65.0 * i});
        ExpectAt(*p.LblMathName[i], {25, 60 + 65.0 * i});
        ExpectAt(*p.LblMathLeft[i], {25, 85 + 65.0 * i});
        ExpectAt(*p.LblMathNum[i], {202, 85 + 65.0 * i});
    }
    for (int k = 0; k < 4; ++k) {
        ExpectAt(*p.LblShowTip[k], {377, 53 + 18.0 * k});
        const Label& tip = *p.LblShowTip[k];
        EXPECT_GE(p.LblShowInfo[k]->Left(), tip.Left() + tip.Width()) << "a value never runs into its caption";
        EXPECT_DOUBLE_EQ(p.LblShowInfo[k]->Top(), tip.Top());
    }
    const Label& fee = *p.LblShowTip[3];
    EXPECT_GE(p.LblNote->Top(), fee.Top() + fee.Height()) << "the description starts below the fee line";
    EXPECT_DOUBLE_EQ(p.LblPrizeInfo[0]->Top(), p.LblNote->Top() + 78 + 9);
    ExpectAt(*p.Pic_matchDetail, {202, 184});
    EXPECT_EQ(p.Pic_matchDetail->Width(), 620);
    EXPECT_EQ(p.Pic_sortDetail->Height(), 400);
    EXPECT_FALSE(p.Pic_matchDetail->PictureImage().isNull()) << "the list panel shows its background";
    EXPECT_FALSE(p.LMatchShow->PictureImage().isNull()) << "the result card shows its background";
}

// The buttons and banner follow the scale; inside the panels only a few
// lines drop two pixels.
TEST(MatchPanelsLayout, SmallScreenPlaces) {
    TableClient full;
    TableClient small(QSize(800, 600));
    const MatchPanels& f = LaidOut(full);
    const MatchPanels& s = LaidOut(small);
    ExpectAt(*s.ImgShowMatch, {2.34375, 179.6875});
    ExpectAt(*s.ImgOpenMatchBtn, {96.34375, 179.6875});
    ExpectAt(*s.ImgShowSort, {2.34375, 264.59375});
    const moveWord& banner = *small.client().matches.moveWord1;
    ExpectAt(banner, {121.875, 75.78125});
    EXPECT_DOUBLE_EQ(banner.Width(), 568.75);
    EXPECT_DOUBLE_EQ(banner.Height(), 19.53125);
    for (const auto& [dropped, at_full] : {std::pair{s.LblMathLeft[2].get(), f.LblMathLeft[2].get()},
                                           std::pair{s.LblMathNum[4].get(), f.LblMathNum[4].get()},
                                           std::pair{s.LblInfoLMatch[2].get(), f.LblInfoLMatch[2].get()},
                                           std::pair{s.LblPrizeInfo[0].get(), f.LblPrizeInfo[0].get()}})
        EXPECT_DOUBLE_EQ(dropped->Top(), at_full->Top() + 2) << dropped->Name();
    for (const auto& [same, at_full] : {std::pair{s.LblMathName[1].get(), f.LblMathName[1].get()},
                                        std::pair{s.LblShowName.get(), f.LblShowName.get()}})
        EXPECT_DOUBLE_EQ(same->Top(), at_full->Top()) << same->Name();
}

TEST(MatchPanelsLayout, ResetStates) {
    TableClient tc;
    const MatchPanels& p = LaidOut(tc);
    EXPECT_FALSE(p.ImgOpenMatchBtn->Visible());
    EXPECT_FALSE(p.ImgOpenMatchBtn->Enabled());
    EXPECT_FALSE(p.ImgShowMatch->Visible());
    EXPECT_FALSE(p.Pic_matchDetail->Visible());
    EXPECT_EQ(p.LblshowPage[0]->Caption(), "1/1");
    EXPECT_EQ(p.LblshowPage[1]->Caption(), "1/1");
    EXPECT_FALSE(p.LblshowPage[1]->Visible());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(p.ImgUppage[i]->Enabled()) << i;
        EXPECT_FALSE(p.ImgDownpage[i]->Enabled()) << i;
    }
    EXPECT_EQ(p.ImgUppage[0]->Picture(), 537);
    EXPECT_EQ(p.ImgDownpage[0]->Picture(), 540);
    EXPECT_EQ(p.ImgUppage[1]->Picture(), 529);
    EXPECT_EQ(p.ImgCloseList[1]->Picture(), 514);
    EXPECT_EQ(p.ImgMatch[4]->Picture(), 522);
    EXPECT_EQ(p.ImgRefresh->Tag, "2");
    EXPECT_EQ(p.ImgRefresh->Picture(), 554);
    EXPECT_FALSE(p.ImgRefresh->Visible());
    EXPECT_TRUE(p.ImgMatchListName->Visible());
    EXPECT_EQ(p.ImgShowMatch->iCaption(), "Tolvane");
}

// A later list adds nothing and keeps what shows; the contents are emptied
// and the buttons placed again.
TEST(MatchPanelsLayout, SecondRunOnlyResets) {
    TableClient tc;
    Matches& m = tc.client().matches;
    MatchPanels& p = LaidOut(tc);
    const size_t controls = tc.client().mainForm.Pic1.Widget()->findChildren<QWidget*>().size();
    p.Pic_matchDetail->SetVisible(true);
    p.ImgShowMatch->SetVisible(true);
    p.ImgShowMatch->SetLeft(300);
    p.LblMathName[3]->SetCaption("x");
    p.LblMathName[3]->Tag = "7";
    p.LblShowInfo[2]->SetCaption("y");
    p.ListSort->AddItem("z");
    m.book.ShowListPage(3, 3);
    m.initMatchUI();
    EXPECT_EQ(m.Panels(), &p);
    EXPECT_EQ(tc.client().mainForm.Pic1.Widget()->findChildren<QWidget*>().size(), controls);
    EXPECT_TRUE(p.Pic_matchDetail->Visible());
    EXPECT_TRUE(p.ImgShowMatch->Visible());
    ExpectAt(*p.ImgShowMatch, {3, 230});
    EXPECT_EQ(p.LblMathName[3]->Caption(), "");
    EXPECT_EQ(p.LblMathName[3]->Tag, "");
    EXPECT_EQ(p.LblShowInfo[2]->Caption(), "");
    EXPECT_EQ(p.ListSort->ListCount(), 0);
    EXPECT_EQ(m.book.ListPage(), 0);
}

// Fonts and colours come from the design rows.
TEST(MatchPanelsLayout, DesignRowsAreBuiltAsDesigned) {
    TableClient tc;
    LaidOut(tc);
    const MatchPanels& p = *tc.client().matches.Panels();
    EXPECT_EQ(p.LblMathName[4]->FontSize(), 13.5);
    EXPECT_TRUE(p.LblMathName[4]->FontBold());
    EXPECT_EQ(p.LblInfoLMatch[6]->FontSize(), 14);
    EXPECT_EQ(p.LblShowLeftTime->FontSize(), 18);
    EXPECT_EQ(p.ListSort->ForeColor(), COLOR_WHITE);
}
