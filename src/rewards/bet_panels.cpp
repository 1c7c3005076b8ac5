// The betting strip below the table, the buy panel and the rules panel over
// it, and the prize ranking box with its button: made once, then placed and
// put back to their first state by every reset. The strip and the panels
// measure their children in twips (15 a pixel).
#include "app/client.h"
#include "platform/colors.h"
#include "platform/gbk.h"
#include "platform/key_codes.h"
#include "platform/window_design.h"
#include "rewards/bet_pictures.h"

#include <array>

namespace {

constexpr uint32_t COLOR_BROWN = 0x004080;
constexpr uint32_t COLOR_OLIVE = 0x00C0C0;
// The system's inactive-border colour, light grey.
constexpr uint32_t COLOR_INACTIVE_BORDER = 0xD4D0C8;

constexpr std::array<const char*, 5> RULES_LINES{
    "1.系统默认下注为1支香烟，玩家可以更改默认下注数，下局生效；",
    "2.最小房间最高下注为每局99支香烟，较大房间最高下注为每局499支香烟；",
    "3.下注后在该局牌局胜利后可抽奖，抽奖次数为该局下注数；",
    "4.抽奖可以获得金币、翡翠，最高可获得百万翡翠大奖！",
    "5.每只香烟价格：南方电信200金币；北方网通300金币。",
};

// A control placed in twips of its container.
void PlaceInTwips(Control& control, double left, double top, double width, double height) {
    control.Move(left / TWIPS, top / TWIPS, width / TWIPS, height / TWIPS);
}

std::unique_ptr<Label> MakeLabel(Control& parent, const std::string& name, uint32_t color, double points) {
    auto label = std::make_unique<Label>(parent.Widget(), name);
    label->SetTransparent(true);
    label->SetForeColor(color);
    label->SetFontSize(points);
    return label;
}

// A transparent area that only catches the pointer. It shows no text: a
// caption would only draw a stray mark on the strip.
std::unique_ptr<Label> MakeHoverArea(Control& parent, const std::string& name) {
    auto area = std::make_unique<Label>(parent.Widget(), name);
    area->SetTransparent(true);
    area->SetForeColor(COLOR_WHITE);
    return area;
}

std::unique_ptr<TextBox> MakeBox(Control& parent, const std::string& name, uint32_t fore, uint32_t back,
                                 double points) {
    auto box = std::make_unique<TextBox>(parent.Widget(), name);
    // The design's text, which every reset empties.
    box->SetText("0");
    box->SetColors(fore, back);
    box->SetBorderStyle(0);
    box->SetFontSize(points);
    return box;
}

std::string RulesText() {
    std::string text;
    for (const char* line : RULES_LINES) text += (text.empty() ? "" : "\r\n") + gbk::FromUtf8(line);
    return text;
}

}  // namespace

