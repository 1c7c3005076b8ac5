// The chat history window: its design, and its opening and closing from the
// system-message box, the chat label, the toolbar and the keys.
#include "panels/chat_history.h"

#include "app/client.h"
#include "panels/panels_constants.h"
#include "platform/colors.h"
#include "platform/window_design.h"

namespace {

// Pixels of the window (the design's twips / 15).
const DesignRow kWindow = WindowRow("Talk", 319, 181, "聊天");
// Received lines wrap at 50 columns. At 7.5 points (10 pixels) the widest of
// them, a Latin letter and 25 Chinese characters, fits beside the scroll bar;
// at 9 points it needs 320 of the list's 289 pixels and ends in an ellipsis.
const DesignRow kList = [] {
    DesignRow row = MakeRow("Text1", ControlKind::ListBox, {8, 16, 305, 158}, Fit::Kept);
    row.font = 7.5;
    return row;
}();
const DesignRow kCloseBar = [] {
    DesignRow row = MakeRow("Label1", ControlKind::Label, {8, 0, 305, 17}, Fit::Kept);
    row.cursor = true;
    row.color = COLOR_LIGHT_YELLOW;
    return row;
}();

constexpr int TALK_OPACITY = 200;
// The small layout measures the top by the table window: the chat label's
// path opens the window a little higher than the others.
constexpr double SMALL_TOP = 0.6, SMALL_TOP_FROM_LABEL = 0.595;

// The close bar shows the table window's mouse cursor.
DesignPictures Pictures(Media& media) {
    return [&media](const std::string& picture) {
        return media.pictures.FormPicture(picture == kCursorPicture ? "MainForm" : kWindow.name, picture);
    };
}

}  // namespace

TalkForm::TalkForm(Client& client, ChatPanel& chat)
    : Form("Talk"), Label1(Widget(), "Label1"), chat_(chat), close_(Label1, nullptr, [this] { Hide(); }) {
    SetFrameless(true);
    SetShowInTaskbar(false);
    ApplyWindowDesign(*this, kWindow, Pictures(client.media));
    ApplyDesign(Label1, kCloseBar, Pictures(client.media));
    SetOpacity(TALK_OPACITY);
    const Form& main = client.mainForm;
    Move(0.30 * main.Width(), 0.66 * main.Height(), Width(), Height());
    Hide();
}

void TalkForm::LoadList(ListBox& list) {
    ApplyDesign(list, kList, {});
    Label1.ZOrder(0);
    listKeys_ = std::make_unique<KeyEvents>(list, [this](int16_t key, int16_t /*shift*/) {
        if (chat_.TakeChordKey(key)) Hide();
    });
}

// On a small screen the place is measured by the table window, not its table.
void ChatPanel::PlaceChatHistory(double small_top) {
    const MainForm& form = client.mainForm;
    const PictureBox& table = form.Pic1;
    if (client.session.IsSmallLayout()) {
        Talk->SetTop(form.Top() + table.Top() + small_top * form.Height());
        Talk->SetLeft(form.Left() + table.Left() + 0.22 * form.Width());
    } else {
        Talk->SetTop(form.Top() + table.Top() + 0.66 * table.Height());
        Talk->SetLeft(form.Left() + table.Left() + 0.3 * table.Width());
    }
}

void ChatPanel::OpenChatHistory() {
    Talk->Show();
    Talk->SetTopmost(true);
    PlaceChatHistory(SMALL_TOP);
}

void ChatPanel::ToggleChatHistory() {
    if (Talk->Visible())
        Talk->Hide();
    else
        OpenChatHistory();
}

// Not made topmost; the quick phrases give way to it.
void ChatPanel::ToggleChatHistoryFromLabel() {
    if (Talk->Visible()) return Talk->Hide();
    PlaceChatHistory(SMALL_TOP_FROM_LABEL);
    client.panels.words.HideQuickPhrases();
    Talk->ZOrder(0);
    Talk->Show();
}

void ChatPanel::CapChatHistory() {
    if (Text1->ListCount() > CHAT_HISTORY_CAP) Text1->Clear();
}

void ChatPanel::AddChatHistory(const std::vector<std::string>& items) {
    CapChatHistory();
    for (const std::string& item : items) Text1->AddItem(item);
    if (Text1->ListCount() > 0) Text1->SetTopIndex(Text1->ListCount() - 1);
}
