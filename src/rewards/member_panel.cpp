// The membership panel over the table: a badge's click shows the level's
// picture with the buy and close buttons; the buy button opens the signed
// membership purchase page of the own account.
#include "app/client.h"
#include "platform/mouse_events.h"

namespace {

constexpr int16_t TOP_LEVEL = 6;
// Level L's panel picture is this id + L.
constexpr int GIF_LEVEL_PANEL = 590;
constexpr int GIF_BUY = 423, GIF_BUY_HOVER = 424;
constexpr int GIF_CLOSE = 514, GIF_CLOSE_HOVER = 515;
constexpr int GIF_JADE_EXCHANGE_HOVER = 561;

}  // namespace

void Rewards::img_vip_Click(int position) {
    const int16_t level = client.dispatch.Detail[position].vip;
    if (level < 1 || level > TOP_LEVEL) return;
    Table& t = client.table;
    const std::pair<Image*, int> shown[] = {
        {t.img_vipshow.get(), GIF_LEVEL_PANEL + level}, {t.img_buyvip.get(), GIF_BUY}, {t.img_vipclose.get(), GIF_CLOSE}};
    for (const auto& [image, picture] : shown) {
        client.media.LoadResPicture(*image, picture);
        image->SetVisible(true);
        image->ZOrder(0);
    }
}

void Rewards::HideMemberPanel() {
    Table& t = client.table;
    for (Image* image : {t.img_vipshow.get(), t.img_buyvip.get(), t.img_vipclose.get()}) image->SetVisible(false);
}

void Rewards::img_buyvip_Click() {
    if (OwnNameIsBlank()) return;
    client.media.LoadResPicture(*client.table.img_buyvip, GIF_BUY_HOVER);
    OpenMemberLink();
}

void Rewards::ImgJadeExch_MouseUp() {
    if (exchangeFrm && exchangeFrm->Visible()) {
        exchangeFrm->Hide();
        return;
    }
    if (!exchangeFrm) exchangeFrm = std::make_unique<ExchangeForm>(client);
    exchangeFrm->CentreOver(client.mainForm);
    exchangeFrm->Show();
}

// The membership badges and panel, and the jade exchange button beside them
// on the table.
void Rewards::ConnectMemberPanel() {
    Table& t = client.table;
    Media& media = client.media;
    auto& events = controls.shop_events;
    const auto on = [&events](Control& control, std::function<void()> click, std::function<void()> move) {
        if (click) events.push_back(std::make_unique<MouseEvents>(control, nullptr, std::move(click)));
        if (move)
            events.push_back(std::make_unique<MouseMoves>(
                control, [move = std::move(move)](int16_t, int16_t, float, float) { move(); }));
    };
    for (int k = 0; k < 4; ++k) on(*t.img_vip[k], [this, k] { img_vip_Click(k); }, nullptr);
    on(*t.img_vipclose, [this] { HideMemberPanel(); }, [&media, &t] {
        if (t.img_vipclose->Visible()) media.LoadResPicture(*t.img_vipclose, GIF_CLOSE_HOVER);
    });
    on(*t.img_buyvip, [this] { img_buyvip_Click(); }, [&media, &t] {
        if (t.img_buyvip->Visible()) media.LoadResPicture(*t.img_buyvip, GIF_BUY_HOVER);
    });
    // Released with any button, the jade exchange button opens or closes
    // its window.
    auto exchange = std::make_unique<ControlMouse>(*t.ImgJadeExch);
    exchange->MouseMove = [&media, &t](int16_t, int16_t, float, float) {
        if (t.ImgJadeExch->Tag == "1") return;
        t.ImgJadeExch->Tag = "1";
        media.LoadResPicture(*t.ImgJadeExch, GIF_JADE_EXCHANGE_HOVER);
    };
    exchange->MouseUp = [this](int16_t, int16_t, float, float) { ImgJadeExch_MouseUp(); };
    events.push_back(std::move(exchange));
    on(*t.img_vipshow, nullptr, [&media, &t] {
        const std::pair<Image*, int> normal[] = {{t.img_buyvip.get(), GIF_BUY}, {t.img_vipclose.get(), GIF_CLOSE}};
        for (const auto& [image, picture] : normal) {
            media.LoadResPicture(*image, picture);
            image->SetVisible(true);
        }
    });
}
