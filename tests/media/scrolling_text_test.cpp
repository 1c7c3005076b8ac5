/*
 * Tests the moveWord marquee through a fixture that sets it to a strip kWidth pixels wide, logs
 * every id passed to EndShow and drives it by firing Timer1 by hand. Add returns a message id, or
 * 0 when the text is refused. Each tick moves the current message, and Drawing is the frame the
 * tests inspect. Bounds finds where pixels of a given colour lie in that frame. The cases cover
 * queue order, priority insertion, capacity, clamping of the font size, the offset of the shade
 * and a background picture.
 */
#include "media/scrolling_text.h"
#include "drawn_pictures.h"

#include <QFontMetricsF>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using drawn::Bounds;

// The step count below adds this width to the text's advance, so a message travels from the right
// edge until it has wholly left the strip.
constexpr int kWidth = 60;
constexpr uint32_t kFore = 0xFFFFFF;  // white
constexpr uint32_t kShade = 0x000000;  // black

// host is declared before marquee, so it already exists when marquee is built with &host as its
// parent.
class ScrollingTextTest : public ::testing::Test {
protected:
    ScrollingTextTest() {
        marquee.Move(0, 0, kWidth, 25);
        marquee.EndShow = [this](double& id) { ended.push_back(id); };
    }
    // Ticks until the next EndShow; the number of ticks it took, 0 when none
    // came in far more ticks than any message here takes.
    int TickToEnd() {
        const size_t before = ended.size();
        // The cap of 1000 ticks turns an EndShow that never comes into a return of 0 instead of an
        // endless loop.
        for (int ticks = 1; ticks <= 1000; ++ticks) {
            marquee.Timer1.Fire();
            if (ended.size() > before) return ticks;
        }
        return 0;
    }
    // Every id ended so far, once the queue has run empty.
    std::vector<double> TickAll() {
        // The loop stops only at the first 1000-tick stretch with no EndShow.
        while (TickToEnd() > 0) {
        }
        return ended;
    }
    // A null rectangle means no pixel of that colour is drawn; the tests read that as the text
    // being out of view.
    QRect Text(QColor colour = Qt::white) const { return Bounds(marquee.Drawing(), colour); }

    QWidget host;
    moveWord marquee{&host, "moveWord1"};
    std::vector<double> ended;
};

using Ids = std::vector<double>;

TEST_F(ScrollingTextTest, EmptyOrBlankTextIsRefusedWithoutAnId) {
    // Spaces alone count as empty. Accepted ids start at 1, since 0 signals a refusal.
    EXPECT_EQ(marquee.Add(""), 0);
    EXPECT_EQ(marquee.Add("    "), 0);
    EXPECT_FALSE(marquee.Timer1.Enabled());
    EXPECT_EQ(marquee.Add("a"), 1);
}

TEST_F(ScrollingTextTest, TheFirstAddStartsTheTimerAtTheSpeedThenSpeedNoLongerCounts) {
    marquee.SetSpeed(40);
    marquee.Add("a");
    EXPECT_TRUE(marquee.Timer1.Enabled());
    EXPECT_EQ(marquee.Timer1.Interval(), 40);
    marquee.SetSpeed(70);
    marquee.Add("b");
    TickAll();
    marquee.Add("c");
    EXPECT_EQ(marquee.Timer1.Interval(), 40);
}

TEST_F(ScrollingTextTest, MessagesScrollInTurnAndEndAfterTheirStepsAndTwoTicks) {
    EXPECT_EQ(marquee.Add("A", kFore), 1);
    EXPECT_EQ(marquee.Add("BB", kFore), 2);
    const QFontMetricsF metrics(marquee.Widget()->font(), &marquee.Drawing());
    for (const char* text : {"A  ", "BB  "}) {
        // Two spaces are appended to each text. For example, if "A  " were 12 pixels wide, it
        // would take (12 + 60) / kStepWidth + 1 steps, and then 2 ticks more before EndShow.
        const int steps = int(std::lround(metrics.horizontalAdvance(text) + kWidth)) / moveWord::kStepWidth + 1;
        EXPECT_EQ(TickToEnd(), steps + 2) << text;
        EXPECT_TRUE(Text().isNull()) << "the last frame shows the text gone";
    }
    EXPECT_EQ(ended, (Ids{1, 2}));
}

TEST_F(ScrollingTextTest, TextEntersAtTheRightEdgeAndMovesSixPixelsATick) {
    marquee.Add("W", kFore);
    marquee.Timer1.Fire();
    // The first tick after Add draws nothing; the text first appears on the second tick.
    EXPECT_TRUE(Text().isNull());
    marquee.Timer1.Fire();
    const QRect first = Text();
    ASSERT_FALSE(first.isNull());
    EXPECT_GE(first.left(), kWidth - 7);  // drawn from x - 1
    for (int tick = 1; tick <= 3; ++tick) {
        marquee.Timer1.Fire();
        EXPECT_EQ(Text().left(), first.left() - 6 * tick);
    }
}

TEST_F(ScrollingTextTest, LeadingAndTrailingSpacesAreNotShown) {
    moveWord plain(&host, "plain");
    plain.Move(0, 0, kWidth, 25);
    marquee.Add("  ab  ", kFore);
    plain.Add("ab", kFore);
    for (int tick = 0; tick < 8; ++tick) {
        marquee.Timer1.Fire();
        plain.Timer1.Fire();
        ASSERT_EQ(marquee.Drawing(), plain.Drawing()) << tick;
    }
}

