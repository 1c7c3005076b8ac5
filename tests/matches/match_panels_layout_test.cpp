// The match controls' layout on both screens, and the reset that every
// verified list runs before it is read.
#include "../table/table_client.h"
#include "match_features.h"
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

MatchFeatures LaidOut(TableClient& tc) { return LayOutMatchFeatures(tc.client().matches); }

}  // namespace

TEST(MatchPanelsLayout, FullScreenPlaces) {
    TableClient tc;
    const MatchFeatures& p = LaidOut(tc);
    ExpectAt(*p.buttons.ImgShowMatch, {3, 230});
    ExpectAt(*p.buttons.ImgOpenMatchBtn, {97, 230});
    ExpectAt(*p.buttons.ImgShowSort, {3, 316});
    for (int i = 0; i < LIST_ROWS; ++i) {
        ExpectAt(*p.list.ImgMatch[i], {15, 55 + 65.0 * i});
        ExpectAt(*p.list.LblMathName[i], {25, 60 + 65.0 * i});
        ExpectAt(*p.list.LblMathLeft[i], {25, 85 + 65.0 * i});
        ExpectAt(*p.list.LblMathNum[i], {202, 85 + 65.0 * i});
    }
    for (int k = 0; k < 4; ++k) {
        ExpectAt(*p.list.LblShowTip[k], {377, 53 + 18.0 * k});
        const Label& tip = *p.list.LblShowTip[k];
        EXPECT_GE(p.list.LblShowInfo[k]->Left(), tip.Left() + tip.Width()) << "a value never runs into its caption";
        EXPECT_DOUBLE_EQ(p.list.LblShowInfo[k]->Top(), tip.Top());
    }
    const Label& fee = *p.list.LblShowTip[3];
    EXPECT_GE(p.list.LblNote->Top(), fee.Top() + fee.Height()) << "the description starts below the fee line";
    EXPECT_DOUBLE_EQ(p.list.LblPrizeInfo[0]->Top(), p.list.LblNote->Top() + 78 + 9);
    ExpectAt(*p.list.Pic_matchDetail, {202, 184});
    EXPECT_EQ(p.list.Pic_matchDetail->Width(), 620);
    EXPECT_EQ(p.ranking.Pic_sortDetail->Height(), 400);
    EXPECT_FALSE(p.list.Pic_matchDetail->PictureImage().isNull()) << "the list panel shows its background";
    EXPECT_FALSE(p.list.LMatchShow->PictureImage().isNull()) << "the result card shows its background";
}

// The buttons and banner follow the scale; inside the panels only a few
// lines drop two pixels.
TEST(MatchPanelsLayout, SmallScreenPlaces) {
    TableClient full;
    TableClient small(QSize(800, 600));
    const MatchFeatures& f = LaidOut(full);
    const MatchFeatures& s = LaidOut(small);
    ExpectAt(*s.buttons.ImgShowMatch, {2.34375, 179.6875});
    ExpectAt(*s.buttons.ImgOpenMatchBtn, {96.34375, 179.6875});
    ExpectAt(*s.buttons.ImgShowSort, {2.34375, 264.59375});
    const moveWord& banner = *small.client().matches.banner.moveWord1;
    ExpectAt(banner, {121.875, 75.78125});
    EXPECT_DOUBLE_EQ(banner.Width(), 568.75);
    EXPECT_DOUBLE_EQ(banner.Height(), 19.53125);
    for (const auto& [dropped, at_full] : {std::pair{s.list.LblMathLeft[2].get(), f.list.LblMathLeft[2].get()},
                                           std::pair{s.list.LblMathNum[4].get(), f.list.LblMathNum[4].get()},
                                           std::pair{s.list.LblInfoLMatch[2].get(), f.list.LblInfoLMatch[2].get()},
                                           std::pair{s.list.LblPrizeInfo[0].get(), f.list.LblPrizeInfo[0].get()}})
        EXPECT_DOUBLE_EQ(dropped->Top(), at_full->Top() + 2) << dropped->Name();
    for (const auto& [same, at_full] : {std::pair{s.list.LblMathName[1].get(), f.list.LblMathName[1].get()},
                                        std::pair{s.list.LblShowName.get(), f.list.LblShowName.get()}})
        EXPECT_DOUBLE_EQ(same->Top(), at_full->Top()) << same->Name();
}

