/*
 * Checks inode_pic, a button drawn from one picture per state, stretched over the button. State 0
 * shows the plain picture, 1 the hover picture and 2 the selected one, while a disabled button
 * shows the disabled picture. The fixture shows a 200 x 100 host and puts a 40 x 20 button at
 * 10,10 with four one-colour pictures whose white left column is see-through. Every handler call
 * is recorded as text in log, and mouse input goes through the host window so Qt finds the button
 * itself. The tests cover state pictures, shape, the hover and select states, double clicks,
 * disabling, captions, init, settings and resizing.
 */
#include "media/picture_button.h"
#include "drawn_pictures.h"
#include "platform/gbk.h"

#include <QTest>
#include <QWindow>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using drawn::Bounds;
using drawn::Picture;

// One colour per state picture, read back from the drawing at kInside.
const QColor kPlain = Qt::blue;
const QColor kHover = Qt::green;
const QColor kSelected = Qt::yellow;
const QColor kDisabled = Qt::gray;
// Clear of the see-through column, which covers x 0 to 4 once stretched.
const QPoint kInside(20, 10);

class PictureButtonTest : public ::testing::Test {
protected:
    PictureButtonTest() {
        host.resize(200, 100);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        // A move to where the pointer already is would raise nothing.
        QTest::mouseMove(host.windowHandle(), QPoint(150, 80));
        button.Move(10, 10, 40, 20);
        button.SetMouseOriPic(Picture(kPlain));
        button.SetMouseInPic(Picture(kHover));
        button.SetISelectPic(Picture(kSelected));
        button.SetINotPic(Picture(kDisabled));
        // Draws the pictures just set, so Drawing shows the plain picture before any test reads
        // it.
        button.refresh();
        // Builds a handler that logs its name, both int16_t values and the point cut to integers.
        auto record = [this](const char* name) {
            return [this, name](int16_t b, int16_t s, float x, float y) {
                log.push_back(std::string(name) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                              std::to_string(int(x)) + " " + std::to_string(int(y)));
            };
        };
        button.MouseMove = record("MouseMove");
        button.MouseDown = record("MouseDown");
        button.MouseUp = record("MouseUp");
        button.ItemSelected = [this] { log.push_back("ItemSelected"); };
        button.DblClick = [this] { log.push_back("DblClick"); };
    }
    QColor Shown() const { return button.Drawing().pixelColor(kInside); }
    // The pointer goes through the window, which finds the widget under it;
    // points are the button's.
    QWindow* Window() { return host.windowHandle(); }
    // Adds the button's 10,10 offset to get a window point.
    static QPoint At(QPoint in_button) { return in_button + QPoint(10, 10); }
    // Moves the pointer over the button, then clears the log so a test sees only what follows.
    void PointAt(QPoint in_button = kInside) {
        QTest::mouseMove(Window(), At(in_button));
        log.clear();
    }

