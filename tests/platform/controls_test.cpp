#include "platform/controls.h"
#include "platform/gbk.h"
#include "platform/runtime_error.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

QImage Filled(int w, int h, Qt::GlobalColor color) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A window with a table surface, as controls live in.
class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() { pic.Move(0, 0, 400, 300); }
    Form form{"frmTest"};
    PictureBox pic{form.Widget(), "Pic1"};
};

}  // namespace

TEST_F(ControlsTest, GeometryKeepsFractionsAndPlacesRounded) {
    Image image(pic.Widget(), "Img");
    struct Case {
        double value;
        int pixels;
    };
    for (const Case c : {Case{10.0, 10}, Case{10.4, 10}, Case{10.5, 11}, Case{10.6, 11}, Case{-2.6, -3}}) {
        image.Move(c.value, c.value + 1, c.value + 100, c.value + 50);
        EXPECT_EQ(image.Left(), c.value);
        EXPECT_EQ(image.Top(), c.value + 1);
        EXPECT_EQ(image.Width(), c.value + 100);
        EXPECT_EQ(image.Height(), c.value + 50);
        EXPECT_EQ(image.Widget()->geometry(), QRect(c.pixels, c.pixels + 1, c.pixels + 100, c.pixels + 50)) << c.value;
    }
    image.SetLeft(7.25);
    EXPECT_EQ(image.Left(), 7.25);
    EXPECT_EQ(image.Top(), -1.6);
    EXPECT_EQ(image.Widget()->x(), 7);
}

TEST_F(ControlsTest, ControlIsFoundByNameAndPicture) {
    Image image(pic.Widget(), ArrayName("MJ_Image", 5));
    image.SetPicture(301, Filled(4, 4, Qt::red));
    EXPECT_EQ(image.Widget()->parentWidget(), pic.Widget());
    EXPECT_EQ(image.Widget()->objectName(), "MJ_Image(5)");
    EXPECT_TRUE(image.Widget()->property("mjControl").toBool());
    EXPECT_EQ(image.Widget()->property("mjPicture").toInt(), 301);
    image.ClearPicture();
    EXPECT_EQ(image.Picture(), -1);
    EXPECT_EQ(image.Widget()->property("mjPicture").toInt(), -1);
}

// Placed values stay within 16,777,215 either way, so that no position plus
// a size leaves a 32-bit integer; no value counts as 0.
TEST_F(ControlsTest, PlacesAreClampedToTheLargestWidgetSize) {
    Image image(pic.Widget(), "Img");
    constexpr double kLimit = 16777215;
    struct Case {
        double value, kept;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case c : {Case{1e300, kLimit}, Case{-1e300, -kLimit}, Case{2147483647, kLimit}, Case{-2147483648.0, -kLimit},
                         Case{inf, kLimit}, Case{std::nan(""), 0}, Case{kLimit, kLimit}, Case{-kLimit, -kLimit}}) {
        image.Move(c.value, c.value, c.value, c.value);
        EXPECT_EQ(image.Left(), c.kept) << c.value;
        EXPECT_EQ(image.Top(), c.kept) << c.value;
        EXPECT_EQ(image.Width(), c.kept) << c.value;
        EXPECT_EQ(image.Height(), c.kept) << c.value;
        EXPECT_EQ(image.Widget()->x(), static_cast<int>(c.kept)) << c.value;
    }
    image.Move(-kLimit, 0, kLimit, 10);
    EXPECT_EQ(image.Widget()->geometry().right(), -1);
}

TEST_F(ControlsTest, ImageTakesTheSizeOfEachPictureUnlessStretched) {
    Image image(pic.Widget(), "Img");
    image.Move(3.5, 4, 100, 100);
    image.SetPicture(1, Filled(30, 20, Qt::red));
    EXPECT_EQ(image.Width(), 30);
    EXPECT_EQ(image.Height(), 20);
    EXPECT_EQ(image.Left(), 3.5);
    image.SetPicture(2, Filled(12, 8, Qt::blue));
    EXPECT_EQ(image.Widget()->size(), QSize(12, 8));
    image.ClearPicture();  // no picture: the box stays
    EXPECT_EQ(image.Widget()->size(), QSize(12, 8));

    image.SetStretch(true);
    image.Move(0, 0, 100, 50);
    image.SetPicture(3, Filled(30, 20, Qt::red));
    EXPECT_EQ(image.Width(), 100);
    EXPECT_EQ(image.Height(), 50);
    image.SetHeight(60);
    EXPECT_EQ(image.Widget()->size(), QSize(100, 60));
}