TEST(MatchPanelsLayout, ResetStates) {
    TableClient tc;
    const MatchFeatures& p = LaidOut(tc);
    EXPECT_FALSE(p.buttons.ImgOpenMatchBtn->Visible());
    EXPECT_FALSE(p.buttons.ImgOpenMatchBtn->Enabled());
    EXPECT_FALSE(p.buttons.ImgShowMatch->Visible());
    EXPECT_FALSE(p.list.Pic_matchDetail->Visible());
    EXPECT_EQ(p.list.LblshowPage->Caption(), "1/1");
    EXPECT_EQ(p.ranking.LblshowPage->Caption(), "1/1");
    EXPECT_FALSE(p.ranking.LblshowPage->Visible());
    for (const Image* arrow : {p.list.ImgUppage.get(), p.list.ImgDownpage.get(), p.ranking.ImgUppage.get(),
                               p.ranking.ImgDownpage.get()})
        EXPECT_FALSE(arrow->Enabled()) << arrow->Name();
    EXPECT_EQ(p.list.ImgUppage->Picture(), 537);
    EXPECT_EQ(p.list.ImgDownpage->Picture(), 540);
    EXPECT_EQ(p.ranking.ImgUppage->Picture(), 529);
    EXPECT_EQ(p.ranking.ImgCloseList->Picture(), 514);
    EXPECT_EQ(p.list.ImgMatch[4]->Picture(), 522);
    EXPECT_EQ(p.ranking.ImgRefresh->Tag, "2");
    EXPECT_EQ(p.ranking.ImgRefresh->Picture(), 554);
    EXPECT_FALSE(p.ranking.ImgRefresh->Visible());
    EXPECT_TRUE(p.list.ImgMatchListName->Visible());
    EXPECT_EQ(p.buttons.ImgShowMatch->iCaption(), "Tolvane");
}

// A later list adds nothing and keeps what shows; the contents are emptied
// and the buttons placed again.
TEST(MatchPanelsLayout, SecondRunOnlyResets) {
    TableClient tc;
    Matches& m = tc.client().matches;
    MatchFeatures p = LaidOut(tc);
    const PictureBox* pic_matchDetail = p.list.Pic_matchDetail.get();
    const size_t controls = tc.client().mainForm.Pic1.Widget()->findChildren<QWidget*>().size();
    p.list.Pic_matchDetail->SetVisible(true);
    p.buttons.ImgShowMatch->SetVisible(true);
    p.buttons.ImgShowMatch->SetLeft(300);
    p.list.LblMathName[3]->SetCaption("x");
    p.list.LblMathName[3]->Tag = "7";
    p.list.LblShowInfo[2]->SetCaption("y");
    p.ranking.ListSort->AddItem("z");
    m.book.ShowListPage(3, 3);
    LayOutMatchFeatures(m);
    EXPECT_EQ(m.listPanel.Pic_matchDetail.get(), pic_matchDetail);
    EXPECT_EQ(tc.client().mainForm.Pic1.Widget()->findChildren<QWidget*>().size(), controls);
    EXPECT_TRUE(p.list.Pic_matchDetail->Visible());
    EXPECT_TRUE(p.buttons.ImgShowMatch->Visible());
    ExpectAt(*p.buttons.ImgShowMatch, {3, 230});
    EXPECT_EQ(p.list.LblMathName[3]->Caption(), "");
    EXPECT_EQ(p.list.LblMathName[3]->Tag, "");
    EXPECT_EQ(p.list.LblShowInfo[2]->Caption(), "");
    EXPECT_EQ(p.ranking.ListSort->ListCount(), 0);
    EXPECT_EQ(m.book.ListPage(), 0);
}

// Fonts and colours come from the design rows.
TEST(MatchPanelsLayout, DesignRowsAreBuiltAsDesigned) {
    TableClient tc;
    LaidOut(tc);
    const MatchFeatures& p = FeaturesOf(tc.client().matches);
    EXPECT_EQ(p.list.LblMathName[4]->FontSize(), 13.5);
    EXPECT_TRUE(p.list.LblMathName[4]->FontBold());
    EXPECT_EQ(p.list.LblInfoLMatch[6]->FontSize(), 14);
    EXPECT_EQ(p.list.LblShowLeftTime->FontSize(), 18);
    EXPECT_EQ(p.ranking.ListSort->ForeColor(), COLOR_WHITE);
}
