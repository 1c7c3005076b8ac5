// The player info card: its design, where it stands for each seat, and the
// texts it shows; the pointer over a seat's avatar, name, coins or level opens
// it, the bare table closes it.
#include "panels/info_card.h"

#include "app/client.h"
#include "platform/colors.h"
#include "platform/decimal_text.h"
#include "platform/gbk.h"
#include "platform/window_design.h"

#include <cmath>

namespace {

constexpr int CARD_OPACITY = 200;
// Pixels of the window (the design's twips / 15).
constexpr double CAPTION_LEFT = 16, VALUE_LEFT = 128, FIRST_ROW_TOP = 40, ROW_STEP = 32;
constexpr double CAPTION_FONT = 14.25, VALUE_FONT = 12;

constexpr const char* kCaptions[9] = {"玩家昵称", "性    别", "所 在 地", "积    分", "会员等级",
                                      "登录次数", "掉线次数", "胜场次数", "败场次数"};
constexpr const char* kMemberLevels[7] = {"非会员",   "初级会员", "高级会员", "白银会员",
                                          "黄金会员", "铂金会员", "钻石会员"};

const DesignRow kWindow = WindowRow("Information", 220, 330, "");

DesignRow CaptionRow(int k) {
    DesignRow row = MakeRow("Label" + std::to_string(k + 1), ControlKind::Label,
                            {CAPTION_LEFT, FIRST_ROW_TOP + ROW_STEP * k, 110, 20}, Fit::Kept);
    row.font = CAPTION_FONT;
    row.bold = true;
    row.color = COLOR_LIGHT_YELLOW;
    row.caption = kCaptions[k];
    return row;
}

// The membership level's name; a level the table does not name shows
// nothing, so no earlier player's level stays on the card.
std::string MemberLevelText(double level) {
    if (level < 0 || level > 6 || level != std::trunc(level)) return {};
    return gbk::FromUtf8(kMemberLevels[static_cast<int>(level)]);
}

}  // namespace

InformationForm::InformationForm(Client& client) : Form("Information") {
    SetFrameless(true);
    SetShowInTaskbar(false);
    const DesignPictures pictures = [&media = client.media](const std::string& picture) {
        return media.pictures.FormPicture(kWindow.name, picture);
    };
    ApplyWindowDesign(*this, kWindow, pictures);
    SetOpacity(CARD_OPACITY);
    for (int k = 0; k < 9; ++k) {
        const DesignRow caption = CaptionRow(k);
        Labels[k] = std::make_unique<Label>(Widget(), caption.name);
        ApplyDesign(*Labels[k], caption, pictures);
        Inf[k] = std::make_unique<Label>(Widget(), ArrayName("Inf", k));
        Inf[k]->Move(VALUE_LEFT, FIRST_ROW_TOP + ROW_STEP * k, 0, 0);
        Inf[k]->SetAutoSize(true);
        Inf[k]->SetFontSize(VALUE_FONT);
        Inf[k]->SetForeColor(COLOR_WHITE);
        Inf[k]->SetTransparent(true);
    }
    Hide();
}

void InformationForm::Fill(const PlayerDetail& player) {
    Inf[0]->SetCaption(player.username);
    Inf[1]->SetCaption(gbk::FromUtf8(player.sex != 0 ? "男" : "女"));
    Inf[2]->SetCaption(player.location);
    Inf[3]->SetCaption(NumberText(player.score));
    Inf[4]->SetCaption(MemberLevelText(player.member));
    const int64_t counts[] = {player.logins, player.drops, player.wins, player.losses};
    for (int k = 0; k < 4; ++k) Inf[5 + k]->SetCaption(std::to_string(counts[k]));
}

InformationForm& HoverCaptions::Information() {
    if (!information_) information_ = std::make_unique<InformationForm>(client);
    return *information_;
}

void HoverCaptions::HideInformation() {
    InformationForm& card = Information();
    if (card.Visible()) card.Hide();
}

void HoverCaptions::UnloadInformation() { information_.reset(); }

// The local player's card stands over the left of the hand row; the others'
// near the top of the table, from its left edge in thirds of its width.
void HoverCaptions::Tou_MouseMove(int16_t index) {
    InformationForm& card = Information();
    const PlayerDetail& player = client.dispatch.Detail.at(index);
    if (card.Visible() || player.username.empty()) return;
    const MainForm& main = client.mainForm;
    const PictureBox& table = main.Pic1;
    double left = main.Left() + table.Left();
    double top = main.Top() + table.Top();
    if (index == 0) {
        top += (client.session.IsSmallLayout() ? 0.3 : 0.42) * table.Height();
    } else {
        top += 0.11 * table.Height();
        left += static_cast<double>(static_cast<int64_t>(std::nearbyint((index - 1) * table.Width())) / 3);
    }
    card.Move(left, top, card.Width(), card.Height());
    card.Fill(player);
    card.Show();
}