// A stretched picture is scaled when painted, not when set or moved, and
// then only for another picture or another pixel size.
TEST_F(ControlsTest, StretchedPictureIsScaledWhenPaintedForEachSizeAndPicture) {
    Image image(pic.Widget(), "Img");
    image.SetStretch(true);
    image.Move(0, 0, 100, 50);
    const QImage red = Filled(30, 20, Qt::red);
    image.SetPicture(3, red);
    image.Move(40.2, 17, 100, 50);
    EXPECT_TRUE(image.ScaledPicture().isNull());

    const auto painted = [&] { return image.Widget()->grab().toImage(); };
    EXPECT_EQ(painted().pixelColor(99, 49), QColor(Qt::red));
    EXPECT_EQ(image.ScaledPicture().size(), QSize(100, 50));
    const qint64 scaled = image.ScaledPicture().cacheKey();
    image.SetPicture(3, red);
    image.SetWidth(100.4);
    painted();
    EXPECT_EQ(image.ScaledPicture().cacheKey(), scaled);
    EXPECT_EQ(image.Widget()->geometry(), QRect(40, 17, 100, 50));

    image.Move(0, 0, 60, 40);
    EXPECT_EQ(image.ScaledPicture().size(), QSize(100, 50));
    EXPECT_EQ(painted().pixelColor(59, 39), QColor(Qt::red));
    EXPECT_EQ(image.ScaledPicture().size(), QSize(60, 40));
    image.SetPicture(4, Filled(30, 20, Qt::blue));
    EXPECT_TRUE(image.ScaledPicture().isNull());
    EXPECT_EQ(painted().pixelColor(0, 0), QColor(Qt::blue));
    image.SetStretch(false);
    EXPECT_EQ(painted().size(), QSize(30, 20));
    EXPECT_TRUE(image.ScaledPicture().isNull());
}

// A picture looks as it did in a label holding it as a pixmap (scaled smooth
// when stretched): its translucent parts show the table, a box taller than
// the picture centres it, and a disabled one is greyed.
TEST_F(ControlsTest, ImageLooksAsALabelShowingItsPicture) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[] = {qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 128), qRgba(0, 0, 255, 0),
                           qRgba(255, 255, 0, 255), qRgba(0, 255, 255, 200), qRgba(40, 40, 40, 255)};
    for (int i = 0; i < 6; ++i) picture.setPixel(i % 3, i / 3, pixels[i]);
    pic.SetPicture(1, Filled(400, 300, Qt::magenta));
    struct Case {
        bool stretch, enabled;
        QSize box;
    };
    for (const Case c : {Case{true, true, {70, 45}}, Case{true, false, {31, 17}}, Case{false, true, {3, 9}},
                         Case{false, false, {3, 2}}}) {
        QLabel label(pic.Widget());
        label.setGeometry(QRect({0, 0}, c.box));
        label.setPixmap(QPixmap::fromImage(
            c.stretch ? picture.scaled(c.box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : picture));
        label.setEnabled(c.enabled);
        const QImage expected = pic.Widget()->grab(label.geometry()).toImage();
        label.hide();

        Image image(pic.Widget(), "Img");
        image.SetStretch(c.stretch);
        image.SetPicture(1, picture);
        image.Move(0, 0, c.box.width(), c.box.height());
        image.SetEnabled(c.enabled);
        EXPECT_EQ(pic.Widget()->grab(label.geometry()).toImage(), expected) << c.box.width();
    }
}