// The hover area around the cigarette icon lies on the table, under the strip.
void Rewards::MakeBetControls() {
    RewardControls& c = controls;
    Control& table = client.mainForm.Pic1;
    c.Label1 = MakeHoverArea(table, "Label1");
    c.Label1->Move(264, 648, 33, 41);
    c.Pic_prize = MakePanel(client, table, "Pic_prize");
    Control& strip = *c.Pic_prize;
    for (size_t i = 0; i < JACKPOT_PLACES; ++i) {
        jackpot.Lb_prize[i] = MakeLabel(strip, ArrayName("Lb_prize", int(i)), COLOR_GREEN, 12);
        jackpot.Lb_prize[i]->SetFontBold(true);
    }
    c.Img_yan = MakeButton(strip, "Img_yan");
    PlaceInTwips(*c.Img_yan, 2400, 0, 420, 450);
    client.media.LoadResPicture(*c.Img_yan, YAN_PICTURES.normal);
    c.Txt_chip = MakeBox(strip, "Txt_chip", COLOR_LIGHT_CYAN, COLOR_BLACK, 9.75);
    c.Img_reduce_bt = MakeButton(strip, "Img_reduce_bt");
    PlaceInTwips(*c.Img_reduce_bt, 3390, 120, 285, 285);
    c.Img_add_bt = MakeButton(strip, "Img_add_bt");
    PlaceInTwips(*c.Img_add_bt, 4320, 120, 285, 285);
    c.Img_chip_bt = MakeButton(strip, "Img_chip_bt");
    c.Lb_mysmoke = MakeLabel(strip, "Lb_mysmoke", COLOR_LIGHT_CYAN, 12);
    PlaceInTwips(*c.Lb_mysmoke, 6000, 120, 1095, 255);
    c.Img_buy_bt = MakeButton(strip, "Img_buy_bt");
    PlaceInTwips(*c.Img_buy_bt, 7440, 15, 360, 390);
    c.jc_numbj = MakeHoverArea(strip, "jc_numbj");
    c.jc_num = MakeHoverArea(strip, "jc_num");

    c.Pic_buy = MakePanel(client, table, "Pic_buy");
    Control& buy = *c.Pic_buy;
    c.Img_buy_reduce_bt = MakeButton(buy, "Img_buy_reduce_bt");
    c.Txt_buy_num = MakeBox(buy, "Txt_buy_num", COLOR_WHITE, COLOR_BROWN, 12);
    c.Img_buy_add_bt = MakeButton(buy, "Img_buy_add_bt");
    c.Img_buy_close_bt = MakeButton(buy, "Img_buy_close_bt");
    PlaceInTwips(*c.Img_buy_close_bt, 3720, 120, 240, 240);
    client.media.LoadFormPicture(*c.Img_buy_close_bt, "MainForm");
    c.Lb_buy_all = MakeLabel(buy, "Lb_buy_all", COLOR_YELLOW, 12);
    c.Lb_buy_my = MakeLabel(buy, "Lb_buy_my", COLOR_OLIVE, 12);
    for (Label* label : {c.Lb_buy_all.get(), c.Lb_buy_my.get()}) label->SetAlignment(2);
    c.Img_buy_buy_bt = MakeButton(buy, "Img_buy_buy_bt");
    for (int i = 1; i <= 2; ++i) c.img_chzhi[i] = MakeButton(buy, ArrayName("img_chzhi", i));

    c.Pic_chipinfo = MakePanel(client, table, "Pic_chipinfo");
    c.lb_chipinfo = MakeLabel(*c.Pic_chipinfo, "lb_chipinfo", COLOR_INACTIVE_BORDER, 13.5);
    prizeRanking.MakeControls(table);
    ConnectBetHandlers();
    memberPanel.ConnectMemberPanel();
    exchangeWindow.ConnectExchangeButton();
}

void Rewards::PlaceBuyPanel() {
    RewardControls& c = controls;
    c.Pic_buy->Move(408, 376, 276, 232);
    c.Pic_buy->SetVisible(false);
    PlaceInTwips(*c.Img_buy_reduce_bt, 1320, 480, 285, 285);
    PlaceInTwips(*c.Txt_buy_num, 1670, 480, 825, 300);
    PlaceInTwips(*c.Img_buy_add_bt, 2550, 480, 285, 285);
    PlaceInTwips(*c.Lb_buy_all, 120, 840, 3735, 375);
    PlaceInTwips(*c.Lb_buy_my, 120, 1200, 3735, 375);
    PlaceInTwips(*c.Img_buy_buy_bt, 1520, 1600, 1065, 450);
    PlaceInTwips(*c.img_chzhi[1], 500, 2200, 1170, 735);
    PlaceInTwips(*c.img_chzhi[2], 2400, 2200, 1170, 735);
}

// Every image button in its normal picture.
void Rewards::ResetBetButtonPictures() {
    RewardControls& c = controls;
    for (int i = 1; i <= 2; ++i) {
        c.img_chzhi[i]->Tag = "0";
        client.media.LoadResPicture(*c.img_chzhi[i], RechargePictures(i).normal);
    }
    for (Image* button : {c.Img_add_bt.get(), c.Img_reduce_bt.get(), c.Img_chip_bt.get(), c.Img_buy_bt.get(),
                          c.Img_buy_buy_bt.get(), c.Img_buy_add_bt.get(), c.Img_buy_reduce_bt.get(),
                          c.Img_buy_close_bt.get()})
        button->Tag = "0";
    const std::pair<Image*, int> normal[] = {
        {c.Img_add_bt.get(), ADD_PICTURES.normal},         {c.Img_reduce_bt.get(), REDUCE_PICTURES.normal},
        {c.Img_chip_bt.get(), CHIP_PICTURES.normal},       {c.Img_buy_bt.get(), BUY_PICTURES.normal},
        {c.Img_buy_buy_bt.get(), BUY_BUY_PICTURES.normal}, {c.Img_buy_add_bt.get(), ADD_PICTURES.normal},
        {c.Img_buy_reduce_bt.get(), REDUCE_PICTURES.normal}};
    for (const auto& [button, picture] : normal) client.media.LoadResPicture(*button, picture);
}

