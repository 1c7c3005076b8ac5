#include "app/main_form.h"

#include "platform/colors.h"
#include "platform/window_owner.h"

MainForm::MainForm()
    : Form("MainForm"), Pic1(Widget(), "Pic1"), Pic2(Widget(), "Pic2") {
    OwnLaterWindows(*this);
    SetFrameless(true);
    Move(0, 0, 1024, 768);
    Pic1.Move(0, 0, 1024, 768);
    // Where the surface is larger than its picture (the reduced table on a
    // wide, low screen) it hides the window's frame behind it: the caption
    // pictures there would show yet take no click.
    Pic1.SetBackColor(COLOR_BUTTON_FACE);
    Pic2.SetVisible(false);
    // Keys reach the table's handlers without a click on it first, and again
    // after a panel that held them closes.
    SetFocusHome(Pic1);
}
