// The notice window of a table that broke up: its design, its load step and
// its two buttons.
#include "connection/other_exit_form.h"

#include "app/client.h"
#include "connection/dialogs.h"

namespace {

// The window is 319 by 180, and its name also selects its pictures through DialogPictures.
const DesignRow kWindow = WindowRow("frmOtherExit", 319, 180, "退出");
// The label keeps its size (Fit::Kept) and gets its font size, colour and alignment set on top of
// the common row.
const DesignRow kLabel1 = [] {
    DesignRow row = MakeRow("Label1", ControlKind::Label, {20, 25, 279, 95}, Fit::Kept);
    row.font = 14.25;
    row.color = DIALOG_TEXT_COLOR;
    row.alignment = 2;
    return row;
}();
const DesignRow kOK = DialogButton("imgOK", {70, 135, 70, 30}, "imgOK");
const DesignRow kCancel = DialogButton("imgCancel", {179, 135, 70, 30}, "imgCancel");

}  // namespace

// The design is applied before Form_Load, so the opacity set there overrides the design. The mouse
// handlers capture `this` and call the click methods.
OtherExitForm::OtherExitForm(Connection& connection)
    : Form("frmOtherExit"),
      Label1(Widget(), "Label1"),
      imgOK(Widget(), "imgOK"),
      imgCancel(Widget(), "imgCancel"),
      connection_(connection),
      okMouse_(imgOK, {}, [this] { imgOK_Click(); }),
      cancelMouse_(imgCancel, {}, [this] { imgCancel_Click(); }) {
    SetFrameless(true);
    const DesignPictures pictures = DialogPictures(connection.client.media, kWindow.name);
    ApplyWindowDesign(*this, kWindow, pictures);
    ApplyDesign(Label1, kLabel1, pictures);
    ApplyDesign(imgOK, kOK, pictures);
    ApplyDesign(imgCancel, kCancel, pictures);
    Form_Load();
}

void OtherExitForm::Form_Load() {
    SetOpacity(DIALOG_OPACITY);
    // g_leaving is set only when a notice window is created; ShowOtherExit reuses a loaded one, so
    // showing that one again does not set it.
    connection_.g_leaving = -1;
}

void OtherExitForm::imgOK_Click() {
    // OK clears the table to idle, unloads this window and gives the screen back to the hall,
    // which ends the process if the hall is gone.
    connection_.AcceptNotice();
}

void OtherExitForm::imgCancel_Click() {
    // Cancel keeps the table window and leaves the session.
    connection_.CancelNotice();
}
