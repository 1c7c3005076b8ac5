// The match controls' layout on both screens, and the reset that every
// verified list runs before it is read.
#include "../table/table_client.h"
#include "match_features.h"
#include "matches/match_design.h"
#include "platform/colors.h"
#include "platform/gbk.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Where a control is expected to sit: left and top in the table's own units, compared exactly with
// EXPECT_DOUBLE_EQ.
struct Place {
    double left, top;
};

// Both coordinates are checked, and each failure carries the control's name, so the loops over row
// arrays show which control moved.
void ExpectAt(const Control& control, Place place) {
    EXPECT_DOUBLE_EQ(control.Left(), place.left) << control.Name();
    EXPECT_DOUBLE_EQ(control.Top(), place.top) << control.Name();
}

// Lays out the match controls of this client's matches and returns their handles; a second call on
// the same client only resets them, as SecondRunOnlyResets shows.
MatchFeatures LaidOut(TableClient& tc) { return LayOutMatchFeatures(tc.client().matches); }

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor c) {
    // Turns an sRGB channel in 0..1 into linear light: values up to 0.04045 are divided by 12.92,
    // larger ones follow the 2.4 power curve, so 1.0 stays 1.0 and 0.04 gives about 0.0031.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The ratio runs from 1 for equal colours to 21 for black on white, since (1 + 0.05) / (0 +
    // 0.05) = 21; the 0.05 keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The rightmost column of the icon, the yellow star on the left of the
// button's red picture.
int IconRight(const QImage& drawing) {
    // Starting at -1 means a drawing with no icon pixel returns -1, which the caller's
    // ASSERT_GT(icon_right, 0) rejects.
    int right = -1;
    // Only the left half of the drawing is searched; a pixel with green above 150 and blue below
    // 140 counts as the star, and the largest such x is kept.
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width() / 2; ++x)
            if (const QColor c = drawing.pixelColor(x, y); c.green() > 150 && c.blue() < 140)
                right = std::max(right, x);
    return right;
}

// The least contrast between a pixel of the colour and a pixel of another
// beside it.
double WeakestContrast(const QImage& drawn, QColor colour) {
    // Starting at 21, the highest possible ratio, a colour that borders no other colour reports 21
    // and passes any threshold.
    double weakest = 21;
    // The outermost rows and columns are skipped so that all four neighbours of a pixel lie inside
    // the image.
    for (int y = 1; y + 1 < drawn.height(); ++y)
        for (int x = 1; x + 1 < drawn.width(); ++x) {
            if (drawn.pixelColor(x, y) != colour) continue;
            for (const QPoint next : {QPoint(x + 1, y), QPoint(x - 1, y), QPoint(x, y + 1), QPoint(x, y - 1)})
                if (drawn.pixelColor(next) != colour) weakest = std::min(weakest, Contrast(colour, drawn.pixelColor(next)));
        }
    return weakest;
}

// The pixels of one colour.
QImage Mask(const QImage& drawing, QColor colour) {
    // One bit per pixel, all cleared, then set where the RGB matches exactly; comparing rgb()
    // ignores alpha.
    QImage mask(drawing.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (drawing.pixelColor(x, y).rgb() == colour.rgb()) mask.setPixel(x, y, 1);
    return mask;
}

// The caption drawn is the whole line broken into lines in the area at some
// type from the button's own size down to the smallest fitted one.
bool DrawnWhole(const inode_pic& button, const QString& line, QColor colour) {
    // The real drawing is reduced to the pixels of the caption colour, and each trial rendering
    // must reproduce that mask exactly.
    const QRect area = button.CaptionArea();
    const QImage shown = Mask(button.Drawing(), colour);
    // Sizes are tried from the button's own size down to SMALLEST_FITTED_POINTS inclusive; if the
    // button's size is already below that, the loop never runs and the result is false.
    for (int points = button.iFontSize(); points >= inode_pic::SMALLEST_FITTED_POINTS; --points) {
        // Each trial starts on a fresh black canvas and is drawn without antialiasing, so its
        // pixels are only black or the caption colour.
        QImage whole(button.Drawing().size(), QImage::Format_RGB32);
        whole.fill(Qt::black);
        QFont font = button.Widget()->font();
        font.setPointSize(points);
        font.setStyleStrategy(QFont::NoAntialias);
        QPainter painter(&whole);
        painter.setFont(font);
        painter.setPen(colour);
        // The space the wrapped text needs is measured in the area; a size whose text spills past
        // the area is clipped, so it is rejected even if the pixels match.
        const QRect needed = painter.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, line);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, line);
        painter.end();
        if (area.contains(needed) && Mask(whole, colour) == shown) return true;
    }
    return false;
}

}  // namespace

