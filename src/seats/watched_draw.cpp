// Tiles leaving the wall for a hand on a watched table: a deal step of four
// or a single tile, from the head, or from the tail after a kong. Every hand
// stands as backs; only the watched seat's slots learn their tiles. The
// discards are already in their rows, so nothing is laid first.
#include "app/client.h"
#include "play/play_constants.h"
#include "play/seat_display.h"
#include "table/tile_code.h"

void Seats::ShowDraw(uint8_t seat, int16_t count, const std::array<int16_t, 4>& tiles) {
    client.table.SetTileSizes(HAND_TILE_SIZES);
    const uint8_t position = client.table.PositionOfSeat(seat);
    const int16_t first_free = client.table.custom[position].GrowHand(count);
    if (position == 0)
        DrawOwnTiles(first_free, count, tiles);
    else
        DrawSeatTiles(position, first_free, count);
    client.play.SetClaimMarker(-1);
}

// Once the wild tile is known the hand closes the gap its discard left and a
// single tile stands half a tile apart; a kong's replacement always does.
void Seats::DrawOwnTiles(int16_t first_free, int16_t count, const std::array<int16_t, 4>& tiles) {
    Table& table = client.table;
    Dispatch& dispatch = client.dispatch;
    SeatRecord& own = table.custom[0];
    const int16_t w = table.g_tile_w[0], h = table.g_tile_h[0];
    const int16_t back = static_cast<int16_t>(TileBackEntry(0, TILE_BACK_STANDING));
    auto stand = [&](int slot, int16_t image, int16_t tile, double apart) {
        own.FillSlot(slot, image, static_cast<int16_t>(tile & 0xFF));
        table.TileImage(image).Move(own.hand_x + w * slot + apart, own.hand_y, w, h);
        table.ShowTileImage(image, back);
    };
    if (count != 1) {
        for (int e = 0; e < 4; ++e) stand(first_free + e, dispatch.TakeWallHead(), tiles[e], 0);
        return;
    }
    if (dispatch.g_wild_tile > 0)
        for (int j = own.first_concealed; j < first_free; ++j) {
            Image& held = table.TileImage(table.SlotImage(own, j));
            held.Move(own.hand_x + w * j, own.hand_y, held.Width(), held.Height());
        }
    if (client.play.g_claim_marker != 0) {
        stand(first_free, dispatch.TakeWallHead(), tiles[3], dispatch.g_wild_tile > 0 ? w / 2.0 : 0);
        return;
    }
    stand(first_free, dispatch.TakeWallTail(), tiles[3], w / 2.0);
    client.play.RedrawIndicatorTile();
}

// The other seats' tiles come from the head, but a single tile right after a
// kong comes from the tail and stands where a tile from the head would.
void Seats::DrawSeatTiles(uint8_t position, int16_t first_free, int16_t count) {
    Dispatch& dispatch = client.dispatch;
    Play& play = client.play;
    if (count == 1 && play.g_claim_marker == 0) {
        play.PlaceSeatTile(position, first_free, dispatch.TakeWallTail(), false);
        play.RedrawIndicatorTile();
    } else {
        for (int e = 0; e < count; ++e)
            play.PlaceSeatTile(position, static_cast<int16_t>(first_free + e), dispatch.TakeWallHead(), false);
    }
    // The watched seat's wild tiles stay above the left seat's hand.
    if (position == 1)
        for (int j = 0; j < client.table.custom[0].wild_laid; ++j)
            SeatDisplay(client, TableView::Watched).ColumnImage(0, Laid::Wild, j).ZOrder(0);
}
