// The quick-phrase window: its design, its one reading of chat.ini, its
// tabs, its opening from the word button and the phrase a double click sends.
#include "panels/quick_phrases.h"

#include "app/client.h"
#include "panels/emoticon_picker.h"
#include "panels/floating_windows.h"
#include "platform/colors.h"
#include "platform/mouse_events.h"
#include "platform/number_text.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/window_design.h"

namespace {

constexpr uint32_t LIST_BACK = 0xFFFFC0;  // light cyan
constexpr double LIST_FONT = 14.25;
// The tabs' pictures: normal, then under the mouse.
constexpr int TAB1_PICTURE = 832, TAB1_HOVER = 833, TAB2_PICTURE = 834, TAB2_HOVER = 835;
constexpr int WORD_BUTTON_HOVER = 666;

// Pixels of the window (the design's twips / 15).
const DesignRow kWindow = WindowRow("huifu", 319, 180, "");

DesignRow ListRow(const char* name, const char* tooltip) {
    DesignRow row = MakeRow(name, ControlKind::ListBox, {8, 32, 305, 137}, Fit::Kept);
    row.font = LIST_FONT;
    row.back = LIST_BACK;
    row.tooltip = tooltip;
    return row;
}

DesignRow Tab(const char* name, DesignRect rect) {
    DesignRow row = MakeRow(name, ControlKind::PictureBox, rect, Fit::Kept);
    row.picture = name;
    row.stretch = true;
    return row;
}

const std::vector<DesignRow> kRows = [] {
    DesignRow close = MakeRow("Label1", ControlKind::Label, {8, 0, 305, 17}, Fit::Kept);
    close.cursor = true;
    close.color = COLOR_LIGHT_YELLOW;
    return std::vector<DesignRow>{
        ListRow("List1", ""),
        ListRow("List2", "双击后发送你想说的话"),
        Tab("Picture1", {8, 16, 89, 17}),
        Tab("Picture2", {104, 16, 81, 17}),
        close,
    };
}();

// Opened over the lower part of the table.
constexpr FloatingPlace kPlace{0.66, 0.30, 0.60, 0.22};

}  // namespace

std::vector<std::string> ReadPhrases(const std::string& path, const std::string& section) {
    const profile::File file(path);
    const std::string num = file.Get(section, "num", "");
    const int count = *NearestWhole<int>(LeadingNumber(QString::fromStdString(num)), OutOfRange::Clamp, 0, MAX_PHRASES);
    std::vector<std::string> phrases(static_cast<size_t>(count));
    for (size_t i = 0; i < phrases.size(); ++i) phrases[i] = file.Get(section, std::to_string(i + 1), "");
    return phrases;
}

QuickPhraseForm::QuickPhraseForm(Client& client, WordButtons& words) : Form("huifu"), client_(client) {
    const DesignPictures pictures = PanelPictures(client.media, kWindow.name);
    LoadFloatingWindow(*this, kWindow, pictures);
    DesignedControls made(kRows, Widget(), pictures);
    List1 = made.Take<ListBox>("List1");
    List2 = made.Take<ListBox>("List2");
    Picture1 = made.Take<PictureBox>("Picture1");
    Picture2 = made.Take<PictureBox>("Picture2");
    Label1 = made.Take<Label>("Label1");
    const std::string path = client.platform.process.ProgramFolder() + "/chat.ini";
    for (int k = 1; k <= 2; ++k)
        for (const std::string& phrase : ReadPhrases(path, "Phrase" + std::to_string(k))) PhraseList(k).AddItem(phrase);
    List1->DblClick = [&words] { words.List_DblClick(1); };
    List2->DblClick = [&words] { words.List_DblClick(2); };
    Media& media = client.media;
    events_.push_back(std::make_unique<MouseEvents>(
        *Picture1, [this, &media](bool over) { if (over) media.LoadResPicture(*Picture1, TAB1_HOVER); },
        [this] { Picture1_Click(); }));
    events_.push_back(std::make_unique<MouseEvents>(
        *Picture2, [this, &media](bool over) { if (over) media.LoadResPicture(*Picture2, TAB2_HOVER); },
        [this] { Picture2_Click(); }));
    events_.push_back(std::make_unique<MouseEvents>(*Label1, nullptr, [this] { Hide(); }));
    Hide();
}

QuickPhraseForm::~QuickPhraseForm() = default;

void QuickPhraseForm::ShowList(int k) {
    PhraseList(k).SetVisible(true);
    PhraseList(k == 1 ? 2 : 1).SetVisible(false);
}

void QuickPhraseForm::Picture1_Click() {
    ShowList(2);
    ShowNormalTabs();
}

void QuickPhraseForm::Picture2_Click() {
    ShowList(1);
    ShowNormalTabs();
}

void QuickPhraseForm::ShowNormalTabs() {
    Media& media = client_.media;
    media.LoadResPicture(*Picture1, TAB1_PICTURE);
    media.LoadResPicture(*Picture2, TAB2_PICTURE);
}

QuickPhraseForm& WordButtons::QuickPhrases() {
    if (!huifu) huifu = std::make_unique<QuickPhraseForm>(client, *this);
    return *huifu;
}

void WordButtons::HideQuickPhrases() { QuickPhrases().Hide(); }

std::string WordButtons::QuickPhrase(int16_t list, int16_t row) {
    if (list != 1 && list != 2) return {};
    const ListBox& phrases = QuickPhrases().PhraseList(list);
    return row >= 1 && row <= phrases.ListCount() ? phrases.List(row - 1) : std::string();
}

void WordButtons::ResetPhraseTabs() { QuickPhrases().ShowNormalTabs(); }

// Opens on list 2; a second click closes it, unless list 1 was shown, which
// it then switches back to list 2.
void WordButtons::imgword2_Click() {
    QuickPhraseForm& phrases = QuickPhrases();
    ToggleWordWindow(phrases, Emoticons(), *phrases.List2, kPlace, [&phrases] { phrases.ShowList(2); });
}

void WordButtons::imgword2_MouseMove() { HoverPicture(*client.table.imgword2, WORD_BUTTON_HOVER); }

// The phrase goes out without the gate or the filter; the line, the bubble
// and the voice come when the server relays it. With no row chosen, or an
// empty phrase, nothing goes out: the table would see a line saying nothing.
void WordButtons::List_DblClick(int16_t list) {
    QuickPhraseForm& phrases = QuickPhrases();
    const ListBox& rows = phrases.PhraseList(list);
    const int row = rows.ListIndex();
    if (client.connection.g_table_active == 0 || row < 0 || rows.List(row).empty()) return;
    ChatPanel& sender = client.panels.chat;
    TextBox* box = sender.Chat.get();
    MsgInfo chat = sender.ChatFrame(list);
    chat.Value[3] = static_cast<int16_t>(row + 1);
    const std::string phrase = rows.List(row);
    const bool to_partner = box && sender.InPrivate(box->Text());
    std::string line = sender.SpokenLine(chat, phrase, to_partner);
    if (box) box->SetText("");
    sender.SendChatFrame(chat, std::move(line));
    phrases.Hide();
    if (box) box->SetFocus();
}
