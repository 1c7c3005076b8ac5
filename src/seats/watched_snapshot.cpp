// A watched table rebuilt from the server's snapshot: the seats' melded tiles
// put in order before they are laid out, the pi tile on the tail stack, and
// every seat's discards, which the snapshot only counts, laid face down.
#include "app/client.h"
#include "play/play_constants.h"
#include "table/placement.h"
#include "table/tile_code.h"

#include <string>
#include <utility>

// Dots first, then characters, bamboo and honours, each suit by face.
void Seats::SortTiles(std::array<int16_t, 24>& tiles, uint8_t count) {
    if (count > tiles.size()) throw RuntimeError("sort of " + std::to_string(count) + " tiles");
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            const int suit_i = TileSuitBit(tiles[i]), suit_j = TileSuitBit(tiles[j]);
            if (suit_i < suit_j || (suit_i == suit_j && TileFace(tiles[i]) > TileFace(tiles[j])))
                std::swap(tiles[i], tiles[j]);
        }
}

// The raise above the tail stack is in pixels on every screen.
void Seats::ShowIndicatorTile(int16_t image) {
    Dispatch& dispatch = client.dispatch;
    const int side = dispatch.g_wall_end / WALL_SIDE_TILES;
    if (side < 0 || side > 3) throw RuntimeError("wall position " + std::to_string(dispatch.g_wall_end));
    const Image& stack = client.table.TileImage(dispatch.g_wall_end);
    Image& indicator = client.table.TileImage(image);
    const Scale s = TableScale(client);
    indicator.SetWidth(s.X(LYING_TILE_SIZES[side][0]));
    indicator.SetHeight(s.Y(LYING_TILE_SIZES[side][1]));
    indicator.SetTop(stack.Top() - INDICATOR_RAISE[side]);
    indicator.SetLeft(stack.Left());
    client.table.ShowTileImage(image, static_cast<int16_t>(TileEntry(side, dispatch.g_pi_tile)));
    indicator.ZOrder(0);
    indicator.SetVisible(true);
}

// The images follow the pi tile's from the head. Once they pass the head
// count the rest of the discards are not shown.
void Seats::LaySnapshotDiscards() {
    client.table.SetTileSizes(LYING_TILE_SIZES);
    Dispatch& dispatch = client.dispatch;
    for (uint8_t p = 0; p < 4; ++p)
        for (int n = 0; n < dispatch.g_snapshot_b7[p]; ++n) {
            const int16_t image = dispatch.TakeSnapshotDiscardImage();
            if (image < 0) return;
            Image& tile = client.table.TileImage(image);
            tile.SetVisible(true);
            tile.ZOrder(0);
            client.table.ShowTileImage(image, static_cast<int16_t>(TileBackEntry(p, TILE_BACK_LYING)));
            LayInDiscardRow(p, image);
        }
}
