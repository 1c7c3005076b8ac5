// The false-win notice: its design, and its showing and hiding by the win
// button, the prompts and the table's inputs.
#include "play/zhahu_form.h"

#include "app/client.h"
#include "platform/colors.h"
#include "platform/gbk.h"
#include "platform/window_design.h"

namespace {

const DesignRow kWindow = [] {
    DesignRow row = MakeRow("frmZhahu", ControlKind::Custom, {0, 0, 348, 63}, Fit::Kept);
    row.picture = "Form";
    return row;
}();
const DesignRow kClose = [] {
    DesignRow row = MakeRow("Image1", ControlKind::Image, {332, 0, 16, 16}, Fit::Kept);
    row.picture = "Image1";
    return row;
}();
// Centred in the window, as wide as its text.
const DesignRow kText = [] {
    DesignRow row = MakeRow("Label1", ControlKind::Label, {76, 24, 196, 18}, Fit::Kept);
    row.font = 12;
    row.bold = true;
    row.color = COLOR_YELLOW;
    row.alignment = 2;
    row.caption = "当前番数不够！不能胡牌！";
    return row;
}();
// The notice's own face; the client's CJK font stands in where it is missing.
constexpr char TEXT_FACE[] = "楷体_GB2312";
// The notice stands this far above the middle of the table.
constexpr double RAISE = 50;

}  // namespace

ZhahuForm::ZhahuForm(Play& play)
    : Form("frmZhahu"),
      Image1(Widget(), "Image1"),
      Label1(Widget(), "Label1"),
      formMouse_(*this, {}, [&play] { play.HideZhahu(); }),
      closeMouse_(Image1, {}, [&play] { play.HideZhahu(); }) {
    SetFrameless(true);
    SetShowInTaskbar(false);
    Media& media = play.client.media;
    const DesignPictures pictures = [&media](const std::string& picture) {
        return media.pictures.FormPicture(kWindow.name, picture);
    };
    ApplyWindowDesign(*this, kWindow, pictures);
    ApplyDesign(Image1, kClose, pictures);
    ApplyDesign(Label1, kText, pictures);
    Label1.SetFontName(gbk::FromUtf8(TEXT_FACE));
    Hide();
}

ZhahuForm& Play::Zhahu() {
    if (!frmZhahu) frmZhahu = std::make_unique<ZhahuForm>(*this);
    return *frmZhahu;
}

void Play::ShowZhahu() {
    const MainForm& window = client.mainForm;
    if (window.State() != Form::Normal) return;
    ZhahuForm& notice = Zhahu();
    const PictureBox& table = window.Pic1;
    notice.Show();
    notice.SetTopmost(true);
    notice.Move(window.Left() + (table.Width() - notice.Width()) / 2,
                window.Top() + (table.Height() - notice.Height()) / 2 - RAISE, notice.Width(), notice.Height());
}

void Play::HideZhahu() {
    if (frmZhahu) frmZhahu->Hide();
    g_zhahu_open = 0;
}
