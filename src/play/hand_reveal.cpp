// The end of a hand: the server names the other seats' concealed tiles, a
// few a frame, and once no seat hides a tile every hand is laid open face
// up, the winning discard beside a winner who took it.
#include "app/client.h"
#include "play/play_constants.h"
#include "platform/runtime_error.h"
#include "table/placement.h"
#include "table/tile_code.h"

#include <string>

namespace {

// Entries that count a side seat's revealed tiles: a full hand.
constexpr int REVEAL_COUNTED = 14;
// How far the winning discard lies from the winner's last tile, design pixels.
constexpr double WINNING_SHIFT_X = 5;
constexpr double WINNING_SHIFT_Y = 13;

}  // namespace

int16_t& Play::RevealEntry(uint8_t position, int k) {
    auto& row = g_reveal_tiles[position - 1];
    if (k < 0 || k >= static_cast<int>(std::size(row))) throw RuntimeError("revealed tile " + std::to_string(k));
    return row[k];
}

// A code of 0 is the free mark, so it ends the count.
int Play::RevealedCount(uint8_t position) {
    int n = 0;
    while (n < REVEAL_COUNTED && RevealEntry(position, n) != 0) ++n;
    return n;
}

// The reveal sizes are set by every frame, one for the local seat included.
void Play::RevealHandTiles(uint8_t seat, const std::array<int16_t, 4>& tiles) {
    const uint8_t position = client.table.PositionOfSeat(seat);
    client.table.SetTileSizes(REVEAL_TILE_SIZES);
    if (position == 0) return;
    StoreRevealedTiles(position, tiles);
    for (int p = 1; p < 4; ++p)
        if (client.table.custom[p].concealed_count != 0) return;
    OpenOwnHand();
    for (uint8_t p = 1; p < 4; ++p) OpenSeatHand(p);
}

// The seat's slots take the codes in the order revealed; their images still
// show the backs. Codes beyond the seat's concealed tiles are ignored.
void Play::StoreRevealedTiles(uint8_t position, const std::array<int16_t, 4>& tiles) {
    SeatRecord& seat = client.table.custom[position];
    int k = RevealedCount(position);
    for (int i = 0; i < 4 && seat.concealed_count > 0; ++i, ++k) {
        const int16_t code = tiles[3 - i];
        RevealEntry(position, k) = code;
        seat.SetSlotTile(HandSlotIndex(seat.first_concealed + k), code);
        seat.DropLastConcealed();
    }
}

// Playing, the own tiles only turn to their face-up pictures where they lie;
// watching, the hand is sorted and drawn upright at the reveal size.
void Play::OpenOwnHand() {
    Table& table = client.table;
    const SeatRecord& own = table.custom[0];
    const int first = own.first_concealed, end = own.first_concealed + own.concealed_count;
    if (!client.session.IsWatching()) {
        for (int s = first; s < end; ++s)
            table.ShowTileImage(SlotImage(own, s), static_cast<int16_t>(TileEntry(0, own.SlotAt(s).tile)));
        return;
    }
    table.SortHandTiles(0, own.concealed_count);
    for (int s = first; s < end; ++s) {
        Image& tile = table.TileImage(SlotImage(own, s));
        tile.Move(tile.Left(), tile.Top(), table.g_tile_w[0], table.g_tile_h[0]);
    }
}

// The revealed tiles are sorted but the last one, which stays at the end, and
// all take the reveal size where they lie. A seat with nothing revealed (the
// server never leaves one so) keeps its hand as it is.
void Play::OpenSeatHand(uint8_t position) {
    Table& table = client.table;
    const SeatRecord& seat = table.custom[position];
    const int n = RevealedCount(position);
    if (n == 0) return;
    const int last = seat.first_concealed + n - 1;
    table.ShowTileImage(SlotImage(seat, last), static_cast<int16_t>(TileEntry(position, RevealEntry(position, n - 1))));
    table.SortHandTiles(position, static_cast<int16_t>(n - 1));
    for (int s = seat.first_concealed; s <= last; ++s) {
        Image& tile = table.TileImage(SlotImage(seat, s));
        tile.Move(tile.Left(), tile.Top(), table.g_tile_w[position], table.g_tile_h[position]);
    }
    // A winner whose count is no complete hand won on another seat's discard.
    if (position == g_winner_pos && (n - 2) % 3 != 0) LayWinningDiscard(position, n, table.TileImage(SlotImage(seat, last)));
}

// The discard lies past the winner's last tile: over it on the left side,
// under it on the right, where the hand runs the other way up the table.
void Play::LayWinningDiscard(uint8_t position, int revealed, const Image& last) {
    Table& table = client.table;
    const Scale s = TableScale(client);
    const int16_t w = table.g_tile_w[position], h = table.g_tile_h[position];
    table.ShowTileImage(g_last_discard_img, static_cast<int16_t>(TileEntry(position, g_last_discard)));
    Image& discard = table.TileImage(g_last_discard_img);
    const double left = last.Left() - s.X(WINNING_SHIFT_X);
    switch (position) {
    case 1:
        discard.Move(left, last.Top() + h - s.Y(WINNING_SHIFT_Y), w, h);
        discard.ZOrder(0);
        break;
    case 2: {
        const SeatRecord& opposite = table.custom[2];
        discard.Move(opposite.hand_x - w * (revealed + opposite.first_concealed) - s.X(WINNING_SHIFT_X),
                     opposite.hand_y, w, h);
        break;
    }
    default:
        discard.Move(left, last.Top() - h + s.Y(WINNING_SHIFT_Y), w, h);
        discard.ZOrder(1);
        break;
    }
}
