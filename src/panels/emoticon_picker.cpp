// The emoticon picker: its design, its paging, its opening from the word
// button and the emoticon a click on a cell sends.
#include "panels/emoticon_picker.h"

#include "app/client.h"
#include "connection/commands.h"
#include "media/ani_gif.h"
#include "panels/floating_windows.h"
#include "panels/quick_phrases.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/gbk.h"
#include "platform/mouse_events.h"
#include "platform/window_design.h"

namespace {

constexpr int16_t EMOTICON_PAGES = 3;
// The paging buttons' pictures: enabled, under the mouse, disabled.
struct ButtonPictures {
    int enabled, hover, disabled;
};
constexpr ButtonPictures kPrevious{769, 771, 772};
constexpr ButtonPictures kNext{773, 775, 776};
// The hidden tab picture, before and after the first opening.
constexpr int TAB_PICTURE = 767, TAB_PICTURE_OPENED = 768;
constexpr int WORD_BUTTON_HOVER = 662;
// Cells play their animation stretched to the cell.
constexpr int32_t CELL_STRETCH = 2;

// Opened over the lower part of the table, a little higher than the phrases.
constexpr FloatingPlace kPlace{0.62, 0.30, 0.52, 0.27};
// Coins a player must have more of to send an emoticon.
constexpr double EMOTICON_MIN_COINS = 1000;
// Seconds between two emoticons of a player.
constexpr double EMOTICON_INTERVAL_S = 7;

// Pixels of the window (the design's twips / 15).
const DesignRow kWindow = WindowRow("frmBiaoqing", 318, 178, "FormBQ");

DesignRow OnPanel(std::string name, ControlKind kind, DesignRect rect) {
    DesignRow row = MakeRow(std::move(name), kind, rect, Fit::Kept);
    row.container = "Pic_dynamicBQ";
    return row;
}

const std::vector<DesignRow> kRows = [] {
    std::vector<DesignRow> rows{MakeRow("Pic_dynamicBQ", ControlKind::PictureBox, {130 / 15.0, 16, 305, 161}, Fit::Kept)};
    for (int c = 0; c < EMOTICON_CELLS; ++c)
        rows.push_back(OnPanel(ArrayName("ucAni_DBQ", c), ControlKind::Custom, {72.0 * (c % 4), c < 4 ? 24.0 : 88.0, 73, 65}));
    DesignRow notice = OnPanel("Label_tishi", ControlKind::Label, {0, 0, 177, 17});
    notice.caption = "使用一次动态表情，扣除50金币";
    notice.color = COLOR_LIGHT_YELLOW;
    rows.push_back(notice);
    rows.push_back(OnPanel("Cmd_Dpp", ControlKind::Image, {200, 0, 33, 17}));
    // Centred in the gap between the two buttons, clear of both.
    DesignRow page = OnPanel("Lbl_Dcp", ControlKind::Label, {233, 0, 15, 17});
    page.color = COLOR_WHITE;
    page.alignment = 2;
    rows.push_back(page);
    rows.push_back(OnPanel("Cmd_Dnp", ControlKind::Image, {248, 0, 33, 17}));
    DesignRow tab = OnPanel("Img_dd", ControlKind::Image, {0, 0, 65, 17});
    tab.visible = false;
    rows.push_back(tab);
    return rows;
}();

std::unique_ptr<Control> MakeCell(QWidget* parent, const DesignRow& row) {
    auto cell = std::make_unique<ucAniGIF>(parent, row.name);
    cell->SetStretch(CELL_STRETCH);
    return cell;
}

void ShowButton(Media& media, Image& button, const ButtonPictures& pictures, bool enabled) {
    button.SetEnabled(enabled);
    media.LoadResPicture(button, enabled ? pictures.enabled : pictures.disabled);
}

}  // namespace

EmoticonForm::EmoticonForm(Client& client, WordButtons& words) : Form("frmBiaoqing"), client_(client) {
    Media& media = client.media;
    const DesignPictures pictures = PanelPictures(media, kWindow.name);
    LoadFloatingWindow(*this, kWindow, pictures);
    DesignedControls made(kRows, Widget(), pictures, {}, MakeCell);
    Pic_dynamicBQ = made.Take<PictureBox>("Pic_dynamicBQ");
    made.TakeArray(ucAni_DBQ, "ucAni_DBQ");
    Label_tishi = made.Take<Label>("Label_tishi");
    Cmd_Dpp = made.Take<Image>("Cmd_Dpp");
    Lbl_Dcp = made.Take<Label>("Lbl_Dcp");
    Cmd_Dnp = made.Take<Image>("Cmd_Dnp");
    Img_dd = made.Take<Image>("Img_dd");
    media.LoadResPicture(*Img_dd, TAB_PICTURE);
    Cmd_Dpp->Tag = Cmd_Dnp->Tag = "0";
    ShowPage(1);
    for (int16_t c = 0; c < EMOTICON_CELLS; ++c) ucAni_DBQ[c]->Click = [&words, c] { words.ucAni_DBQ_Click(c); };
    const auto hover = [&words](Image& button, int picture) {
        return [&words, &button, picture](bool over) { if (over) words.HoverPicture(button, picture); };
    };
    events_.push_back(std::make_unique<MouseEvents>(*Cmd_Dpp, hover(*Cmd_Dpp, kPrevious.hover), [this] { Cmd_Dpp_Click(); }));
    events_.push_back(std::make_unique<MouseEvents>(*Cmd_Dnp, hover(*Cmd_Dnp, kNext.hover), [this] { Cmd_Dnp_Click(); }));
    auto panel = std::make_unique<ControlMouse>(*Pic_dynamicBQ);
    panel->MouseMove = [this](int16_t, int16_t, float, float) { Pic_dynamicBQ_MouseMove(); };
    events_.push_back(std::move(panel));
    Hide();
}