    QWidget host;
    inode_pic button{&host, "ImgShowMatch"};
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(PictureButtonTest, ShowsThePictureOfItsStateStretched) {
    // While disabled, every state shows the disabled picture.
    const struct {
        uint8_t state;
        bool enabled;
        QColor shown;
    } cases[] = {{0, true, kPlain}, {1, true, kHover}, {2, true, kSelected}, {0, false, kDisabled}, {2, false, kDisabled}};
    for (const auto& c : cases) {
        button.SetEnabled(c.enabled);
        button.SetIState(c.state);
        EXPECT_EQ(Shown(), c.shown) << int(c.state) << c.enabled;
        // Stretched over the whole button: the picture's last pixel lands in the corner.
        EXPECT_EQ(button.Drawing().pixelColor(39, 19), c.shown) << int(c.state) << c.enabled;
    }
}

TEST_F(PictureButtonTest, WhiteIsSeeThroughAndPassesTheMouseOn) {
    // The picture's white column, stretched five times, is outside the shape.
    EXPECT_FALSE(button.Shape().contains(QPoint(4, 10)));
    EXPECT_TRUE(button.Shape().contains(QPoint(5, 10)));
    // A click on the see-through column reaches no handler.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, At(QPoint(2, 10)));
    EXPECT_TRUE(log.empty());
    QTest::mouseClick(Window(), Qt::LeftButton, {}, At(kInside));
    // The click's move logs MouseMove first. The press then logs MouseDown and ItemSelected and
    // the release logs MouseUp, with the left button logged as 1.
    EXPECT_EQ(log, (Log{"MouseMove 0 0 20 10", "MouseDown 1 0 20 10", "ItemSelected", "MouseUp 1 0 20 10"}));
}

TEST_F(PictureButtonTest, AStateWithoutPictureDrawsNothingAndKeepsTheShape) {
    const QRegion shape = button.Shape();
    // State 7 has no picture, so the drawing shows white and the shape from the last picture
    // stays.
    button.SetIState(7);
    EXPECT_EQ(Shown(), QColor(Qt::white));
    EXPECT_EQ(button.Shape(), shape);
}

TEST_F(PictureButtonTest, PointerOverRaisesMouseMoveThenHighlightsUntilMouseOut) {
    QTest::mouseMove(Window(), At(kInside));
    // Entering logs one MouseMove and, as there is a hover picture, sets state 1.
    EXPECT_EQ(log, (Log{"MouseMove 0 0 20 10"}));
    EXPECT_EQ(button.iState(), 1);
    EXPECT_EQ(Shown(), kHover);
    // MouseOut goes back to state 0 and the plain picture.
    button.MouseOut();
    EXPECT_EQ(button.iState(), 0);
    EXPECT_EQ(Shown(), kPlain);
}

TEST_F(PictureButtonTest, WithoutHoverPictureThePointerOnlyRaisesMouseMove) {
    button.SetMouseInPic(QImage());
    QTest::mouseMove(Window(), At(kInside));
    EXPECT_EQ(log, (Log{"MouseMove 0 0 20 10"}));
    // With no hover picture the state stays 0.
    EXPECT_EQ(button.iState(), 0);
}

TEST_F(PictureButtonTest, PressRaisesMouseDownThenSelectsAndSelectionStays) {
    PointAt();
    // Shift shows as 1 in the second logged value.
    QTest::mousePress(Window(), Qt::LeftButton, Qt::ShiftModifier, At(kInside));
    EXPECT_EQ(log, (Log{"MouseDown 1 1 20 10", "ItemSelected"}));
    EXPECT_EQ(button.iState(), 2);
    EXPECT_EQ(Shown(), kSelected);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(kInside));
    EXPECT_EQ(log.back(), "MouseUp 1 0 20 10");
    // Selection outlasts moving and MouseOut; only SetIState clears it.
    QTest::mouseMove(Window(), At(QPoint(21, 11)));
    button.MouseOut();
    EXPECT_EQ(button.iState(), 2);
    button.SetIState(0);
    EXPECT_EQ(Shown(), kPlain);
}

TEST_F(PictureButtonTest, PressWithoutSelectedPictureKeepsTheState) {
    button.SetISelectPic(QImage());
    button.SetMouseInPic(QImage());
    PointAt();
    // The right button logs as 2. ItemSelected still comes, but with no selected picture the state
    // stays 0.
    QTest::mouseClick(Window(), Qt::RightButton, {}, At(kInside));
    EXPECT_EQ(log, (Log{"MouseDown 2 0 20 10", "ItemSelected", "MouseUp 2 0 20 10"}));
    EXPECT_EQ(button.iState(), 0);
}

TEST_F(PictureButtonTest, DoubleClickRaisesDblClick) {
    PointAt();
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, At(kInside));
    EXPECT_EQ(std::count(log.begin(), log.end(), "DblClick"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ItemSelected"), 1);  // the second press is the double click
}

TEST_F(PictureButtonTest, DisabledButtonRaisesNothingAndIgnoresStateChanges) {
    button.SetEnabled(false);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, At(kInside));
    // While disabled, neither clicks nor MouseIn or SelectItem raise anything or change the state.
    button.MouseIn();
    button.SelectItem();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(button.iState(), 0);
    // With the disabled picture gone, the drawing falls back to white.
    button.SetINotPic(QImage());
    button.refresh();
    EXPECT_EQ(Shown(), QColor(Qt::white));
}