// Every line the match button turns through stands whole beside its icon at
// both table sizes, in smaller type where it must, and every glyph's pixel
// stands out from what borders it by 4.5 to 1 at least.
TEST(MatchPanelsLayout, MatchButtonLinesStandWholeBesideItsIcon) {
    // Thirteen captions the match button can show; each must fit at both screen sizes.
    const char* const lines[] = {"Tolvane翡翠大奖赛", "Tolvane快速赛", "1325积分", "第128名", "无排名", "剩125分结束",
                                 "点击查看排名", "57人已报名", "剩30分开始", "点击查看详细", "5000金币+...", "奖励丰富",
                                 "点击报名"};
    for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
        TableClient tc(screen);
        inode_pic& button = *LaidOut(tc).buttons.ImgShowMatch;
        // The caption colour is the button's iColor read through BgrColor, and it is the colour
        // whose pixels the checks mask and measure.
        const QColor gold = BgrColor(button.iColor());
        // With an empty caption the drawing holds only the background and the icon, which is where
        // the icon's right edge is found.
        button.SetICaption("");
        const QImage bare = button.Drawing();
        const int icon_right = IconRight(bare);
        ASSERT_GT(icon_right, 0) << "the icon is found";
        // The caption area must begin right of the icon, otherwise a caption could cover the star.
        ASSERT_GT(button.CaptionArea().left(), icon_right) << screen.width();
        ASSERT_TRUE(bare.rect().contains(button.CaptionArea()));
        for (const char* line : lines) {
            SCOPED_TRACE(std::string(line) + " at " + std::to_string(screen.width()));
            button.SetICaption(gbk::FromUtf8(line));
            EXPECT_TRUE(DrawnWhole(button, QString::fromUtf8(line), gold));
            // 4.5 to 1 is WCAG's minimum contrast for normal text.
            EXPECT_GE(WeakestContrast(button.Drawing(), gold), 4.5);
        }
    }
}

