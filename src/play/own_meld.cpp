// The local seat's meld, once the server confirmed its claim: laid in the
// meld row from the slots the claim's sender marked, and the concealed tiles
// closed up behind it. The caller updates the hand's counts afterwards.
#include "app/client.h"
#include "table/tile_code.h"

namespace {

// Meld tiles lie smaller than the hand's, overlapping by two design pixels,
// a third of their height below the hand's top; a kong's fourth tile stands
// higher over the middle one.
constexpr double MELD_TILE_W = 45, MELD_TILE_H = 60, MELD_OVERLAP = 2, KONG_RAISE = 18;
constexpr double HAND_TILE_W = 48, HAND_TILE_H = 78;

}  // namespace

void Play::LayOwnMeld(const std::array<int16_t, 3>& tiles, MeldFace face) {
    Table& table = client.table;
    const SeatRecord& own = table.custom[0];
    table.SetTileSize(0, MELD_TILE_W, MELD_TILE_H);
    const int16_t w = table.g_tile_w[0], h = table.g_tile_h[0];
    const double pitch = w - MELD_OVERLAP * client.session.g_scale_x;
    const int m = own.meld_index;
    for (int s = m - 2; s <= m; ++s) {
        const int16_t image = SlotImage(own, s);
        Image& tile = table.TileImage(image);
        const double left = own.hand_x + (s + 1) * pitch, top = own.hand_y + h / 3.0;
        switch (face) {
        case MeldFace::Tiles:
            tile.Move(left, top, w, h);
            table.ShowTileImage(image, static_cast<int16_t>(TileEntry(0, tiles[s - m + 2])));
            tile.ZOrder(0);
            break;
        case MeldFace::KongFace:
            tile.Move(left, top, tile.Width(), tile.Height());
            table.ShowTileImage(image, static_cast<int16_t>(TileEntry(0, tiles[2])));
            break;
        case MeldFace::FaceDown:
            tile.Move(left, top, w, h);
            table.ShowTileImage(image, static_cast<int16_t>(TileBackEntry(0, TILE_BACK_LYING)));
            break;
        }
    }
}

void Play::RaiseFourthTile(int16_t image, int16_t tile) {
    Table& table = client.table;
    const SeatRecord& own = table.custom[0];
    const double left = table.TileImage(SlotImage(own, own.meld_index - 1)).Left();
    const int16_t w = table.g_tile_w[0], h = table.g_tile_h[0];
    table.TileImage(image).Move(left, own.hand_y - KONG_RAISE * client.session.g_scale_y + h / 3.0, w, h);
    table.ShowTileImage(image, static_cast<int16_t>(TileEntry(0, tile)));
    table.TileImage(image).ZOrder(0);
}

void Play::ShiftOwnSlot(int to, int from, double dx) {
    SeatRecord& own = client.table.custom[0];
    own.SetSlot(to, own.SlotAt(from));
    Image& tile = client.table.TileImage(SlotImage(own, to));
    tile.SetLeft(tile.Left() + dx);
}

// Tiles before the first partner move three slots, those between the
// partners two, those after the second one.
void Play::ShowOwnChi(int16_t first_slot, int16_t second_slot, std::array<int16_t, 3>& tiles) {
    LayOwnMeld(tiles, MeldFace::Tiles);
    Table& table = client.table;
    const SeatRecord& own = table.custom[0];
    table.SetTileSize(0, HAND_TILE_W, HAND_TILE_H);
    const int w = table.g_tile_w[0], f = own.first_concealed, n = own.concealed_count;
    for (int i = second_slot; i >= first_slot + 2; --i) ShiftOwnSlot(i, i - 1, w);
    for (int i = first_slot + 1; i >= f + 2; --i) ShiftOwnSlot(i, i - 2, 2 * w);
    for (int i = f + n; i >= f + 3; --i) ShiftOwnSlot(i, i - 1, w);
}

// Tiles before the pair used move three slots, those after it one.
void Play::ShowOwnPeng(std::array<int16_t, 3>& tiles) {
    LayOwnMeld(tiles, MeldFace::Tiles);
    Table& table = client.table;
    const SeatRecord& own = table.custom[0];
    table.SetTileSize(0, HAND_TILE_W, HAND_TILE_H);
    const int w = table.g_tile_w[0], f = own.first_concealed, n = own.concealed_count;
    int pair = 0;
    for (int i = f; i <= f + n - 2 && pair == 0; ++i)
        if (SameTile(own.SlotAt(i).tile, tiles[0]) && SameTile(own.SlotAt(i + 1).tile, own.SlotAt(i).tile)) pair = i;
    for (int i = pair + 1; i >= f + 2; --i) ShiftOwnSlot(i, i - 2, 2 * w);
    for (int i = f + n; i >= f + 3; --i) ShiftOwnSlot(i, i - 1, w);
}

// The claimed discard is the fourth tile; tiles after the three stay.
void Play::ShowOwnExposedKong(int16_t slot, std::array<int16_t, 3>& tiles) {
    LayOwnMeld(tiles, MeldFace::KongFace);
    RaiseFourthTile(g_last_discard_img, tiles[2]);
    Table& table = client.table;
    table.SetTileSize(0, HAND_TILE_W, HAND_TILE_H);
    const int w = table.g_tile_w[0], f = table.custom[0].first_concealed;
    for (int i = slot + 2; i >= f + 3; --i) ShiftOwnSlot(i, i - 3, 3 * w);
}

// Three tiles face down and the fourth face up over them; the rest of the
// hand is laid afresh.
void Play::ShowOwnConcealedKong(int16_t slot, std::array<int16_t, 3>& tiles) {
    LayOwnMeld(tiles, MeldFace::FaceDown);
    Table& table = client.table;
    SeatRecord& own = table.custom[0];
    g_last_discard_img = SlotImage(own, slot + 3);
    RaiseFourthTile(g_last_discard_img, tiles[2]);
    table.SetTileSize(0, HAND_TILE_W, HAND_TILE_H);
    const int16_t w = table.g_tile_w[0], h = table.g_tile_h[0];
    const int f = own.first_concealed, n = own.concealed_count;
    for (int i = slot + 3; i >= f + 4; --i) own.SetSlot(i, own.SlotAt(i - 4));
    for (int i = f + 3; i <= f + n - 2; ++i) {
        own.SetSlot(i, own.SlotAt(i + 1));
        table.TileImage(SlotImage(own, i)).Move(own.hand_x + i * w, own.hand_y, w, h);
    }
}

// The konged tile waits in the next meld's first slot; the caller lays it.
void Play::ShowOwnAddedKong(int16_t slot) {
    Table& table = client.table;
    const SeatRecord& own = table.custom[0];
    g_last_discard_img = own.SlotAt(own.meld_index - 2).image;
    g_last_discard = own.SlotAt(slot).tile;
    table.SetTileSize(0, HAND_TILE_W, HAND_TILE_H);
    const int w = table.g_tile_w[0], f = own.first_concealed, n = own.concealed_count;
    for (int i = slot; i <= f + n - 2; ++i) ShiftOwnSlot(i, i + 1, -w);
}