TEST_F(PictureButtonTest, AFailingHandlerDoesNotStopTheHighlight) {
    // Even when the MouseMove handler throws, the state still becomes 1.
    button.MouseMove = [](int16_t, int16_t, float, float) { throw std::runtime_error("host"); };
    QTest::mouseMove(Window(), At(kInside));
    EXPECT_EQ(button.iState(), 1);
}

TEST_F(PictureButtonTest, CaptionIsCentredOnlyWithFontNameSizeAndText) {
    // iColor 0x0000FF is drawn red, so the lowest byte is red.
    const QColor red(Qt::red);
    // A caption is drawn only with a font name, a non-zero size and text all set.
    const struct {
        const char* font;
        int16_t size;
        const char* caption;
        bool drawn;
    } cases[] = {{"宋体", 10, "AB", true}, {"", 10, "AB", false}, {"宋体", 0, "AB", false}, {"宋体", 10, "", false}};
    for (const auto& c : cases) {
        button.SetIFontName(gbk::FromUtf8(c.font));
        button.SetIFontSize(c.size);
        button.SetIColor(0x0000FF);
        button.SetICaption(gbk::FromUtf8(c.caption));
        const QRect text = Bounds(button.Drawing(), red);
        EXPECT_EQ(!text.isNull(), c.drawn) << c.font << c.size << c.caption;
        if (!c.drawn) continue;
        // Within 2 pixels across and 3 down of the button's centre at 20,10.
        EXPECT_NEAR(text.center().x(), 20, 2);
        EXPECT_NEAR(text.center().y(), 10, 3);
    }
}

// A caption wider than the button stays on one line in the middle, cut to
// the button's width.
TEST_F(PictureButtonTest, WideCaptionKeepsToOneLine) {
    // A 67 x 81 button at the origin, so its vertical middle is at 40.
    button.Move(0, 0, 67, 81);
    button.SetIFontName(gbk::FromUtf8("宋体"));
    button.SetIFontSize(12);
    button.SetIColor(0x0000FF);
    button.SetICaption(gbk::FromUtf8("Tolvane翡翠杯"));
    const QRect text = Bounds(button.Drawing(), QColor(Qt::red));
    ASSERT_FALSE(text.isNull());
    EXPECT_GE(text.left(), 0);
    EXPECT_LE(text.right(), 66);
    EXPECT_LT(text.height(), 20) << "one line";
    EXPECT_NEAR(text.center().y(), 40, 4);
}

// In an area of its own the caption keeps inside it, rim and all, even one
// too long to stand whole there at the smallest type; the rest of the
// button shows its picture.
TEST_F(PictureButtonTest, CaptionInAnAreaKeepsInsideIt) {
    button.Move(0, 0, 67, 81);
    button.SetIFontName(gbk::FromUtf8("宋体"));
    button.SetIFontSize(12);
    button.SetIColor(0x0000FF);
    const QRect area(18, 3, 46, 75);
    button.SetCaptionArea(area);
    // An empty caption first gives the bare drawing to compare against.
    button.SetICaption("");
    const QImage bare = button.Drawing();
    for (const char* caption : {"Tolvane翡翠杯", "TolvaneWWWWWWWWWWWWWWWW翡翠杯冠军赛第一轮第二场决赛"}) {
        button.SetICaption(gbk::FromUtf8(caption));
        const QImage& drawn = button.Drawing();
        const QRect text = Bounds(drawn, QColor(Qt::red));
        ASSERT_FALSE(text.isNull()) << caption;
        EXPECT_TRUE(area.contains(text)) << caption;
        EXPECT_GT(text.height(), 20) << caption << " breaks into lines";
        // One pixel around the area is allowed for the rim; every pixel beyond must match the bare
        // drawing.
        const QRect rim = area.adjusted(-1, -1, 1, 1);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (!rim.contains(x, y)) {
                    ASSERT_EQ(drawn.pixel(x, y), bare.pixel(x, y)) << caption << " at " << x << "," << y;
                }
    }
}