// Texts emptied here run the boxes' rules: with no cigarette owned the bet
// box takes "0" and may open the buy panel; the count box takes "1" outside
// a hand.
void Rewards::InitSmokeBetPanel() {
    if (!controls.Pic_prize) MakeBetControls();
    RewardControls& c = controls;
    PlaceBuyPanel();
    c.Pic_prize->Move(104, 654, 528, 33);
    c.Pic_prize->SetVisible(true);
    jackpot.ResetJackpotDisplay();
    PlaceInTwips(*c.Img_chip_bt, 4680, 50, 705, 375);
    ResetBetButtonPictures();
    PlaceInTwips(*c.Txt_chip, 3800, 120, 340, 210);
    c.Txt_buy_num->SetText("");
    for (Label* label : {c.Lb_buy_all.get(), c.Lb_buy_my.get(), c.Lb_mysmoke.get()}) label->SetCaption("");
    c.Txt_chip->SetText("");
    g_bet_fixed = 0;
    c.Img_chip_bt->SetEnabled(true);
    client.shop.ForgetBetCap();
    lottery.ResetLotteryDisplay();
    c.Img_yan->Tag = "0";
    client.media.LoadResPicture(*c.Img_yan, YAN_PICTURES.normal);
    PlaceRulesPanel();
    prizeRanking.ResetPrizeRanking();
    c.lb_chipinfo->SetCaption(RulesText());
    PlaceInTwips(*c.jc_numbj, 480, -120, 1815, 495);
    PlaceInTwips(*c.jc_num, 720, 120, 1455, 255);
    for (Label* area : {c.jc_numbj.get(), c.jc_num.get()}) {
        area->SetVisible(true);
        area->ZOrder(0);
    }
}

void Rewards::PlaceRulesPanel() {
    const double sx = client.session.g_scale_x, sy = client.session.g_scale_y;
    controls.Pic_chipinfo->Move(300 * sx, 170 * sy, 440 * sx, 370 * sy);
    controls.Pic_chipinfo->SetVisible(false);
    PlaceInTwips(*controls.lb_chipinfo, 240 * sx, 1200 * sy, 6255 * sx, 3975 * sy);
}

void Rewards::ShowBettingStrip(bool on) {
    if (controls.Pic_prize) controls.Pic_prize->SetVisible(on);
}

void Rewards::Img_yan_Click() {
    PictureBox& panel = *controls.Pic_chipinfo;
    if (panel.Visible()) {
        panel.SetVisible(false);
        return;
    }
    controls.lb_chipinfo->SetCaption(RulesText());
    panel.SetVisible(true);
    panel.ZOrder(0);
}

void Rewards::Pic_buy_KeyDown(int16_t key) {
    if (key == KEY_ESC && controls.Pic_buy->Visible()) controls.Pic_buy->SetVisible(false);
}

void Rewards::Pic_chipinfo_KeyDown(int16_t key) {
    if (key == KEY_ESC && controls.Pic_chipinfo->Visible()) controls.Pic_chipinfo->SetVisible(false);
}

bool Rewards::HideFirstShopPanel() {
    for (PictureBox* panel : {controls.Pic_buy.get(), controls.Pic_chipinfo.get(), prizeRanking.Pic_prizesort.get()})
        if (panel && panel->Visible()) {
            panel->SetVisible(false);
            return true;
        }
    return false;
}

void Rewards::HideChipPanels() {
    for (PictureBox* panel : {controls.Pic_chipinfo.get(), prizeRanking.Pic_prizesort.get()})
        if (panel) panel->SetVisible(false);
}
