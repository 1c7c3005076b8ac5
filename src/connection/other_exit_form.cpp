// The notice window of a table that broke up: its design, its load step and
// its two buttons.
#include "connection/other_exit_form.h"

#include "app/client.h"
#include "connection/dialogs.h"

namespace {

const DesignRow kWindow{.name = "frmOtherExit", .rect = {0, 0, 319, 180}, .picture = "Form", .caption = "退出"};
const DesignRow kLabel1 = [] {
    DesignRow row{.name = "Label1", .kind = ControlKind::Label, .rect = {20, 25, 279, 95}};
    row.font = 14.25;
    row.color = DIALOG_TEXT_COLOR;
    row.alignment = 2;
    return row;
}();
const DesignRow kOK{.name = "imgOK", .rect = {70, 135, 70, 30}, .picture = "imgOK", .stretch = true};
const DesignRow kCancel{.name = "imgCancel", .rect = {179, 135, 70, 30}, .picture = "imgCancel", .stretch = true};

}  // namespace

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
    connection_.g_leaving = -1;
}

void OtherExitForm::imgOK_Click() {
    connection_.AcceptNotice();
}

void OtherExitForm::imgCancel_Click() {
    connection_.CancelNotice();
}