TEST(MatchPanelsLayout, FullScreenPlaces) {
    TableClient tc;
    const MatchFeatures& p = LaidOut(tc);
    ExpectAt(*p.buttons.ImgShowMatch, {3, 230});
    ExpectAt(*p.buttons.ImgOpenMatchBtn, {97, 230});
    ExpectAt(*p.buttons.ImgShowSort, {3, 316});
    for (int i = 0; i < LIST_ROWS; ++i) {
        // Rows are 65 apart, so row 4's picture sits at 55 + 65 × 4 = 315.
        ExpectAt(*p.list.ImgMatch[i], {15, 55 + 65.0 * i});
        ExpectAt(*p.list.LblMathName[i], {25, 60 + 65.0 * i});
        ExpectAt(*p.list.LblMathLeft[i], {25, 85 + 65.0 * i});
        ExpectAt(*p.list.LblMathNum[i], {202, 85 + 65.0 * i});
    }
    for (int k = 0; k < 4; ++k) {
        // Tip captions are 18 apart: 53, 71, 89 and 107.
        ExpectAt(*p.list.LblShowTip[k], {377, 53 + 18.0 * k});
        const Label& tip = *p.list.LblShowTip[k];
        EXPECT_GE(p.list.LblShowInfo[k]->Left(), tip.Left() + tip.Width()) << "a value never runs into its caption";
        EXPECT_DOUBLE_EQ(p.list.LblShowInfo[k]->Top(), tip.Top());
    }
    const Label& fee = *p.list.LblShowTip[3];
    EXPECT_GE(p.list.LblNote->Top(), fee.Top() + fee.Height()) << "the description starts below the fee line";
    // The first prize line sits 78 + 9 = 87 below the top of the description.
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
    // 800/1024 and 600/768 are both 0.78125, so the full-screen 3 and 230 become 2.34375 and
    // 179.6875.
    ExpectAt(*s.buttons.ImgShowMatch, {2.34375, 179.6875});
    // The toggle keeps an unscaled 94-pixel offset from the button: 2.34375 + 94 = 96.34375.
    ExpectAt(*s.buttons.ImgOpenMatchBtn, {96.34375, 179.6875});
    ExpectAt(*s.buttons.ImgShowSort, {2.34375, 264.59375});
    const moveWord& banner = *small.client().matches.banner.moveWord1;
    ExpectAt(banner, {121.875, 75.78125});
    EXPECT_DOUBLE_EQ(banner.Width(), 568.75);
    EXPECT_DOUBLE_EQ(banner.Height(), 19.53125);
    // Each listed small-screen label sits exactly 2 lower than its full-screen counterpart.
    for (const auto& [dropped, at_full] : {std::pair{s.list.LblMathLeft[2].get(), f.list.LblMathLeft[2].get()},
                                           std::pair{s.list.LblMathNum[4].get(), f.list.LblMathNum[4].get()},
                                           std::pair{s.list.LblInfoLMatch[2].get(), f.list.LblInfoLMatch[2].get()},
                                           std::pair{s.list.LblPrizeInfo[0].get(), f.list.LblPrizeInfo[0].get()}})
        EXPECT_DOUBLE_EQ(dropped->Top(), at_full->Top() + 2) << dropped->Name();
    // These labels keep their full-screen top unchanged.
    for (const auto& [same, at_full] : {std::pair{s.list.LblMathName[1].get(), f.list.LblMathName[1].get()},
                                        std::pair{s.list.LblShowName.get(), f.list.LblShowName.get()}})
        EXPECT_DOUBLE_EQ(same->Top(), at_full->Top()) << same->Name();
}

TEST(MatchPanelsLayout, ResetStates) {
    TableClient tc;
    const MatchFeatures& p = LaidOut(tc);
    // After the first layout everything waits for a list: the buttons and panel are hidden, both
    // page counts read 1/1 and all four arrows are disabled.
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
    // The table's child widgets are counted before the second layout, to show that the reset
    // creates no new controls.
    const size_t controls = tc.client().mainForm.Pic1.Widget()->findChildren<QWidget*>().size();
    p.list.Pic_matchDetail->SetVisible(true);
    p.buttons.ImgShowMatch->SetVisible(true);
    p.buttons.ImgShowMatch->SetLeft(300);
    p.list.LblMathName[3]->SetCaption("x");
    p.list.LblMathName[3]->Tag = "7";
    p.list.LblShowInfo[2]->SetCaption("y");
    p.ranking.ListSort->AddItem("z");
    // A list page is set first, so the reset can be seen returning it to 0.
    m.book.ShowListPage(3, 3);
    LayOutMatchFeatures(m);
    // The same panel object survives the second layout.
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
    // The handles are read back from the matches after layout, not taken from the layout's return
    // value.
    const MatchFeatures& p = FeaturesOf(tc.client().matches);
    EXPECT_EQ(p.list.LblMathName[4]->FontSize(), 13.5);
    EXPECT_TRUE(p.list.LblMathName[4]->FontBold());
    EXPECT_EQ(p.list.LblInfoLMatch[6]->FontSize(), 14);
    EXPECT_EQ(p.list.LblShowLeftTime->FontSize(), 18);
    EXPECT_EQ(p.ranking.ListSort->ForeColor(), COLOR_WHITE);
}