TEST_F(ScrollingTextTest, APriorityMessageIsShownNext) {
    // While A scrolls and B waits: between them.
    marquee.Add("A");
    marquee.Add("B");
    marquee.Timer1.Fire();
    marquee.Add("P", moveWord::kDefaultColor, moveWord::kDefaultColor, 1);
    // The ids are A=1, B=2 and P=3, and P goes in ahead of the waiting B. Ids keep counting after
    // ended.clear(), so C=4 and Q=5, and Q ends first.
    EXPECT_EQ(TickAll(), (Ids{1, 3, 2}));
    // While nothing scrolls: before every waiting message.
    ended.clear();
    marquee.Add("C");
    marquee.Add("Q", moveWord::kDefaultColor, moveWord::kDefaultColor, 1);
    EXPECT_EQ(TickAll(), (Ids{5, 4}));
}

TEST_F(ScrollingTextTest, APriorityMessageAddedAtTheEndOfAMessageWaitsForTheNextTick) {
    marquee.Add("A");
    marquee.Add("B");
    ASSERT_GT(TickToEnd(), 0);
    // The next tick takes B; the new message follows it.
    marquee.Add("P", moveWord::kDefaultColor, moveWord::kDefaultColor, 1);
    EXPECT_EQ(TickAll(), (Ids{1, 2, 3}));
    // With nothing waiting, that tick finds only the new message.
    ended.clear();
    marquee.Add("C");
    ASSERT_GT(TickToEnd(), 0);
    marquee.Add("Q", moveWord::kDefaultColor, moveWord::kDefaultColor, 1);
    EXPECT_EQ(TickAll(), (Ids{4, 5}));
}

TEST_F(ScrollingTextTest, AFullQueueRefusesAndKeepsEveryWaitingMessage) {
    // The strip is 8 pixels wide, so each "x" takes few ticks. A refused Add uses up no id, which
    // is why the next accepted one is kCapacity + 1.
    marquee.Move(0, 0, 8, 25);
    for (int i = 1; i <= moveWord::kCapacity; ++i) ASSERT_EQ(marquee.Add("x"), i);
    EXPECT_EQ(marquee.Add("x"), 0);
    EXPECT_EQ(marquee.Add("x", moveWord::kDefaultColor, moveWord::kDefaultColor, 1), 0);
    ASSERT_GT(TickToEnd(), 0);
    EXPECT_EQ(marquee.Add("x"), moveWord::kCapacity + 1);
    EXPECT_EQ(marquee.Add("x"), 0);
    Ids all(moveWord::kCapacity + 1);
    for (size_t i = 0; i < all.size(); ++i) all[i] = double(i + 1);
    EXPECT_EQ(TickAll(), all);
}

TEST_F(ScrollingTextTest, OnlyTheTextIsSeenAndTheShadeLiesOnePixelBelowRight) {
    marquee.Add("H", kFore, kShade);
    for (int tick = 0; tick < 4; ++tick) marquee.Timer1.Fire();
    const QRect fore = Text();
    ASSERT_FALSE(fore.isNull());
    EXPECT_TRUE(Text(Qt::black).isNull());
    // The widget's Shape covers only the text's pixels, so this point off the glyph is excluded
    // and the mask's bounds match the white text exactly.
    EXPECT_FALSE(marquee.Shape().contains(QPoint(2, 12)));
    EXPECT_EQ(marquee.Shape().boundingRect(), fore);

    marquee.SetFontBold(1);
    marquee.Timer1.Fire();
    const QRect shade = Text(Qt::black);
    EXPECT_EQ(shade, Text().translated(1, 1));
}

TEST_F(ScrollingTextTest, FontSizeIsKeptWithin8To24) {
    EXPECT_EQ(marquee.Widget()->font().pointSize(), 16);
    // Each pair holds the size written and the size the font ends up with; values below 8 or above
    // 24 are clamped to those limits.
    const std::pair<int16_t, int> cases[] = {{4, 8}, {8, 8}, {12, 12}, {24, 24}, {30, 24}};
    for (const auto& [written, used] : cases) {
        marquee.SetFontSize(written);
        EXPECT_EQ(marquee.Widget()->font().pointSize(), used) << written;
    }
}

TEST_F(ScrollingTextTest, BackgroundPictureSizesTheStripAndIsDrawnFromTheNextTick) {
    const QImage picture = drawn::Picture(Qt::darkGreen, 100, 20, Qt::red);
    marquee.SetBackPic(picture);
    EXPECT_EQ(marquee.Width(), 100);
    EXPECT_EQ(marquee.Height(), 20);
    // The mask follows the picture as soon as SetBackPic is called: the left-edge point lies
    // outside it, while the centre point lies inside.
    EXPECT_FALSE(marquee.Shape().contains(QPoint(0, 10)));
    EXPECT_TRUE(marquee.Shape().contains(QPoint(50, 10)));
    marquee.Add("a");
    marquee.Timer1.Fire();
    EXPECT_EQ(marquee.Drawing().pixelColor(50, 10), QColor(Qt::darkGreen));
}

}  // namespace
