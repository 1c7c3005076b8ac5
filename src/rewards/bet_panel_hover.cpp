// The handlers of the betting strip and the buy and rules panels: clicks,
// the boxes' change rules, Esc, the rules that appear over the jackpot
// figure, and the image buttons' pointer-over pictures. A picture is loaded
// only when the button's Tag changes, so a resting pointer loads nothing.
#include "app/client.h"
#include "platform/key_events.h"
#include "platform/mouse_events.h"
#include "rewards/bet_pictures.h"

// The buttons lying on the table itself, as the pointer moves over its surface.
void Rewards::RestoreTablePictures() { prizeRanking.RestoreButtonPicture(); }

void Rewards::ConnectBetHandlers() {
    RewardControls& c = controls;
    auto& events = c.shop_events;
    Media& media = client.media;
    // A disabled button takes no click.
    const auto click = [&events](Image& button, std::function<void()> handler) {
        events.push_back(std::make_unique<MouseEvents>(button, nullptr, [&button, handler = std::move(handler)] {
            if (button.Enabled()) handler();
        }));
    };
    const auto moves = [&events](Control& control, std::function<void()> handler) {
        events.push_back(std::make_unique<MouseMoves>(control, [handler = std::move(handler)](int16_t, int16_t, float,
                                                                                             float) { handler(); }));
    };
    const auto own_moves = [&events](Control& control, std::function<void()> handler) {
        auto mouse = std::make_unique<ControlMouse>(control);
        mouse->MouseMove = [handler = std::move(handler)](int16_t, int16_t, float, float) { handler(); };
        events.push_back(std::move(mouse));
    };
    const auto hover = [&](Image& button, BetButtonPictures pictures) {
        moves(button, [&media, &button, pictures] { ShowHover(media, button, pictures); });
    };

    click(*c.Img_yan, [this] { Img_yan_Click(); });
    click(*c.Img_add_bt, [this] { Img_add_bt_Click(); });
    click(*c.Img_reduce_bt, [this] { Img_reduce_bt_Click(); });
    click(*c.Img_chip_bt, [this] { Img_chip_bt_Click(); });
    click(*c.Img_buy_bt, [this] { Img_buy_bt_Click(); });
    click(*c.Img_buy_add_bt, [this] { Img_buy_add_bt_Click(); });
    click(*c.Img_buy_reduce_bt, [this] { Img_buy_reduce_bt_Click(); });
    click(*c.Img_buy_buy_bt, [this] { Img_buy_buy_bt_Click(); });
    click(*c.Img_buy_close_bt, [&c] { c.Pic_buy->SetVisible(false); });
    for (int i = 1; i <= 2; ++i) click(*c.img_chzhi[i], [this, i] { img_chzhi_Click(i); });
    c.Txt_chip->Change = [this] { Txt_chip_Change(); };
    c.Txt_buy_num->Change = [this] { Txt_buy_num_Change(); };
    events.push_back(std::make_unique<KeyEvents>(
        *c.Pic_buy, [this](int16_t key, int16_t) { Pic_buy_KeyDown(key); }, nullptr, true));
    events.push_back(std::make_unique<KeyEvents>(
        *c.Pic_chipinfo, [this](int16_t key, int16_t) { Pic_chipinfo_KeyDown(key); }, nullptr, true));

    moves(*c.jc_num, [&c] { c.Pic_chipinfo->SetVisible(true); });
    moves(*c.jc_numbj, [&c] {
        if (c.Pic_chipinfo->Visible()) c.Pic_chipinfo->SetVisible(false);
    });

    hover(*c.Img_yan, YAN_PICTURES);
    hover(*c.Img_add_bt, ADD_PICTURES);
    hover(*c.Img_reduce_bt, REDUCE_PICTURES);
    hover(*c.Img_buy_bt, BUY_PICTURES);
    hover(*c.Img_buy_buy_bt, BUY_BUY_PICTURES);
    hover(*c.Img_buy_add_bt, ADD_PICTURES);
    hover(*c.Img_buy_reduce_bt, REDUCE_PICTURES);
    for (int i = 1; i <= 2; ++i) hover(*c.img_chzhi[i], RechargePictures(i));
    // The bet button shows its pointer-over picture only while it can be pressed.
    moves(*c.Img_chip_bt, [&media, &c] {
        if (c.Img_chip_bt->Enabled() && c.Img_chip_bt->Tag == "0") ShowHover(media, *c.Img_chip_bt, CHIP_PICTURES);
    });

    own_moves(*c.Pic_prize, [&media, &c] {
        ShowNormal(media, *c.Img_add_bt, ADD_PICTURES);
        ShowNormal(media, *c.Img_reduce_bt, REDUCE_PICTURES);
        ShowNormal(media, *c.Img_buy_bt, BUY_PICTURES);
        ShowNormal(media, *c.Img_yan, YAN_PICTURES);
        // Pressed for this hand, the bet button keeps its pressed picture.
        if (c.Img_chip_bt->Tag == "1") ShowNormal(media, *c.Img_chip_bt, CHIP_PICTURES);
    });
    own_moves(*c.Pic_buy, [&media, &c] {
        ShowNormal(media, *c.Img_buy_buy_bt, BUY_BUY_PICTURES);
        ShowNormal(media, *c.Img_buy_add_bt, ADD_PICTURES);
        ShowNormal(media, *c.Img_buy_reduce_bt, REDUCE_PICTURES);
        for (int i = 1; i <= 2; ++i) ShowNormal(media, *c.img_chzhi[i], RechargePictures(i));
    });
    own_moves(*c.Label1, [&media, &c] { ShowNormal(media, *c.Img_yan, YAN_PICTURES); });
}
