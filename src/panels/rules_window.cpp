// The rules window: its design, its one reading of rule.ini, and its showing
// and hiding by the toolbar and the table.
#include "panels/rules_window.h"

#include "app/client.h"
#include "platform/colors.h"
#include "platform/process.h"
#include "platform/window_design.h"

#include <fstream>
#include <iterator>

namespace {

// Pixels of the window (the design's twips / 15).
const DesignRow kWindow = WindowRow("rule", 335, 533, "规则");
const DesignRow kTitle = [] {
    DesignRow row = MakeRow("Label1", ControlKind::Label, {16, 32, 305, 17}, Fit::Kept);
    row.font = 14.25;
    row.alignment = 2;
    row.color = COLOR_LIGHT_YELLOW;
    row.caption = "规则";
    return row;
}();
const DesignRow kText = [] {
    DesignRow row = MakeRow("Label2", ControlKind::Label, {16, 56, 302, 460}, Fit::Kept);
    row.font = 9;
    row.color = COLOR_WHITE;
    return row;
}();

// More than the label could ever show; a larger file is read this far.
constexpr std::streamsize MAX_RULES_BYTES = 1 << 20;

}  // namespace

std::string ReadRulesText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::string text(MAX_RULES_BYTES, '\0');
    file.read(text.data(), MAX_RULES_BYTES);
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

// Opaque: only the oldest systems made it translucent. Centred over the
// table window as it stands at the first use; it keeps its dragged place
// afterwards.
RulesForm::RulesForm(Client& client)
    : Form("rule"), Label1(Widget(), "Label1"), Label2(Widget(), "Label2"), drag_(*this, WindowDrag::Buttons::LeftOnly) {
    SetFrameless(true);
    SetShowInTaskbar(false);
    Media& media = client.media;
    const DesignPictures pictures = [&media](const std::string& picture) {
        return media.pictures.FormPicture(kWindow.name, picture);
    };
    ApplyWindowDesign(*this, kWindow, pictures);
    ApplyDesign(Label1, kTitle, pictures);
    ApplyDesign(Label2, kText, pictures);
    drag_.Watch(*this);
    drag_.Watch(Label1);
    drag_.Watch(Label2);
    SetState(Normal);
    CentreOver(client.mainForm);
    Label2.SetCaption(ReadRulesText(client.platform.process.ProgramFolder() + "/rule.ini"));
    Hide();
}

RulesPanel::RulesPanel(Client& client) : client(client) {}

RulesPanel::~RulesPanel() = default;

RulesForm& RulesPanel::Rules() {
    if (!rule) rule = std::make_unique<RulesForm>(client);
    return *rule;
}

void RulesPanel::HideRules() { Rules().Hide(); }

void RulesPanel::ToggleRules() {
    RulesForm& rules = Rules();
    if (rules.Visible())
        rules.Hide();
    else
        rules.Show();
}
