// The betting strip below the table and the rules panel over it: made once,
// then placed and put back to their first state by every reset. Both measure
// their children in twips (15 a pixel).
#include "rewards/bet_strip.h"

#include "app/client.h"
#include "platform/colors.h"
#include "platform/gbk.h"
#include "platform/key_codes.h"
#include "rewards/bet_pictures.h"
#include "rewards/reward_controls.h"

#include <array>

namespace {

// The system's inactive-border colour, light grey.
constexpr uint32_t COLOR_INACTIVE_BORDER = 0xD4D0C8;

constexpr std::array<const char*, 5> RULES_LINES{
    "1.系统默认下注为1支香烟，玩家可以更改默认下注数，下局生效；",
    "2.最小房间最高下注为每局99支香烟，较大房间最高下注为每局499支香烟；",
    "3.下注后在该局牌局胜利后可抽奖，抽奖次数为该局下注数；",
    "4.抽奖可以获得金币、翡翠，最高可获得百万翡翠大奖！",
    "5.每只香烟价格：南方电信200金币；北方网通300金币。",
};

// A transparent area that only catches the pointer. It shows no text: a
// caption would only draw a stray mark on the strip.
std::unique_ptr<Label> MakeHoverArea(Control& parent, const std::string& name) {
    auto area = std::make_unique<Label>(parent.Widget(), name);
    area->SetTransparent(true);
    area->SetForeColor(COLOR_WHITE);
    return area;
}

std::string RulesText() {
    std::string text;
    for (const char* line : RULES_LINES) text += (text.empty() ? "" : "\r\n") + gbk::FromUtf8(line);
    return text;
}

}  // namespace

// The hover area around the cigarette icon lies on the table, under the strip.
void BetStrip::MakeStrip(Control& table, Jackpot& jackpot) {
    Label1 = MakeHoverArea(table, "Label1");
    Label1->Move(264, 648, 33, 41);
    Pic_prize = MakePanel(client, table, "Pic_prize");
    Control& strip = *Pic_prize;
    jackpot.MakeLabels(strip);
    Img_yan = MakeButton(strip, "Img_yan");
    PlaceInTwips(*Img_yan, 2400, 0, 420, 450);
    client.media.LoadResPicture(*Img_yan, YAN_PICTURES.normal);
    Txt_chip = MakeBox(strip, "Txt_chip", COLOR_LIGHT_CYAN, COLOR_BLACK, 9.75);
    Img_reduce_bt = MakeButton(strip, "Img_reduce_bt");
    PlaceInTwips(*Img_reduce_bt, 3390, 120, 285, 285);
    Img_add_bt = MakeButton(strip, "Img_add_bt");
    PlaceInTwips(*Img_add_bt, 4320, 120, 285, 285);
    Img_chip_bt = MakeButton(strip, "Img_chip_bt");
    Lb_mysmoke = MakeLabel(strip, "Lb_mysmoke", COLOR_LIGHT_CYAN, 12);
    PlaceInTwips(*Lb_mysmoke, 6000, 120, 1095, 255);
    Img_buy_bt = MakeButton(strip, "Img_buy_bt");
    PlaceInTwips(*Img_buy_bt, 7440, 15, 360, 390);
    jc_numbj = MakeHoverArea(strip, "jc_numbj");
    jc_num = MakeHoverArea(strip, "jc_num");
}

void BetStrip::MakeRulesPanel(Control& table) {
    Pic_chipinfo = MakePanel(client, table, "Pic_chipinfo");
    Pic_chipinfo->MarkAsPanel();
    lb_chipinfo = MakeLabel(*Pic_chipinfo, "lb_chipinfo", COLOR_INACTIVE_BORDER, 13.5);
}

// Every image button in its normal picture. With no cigarette owned the bet
// box's rule gives it "0" and may open the buy panel.
void BetStrip::ResetBetStrip() {
    Pic_prize->Move(104, 654, 528, 33);
    Pic_prize->SetVisible(true);
    PlaceInTwips(*Img_chip_bt, 4680, 50, 705, 375);
    for (Image* button : {Img_add_bt.get(), Img_reduce_bt.get(), Img_chip_bt.get(), Img_buy_bt.get()})
        button->Tag = "0";
    const std::pair<Image*, int> normal[] = {{Img_add_bt.get(), ADD_PICTURES.normal},
                                             {Img_reduce_bt.get(), REDUCE_PICTURES.normal},
                                             {Img_chip_bt.get(), CHIP_PICTURES.normal},
                                             {Img_buy_bt.get(), BUY_PICTURES.normal}};
    for (const auto& [button, picture] : normal) client.media.LoadResPicture(*button, picture);
    PlaceInTwips(*Txt_chip, 3800, 120, 340, 210);
    Lb_mysmoke->SetCaption("");
    Txt_chip->SetText("");
    g_bet_fixed = 0;
    Img_chip_bt->SetEnabled(true);
    client.shop.ForgetBetCap();
    Img_yan->Tag = "0";
    client.media.LoadResPicture(*Img_yan, YAN_PICTURES.normal);
    PlaceRulesPanel();
    lb_chipinfo->SetCaption(RulesText());
    PlaceInTwips(*jc_numbj, 480, -120, 1815, 495);
    PlaceInTwips(*jc_num, 720, 120, 1455, 255);
    for (Label* area : {jc_numbj.get(), jc_num.get()}) {
        area->SetVisible(true);
        area->ZOrder(0);
    }
}

void BetStrip::PlaceRulesPanel() {
    const double sx = client.session.g_scale_x, sy = client.session.g_scale_y;
    Pic_chipinfo->Move(300 * sx, 170 * sy, 440 * sx, 370 * sy);
    Pic_chipinfo->SetVisible(false);
    PlaceInTwips(*lb_chipinfo, 240 * sx, 1200 * sy, 6255 * sx, 3975 * sy);
}

void BetStrip::ShowBettingStrip(bool on) {
    if (Pic_prize) Pic_prize->SetVisible(on);
}

void BetStrip::Img_yan_Click() {
    PictureBox& panel = *Pic_chipinfo;
    if (panel.Visible()) {
        panel.SetVisible(false);
        return;
    }
    lb_chipinfo->SetCaption(RulesText());
    panel.SetVisible(true);
}

void BetStrip::Pic_chipinfo_KeyDown(int16_t key) {
    if (key == KEY_ESC && Pic_chipinfo->Visible()) Pic_chipinfo->SetVisible(false);
}
