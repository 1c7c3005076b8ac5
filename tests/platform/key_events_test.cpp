// A window's key preview: its handler sees each key typed in any control of
// it once, before that control's own handler; nothing while it is off, and
// nothing of another window's keys.
#include "platform/key_events.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Heard = std::vector<std::string>;

struct KeyPreviewTest : ::testing::Test {
    KeyPreviewTest() {
        form.Move(0, 0, 300, 200);
        box.Move(10, 10, 100, 20);
        list.Move(10, 40, 100, 100);
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    }
    KeyDownHandler Hear(const std::string& who) {
        return [this, who](int16_t key, int16_t) { heard.push_back(who + " " + std::to_string(key)); };
    }
    // The key typed where a control has the focus; with none, at the window.
    void Type(Control* control, Qt::Key key) {
        if (control) {
            control->Widget()->setFocus();
        } else if (QWidget* focus = form.Widget()->focusWidget()) {
            focus->clearFocus();
        }
        QTest::keyClick(control ? control->Widget() : form.Widget(), key);
    }

    Heard heard;
    Form form{"frmTest"};
    TextBox box{form.Widget(), "Txt"};
    ListBox list{form.Widget(), "List"};
    Form other{"frmOther"};
    TextBox elsewhere{other.Widget(), "Txt"};
    KeyEvents boxKeys{box, Hear("box")};
    KeyEvents elsewhereKeys{elsewhere, Hear("elsewhere")};
    KeyPreviewEvents preview{form, Hear("window")};
};

TEST_F(KeyPreviewTest, TheWindowHearsEachKeyOfItsControlsOnceAndFirst) {
    struct Case {
        const char* what;
        bool on;
        Control* typed_on;
        Heard expected;
    };
    const Case cases[] = {
        {"a text box", true, &box, {"window 112", "box 112"}},
        {"a list without handlers of its own", true, &list, {"window 112"}},
        {"the window, no control focused", true, nullptr, {"window 112"}},
        {"key preview off", false, &box, {"box 112"}},
        {"key preview off, the window", false, nullptr, {}},
        {"another window's text box", true, &elsewhere, {"elsewhere 112"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        heard.clear();
        form.KeyPreview = row.on;
        Type(row.typed_on, Qt::Key_F1);
        EXPECT_EQ(heard, row.expected);
    }
}

// As with a control's own handler: the key would reach the control that
// holds the focus now as if typed there.
TEST_F(KeyPreviewTest, AKeyWhoseWindowHandlerMovedTheFocusGoesNoFurther) {
    form.KeyPreview = true;
    KeyPreviewEvents moving{form, [this](int16_t, int16_t) { list.Widget()->setFocus(); }};
    Type(&box, Qt::Key_A);
    EXPECT_EQ(heard, Heard{});
    EXPECT_EQ(box.Text(), "");
}

}  // namespace
