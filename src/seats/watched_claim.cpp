// A claim on a watched table. Once a snapshot has completed the table, another
// seat's claim is announced beside that seat by a bubble framing the claim
// word and by the seat's voice, and the whole client stands still for two
// seconds; the watched seat's own claims are never announced. Then the meld
// is laid out (seat_display.cpp) and the side seats' hands restacked.
#include "app/client.h"
#include "platform/clock.h"
#include "connection/commands.h"
#include "play/seat_display.h"
#include "seats/watched_constants.h"
#include "table/tile_code.h"

#include <optional>

namespace {

using SpokenClaim = Play::SpokenClaim;

bool IsRedDragon(int16_t tile) { return TileSuitBit(tile) == 1 && TileFace(tile) == 5; }

// None for a code that names no claim. The red dragon has a word of its own
// whatever the rule, though it has its column only under the red-dragon rule.
std::optional<SpokenClaim> WatchedClaimWord(int16_t action, int16_t tile, int16_t wild_tile) {
    switch (action) {
    case ACT_CHI: return SpokenClaim{0, "01.wav"};
    case ACT_PENG: return SpokenClaim{1, "02.wav"};
    case ACT_EXPOSED_KONG: return SpokenClaim{2, "03.wav"};
    case ACT_CONCEALED_KONG: return SpokenClaim{3, "06.wav"};
    case ACT_SINGLE_KONG:
        if (IsRedDragon(tile)) return SpokenClaim{4, "04.wav"};
        if (tile == wild_tile) return SpokenClaim{5, "05.wav"};
        return SpokenClaim{6, "03.wav"};
    case ACT_HU: return SpokenClaim{7, "09.wav"};
    default: return std::nullopt;
    }
}

}  // namespace

void Seats::ShowClaim(int16_t action, uint8_t seat, std::array<int16_t, 3>& tiles) {
    client.table.SetTileSizes(WATCHED_MELD_SIZES);
    const uint8_t position = client.table.PositionOfSeat(seat);
    if (position != 0 && client.dispatch.g_watch_seat_bit != 0) AnnounceClaim(action, position, tiles[2]);
    SeatDisplay display(client, TableView::Watched);
    switch (action) {
    case ACT_CHI:
    case ACT_PENG:
        GiveBackDiscardPlace();
        display.LayChowOrPung(action, position, tiles);
        break;
    case ACT_EXPOSED_KONG:
    case ACT_CONCEALED_KONG:
        // The next tile comes from the tail.
        client.play.SetClaimMarker(0);
        if (action == ACT_EXPOSED_KONG) GiveBackDiscardPlace();
        display.LayKong(action, position, tiles);
        break;
    case ACT_SINGLE_KONG:
        client.play.SetClaimMarker(0);
        display.LaySingleKong(position, tiles[2]);
        break;
    case ACT_HU:
        // The hand's first win marks the winner on the score board.
        if (client.play.g_winner_pos < 0) {
            client.settlement.MarkWinnerName(position);
            client.play.SetWinnerPos(position);
        }
        break;
    default: client.LogUnknown("claim", action); break;
    }
    RestackWatchedSide(position, action == ACT_SINGLE_KONG);
}

// The claimed discard leaves its row: its place is its discarder's next.
void Seats::GiveBackDiscardPlace() {
    Play& play = client.play;
    const uint8_t discarder = play.g_last_discard_pos;
    client.table.custom.at(discarder).MoveNextDiscard(g_last_laid_x, g_last_laid_y);
    if (discarder == 3) play.ForgetRightSeatDiscard();
}

// A code of 1 or less shows no bubble; one above that names no claim shows
// the bubble with the word picture left from before. Either way it cuts the
// sound playing and the pause is kept. The table is drawn before the thread
// blocks, since nothing is painted while it sleeps.
void Seats::AnnounceClaim(int16_t action, uint8_t position, int16_t tile) {
    Table& table = client.table;
    // The opposite seat's bubble stands right at its portrait's lower right.
    if (action > 1) client.play.PlaceClaimBubble(position, 0, 0);
    const auto word = WatchedClaimWord(action, tile, client.dispatch.g_wild_tile);
    client.play.SayClaimWord(position, word);
    client.mainForm.Pic1.Refresh();
    client.platform.clock.SleepSeconds(WATCHED_CLAIM_PAUSE);
    table.Speak[position - 1]->SetVisible(false);
    table.Words->SetVisible(false);
}

// The left seat's concealed tiles each lie over the one before, the right
// seat's each behind it. After a one-tile kong the special columns are put
// back in order over them.
void Seats::RestackWatchedSide(uint8_t position, bool single_kong) {
    if (position != 1 && position != 3) return;
    const SeatRecord& r = client.table.custom[position];
    for (int k = 0; k < r.concealed_count; ++k) client.table.TileImage(client.table.SlotImage(r, r.first_concealed + k)).SetVisible(false);
    for (int k = 0; k < r.concealed_count; ++k) {
        Image& tile = client.table.TileImage(client.table.SlotImage(r, r.first_concealed + k));
        tile.SetVisible(true);
        tile.ZOrder(position == 1 ? 0 : 1);
    }
    if (!single_kong) return;
    const int n = r.red_laid, m = r.wild_laid;
    SeatDisplay display(client, TableView::Watched);
    auto column = [&](Laid laid, int i) -> Image& { return display.ColumnImage(position, laid, i); };
    if (position == 1) {
        if (r.slot[1].image >= 0) client.table.TileImage(r.slot[1].image).ZOrder(1);
        for (int i = 1; i < m; ++i) column(Laid::Wild, i).ZOrder(0);
        if (r.slot[0].image >= 0) {
            for (int i = 0; i < n; ++i) column(Laid::Red, i).ZOrder(1);
            for (int i = m; i < n; ++i) column(Laid::Red, i).ZOrder(0);
        }
    } else {
        for (int i = 0; i < m; ++i) column(Laid::Wild, i).ZOrder(0);
        for (int i = 0; i < n; ++i) column(Laid::Red, i).ZOrder(0);
    }
    // The pi columns over the hand as well.
    for (int i = 0; i < r.pi_laid; ++i) column(Laid::Pi, i).ZOrder(0);
    for (int i = 0; i < r.pi2_laid; ++i) column(Laid::Pi2, i).ZOrder(0);
}
