// Tile pictures, the order of a hand and the look-ups in the own hand.
#include "app/client.h"
#include "platform/runtime_error.h"
#include "session/seat_numbers.h"
#include "table/tile_code.h"

#include <algorithm>
#include <string>
#include <utility>

bool IsTileCode(int code) {
    const int suit = TileSuitBit(code);
    const int face = TileFace(code);
    if (code < 0 || code > 0xFF) return false;
    if (suit == 1) return face >= 1 && face <= 7;
    return (suit == 2 || suit == 4 || suit == 8) && face >= 1 && face <= 9;
}

int TileEntry(int view, int code) {
    if (!IsTileCode(code)) return -1;
    return 36 * view + 9 * SeatBitToIndex(static_cast<uint8_t>(TileSuitBit(code))) + TileFace(code) - 1;
}

namespace {

int CountTiles(const SeatRecord& seat, int first, int end, int16_t code) {
    int count = 0;
    for (int i = first; i < end; ++i) count += seat.slot[i].tile == code;
    return count;
}

// Higher suit bits first (dots, characters, bamboo, honours), faces rising.
// Only the codes move; every slot keeps its state and image.
void OrderBySuitAndFace(SeatRecord& seat, int first, int end) {
    for (int i = first; i < end - 1; ++i)
        for (int j = i + 1; j < end; ++j) {
            int16_t& a = seat.slot[i].tile;
            int16_t& b = seat.slot[j].tile;
            const int suit_a = TileSuitBit(a), suit_b = TileSuitBit(b);
            if (suit_a < suit_b || (suit_a == suit_b && TileFace(a) > TileFace(b))) std::swap(a, b);
        }
}

// The `size` tiles equal to `code`, side by side after the ordering, move to
// `block`; the tiles from `block` up to them move up behind them.
void MoveBlockForward(SeatRecord& seat, int first, int end, int block, int size, int16_t code) {
    int found = first;
    while (found < end && seat.slot[found].tile != code) ++found;
    if (found == end) return;
    for (int i = found - 1; i >= block; --i) seat.slot[i + size].tile = seat.slot[i].tile;
    for (int i = block; i < block + size; ++i) seat.slot[i].tile = code;
}

}  // namespace

// An entry that names no picture leaves the image as it is.
void Table::ShowTileImage(int16_t image, int16_t entry) {
    if (image < 0 || image >= static_cast<int>(MJ_Image.size()))
        throw RuntimeError("tile image " + std::to_string(image));
    if (entry < 0 || entry >= TILE_ENTRIES) return;
    Image& tile = *MJ_Image[image];
    tile.SetVisible(false);
    client.media.LoadResPicture(tile, client.media.g_tile_gifs[entry]);
    tile.SetVisible(true);
}

// The hand reads from its first concealed slot: the wild tiles, under the pi
// rule the two pi tiles, then dots, characters, bamboo and honours.
void Table::SortHandTiles(uint8_t position, int16_t count) {
    if (position > 3) throw RuntimeError("seat position " + std::to_string(position));
    SeatRecord& seat = custom[position];
    const int first = seat.first_concealed;
    const int end = first + std::max<int>(count, 0);
    if (end > first && (first < 0 || end > HAND_SLOTS))
        throw RuntimeError("hand slots " + std::to_string(first) + " to " + std::to_string(end - 1));
    std::array<int16_t, HAND_SLOTS> before{};
    for (int i = first; i < end; ++i) before[i] = seat.slot[i].tile;

    const Dispatch& d = client.dispatch;
    const bool pi_rule = d.g_wild_tile > 0 && d.g_rule_variant == 3;
    seat.wild_count = static_cast<int16_t>(CountTiles(seat, first, end, d.g_wild_tile));
    if (pi_rule) {
        seat.pi_count = static_cast<int16_t>(CountTiles(seat, first, end, d.g_pi_tile));
        seat.pi2_count = static_cast<int16_t>(CountTiles(seat, first, end, d.g_pi_tile2));
    }
    OrderBySuitAndFace(seat, first, end);
    // Each block goes behind the ones before it. The server may name one code
    // for two special tiles: that block moves once, or tiles would be lost.
    struct Block {
        int16_t code, size;
    };
    const Block blocks[] = {{d.g_wild_tile, seat.wild_count}, {d.g_pi_tile, seat.pi_count}, {d.g_pi_tile2, seat.pi2_count}};
    int block = first;
    for (int b = 0; b < (pi_rule ? 3 : 1); ++b) {
        const bool moved = (b > 0 && blocks[b].code == blocks[0].code) || (b > 1 && blocks[b].code == blocks[1].code);
        if (moved) continue;
        MoveBlockForward(seat, first, end, block, blocks[b].size, blocks[b].code);
        block += blocks[b].size;
    }

    // Once the wild tile is known the own hand redraws only what moved.
    const bool changed_only = position == 0 && d.g_wild_tile > 0;
    const int view = position == 0 ? VIEW_OWN_HAND : position;
    for (int i = first; i < end; ++i) {
        const HandSlot& slot = seat.slot[i];
        if (changed_only && slot.tile == before[i]) continue;
        const int entry = TileEntry(view, slot.tile);
        if (entry >= 0) ShowTileImage(slot.image, static_cast<int16_t>(entry));
    }
}

bool Table::HandHasTile(int16_t image) const { return FindHandTile(image) >= 0; }

int16_t Table::FindHandTile(int16_t image) const {
    const SeatRecord& own = custom[0];
    for (int k = 0; k < own.concealed_count; ++k) {
        const int index = own.first_concealed + k;
        if (own.SlotAt(index).image == image) return static_cast<int16_t>(index);
    }
    return -1;
}