TEST_F(ControlsTest, PictureBoxDrawsItsPictureStretchedWhenAsked) {
    pic.SetPicture(7, Filled(2, 2, Qt::red));
    EXPECT_EQ(pic.Widget()->grab().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_NE(pic.Widget()->grab().toImage().pixelColor(200, 200), QColor(Qt::red));
    pic.SetStretch(true);
    EXPECT_EQ(pic.Widget()->grab().toImage().pixelColor(200, 200), QColor(Qt::red));
}

// Beyond its picture a box shows what lies behind it until it has a
// background colour; then it paints its whole area.
TEST_F(ControlsTest, PictureBoxWithABackColorPaintsItsWholeArea) {
    pic.SetPicture(7, Filled(2, 2, Qt::green));
    pic.SetStretch(true);
    PictureBox box(pic.Widget(), "Box");
    box.Move(0, 0, 10, 10);
    box.SetPicture(8, Filled(2, 2, Qt::red));
    const auto at = [this](int x, int y) { return pic.Widget()->grab().toImage().pixelColor(x, y); };
    EXPECT_EQ(at(5, 5), QColor(Qt::green));
    box.SetBackColor(0xFF0000);
    EXPECT_EQ(at(5, 5), QColor(Qt::blue));
    EXPECT_EQ(at(1, 1), QColor(Qt::red));
    EXPECT_EQ(at(12, 12), QColor(Qt::green));
    // The colour shows through the picture's transparent pixels, and beside
    // an opaque picture.
    QImage holed = Filled(2, 2, Qt::red);
    holed.setPixelColor(0, 0, Qt::transparent);
    box.SetPicture(9, holed);
    EXPECT_EQ(at(0, 0), QColor(Qt::blue));
    EXPECT_EQ(at(1, 1), QColor(Qt::red));
    box.SetPicture(10, Filled(2, 2, Qt::red).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(at(0, 0), QColor(Qt::red));
    EXPECT_EQ(at(5, 5), QColor(Qt::blue));
}

// A panel's due picture is decoded once, at its first drawing or when asked
// for; hidden it holds none, and a picture set first takes its place.
TEST_F(ControlsTest, PictureBoxDecodesItsDuePictureWhenFirstDrawn) {
    int decoded = 0;
    const auto red = [&decoded] {
        ++decoded;
        return Filled(2, 2, Qt::red);
    };
    PictureBox panel(pic.Widget(), "Panel");
    panel.Move(0, 0, 10, 10);
    panel.SetVisible(false);
    panel.SetDuePicture(red);
    pic.Widget()->grab();
    EXPECT_EQ(decoded, 0);
    panel.SetVisible(true);
    EXPECT_EQ(pic.Widget()->grab().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(panel.PictureImage().size(), QSize(2, 2));
    EXPECT_EQ(decoded, 1);

    PictureBox asked(pic.Widget(), "Asked");
    asked.SetDuePicture(red);
    EXPECT_EQ(asked.PictureImage().size(), QSize(2, 2));
    EXPECT_EQ(decoded, 2);
    PictureBox replaced(pic.Widget(), "Replaced");
    replaced.SetDuePicture(red);
    replaced.SetPicture(3, Filled(4, 4, Qt::blue));
    EXPECT_EQ(replaced.PictureImage().size(), QSize(4, 4));
    EXPECT_EQ(decoded, 2);
}

TEST_F(ControlsTest, VisibleIsTheControlsOwnFlag) {
    Image image(pic.Widget(), "Img");
    EXPECT_TRUE(image.Visible());  // though its window is not shown
    EXPECT_FALSE(form.Visible());
    pic.SetVisible(false);
    EXPECT_TRUE(image.Visible());
    image.SetVisible(false);
    EXPECT_FALSE(image.Visible());
    image.SetVisible(true);
    EXPECT_TRUE(image.Visible());

    pic.SetEnabled(false);
    EXPECT_TRUE(image.Enabled());
    image.SetEnabled(false);
    EXPECT_FALSE(image.Enabled());
}

// Which control of the container takes a click at the middle of `area`.
QWidget* Hit(const PictureBox& container, const Control& area) {
    QWidget* hit = container.Widget()->childAt(area.Widget()->geometry().center());
    while (hit && hit->parentWidget() != container.Widget()) hit = hit->parentWidget();
    return hit;
}

// Two controls of one kind at one place: the later made stands in front;
// raised, the first comes in front of it, sent back, behind it again.
template <typename Kind>
void RaisesAndLowersWithinItsLayer(PictureBox& pic) {
    Kind a(pic.Widget(), "A"), b(pic.Widget(), "B");
    a.Move(0, 0, 50, 50);
    b.Move(0, 0, 50, 50);
    EXPECT_EQ(Hit(pic, a), b.Widget());
    a.ZOrder(0);
    EXPECT_EQ(Hit(pic, a), a.Widget());
    a.ZOrder(1);
    EXPECT_EQ(Hit(pic, a), b.Widget());
}

TEST_F(ControlsTest, ZOrderMovesAControlWithinItsLayer) {
    form.Show();
    RaisesAndLowersWithinItsLayer<Image>(pic);
    RaisesAndLowersWithinItsLayer<PictureBox>(pic);
}

// Picture boxes, list and text boxes stand above images and labels, however
// these are made or raised; sent back, a picture box still covers them.
TEST_F(ControlsTest, WindowedControlsStayAboveGraphicalOnes) {
    form.Show();
    PictureBox panel(pic.Widget(), "Pic_buy");
    panel.Move(100, 100, 120, 80);
    Image tile(pic.Widget(), "MJ_Image(3)");
    tile.Move(110, 110, 100, 60);
    EXPECT_EQ(Hit(pic, tile), panel.Widget());
    tile.ZOrder(0);
    EXPECT_EQ(Hit(pic, tile), panel.Widget());
    panel.ZOrder(1);
    EXPECT_EQ(Hit(pic, tile), panel.Widget());

    Label row(pic.Widget(), "LblRow");
    row.Move(110, 110, 100, 20);
    row.ZOrder(0);
    EXPECT_EQ(Hit(pic, row), panel.Widget());
    // Over a graphical sibling the label still comes in front.
    panel.SetVisible(false);
    EXPECT_EQ(Hit(pic, row), row.Widget());

    const auto stays_over_row = [&](Control& windowed) {
        windowed.Move(110, 110, 100, 20);
        windowed.ZOrder(1);
        row.ZOrder(0);
        return Hit(pic, row) == windowed.Widget();
    };
    EXPECT_TRUE(stays_over_row(*std::make_unique<ListBox>(pic.Widget(), "List")));
    EXPECT_TRUE(stays_over_row(*std::make_unique<TextBox>(pic.Widget(), "Text")));
}

// Panels stand in the order they were shown, the last in front; shown
// again while shown one stays where it is. An image made a panel stays over
// the tiles raised after it.
TEST_F(ControlsTest, APanelComesInFrontWhenShown) {
    form.Show();
    PictureBox list(pic.Widget(), "Pic_matchDetail"), buy(pic.Widget(), "Pic_buy");
    Image member(pic.Widget(), "img_vipshow");
    for (Control* panel : {static_cast<Control*>(&list), static_cast<Control*>(&buy), static_cast<Control*>(&member)}) {
        panel->Move(100, 100, 120, 80);
        panel->MarkAsPanel();
        panel->SetVisible(false);
    }
    EXPECT_EQ(FrontmostShown({&list, &buy}), nullptr);
    buy.SetVisible(true);
    list.SetVisible(true);
    EXPECT_EQ(Hit(pic, buy), list.Widget());
    EXPECT_EQ(FrontmostShown({&buy, nullptr, &list}), &list);
    buy.SetVisible(false);
    buy.SetVisible(true);
    list.SetVisible(true);
    EXPECT_EQ(Hit(pic, buy), buy.Widget());
    EXPECT_EQ(FrontmostShown({&buy, &list}), &buy);

    member.SetVisible(true);
    Image tile(pic.Widget(), "MJ_Image(3)");
    tile.Move(110, 110, 100, 60);
    tile.ZOrder(0);
    EXPECT_EQ(Hit(pic, tile), member.Widget());
    EXPECT_EQ(member.StackingLayer(), Layer::Windowed);
}

TEST_F(ControlsTest, ListBoxKeepsBytesAndScrollsToTopIndex) {
    ListBox list(pic.Widget(), "Sysmsg");
    list.Move(0, 0, 200, 60);
    for (int i = 0; i < 40; ++i) list.AddItem(gbk::FromUtf8("系统消息 " + std::to_string(i)));
    auto* widget = static_cast<QListWidget*>(list.Widget());
    EXPECT_EQ(list.ListCount(), 40);
    EXPECT_EQ(list.List(3), gbk::FromUtf8("系统消息 3"));
    EXPECT_EQ(widget->item(3)->text(), QString::fromUtf8("系统消息 3"));
    EXPECT_EQ(list.List(40), "");
    EXPECT_THROW(list.List(-1), RuntimeError);

    EXPECT_EQ(list.TopIndex(), 0);
    list.SetTopIndex(20);
    EXPECT_EQ(list.TopIndex(), 20);
    EXPECT_EQ(widget->indexAt(QPoint(5, 2)).row(), 20);

    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(widget->count(), 0);
}

// Rows of a list are one line of one font: a row added and scrolled to is
// measured alone, not with every row already there.
TEST_F(ControlsTest, ARowAddedAndScrolledToIsMeasuredAlone) {
    struct CountingDelegate : QStyledItemDelegate {
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
            ++measured;
            return QStyledItemDelegate::sizeHint(option, index);
        }
        mutable int measured = 0;
    } counting;
    ListBox list(pic.Widget(), "Text1");
    list.Move(0, 0, 300, 150);
    static_cast<QListWidget*>(list.Widget())->setItemDelegate(&counting);
    for (int rows : {1, 99}) {
        list.Clear();
        for (int i = 0; i < rows; ++i) list.AddItem("row " + std::to_string(i));
        list.SetTopIndex(0);
        counting.measured = 0;
        list.AddItem("new");
        list.SetTopIndex(rows);
        EXPECT_LE(counting.measured, 2) << rows << " rows";
    }
}

TEST_F(ControlsTest, LabelShowsCaptionFontAndColours) {
    Label label(pic.Widget(), "LbProp");
    label.SetCaption(gbk::FromUtf8("请出牌\r\n5"));
    label.SetFontSize(13.5);
    label.SetForeColor(0x0000FF);  // &H000000FF: red
    auto* widget = static_cast<QLabel*>(label.Widget());
    EXPECT_EQ(label.Caption(), gbk::FromUtf8("请出牌\r\n5"));
    EXPECT_EQ(widget->text(), QString::fromUtf8("请出牌\n5"));
    EXPECT_EQ(widget->font().pointSizeF(), 13.5);
    EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    label.SetAlignment(2);
    EXPECT_TRUE(widget->alignment() & Qt::AlignHCenter);
}

// A fixed-size label with room for one line of its font keeps to that line:
// it looks as a label showing the caption cut with an ellipsis does, and
// shows it whole once wide enough. A label with room for more lines wraps.
TEST_F(ControlsTest, OneLineLabelElidesWhereATallerOneWraps) {
    const std::string caption = gbk::FromUtf8("Tolvane翡翠杯冠军赛第一轮");
    const auto looks = [&](const std::string& shown, double width, double height) {
        Label label(pic.Widget(), "LblMathName");
        label.SetFontSize(13.5);
        label.Move(0, 0, width, height);
        label.SetCaption(shown);
        return label.Widget()->grab().toImage();
    };
    Label probe(pic.Widget(), "Probe");
    probe.SetFontSize(13.5);
    const QFontMetrics metrics = probe.Widget()->fontMetrics();
    const QString cut = metrics.elidedText(DisplayText(caption), Qt::ElideRight, 80);
    ASSERT_TRUE(cut.endsWith(QChar(0x2026)));
    EXPECT_EQ(looks(caption, 80, 25), looks(gbk::FromQString(cut), 80, 25));
    EXPECT_NE(looks(caption, 400, 25), looks(gbk::FromQString(cut), 400, 25));

    const QImage block = looks(caption, 80, 96);
    EXPECT_NE(block, looks(gbk::FromQString(cut), 80, 96));
    const auto painted_below = [&](const QImage& image) {
        for (int y = metrics.lineSpacing() + 2; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != image.pixelColor(0, image.height() - 1)) return true;
        return false;
    };
    EXPECT_TRUE(painted_below(block)) << "the caption wraps";

    // A caption that cannot break, as the countdown's number a little wider
    // than its label, is not given to an ellipsis.
    Label number(pic.Widget(), "Number");
    number.SetFontSize(18);
    number.SetAlignment(2);
    number.Move(0, 0, 24, 24);
    const auto shown = [&](const char* caption) {
        number.SetCaption(gbk::FromUtf8(caption));
        return number.Widget()->grab().toImage();
    };
    EXPECT_NE(shown("15"), shown("…"));
}

// A one-line caption that cannot break is cut at its end like any other: a
// long Latin name in a list row or the detail title. A time, no letter in it,
// stays whole.
TEST_F(ControlsTest, OneLineLabelElidesAnUnbreakableNameButNotAFigure) {
    const struct {
        const char* caption;
        double width, height, points;
        bool elided;
    } cases[] = {{"TolvaneWWWWWWWWWWWWWW", 175, 25, 13.5, true},
                 {"TolvaneWWWWWWWWWWWWWW", 196, 24, 13.5, true},
                 {"20:00:00", 40, 20, 12, false}};
    for (const auto& c : cases) {
        Label label(pic.Widget(), "LblShowName");
        label.SetFontSize(c.points);
        label.SetFontBold(true);
        label.SetAlignment(2);
        label.Move(0, 0, c.width, c.height);
        const auto looks = [&](const QString& shown) {
            label.SetCaption(gbk::FromQString(shown));
            return label.Widget()->grab().toImage();
        };
        const QString caption = QString::fromUtf8(c.caption);
        const QString cut = label.Widget()->fontMetrics().elidedText(caption, Qt::ElideRight, c.width);
        ASSERT_NE(cut, caption) << c.caption << " is wider than its label";
        EXPECT_EQ(looks(caption) == looks(cut), c.elided) << c.caption << " in " << c.width;
    }
}

// A centred label too narrow for its caption grows to it about its centre,
// and never shrinks.
TEST_F(ControlsTest, CentredLabelGrowsAboutItsCentre) {
    Label gap(pic.Widget(), "LblSortInfo(2)");
    gap.SetFontSize(12);
    gap.SetAlignment(2);
    gap.Move(486, 185, 58, 20);
    gap.SetCaption("4748281");
    gap.GrowToCaption();
    EXPECT_GE(gap.Width(), gap.Widget()->fontMetrics().horizontalAdvance("4748281"));
    EXPECT_DOUBLE_EQ(gap.Left() + gap.Width() / 2, 486 + 29);
    const double wide = gap.Width();
    gap.SetCaption("12");
    gap.GrowToCaption();
    EXPECT_EQ(gap.Width(), wide);
    EXPECT_DOUBLE_EQ(gap.Left() + gap.Width() / 2, 486 + 29);
}

TEST(Colours, BgrValuesMapToRgb) {
    EXPECT_EQ(BgrColor(0x00FF8040), QColor(0x40, 0x80, 0xFF));
    EXPECT_EQ(BgrColor(0), QColor(0, 0, 0));
}

TEST_F(ControlsTest, TextBoxConvertsTextBothWays) {
    TextBox box(pic.Widget(), "Chat");
    box.SetText(gbk::FromUtf8("你好"));
    EXPECT_EQ(static_cast<QLineEdit*>(box.Widget())->text(), QString::fromUtf8("你好"));
    static_cast<QLineEdit*>(box.Widget())->setText(QString::fromUtf8("再见"));
    EXPECT_EQ(box.Text(), gbk::FromUtf8("再见"));
    EXPECT_FALSE(box.SetFocus());  // its window is not shown
}

TEST(Form, WindowStateFlagsAndPlacement) {
    Form main("MainForm"), dialog("frmDialog");
    main.Move(100, 50, 800, 600);
    dialog.Move(0, 0, 301, 200);
    dialog.CentreOver(main);
    EXPECT_EQ(dialog.Left(), 349.5);
    EXPECT_EQ(dialog.Top(), 250);
    EXPECT_EQ(dialog.Widget()->geometry(), QRect(350, 250, 301, 200));

    main.SetCaption(gbk::FromUtf8("麻将"));
    EXPECT_EQ(main.Widget()->windowTitle(), QString::fromUtf8("麻将"));
    main.Show();
    EXPECT_TRUE(main.Visible());
    EXPECT_TRUE(main.Widget()->isWindow());
    main.SetState(Form::Minimized);
    EXPECT_EQ(main.State(), Form::Minimized);
    main.SetState(Form::Normal);
    EXPECT_EQ(main.State(), Form::Normal);

    main.SetTopmost(true);
    EXPECT_TRUE(main.Topmost());
    EXPECT_TRUE(main.Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(main.Visible());  // changing a flag does not hide a shown window
    main.SetTopmost(false);
    EXPECT_FALSE(main.Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    main.SetFrameless(true);
    EXPECT_TRUE(main.Widget()->windowFlags() & Qt::FramelessWindowHint);

    main.SetOpacity(200);
    EXPECT_NEAR(main.Widget()->windowOpacity(), 200 / 255.0, 0.01);
    main.Hide();
    EXPECT_FALSE(main.Visible());
}

TEST(Form, ControlsOutlivedByTheirWindowAreSafe) {
    auto form = std::make_unique<Form>("frmGone");
    Image image(form->Widget(), "Img");
    form.reset();
    EXPECT_EQ(image.Widget(), nullptr);
    image.Move(1, 2, 3, 4);
    image.SetPicture(5, Filled(2, 2, Qt::red));
    EXPECT_EQ(image.Width(), 3);
    EXPECT_FALSE(image.Visible());
}
