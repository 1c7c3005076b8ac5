// The handlers of the betting strip and the rules panel: clicks, the bet
// box's change rule, Esc, the rules that appear over the jackpot figure, and
// the image buttons' pointer-over pictures.
#include "rewards/bet_strip.h"

#include "app/client.h"
#include "rewards/panel_events.h"

void BetStrip::ConnectHandlers() {
    PanelEvents on(events, client.media);
    on.Click(*Img_yan, [this] { Img_yan_Click(); });
    on.Click(*Img_add_bt, [this] { Img_add_bt_Click(); });
    on.Click(*Img_reduce_bt, [this] { Img_reduce_bt_Click(); });
    on.Click(*Img_chip_bt, [this] { Img_chip_bt_Click(); });
    on.Click(*Img_buy_bt, [this] { client.rewards.buyPanel.ToggleBuyPanel(); });
    Txt_chip->Change = [this] { Txt_chip_Change(); };
    on.KeyDown(*Pic_chipinfo, [this](int16_t key) { Pic_chipinfo_KeyDown(key); });

    on.Moves(*jc_num, [this] { Pic_chipinfo->SetVisible(true); });
    on.Moves(*jc_numbj, [this] {
        if (Pic_chipinfo->Visible()) Pic_chipinfo->SetVisible(false);
    });

    on.Hover(*Img_yan, YAN_PICTURES);
    on.Hover(*Img_add_bt, ADD_PICTURES);
    on.Hover(*Img_reduce_bt, REDUCE_PICTURES);
    on.Hover(*Img_buy_bt, BUY_PICTURES);
    Media& media = client.media;
    // The bet button shows its pointer-over picture only while it can be pressed.
    on.Moves(*Img_chip_bt, [this, &media] {
        if (Img_chip_bt->Enabled() && Img_chip_bt->Tag == "0") ShowHover(media, *Img_chip_bt, CHIP_PICTURES);
    });

    on.OwnMoves(*Pic_prize, [this, &media] {
        ShowNormal(media, *Img_add_bt, ADD_PICTURES);
        ShowNormal(media, *Img_reduce_bt, REDUCE_PICTURES);
        ShowNormal(media, *Img_buy_bt, BUY_PICTURES);
        ShowNormal(media, *Img_yan, YAN_PICTURES);
        // Pressed for this hand, the bet button keeps its pressed picture.
        if (Img_chip_bt->Tag == "1") ShowNormal(media, *Img_chip_bt, CHIP_PICTURES);
    });
    on.OwnMoves(*Label1, [this, &media] { ShowNormal(media, *Img_yan, YAN_PICTURES); });
}