EmoticonForm::~EmoticonForm() = default;

int16_t EmoticonForm::EmoticonId(int16_t cell) const {
    return static_cast<int16_t>((g_emoticon_page - 1) * EMOTICON_CELLS + cell + 1);
}

void EmoticonForm::ShowPage(int16_t page) {
    g_emoticon_page = page;
    Media& media = client_.media;
    for (int16_t c = 0; c < EMOTICON_CELLS; ++c) {
        ucAniGIF& cell = *ucAni_DBQ[c];
        cell.SetAnimatedGIF({});
        const int16_t id = EmoticonId(c);
        if (id <= EMOTICON_COUNT) cell.LoadAnimatedGIF_Array(media.ReadGifResource(EMOTICON_GIF_BASE + id));
    }
    ShowButton(media, *Cmd_Dpp, kPrevious, page > 1);
    ShowButton(media, *Cmd_Dnp, kNext, page < EMOTICON_PAGES);
    Lbl_Dcp->SetCaption(std::to_string(page));
}

void EmoticonForm::Cmd_Dnp_Click() {
    if (Cmd_Dnp->Enabled()) ShowPage(static_cast<int16_t>(g_emoticon_page + 1));
}

void EmoticonForm::Cmd_Dpp_Click() {
    if (Cmd_Dpp->Enabled()) ShowPage(static_cast<int16_t>(g_emoticon_page - 1));
}

void EmoticonForm::Pic_dynamicBQ_MouseMove() {
    Media& media = client_.media;
    for (auto [button, picture] : {std::pair{Cmd_Dpp.get(), kPrevious.enabled}, std::pair{Cmd_Dnp.get(), kNext.enabled}}) {
        if (!button->Enabled() || button->Tag != "1") continue;
        button->Tag = "0";
        media.LoadResPicture(*button, picture);
    }
}

EmoticonForm& WordButtons::Emoticons() {
    if (!frmBiaoqing) frmBiaoqing = std::make_unique<EmoticonForm>(client, *this);
    return *frmBiaoqing;
}

void WordButtons::HideEmoticons() { Emoticons().Hide(); }

void WordButtons::imgword1_Click() {
    EmoticonForm& picker = Emoticons();
    PictureBox& panel = *picker.Pic_dynamicBQ;
    if (!ToggleWordWindow(picker, QuickPhrases(), panel, kPlace, [&panel] { panel.SetVisible(true); })) return;
    picker.Img_dd->SetEnabled(false);
    client.media.LoadResPicture(*picker.Img_dd, TAB_PICTURE_OPENED);
}

void WordButtons::imgword1_MouseMove() { HoverPicture(*client.table.imgword1, WORD_BUTTON_HOVER); }

// The coin test comes before the interval, so a refused click does not
// start one; an empty cell does.
void WordButtons::ucAni_DBQ_Click(int16_t cell) {
    if (client.dispatch.Detail[0].ucoin <= EMOTICON_MIN_COINS) {
        client.media.ShowSysMsg(gbk::FromUtf8("您的金币低于1000，不能发送表情!"));
        return;
    }
    const auto now = static_cast<int64_t>(client.platform.clock.TickCount());
    if (DBQ_click_time > 0 && (now - DBQ_click_time) / 1000.0 < EMOTICON_INTERVAL_S) return;
    DBQ_click_time = now;
    EmoticonForm& picker = Emoticons();
    const int16_t id = picker.EmoticonId(cell);
    if (id < 1 || id > EMOTICON_COUNT) return;
    ChatPanel& sender = client.panels.chat;
    MsgInfo chat = sender.ChatFrame(CHAT_KIND_EMOTICON);
    chat.Value[3] = id;
    if (!sender.g_private_prefix.empty()) chat.Value[1] = sender.g_private_target;
    // The sender sees it at once; the relayed frame plays it again.
    PlayEmoticon(0, id);
    // One zero character: the frame goes out with an empty text.
    sender.SendChatFrame(chat, std::string(1, '\0'));
    picker.Hide();
}
