// The pi tile turned face up on the wall lies on top of the tail stack, where
// the replacement tiles are taken, and follows the tail as it moves.
#include "app/client.h"
#include "play/play_constants.h"
#include "table/placement.h"
#include "table/tile_code.h"

// Before the first pi tile is named the code is no tile: the image moves but
// keeps its picture.
void Play::RedrawIndicatorTile() {
    const int16_t tail = client.dispatch.g_wall_end;
    const Image& stack = client.table.TileImage(tail);
    Image& indicator = client.table.TileImage(client.dispatch.g_pi_wall_pos);
    const int side = tail / WALL_SIDE_TILES;
    const Scale s = TableScale(client);
    indicator.SetWidth(s.X(LYING_TILE_SIZES[side][0]));
    indicator.SetHeight(s.Y(LYING_TILE_SIZES[side][1]));
    indicator.SetTop(stack.Top() - s.Y(INDICATOR_RAISE[side]));
    indicator.SetLeft(stack.Left());
    client.table.ShowTileImage(client.dispatch.g_pi_wall_pos, static_cast<int16_t>(TileEntry(side, client.dispatch.g_pi_tile)));
    indicator.ZOrder(0);
}
