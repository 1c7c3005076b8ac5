// The buy panel's controls, its places and first state, and its handlers.
// The panel measures its children in twips (15 a pixel).
#include "rewards/buy_panel.h"

#include "app/client.h"
#include "platform/colors.h"
#include "platform/key_codes.h"
#include "rewards/panel_events.h"
#include "rewards/reward_controls.h"

namespace {

constexpr uint32_t COLOR_BROWN = 0x004080;
constexpr uint32_t COLOR_OLIVE = 0x00C0C0;

}  // namespace

BuyPanel::BuyPanel(Client& client) : client(client) {}
BuyPanel::~BuyPanel() = default;

// Made once, before anything places them: only the close button gets its place here, because
// PlaceBuyPanel sets every other child and leaves the close button alone. Element 0 of img_chzhi
// is never made.
void BuyPanel::MakeControls(Control& table) {
    Pic_buy = MakePanel(client, table, "Pic_buy");
    Pic_buy->MarkAsPanel();
    Control& buy = *Pic_buy;
    Img_buy_reduce_bt = MakeButton(buy, "Img_buy_reduce_bt");
    Txt_buy_num = MakeBox(buy, "Txt_buy_num", COLOR_WHITE, COLOR_BROWN, 12);
    Img_buy_add_bt = MakeButton(buy, "Img_buy_add_bt");
    Img_buy_close_bt = MakeButton(buy, "Img_buy_close_bt");
    PlaceInTwips(*Img_buy_close_bt, 3720, 120, 240, 240);
    client.media.LoadFormPicture(*Img_buy_close_bt, "MainForm");
    Lb_buy_all = MakeLabel(buy, "Lb_buy_all", COLOR_YELLOW, 12);
    Lb_buy_my = MakeLabel(buy, "Lb_buy_my", COLOR_OLIVE, 12);
    for (Label* label : {Lb_buy_all.get(), Lb_buy_my.get()}) label->SetAlignment(2);
    Img_buy_buy_bt = MakeButton(buy, "Img_buy_buy_bt");
    for (int i = 1; i <= 2; ++i) img_chzhi[i] = MakeButton(buy, ArrayName("img_chzhi", i));
}

// The panel itself is moved in pixels and its children in twips. For example, 1320 twips is 88
// pixels from the panel's left edge. Every reset hides the panel again.
void BuyPanel::PlaceBuyPanel() {
    Pic_buy->Move(408, 376, 276, 232);
    Pic_buy->SetVisible(false);
    PlaceInTwips(*Img_buy_reduce_bt, 1320, 480, 285, 285);
    PlaceInTwips(*Txt_buy_num, 1670, 480, 825, 300);
    PlaceInTwips(*Img_buy_add_bt, 2550, 480, 285, 285);
    PlaceInTwips(*Lb_buy_all, 120, 840, 3735, 375);
    PlaceInTwips(*Lb_buy_my, 120, 1200, 3735, 375);
    PlaceInTwips(*Img_buy_buy_bt, 1520, 1600, 1065, 450);
    // The two recharge buttons sit side by side, each 1170 twips wide (78 pixels), starting at 500
    // and 2400 twips.
    PlaceInTwips(*img_chzhi[1], 500, 2200, 1170, 735);
    PlaceInTwips(*img_chzhi[2], 2400, 2200, 1170, 735);
}

// Every image button in its normal picture; the texts emptied run the count
// box's rule, which puts "1" back outside a hand.
void BuyPanel::ResetBuyPanel() {
    // Placing comes first because it hides the panel before the texts are emptied and their rules
    // run.
    PlaceBuyPanel();
    for (int i = 1; i <= 2; ++i) {
        // Tag "0" goes with the normal picture, so the next pointer-over passes ShowHover's Tag
        // check and loads the hover picture.
        img_chzhi[i]->Tag = "0";
        client.media.LoadResPicture(*img_chzhi[i], RechargePictures(i).normal);
    }
    // The close button's Tag is reset, but its picture stays the one loaded from the form.
    for (Image* button : {Img_buy_buy_bt.get(), Img_buy_add_bt.get(), Img_buy_reduce_bt.get(), Img_buy_close_bt.get()})
        button->Tag = "0";
    const std::pair<Image*, int> normal[] = {{Img_buy_buy_bt.get(), BUY_BUY_PICTURES.normal},
                                             {Img_buy_add_bt.get(), ADD_PICTURES.normal},
                                             {Img_buy_reduce_bt.get(), REDUCE_PICTURES.normal}};
    for (const auto& [button, picture] : normal) client.media.LoadResPicture(*button, picture);
    Txt_buy_num->SetText("");
    for (Label* label : {Lb_buy_all.get(), Lb_buy_my.get()}) label->SetCaption("");
}

// Esc is only heard while the panel has the keys, and it only hides a shown panel.
void BuyPanel::Pic_buy_KeyDown(int16_t key) {
    if (key == KEY_ESC && Pic_buy->Visible()) Pic_buy->SetVisible(false);
}

// Run once, after MakeControls. The handlers keep `this` and the controls. `events` is the last
// member, so it is destroyed before the controls it watches.
void BuyPanel::ConnectHandlers() {
    PanelEvents on(events, client.media);
    on.Click(*Img_buy_add_bt, [this] { Img_buy_add_bt_Click(); });
    on.Click(*Img_buy_reduce_bt, [this] { Img_buy_reduce_bt_Click(); });
    on.Click(*Img_buy_buy_bt, [this] { Img_buy_buy_bt_Click(); });
    on.Click(*Img_buy_close_bt, [this] { Pic_buy->SetVisible(false); });
    // `i` is captured by value, so each button passes its own index, 1 or 2.
    for (int i = 1; i <= 2; ++i) on.Click(*img_chzhi[i], [this, i] { img_chzhi_Click(i); });
    Txt_buy_num->Change = [this] { Txt_buy_num_Change(); };
    on.KeyDown(*Pic_buy, [this](int16_t key) { Pic_buy_KeyDown(key); });

    on.Hover(*Img_buy_buy_bt, BUY_BUY_PICTURES);
    on.Hover(*Img_buy_add_bt, ADD_PICTURES);
    on.Hover(*Img_buy_reduce_bt, REDUCE_PICTURES);
    for (int i = 1; i <= 2; ++i) on.Hover(*img_chzhi[i], RechargePictures(i));
    Media& media = client.media;
    // The pointer on the panel's own background, off every button, puts the normal pictures back.
    // ShowNormal skips any button already at Tag "0", so nothing is reloaded while the pointer
    // rests.
    on.OwnMoves(*Pic_buy, [this, &media] {
        ShowNormal(media, *Img_buy_buy_bt, BUY_BUY_PICTURES);
        ShowNormal(media, *Img_buy_add_bt, ADD_PICTURES);
        ShowNormal(media, *Img_buy_reduce_bt, REDUCE_PICTURES);
        for (int i = 1; i <= 2; ++i) ShowNormal(media, *img_chzhi[i], RechargePictures(i));
    });
}
