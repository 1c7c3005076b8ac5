// The exit confirmation: its design, its load and opening steps and its two
// buttons.
#include "connection/exit_form.h"

#include "app/client.h"
#include "connection/dialogs.h"
#include "platform/gbk.h"

namespace {

constexpr int VOS_CONFIRM = 0;
constexpr int VOS_CANCEL = 2;
constexpr const char* kGameOnWarning = "游戏正在进行，逃跑会扣分！";
constexpr const char* kStartingWarning = "游戏马上开始，请不要退出，退出会被托管扣分！";

DesignRow Warning(const char* name, double top, const char* caption, bool visible) {
    DesignRow row = MakeRow(name, ControlKind::Label, {20, top, 260, 45}, Fit::Kept, visible);
    row.color = DIALOG_TEXT_COLOR;
    row.alignment = 2;
    row.caption = caption;
    return row;
}

const DesignRow kWindow = [] {
    DesignRow row = MakeRow("frmExit", ControlKind::Custom, {0, 0, 300, 150}, Fit::Kept);
    row.picture = "Form";
    return row;
}();
const DesignRow kLabel1 = Warning("Label1", 25, "您真的要退出吗？", true);
const DesignRow kLabel2 = Warning("Label2", 55, kGameOnWarning, true);
const DesignRow kLabel3 = Warning("Label3", 25, kStartingWarning, false);
const DesignRow kCloseMe = DialogButton("pbCloseMe", {60, 105, 65, 30}, "");
const DesignRow kCancel = DialogButton("pbCancel", {175, 105, 65, 30}, "");

// Pictures of the dialog-button table: entry `plain`, and `plain` + 1 while
// the pointer is over the button.
std::function<void(bool)> VosHover(Media& media, Image& button, int plain) {
    return [&media, &button, plain](bool over) {
        media.LoadResPicture(button, media.g_vos_gifs[plain + (over ? 1 : 0)]);
    };
}

}  // namespace

ExitForm::ExitForm(Connection& connection)
    : Form("frmExit"),
      Label1(Widget(), "Label1"),
      Label2(Widget(), "Label2"),
      Label3(Widget(), "Label3"),
      pbCloseMe(Widget(), "pbCloseMe"),
      pbCancel(Widget(), "pbCancel"),
      connection_(connection),
      closeMeMouse_(pbCloseMe, VosHover(connection.client.media, pbCloseMe, VOS_CONFIRM),
                    [this] { pbCloseMe_Click(); }),
      cancelMouse_(pbCancel, VosHover(connection.client.media, pbCancel, VOS_CANCEL), [this] { pbCancel_Click(); }) {
    SetFrameless(true);
    const DesignPictures pictures = DialogPictures(connection.client.media, kWindow.name);
    ApplyWindowDesign(*this, kWindow, pictures);
    ApplyDesign(Label1, kLabel1, pictures);
    ApplyDesign(Label2, kLabel2, pictures);
    ApplyDesign(Label3, kLabel3, pictures);
    ApplyDesign(pbCloseMe, kCloseMe, pictures);
    ApplyDesign(pbCancel, kCancel, pictures);
    Form_Load();
}

// While the seat shuffle shows, the dialog goes without its background.
void ExitForm::Form_Load() {
    Client& client = connection_.client;
    SetOpacity(DIALOG_OPACITY);
    client.media.LoadResPicture(pbCloseMe, client.media.g_vos_gifs[VOS_CONFIRM]);
    client.media.LoadResPicture(pbCancel, client.media.g_vos_gifs[VOS_CANCEL]);
    Label2.SetVisible(client.dispatch.g_in_session && !client.session.IsWatching());
    if (client.panels.shuffle.Shown()) ShowWindowPicture(*this, QImage());
}

// Just before a hand the warning says that leaving hands the seat to the
// automatic play; during one, that leaving costs points.
void ExitForm::OpenExitDialog(bool topmost) {
    if (Visible()) {
        Hide();
        return;
    }
    Client& client = connection_.client;
    CentreOver(client.mainForm);
    if (topmost) SetTopmost(true);
    if (client.dispatch.g_countdown_anim_on) {
        Label1.SetVisible(false);
        Label2.SetVisible(false);
        Label3.SetCaption(gbk::FromUtf8(kStartingWarning));
        Label3.SetVisible(true);
    } else {
        // The form stays loaded: an opening during the animation set its
        // warning over the question.
        Label1.SetVisible(true);
        Label3.SetVisible(false);
        Label2.SetCaption(gbk::FromUtf8(kGameOnWarning));
        Label2.SetVisible(client.dispatch.g_in_session && !client.session.IsWatching());
    }
    Show();
}

void ExitForm::pbCloseMe_Click() {
    connection_.ConfirmExit();
}

void ExitForm::pbCancel_Click() {
    connection_.UnloadExitForm();
}
