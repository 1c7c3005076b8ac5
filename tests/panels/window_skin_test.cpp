// The window skin: the frame's shape and the caption's places at the screen
// sizes that draw it or not, and the caption buttons' pictures, actions and
// the drag strip, driven by mouse events on the real controls.
#include "../table/table_client.h"

#include "connection/exit_form.h"
#include "fake_hall.h"
#include "panels/window_skin.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

constexpr double kTwip = 1.0 / 15;

void Mouse(Control& control, QEvent::Type type, Qt::MouseButton button = Qt::NoButton, QPoint at = QPoint(4, 4)) {
    QWidget* widget = control.Widget();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(WindowFrame, ScreenOf1024x768GetsNone) {
    TableClient tc;
    const MainForm& form = tc.client().mainForm;
    EXPECT_FALSE(tc.client().panels.frame.skin_);
    ExpectBox(form, {0, 0, 1024, 768}, "1024x768");
    ExpectBox(form.Pic1, {0, 0, 1024, 768}, "1024x768");
    EXPECT_TRUE(form.PictureImage().isNull());
}

// The frame's eight pieces: corners as they are, borders stretched.
TEST(WindowFrame, LargeScreenFramesTheTable) {
    TableClient tc(QSize(1280, 1024));
    const MainForm& form = tc.client().mainForm;
    ExpectBox(form, {0, 0, 1040, 796}, "1280x1024");
    ExpectBox(form.Pic1, {8, 20, 1024, 768}, "1280x1024");
    ASSERT_TRUE(tc.client().panels.frame.skin_);
    const WindowSkin& skin = *tc.client().panels.frame.skin_;
    const QImage& frame = form.PictureImage();
    ASSERT_EQ(frame.size(), QSize(1040, 796));
    const QImage skin_picture = skin.Skin.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(skin_picture.size(), QSize(46, 220));
    const struct {
        QPoint at, from;
    } pixels[] = {
        {{3, 10}, {3, 10}},         // top-left corner
        {{1039, 0}, {45, 0}},       // top-right corner
        {{0, 795}, {0, 219}},       // bottom-left corner
        {{1035, 790}, {41, 214}},   // bottom-right corner
        {{4, 400}, {4, 115}},       // left border, stretched
        {{1036, 21}, {42, 20}},     // right border's first row
    };
    for (const auto& p : pixels)
        EXPECT_EQ(frame.pixel(p.at), skin_picture.pixel(p.from)) << p.at.x() << "," << p.at.y();

    const Image& close = *skin.ImgClose[0];
    const Image& minimise = *skin.ImgMin[0];
    ExpectBox(close, {1040 - 310 * kTwip, 25 * kTwip, 16, 16}, "close");
    ExpectBox(minimise, {1040 - 580 * kTwip, 25 * kTwip, 16, 16}, "minimise");
    ExpectBox(*skin.LbMove, {290 * kTwip, 0, 1040 - 870 * kTwip, 16 + 50 * kTwip}, "drag strip");
    EXPECT_EQ(skin.lcaption->Left(), 20);
    EXPECT_EQ(skin.lcaption->ForeColor(), 0xFFFFFFu);
    EXPECT_GT(skin.lcaption->Width(), 0);
    EXPECT_EQ(close.PictureImage(), skin.ImgClose[1]->PictureImage());
    EXPECT_FALSE(close.PictureImage().isNull());
    EXPECT_EQ(close.Widget()->toolTip().toStdString(), "关闭");
    EXPECT_EQ(minimise.Widget()->toolTip().toStdString(), "最小化");
    for (int k = 1; k < 4; ++k) EXPECT_FALSE(skin.ImgClose[k]->Visible()) << k;
    EXPECT_FALSE(skin.ImgIcon->PictureImage().isNull());
}

// Painted once, for the design width, before the window takes the screen's;
// the window keeps only that picture squeezed to its width.
TEST(WindowFrame, TallNarrowScreenFramesOnceAtTheDesignWidth) {
    TableClient tc(QSize(1000, 900));
    const MainForm& form = tc.client().mainForm;
    ExpectBox(form, {0, 0, 1000, 796}, "1000x900");
    ExpectBox(form.Pic1, {0, 20, 1000, 768}, "1000x900");
    EXPECT_EQ(form.PictureImage().size(), QSize(1000, 796));
    const QImage background = form.Widget()->palette().brush(QPalette::Window).texture().toImage();
    EXPECT_EQ(background.constBits(), form.PictureImage().constBits());
    EXPECT_NEAR(tc.client().panels.frame.skin_->ImgClose[0]->Left(), 1024 - 310 * kTwip, 1e-9);
}

// The start-up only notes the size; the frame is painted as the window is
// shown, once, for the size noted last, and the window holds it once.
TEST(WindowFrame, PaintedWhenShownAtTheSizeAskedForLast) {
    TableClient tc(QSize(1280, 1024));
    MainForm& form = tc.client().mainForm;
    Panels& panels = tc.client().panels;
    form.SetWidth(1200);
    panels.frame.DrawWindowSkin();
    form.SetWidth(1100);
    panels.frame.DrawWindowSkin();
    EXPECT_EQ(form.PictureImage().width(), 1040);
    panels.frame.ShowWindowSkin();
    EXPECT_EQ(form.PictureImage().size(), QSize(1100, 796));
    EXPECT_NEAR(panels.frame.skin_->ImgClose[0]->Left(), 1100 - 310 * kTwip, 1e-9);
    const QImage background = form.Widget()->palette().brush(QPalette::Window).texture().toImage();
    EXPECT_EQ(background.constBits(), form.PictureImage().constBits());
    panels.frame.ShowWindowSkin();
    EXPECT_EQ(form.PictureImage().width(), 1100);
}

class CaptionButtons : public ::testing::Test {
protected:
    CaptionButtons() : tc(QSize(1280, 1024)) {}
    WindowSkin& skin() { return *tc.client().panels.frame.skin_; }
    Image& Close() { return *skin().ImgClose[0]; }
    Image& Min() { return *skin().ImgMin[0]; }
    bool Shows(std::array<std::unique_ptr<Image>, 4>& button, int element) {
        return button[0]->PictureImage() == button[element]->PictureImage();
    }
    int16_t Flag() { return tc.client().panels.frame.g_caption_pics_normal; }

    // Minimising the table window minimises the hall's too.
    FakeHall hall;
    TableClient tc;
};

TEST_F(CaptionButtons, PicturesFollowHoverAndPress) {
    ASSERT_EQ(Flag(), -1);
    Mouse(Close(), QEvent::MouseMove);
    EXPECT_TRUE(Shows(skin().ImgClose, 2));
    EXPECT_EQ(Flag(), 0);
    // Straight onto the other button: the flag is already down.
    Mouse(Min(), QEvent::MouseMove);
    EXPECT_TRUE(Shows(skin().ImgMin, 1));
    EXPECT_TRUE(Shows(skin().ImgClose, 2));
    // Pressed, then released outside: the hover picture stays.
    Mouse(Close(), QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(Shows(skin().ImgClose, 3));
    Mouse(Close(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(200, 200));
    EXPECT_TRUE(Shows(skin().ImgClose, 2));
    EXPECT_FALSE(tc.client().connection.frmExit && tc.client().connection.frmExit->Visible());
    // The caption strip puts both back.
    Mouse(*skin().LbMove, QEvent::MouseMove);
    EXPECT_TRUE(Shows(skin().ImgClose, 1));
    EXPECT_EQ(Flag(), -1);
    EXPECT_EQ(skin().LbMove->MousePointer(), 0);
    // So does the frame itself.
    Mouse(Min(), QEvent::MouseMove);
    EXPECT_TRUE(Shows(skin().ImgMin, 2));
    Mouse(tc.client().mainForm, QEvent::MouseMove, Qt::NoButton, QPoint(2, 400));
    EXPECT_TRUE(Shows(skin().ImgMin, 1));
    EXPECT_EQ(Flag(), -1);
}

TEST_F(CaptionButtons, CloseOpensTheExitDialog) {
    Mouse(Close(), QEvent::MouseButtonPress, Qt::LeftButton);
    Mouse(Close(), QEvent::MouseButtonRelease, Qt::LeftButton);
    ASSERT_TRUE(tc.client().connection.frmExit);
    EXPECT_TRUE(tc.client().connection.frmExit->Visible());
}

TEST_F(CaptionButtons, MinimiseMinimisesAndHidesTheSideWindows) {
    Client& client = tc.client();
    client.mainForm.SetState(Form::Normal);
    client.panels.chat.OpenChatHistory();
    Mouse(Min(), QEvent::MouseButtonPress, Qt::LeftButton);
    Mouse(Min(), QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(client.mainForm.State(), Form::Minimized);
    EXPECT_FALSE(client.panels.chat.Talk->Visible());
}

// Only the left button drags, hiding the pop-up windows first.
TEST_F(CaptionButtons, LeftPressOnTheStripDragsTheWindow) {
    Client& client = tc.client();
    Label& strip = *skin().LbMove;
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        client.panels.chat.OpenChatHistory();
        const double left = client.mainForm.Left();
        Mouse(strip, QEvent::MouseButtonPress, button, QPoint(10, 5));
        QWidget* widget = strip.Widget();
        const QPoint to(60, 35);
        QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        Mouse(strip, QEvent::MouseButtonRelease, button, to);
        const bool left_button = button == Qt::LeftButton;
        EXPECT_EQ(client.panels.chat.Talk->Visible(), !left_button);
        EXPECT_EQ(strip.MousePointer(), left_button ? Control::SIZE_ALL_POINTER : 0);
        EXPECT_NEAR(client.mainForm.Left(), left + (left_button ? 50 : 0), 1);
    }
}

}  // namespace
