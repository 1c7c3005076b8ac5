// The membership panel over the table.
#include "rewards/member_panel.h"

#include "app/client.h"
#include "platform/mouse_events.h"
#include "rewards/site_links.h"

namespace {

// Only levels 1 to this value have a panel; any other level makes the click do nothing.
constexpr int16_t TOP_LEVEL = 6;
// Level L's panel picture is this id + L.
constexpr int GIF_LEVEL_PANEL = 590;
constexpr int GIF_BUY = 423, GIF_BUY_HOVER = 424;
constexpr int GIF_CLOSE = 514, GIF_CLOSE_HOVER = 515;

}  // namespace

void MemberPanel::img_vip_Click(int position) {
    // `position` indexes client.dispatch.Detail; the level is read from that entry's vip field.
    const int16_t level = client.dispatch.Detail[position].vip;
    if (level < 1 || level > TOP_LEVEL) return;
    Table& t = client.table;
    // The level's panel picture is 590 + level, so level 3 loads 593. The three images are loaded,
    // shown and given ZOrder 0 in this order.
    const std::pair<Image*, int> shown[] = {
        {t.img_vipshow.get(), GIF_LEVEL_PANEL + level}, {t.img_buyvip.get(), GIF_BUY}, {t.img_vipclose.get(), GIF_CLOSE}};
    for (const auto& [image, picture] : shown) {
        client.media.LoadResPicture(*image, picture);
        image->SetVisible(true);
        image->ZOrder(0);
    }
}

void MemberPanel::HideMemberPanel() {
    Table& t = client.table;
    // The images are only hidden and keep the pictures already loaded.
    for (Image* image : {t.img_vipshow.get(), t.img_buyvip.get(), t.img_vipclose.get()}) image->SetVisible(false);
}

void MemberPanel::img_buyvip_Click() {
    // With a blank own name the click does nothing, not even the hover picture.
    if (OwnNameIsBlank(client)) return;
    client.media.LoadResPicture(*client.table.img_buyvip, GIF_BUY_HOVER);
    OpenMemberLink(client);
}

MemberPanel::MemberPanel(Client& client) : client(client) {}
MemberPanel::~MemberPanel() = default;

void MemberPanel::ConnectMemberPanel() {
    Table& t = client.table;
    Media& media = client.media;
    // A handler is registered only when one is given. Move handlers drop the coordinates, and
    // every registration is kept in `events`.
    const auto on = [this](Control& control, std::function<void()> click, std::function<void()> move) {
        if (click) events.push_back(std::make_unique<MouseEvents>(control, nullptr, std::move(click)));
        if (move)
            events.push_back(std::make_unique<MouseMoves>(
                control, [move = std::move(move)](int16_t, int16_t, float, float) { move(); }));
    };
    // Each of the four vip images passes its index as the Detail position.
    for (int k = 0; k < 4; ++k) on(*t.img_vip[k], [this, k] { img_vip_Click(k); }, nullptr);
    on(*t.img_vipclose, [this] { HideMemberPanel(); }, [&media, &t] {
        if (t.img_vipclose->Visible()) media.LoadResPicture(*t.img_vipclose, GIF_CLOSE_HOVER);
    });
    on(*t.img_buyvip, [this] { img_buyvip_Click(); }, [&media, &t] {
        if (t.img_buyvip->Visible()) media.LoadResPicture(*t.img_buyvip, GIF_BUY_HOVER);
    });
    // Moving over the panel picture sets the buy and close images back to their normal pictures
    // and shows them, which undoes their hover pictures.
    on(*t.img_vipshow, nullptr, [&media, &t] {
        const std::pair<Image*, int> normal[] = {{t.img_buyvip.get(), GIF_BUY}, {t.img_vipclose.get(), GIF_CLOSE}};
        for (const auto& [image, picture] : normal) {
            media.LoadResPicture(*image, picture);
            image->SetVisible(true);
        }
    });
}
