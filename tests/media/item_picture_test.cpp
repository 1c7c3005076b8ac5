/*
 * Checks iPic, a control drawn into an image (Drawing) whose Shape leaves out its picture's
 * see-through red, with a count text drawn over the picture. Each fixture test hosts one control
 * in a plain QWidget. ItemPicture gives a 40 x 30 picture with a red left column. The tests follow
 * how SetBackPic, SetText and refresh combine into the drawing and shape, and also cover font-size
 * limits, mouse movement and building the control from stored settings.
 */
#include "media/item_picture.h"
#include "drawn_pictures.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using drawn::Bounds;

// The picture's fill colour, and the colour the count is drawn in.
const QColor kItem = Qt::blue;
const QColor kWhite = Qt::white;

// 40 x 30, red (see-through) in its left column.
QImage ItemPicture(QColor fill = kItem) { return drawn::Picture(fill, 40, 30, Qt::red); }

class ItemPictureTest : public ::testing::Test {
protected:
    // Placed before any picture; SetBackPic then resizes the control to the picture.
    ItemPictureTest() { item.Move(5, 5, 10, 10); }

    QWidget host;
    iPic item{&host, "iPic1(0)"};
};

TEST_F(ItemPictureTest, FontSizeIsKeptWithin8To12) {
    const std::pair<int16_t, int16_t> cases[] = {{5, 8}, {8, 8}, {9, 9}, {10, 10}, {12, 12}, {13, 12}, {100, 12}};
    for (const auto& [written, read] : cases) {
        item.SetFontSize(written);
        EXPECT_EQ(item.FontSize(), read) << written;
    }
}

TEST_F(ItemPictureTest, PictureSizesTheControlAndIsDrawnWithRedSeeThrough) {
    item.SetBackPic(ItemPicture());
    // The size comes from the picture, not from Move's 10 x 10.
    EXPECT_EQ(item.Width(), 40);
    EXPECT_EQ(item.Height(), 30);
    EXPECT_EQ(item.Drawing().pixelColor(20, 15), kItem);
    // Column 0 is the red see-through column, so it lies outside the shape.
    EXPECT_FALSE(item.Shape().contains(QPoint(0, 15)));
    EXPECT_TRUE(item.Shape().contains(QPoint(1, 15)));
}

TEST_F(ItemPictureTest, CountIsDrawnInWhiteInTheBottomRightCorner) {
    // The host's colour for the control does not reach the count.
    QPalette palette = item.Widget()->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    item.Widget()->setPalette(palette);
    item.SetBackPic(ItemPicture());
    item.SetText("12");
    // The bounds of the white pixels show where the count was drawn.
    const QRect count = Bounds(item.Drawing(), kWhite);
    ASSERT_FALSE(count.isNull());
    // The count reaches near the right and bottom edges of the 40 x 30 drawing and starts right of
    // its centre.
    EXPECT_GE(count.right(), 36);
    EXPECT_GE(count.bottom(), 20);
    EXPECT_GT(count.left(), 20);
    // The upper middle keeps the picture colour.
    EXPECT_EQ(item.Drawing().pixelColor(20, 5), kItem);
}

TEST_F(ItemPictureTest, WithACountTheFinishedDrawingIsTheShape) {
    // All see-through but the figures.
    item.SetBackPic(ItemPicture(Qt::red));
    // An all-red picture leaves an empty shape.
    EXPECT_TRUE(item.Shape().isEmpty());
    item.SetText("7");
    const QRect count = Bounds(item.Drawing(), kWhite);
    ASSERT_FALSE(count.isNull());
    // With a count, the shape is exactly the white figures' bounding box.
    EXPECT_EQ(item.Shape().boundingRect(), count);
    // Clearing the text empties the shape and removes the figures again.
    item.SetText("");
    EXPECT_TRUE(item.Shape().isEmpty());
    EXPECT_TRUE(Bounds(item.Drawing(), kWhite).isNull());
}

TEST_F(ItemPictureTest, ACountBeforeAnyPictureWaitsForPictureAndRefresh) {
    item.SetText("3");
    EXPECT_TRUE(item.Shape().isEmpty());
    EXPECT_TRUE(Bounds(item.Drawing(), kWhite).isNull());
    // SetBackPic alone does not draw a count set earlier; refresh does.
    item.SetBackPic(ItemPicture());
    EXPECT_TRUE(Bounds(item.Drawing(), kWhite).isNull());
    item.refresh();
    EXPECT_FALSE(Bounds(item.Drawing(), kWhite).isNull());
}

TEST_F(ItemPictureTest, NoPictureLeavesThePreviousDrawing) {
    item.SetBackPic(ItemPicture());
    item.SetText("5");
    const QImage before = item.Drawing();
    // A null picture clears BackPic but keeps the last drawing and size.
    item.SetBackPic(QImage());
    EXPECT_TRUE(item.BackPic().isNull());
    EXPECT_EQ(item.Drawing(), before);
    EXPECT_EQ(item.Width(), 40);
}

TEST_F(ItemPictureTest, PointerOverRaisesMouseMove) {
    host.resize(100, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    item.SetBackPic(ItemPicture());
    QPointF seen(-1, -1);
    item.MouseMove = [&seen](int16_t, int16_t, float x, float y) { seen = {x, y}; };
    // Starts outside the control, so the next move enters it.
    QTest::mouseMove(host.windowHandle(), QPoint(90, 90));
    QTest::mouseMove(host.windowHandle(), QPoint(25, 20));
    // The window point 25,20 less the control's 5,5 gives 20,15 in control coordinates.
    EXPECT_EQ(seen, QPointF(20, 15));
}

TEST(ItemPictureSettings, StoredPictureIsShown) {
    QWidget host;
    // The stored picture under inPic, as in the constructor's settings map.
    const iPic item(&host, "iPic1(1)", {{"inPic", ItemPicture()}});
    EXPECT_EQ(item.BackPic(), ItemPicture());
    EXPECT_EQ(item.Width(), 40);
    EXPECT_EQ(item.text(), "");
}

}  // namespace
