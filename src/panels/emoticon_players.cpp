// The animated emoticon players over the four seats of the table.
#include "app/client.h"
#include "media/ani_gif.h"
#include "panels/emoticon_picker.h"

namespace {

// Design pixels of each player, by screen position.
constexpr double EMOTICON_SIZE = 65;
// Row k is the place of player k, the same index as the position passed to PlayEmoticon. Each pair
// is x then y, scaled by the session's scale factors.
constexpr double kPlayerPlaces[4][2] = {{510, 441}, {197, 341}, {452, 165}, {752, 262}};
// Ticks of 50 ms an animated emoticon stays (3 s).
constexpr int32_t EMOTICON_TICKS = 60;

}  // namespace

// Every call first creates any missing player, hidden, on the table picture. It then moves all
// four players to their scaled places and raises them, even when the id or position is rejected.
// An id outside 1 to 18 or a position outside 0 to 3 is only logged.
void WordButtons::PlayEmoticon(int16_t position, int16_t id) {
    const double sx = client.session.g_scale_x, sy = client.session.g_scale_y;
    for (size_t k = 0; k < ucAni_BBQS.size(); ++k) {
        auto& player = ucAni_BBQS[k];
        if (!player) {
            player = std::make_unique<ucAniGIF>(client.mainForm.Pic1.Widget(), ArrayName("ucAni_BBQS", int(k)));
            player->SetVisible(false);
        }
        player->Move(kPlayerPlaces[k][0] * sx, kPlayerPlaces[k][1] * sy, EMOTICON_SIZE * sx, EMOTICON_SIZE * sy);
        player->ZOrder(0);
    }
    if (id < 1 || id > EMOTICON_COUNT || position < 0 || position > 3) return client.LogUnknown("emoticon", id);
    ucAniGIF& player = *ucAni_BBQS[position];
    player.SetVisible(true);
    player.LoadAnimatedGIF_Array(client.media.ReadGifResource(EMOTICON_GIF_BASE + id));
    // Zeroing the count restarts the 60-tick stay that ExpireEmoticons waits for.
    DBQS_flag = true;
    DBQS_Num = 0;
}

void WordButtons::ClearEmoticons() {
    for (auto& player : ucAni_BBQS)
        if (player) player->SetAnimatedGIF({});
}

// At 60 ticks, the players are cleared only if an emoticon was started. The count is reset either
// way.
void WordButtons::ExpireEmoticons() {
    if (DBQS_Num < EMOTICON_TICKS) return;
    if (DBQS_flag) {
        ClearEmoticons();
        DBQS_flag = false;
    }
    DBQS_Num = 0;
}
