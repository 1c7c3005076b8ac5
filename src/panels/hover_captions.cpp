// The pointer over the table window: the multiplier badges' tooltips, the
// seats' info card, and the bare table and the bottom strip taking every
// other hover effect back.
#include "app/client.h"
#include "panels/info_card.h"
#include "platform/decimal_text.h"
#include "platform/gbk.h"
#include "platform/mouse_events.h"
#include "play/play_constants.h"

namespace {

constexpr int GIF_JADE_EXCHANGE = 560, GIF_JADE_TASK = 501;
constexpr int GIF_WORD1 = 660, GIF_WORD2 = 664;

// A highlighted picture (any tag but "0") gets its normal picture back.
void RestorePicture(Media& media, Control& picture, int gif) {
    if (picture.Tag == "0") return;
    picture.Tag = "0";
    media.LoadResPicture(picture, gif);
}

// A chat button highlighted by its own hover (tag 1) gets its normal picture.
void RestoreChatButton(Media& media, Control& button, int gif) {
    if (WholeNumber(button.Tag) != 1) return;
    button.Tag = "0";
    media.LoadResPicture(button, gif);
}

// Both controls of a badge show the multiplier of this moment.
void ShowMultiplier(Control& picture, Label& value, const char* prefix) {
    const std::string tip = gbk::FromUtf8(prefix) + value.Caption();
    picture.SetToolTip(tip);
    value.SetToolTip(tip);
}

// The image of a concealed slot of the record; none for a slot outside the
// record or an image the table does not have.
Image* HandTileImage(const Table& table, const SeatRecord& own, int slot) {
    if (slot < 0 || slot >= HAND_SLOTS) return nullptr;
    const int image = own.slot[slot].image;
    if (image < 0 || image >= static_cast<int>(table.MJ_Image.size())) return nullptr;
    return table.MJ_Image[image].get();
}

}  // namespace

HoverCaptions::HoverCaptions(Client& client) : client(client) { WireHoverCaptions(); }

HoverCaptions::~HoverCaptions() = default;

void HoverCaptions::WireHoverCaptions() {
    Table& table = client.table;
    const auto watch = [this](Control& control, std::function<void()> handler) {
        hover_watchers_.push_back(
            std::make_unique<MouseMoves>(control, [handler](int16_t, int16_t, float, float) { handler(); }));
    };
    for (int16_t i = 0; i < 4; ++i)
        for (Control* seat : {static_cast<Control*>(table.Tou[i].get()), static_cast<Control*>(table.Nid[i].get()),
                              static_cast<Control*>(table.Cash[i].get()), static_cast<Control*>(table.Level[i].get())})
            watch(*seat, [this, i] { Tou_MouseMove(i); });
    watch(*table.imgBeishu, [this] { DiceBadge_MouseMove(); });
    watch(*table.lblDifen, [this] { DiceBadge_MouseMove(); });
    watch(*table.Imgwealth, [this] { WealthBadge_MouseMove(); });
    watch(*table.lbwealth, [this] { WealthBadge_MouseMove(); });
    watch(*table.imgLocation, [this] { imgLocation_MouseMove(); });
}

void HoverCaptions::DiceBadge_MouseMove() {
    if (client.dispatch.g_dice_doubling == 0) return;
    ShowMultiplier(*client.table.imgBeishu, *client.table.lblDifen, "骰子加倍 ×");
}

void HoverCaptions::WealthBadge_MouseMove() {
    if (client.dispatch.g_wealth_mult == 0) return;
    ShowMultiplier(*client.table.Imgwealth, *client.table.lbwealth, "财富加倍 ×");
}

void HoverCaptions::imgLocation_MouseMove() {
    Table& table = client.table;
    RestoreChatButton(client.media, *table.imgword1, GIF_WORD1);
    RestoreChatButton(client.media, *table.imgword2, GIF_WORD2);
    client.props.goods.RestoreBankPicture();
}

void HoverCaptions::Pic1_MouseMove(float X, float Y) {
    Table& table = client.table;
    client.panels.words.ResetPhraseTabs();
    RestorePicture(client.media, *table.ImgJadeExch, GIF_JADE_EXCHANGE);
    client.matches.RestoreTablePictures();
    client.rewards.RestoreTablePictures();
    client.props.goods.RestoreBankPicture();
    RestorePicture(client.media, *table.ImgJadeTask, GIF_JADE_TASK);
    client.play.RestoreToolbarPictures();
    client.video.EndPluginVideoVisit();
    DropRaisedTile(X, Y);
    HideInformation();
}

// The raised tile drops back unless the pointer is still on it or in the
// strip it left free below it. The concealed count is cut to the hand's
// eighteen slots for this look only: the record keeps its count.
void HoverCaptions::DropRaisedTile(float X, float Y) {
    if (client.play.g_toolbar_state[2] == 0 || client.session.IsWatching()) return;
    const Table& table = client.table;
    const SeatRecord& own = table.custom[0];
    const int first = own.first_concealed;
    int count = own.concealed_count;
    if (first + count - 1 > 17) count = 18 - first;
    for (int slot = first; slot < first + count; ++slot) {
        Image* tile = HandTileImage(table, own, slot);
        if (!tile || tile->Top() != own.hand_y - HOVER_RAISE) continue;
        const bool over = tile->Left() < X && X < tile->Left() + tile->Width() && tile->Top() < Y &&
                          Y < tile->Top() + tile->Height() + HOVER_RAISE;
        if (over) continue;
        tile->SetTop(own.hand_y);
        return;
    }
}

