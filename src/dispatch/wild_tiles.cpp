// Command 14: the wild and pi tiles of the hand.
//   Value(1) consecutive wild tiles, 0 none; Value(2) the wild tile;
//   Value(3) the pi tile; byte 16 the rule (3 the pi rule, else the
//   red-dragon rule); byte 22 the second pi tile (pi rule only)
#include "app/client.h"
#include "media/ani_gif.h"
#include "platform/clock.h"
#include "table/rule_codes.h"
#include "table/tile_code.h"

namespace {

constexpr int GIF_WILD_STREAK = 420;
// The animation plays once in about a second; a paused player (the window
// minimised) must not hold the table longer than these waits, about 5 s.
constexpr int WILD_STREAK_WAITS = 500;
constexpr double WILD_STREAK_WAIT_SECONDS = 0.01;

// The large upright picture of a tile; a code that is no tile leaves the
// picture as it is.
void ShowLargeTile(Client& client, Image& image, int16_t tile) {
    const int entry = TileEntry(VIEW_OWN_HAND, tile);
    if (entry < 0) return;
    client.media.LoadResPicture(image, client.media.g_tile_gifs[entry]);
}

void ShowWildFrame(Client& client, const char* picture) {
    client.table.Varro->SetPicture(-1, client.media.pictures.FormPicture("MainForm", picture));
}

// The consecutive-wild burst over its backdrop, with its sound; the table
// waits until it has played through.
void PlayWildStreak(Client& client) {
    Table& table = client.table;
    ucAniGIF& burst = *table.bombPlayer;
    burst.LoadAnimatedGIF_Array(client.media.ReadGifResource(GIF_WILD_STREAK));
    burst.SetLoops(1);
    burst.ZOrder(0);
    table.Img_bg->SetVisible(true);
    burst.SetVisible(true);
    client.media.PlayEffect(SOUND_WILD_STREAK);
    for (int i = 0; i < WILD_STREAK_WAITS && burst.Action() == ucAniGIF::kPlaying; ++i)
        client.platform.clock.WaitSeconds(WILD_STREAK_WAIT_SECONDS);
    table.Img_bg->SetVisible(false);
}

}  // namespace

void Dispatch::ReceiveWildTiles(const MsgInfo& info, const FrameReader& frame) {
    Table& table = client.table;
    g_pi_tile = info.Value[3] & 0xFF;
    g_wild_tile = info.Value[2] & 0xFF;
    g_rule_variant = frame.Byte(16) == RULE_PI ? RULE_PI : RULE_RED_DRAGON;
    if (g_rule_variant == RULE_PI) g_pi_tile2 = frame.Byte(22);
    g_wild_streak = static_cast<int16_t>(info.Value[1] & 0xFF);
    if (g_wild_streak > 0) {
        ShowWildFrame(client, "lianvarroImg");
        PlayWildStreak(client);
    } else {
        ShowWildFrame(client, "varroImg");
    }
    ShowWildTile();
    // Only the pi rule has a second pi tile.
    table.imgPiZi[0]->SetVisible(true);
    table.imgPiZi[1]->SetVisible(g_rule_variant == RULE_PI);
    table.Varro->SetVisible(true);
    ShowLargeTile(client, *table.imgPiZi[0], g_pi_tile);
    if (g_rule_variant == RULE_PI) ShowLargeTile(client, *table.imgPiZi[1], g_pi_tile2);
    // The pi tile leaves the head of the wall and lies face up on the tail.
    g_pi_wall_pos = TakeWallHead();
    client.play.RedrawIndicatorTile();
    if (!client.session.IsWatching()) table.SortHandTiles(0, table.custom[0].concealed_count);
    client.seats.CountSeenTile(g_pi_tile, 1);
}

void Dispatch::ShowWildTile() {
    Image& shown = *client.table.VR_Image;
    shown.SetVisible(true);
    ShowLargeTile(client, shown, g_wild_tile);
}
