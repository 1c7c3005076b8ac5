// The two leaving dialogs: their design pictures and the exit dialog's
// opening step.
#include "test_client.h"

#include "platform/gbk.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// What the window shows in its middle is its design picture, not a plain
// grey window.
void ExpectBackground(Form& window, const std::string& design) {
    const QImage picture = QImage(QStringLiteral(":/forms/%1_Form.png").arg(QString::fromStdString(design)));
    ASSERT_FALSE(picture.isNull());
    const QSize size(static_cast<int>(window.Width()), static_cast<int>(window.Height()));
    const QImage shown = window.Widget()->grab().toImage();
    const QPoint middle(size.width() / 2, size.height() / 2);
    const QColor expected = picture.scaled(size).pixelColor(middle);
    const QColor actual = shown.pixelColor(middle);
    EXPECT_NEAR(actual.red(), expected.red(), 8) << design;
    EXPECT_NEAR(actual.green(), expected.green(), 8) << design;
    EXPECT_NEAR(actual.blue(), expected.blue(), 8) << design;
    EXPECT_FALSE(window.PictureImage().isNull()) << design;
}

TEST(LeavingDialogs, BothShowTheirDesignPicture) {
    TestClient t;
    Connection& c = t.connection();
    ExpectBackground(c.LoadExitForm(), "frmExit");
    c.ShowOtherExit(gbk::FromUtf8("玩家bob退出了游戏！游戏结束！"));
    ExpectBackground(*c.frmOtherExit, "frmOtherExit");
}

TEST(LeavingDialogs, ExitDialogLoadsWithoutItsPictureWhileTheShuffleShows) {
    TestClient t;
    Connection& c = t.connection();
    c.client.panels.shuffle.g_shuffle_shown = -1;
    ExitForm& form = c.LoadExitForm();
    EXPECT_TRUE(form.PictureImage().isNull());
    EXPECT_FALSE(form.Widget()->autoFillBackground());
}

TEST(LeavingDialogs, OpeningCentresTheDialogWithTheWarningOfTheMoment) {
    struct Case {
        int16_t countdown_anim, in_session, watch;
        bool topmost;
        bool label1, label2, label3;
    };
    const Case cases[] = {
        {0, -1, 0, true, true, true, false},   // a hand under way: leaving costs points
        {0, -1, -1, false, true, false, false},  // watching costs nothing
        {0, 0, 0, true, true, false, false},   // between hands
        {-1, -1, 0, false, false, false, true},  // the start countdown runs
        {-1, 0, -1, true, false, false, true},
    };
    for (const Case& row : cases) {
        TestClient t;
        Connection& c = t.connection();
        t.client->dispatch.g_countdown_anim_on = row.countdown_anim;
        t.client->dispatch.g_in_session = row.in_session;
        c.client.session.g_watch_mode = row.watch;
        ExitForm& form = c.LoadExitForm();
        form.OpenExitDialog(row.topmost);
        const std::string what = "case " + std::to_string(&row - cases);
        EXPECT_TRUE(form.Visible()) << what;
        EXPECT_EQ(form.Topmost(), row.topmost) << what;
        EXPECT_DOUBLE_EQ(form.Left(), (1024 - 300) / 2.0) << what;
        EXPECT_DOUBLE_EQ(form.Top(), (768 - 150) / 2.0) << what;
        EXPECT_EQ(form.Label1.Visible(), row.label1) << what;
        EXPECT_EQ(form.Label2.Visible(), row.label2) << what;
        EXPECT_EQ(form.Label3.Visible(), row.label3) << what;
        if (row.label3) {
            EXPECT_EQ(gbk::ToUtf8(form.Label3.Caption()), "游戏马上开始，请不要退出，退出会被托管扣分！");
        }
        // A second press of the same key hides it.
        form.OpenExitDialog(row.topmost);
        EXPECT_FALSE(form.Visible()) << what;
    }
}

// The form stays loaded between openings: one Esc during the start countdown
// must not leave its warning for good.
TEST(LeavingDialogs, TheStartingWarningGoesOnceTheCountdownAnimationEnded) {
    TestClient t;
    Connection& c = t.connection();
    ExitForm& form = c.LoadExitForm();
    t.client->dispatch.g_countdown_anim_on = -1;
    form.OpenExitDialog(true);
    form.OpenExitDialog(true);
    t.client->dispatch.g_countdown_anim_on = 0;
    form.OpenExitDialog(true);
    EXPECT_TRUE(form.Label1.Visible());
    EXPECT_EQ(gbk::ToUtf8(form.Label1.Caption()), "您真的要退出吗？");
    EXPECT_FALSE(form.Label3.Visible());
}

}  // namespace
