// The table window's focus home: the control that takes the keyboard focus
// back when the control holding it hides, and when the window is shown or
// activated, unless a control that takes typed text holds it then.
#include "platform/controls.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown window whose surface is its focus home, a panel on the surface
// with a control on it, and the controls the toolkit would pass the focus
// to in the Tab order: a list box, a text box, and a control in place of a
// web page's view.
struct FocusHomeTest : ::testing::Test {
    FocusHomeTest() {
        form.Move(0, 0, 400, 300);
        surface.Move(0, 0, 400, 300);
        panel.Move(10, 10, 200, 100);
        list.Move(220, 10, 100, 100);
        line.Move(220, 120, 100, 20);
        page.Move(220, 150, 100, 100);
        for (Control* control : std::initializer_list<Control*>{&surface, &panel, &button, &page})
            control->Widget()->setFocusPolicy(Qt::ClickFocus);
        form.SetFocusHome(surface);
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    }
    QWidget* Focus() const { return form.Widget()->focusWidget(); }

    Form form{"frmTest"};
    PictureBox surface{form.Widget(), "Pic1"};
    PictureBox panel{surface.Widget(), "Pic_panel"};
    Image button{panel.Widget(), "Img_button"};
    ListBox list{surface.Widget(), "Sysmsg"};
    TextBox line{surface.Widget(), "Chat"};
    PictureBox page{surface.Widget(), "WebBrowser1"};
};

TEST_F(FocusHomeTest, AShownWindowGivesItsHomeTheFocus) {
    EXPECT_EQ(Focus(), surface.Widget());
}

TEST_F(FocusHomeTest, APanelHidingWithTheFocusGivesItHome) {
    struct Case {
        const char* what;
        Control& focused;
        Control& hidden;
        Control& keeps;
    };
    const Case cases[] = {
        {"the panel itself", panel, panel, surface},
        {"a control on the panel", button, panel, surface},
        {"the text box, another panel hiding", line, panel, line},
        {"the panel, a control on it hiding", panel, button, panel},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        panel.SetVisible(true);
        button.SetVisible(true);
        row.focused.Widget()->setFocus();
        ASSERT_EQ(Focus(), row.focused.Widget());
        row.hidden.SetVisible(false);
        EXPECT_EQ(Focus(), row.keeps.Widget());
    }
}

// The window deactivated and activated again: only a control that takes
// typed text keeps the focus. A web page's view takes it while a text field
// of the page holds the page's focus: the browser engine switches the view's
// input method on, or for a password field asks for hidden text.
TEST_F(FocusHomeTest, AnActivatedWindowGivesItsHomeTheFocusUnlessAControlTakingTextHoldsIt) {
    struct Case {
        const char* what;
        Control& focused;
        bool page_input_method;
        Qt::InputMethodHints page_hints;
        Control& keeps;
    };
    const Case cases[] = {
        {"a list", list, false, Qt::ImhNone, surface},
        {"a panel", panel, false, Qt::ImhNone, surface},
        {"a text box", line, false, Qt::ImhNone, line},
        {"a page outside its fields", page, false, Qt::ImhNoEditMenu, surface},
        {"a page's text field", page, true, Qt::ImhNone, page},
        {"a page's password field", page, false, Qt::ImhHiddenText | Qt::ImhSensitiveData, page},
    };
    QWidget other;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        page.Widget()->setAttribute(Qt::WA_InputMethodEnabled, row.page_input_method);
        page.Widget()->setInputMethodHints(row.page_hints);
        row.focused.Widget()->setFocus();
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        form.SetFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
        EXPECT_EQ(QApplication::focusWidget(), row.keeps.Widget());
        other.hide();
    }
}

}  // namespace