TEST_F(PictureButtonTest, InitSetsTheCaptionFontAndDropsPicturesButTheDisabledOne) {
    button.SetIState(2);
    button.SetEnabled(false);
    // The state 2 set before init stays, with no selected picture left, so the drawing is white
    // while the shape is kept.
    button.init();
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(gbk::ToUtf8(button.iFont()), "宋体");
    EXPECT_EQ(button.iFontSize(), 10);
    EXPECT_EQ(button.iColor(), 0u);
    EXPECT_EQ(button.iCaption(), "");
    EXPECT_TRUE(button.MouseOriPic().isNull() && button.MouseInPic().isNull() && button.iSelectPic().isNull());
    EXPECT_FALSE(button.iNotPic().isNull());
    EXPECT_EQ(button.iState(), 2);
    EXPECT_EQ(Shown(), QColor(Qt::white));
    EXPECT_FALSE(button.Shape().isEmpty());
}

TEST_F(PictureButtonTest, NormalPictureByValueKeepsTheSizeByReferenceTakesThePictures) {
    // Any font name draws the caption here, as the size stays at its default of 10.
    button.SetIFontName("F");
    button.SetIColor(0x0000FF);
    button.SetICaption("HH");
    ASSERT_FALSE(Bounds(button.Drawing(), Qt::red).isNull());
    // A picture set by value keeps the 40 x 20 size and repaints without the caption.
    button.SetMouseOriPic(Picture(Qt::darkCyan));
    EXPECT_EQ(button.Width(), 40);
    EXPECT_EQ(Shown(), QColor(Qt::darkCyan));
    EXPECT_TRUE(Bounds(button.Drawing(), Qt::red).isNull());  // painted without the caption
    // With true the button takes the picture's 30 x 12 size.
    button.SetMouseOriPic(Picture(Qt::darkRed, 30, 12), true);
    EXPECT_EQ(button.Width(), 30);
    EXPECT_EQ(button.Height(), 12);
    EXPECT_EQ(button.Drawing().size(), QSize(30, 12));
    EXPECT_EQ(button.Drawing().pixelColor(15, 6), QColor(Qt::darkRed));
}

TEST_F(PictureButtonTest, ResizingRedrawsAtTheNewSize) {
    // Redrawn stretched to 60 x 30, so the corner at 59,29 shows the plain colour.
    button.Move(10, 10, 60, 30);
    EXPECT_EQ(button.Drawing().pixelColor(59, 29), kPlain);
}

TEST_F(PictureButtonTest, MouseIconBecomesThePointer) {
    button.SetMouseIcon(Picture(Qt::black, 16, 16));
    button.refresh();
    // A picture set as the mouse icon becomes a bitmap cursor.
    EXPECT_EQ(button.Widget()->cursor().shape(), Qt::BitmapCursor);
}

TEST(PictureButtonSettings, DefaultsAndStoredValues) {
    QWidget host;
    // Defaults: colour 0xFFFFFF, size 10 and caption "1".
    const inode_pic plain(&host, "ImgShowSort");
    EXPECT_EQ(plain.iColor(), 0xFFFFFFu);
    EXPECT_EQ(plain.iFontSize(), 10);
    EXPECT_EQ(plain.iCaption(), "1");
    EXPECT_EQ(plain.iFont(), "");  // so no caption is drawn before a font is named
    EXPECT_TRUE(plain.MouseOriPic().isNull());

    // Keys map to pictures, colour and caption. A wFontSize that is not a number leaves 10, and
    // Word is kept as its raw bytes.
    const QVariantMap settings{{"inPic", Picture(kHover)},     {"outPic", Picture(kPlain)},
                               {"Selectpic", Picture(kSelected)}, {"wColor", 0x123456},
                               {"wFontSize", "not a number"},    {"Word", QByteArray("\xC6\xA5")}};
    const inode_pic stored(&host, "ImgMatchListName", settings);
    EXPECT_EQ(stored.MouseInPic(), Picture(kHover));
    EXPECT_EQ(stored.MouseOriPic(), Picture(kPlain));
    EXPECT_EQ(stored.iSelectPic(), Picture(kSelected));
    EXPECT_EQ(stored.iColor(), 0x123456u);
    EXPECT_EQ(stored.iFontSize(), 10);
    EXPECT_EQ(stored.iCaption(), "\xC6\xA5");
}

}  // namespace
