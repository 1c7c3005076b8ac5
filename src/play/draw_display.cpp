// Tiles leaving the wall for a seat's hand: a deal step of four or a single
// tile, from the head, or from the tail after a kong. The wall's own image
// moves into the hand; no image is ever copied.
#include "app/client.h"
#include "platform/controls.h"
#include "play/play_constants.h"
#include "table/placement.h"
#include "table/tile_code.h"

void Play::ReceiveTiles(uint8_t seat, int16_t count, const std::array<int16_t, 4>& tiles) {
    LayLastDiscard(seat, count);
    const uint8_t position = client.table.PositionOfSeat(seat);
    client.table.SetTileSizes(HAND_TILE_SIZES);
    const int16_t first_free = client.table.custom[position].GrowHand(count);
    HandSlotIndex(first_free + (count == 1 ? 0 : 3));
    if (position == 0)
        ReceiveOwnTiles(first_free, count, tiles);
    else
        ReceiveSeatTiles(position, first_free, count);
    g_claim_marker = -1;
    client.table.ImgJadeExch->ZOrder(0);
}

// Deal steps neither re-lay nor sort the hand.
void Play::ReceiveOwnTiles(int16_t first_free, int16_t count, const std::array<int16_t, 4>& tiles) {
    if (count == 1) {
        ReceiveOwnSingleTile(first_free, static_cast<int16_t>(tiles[3] & 0xFF));
        return;
    }
    Table& table = client.table;
    SeatRecord& own = table.custom[0];
    const int16_t w = table.g_tile_w[0], h = table.g_tile_h[0];
    for (int e = 0; e < 4; ++e) {
        const int slot = first_free + e;
        const int16_t image = client.dispatch.TakeWallHead();
        const int16_t code = static_cast<int16_t>(tiles[e] & 0xFF);
        own.FillSlot(slot, image, code);
        table.ShowTileImage(image, static_cast<int16_t>(TileEntry(VIEW_OWN_HAND, code)));
        table.TileImage(image).Move(own.hand_x + w * slot, own.hand_y, w, h);
    }
}

// Once the wild tile is known the hand is laid again and the new tile stands
// half a tile apart; a replacement after a kong first sorts the hand without it.
void Play::ReceiveOwnSingleTile(int16_t slot, int16_t tile) {
    Table& table = client.table;
    Dispatch& dispatch = client.dispatch;
    SeatRecord& own = table.custom[0];
    const int16_t w = table.g_tile_w[0], h = table.g_tile_h[0];
    const bool from_tail = g_claim_marker == 0;
    if (dispatch.g_wild_tile > 0) {
        for (int j = own.first_concealed; j < slot; ++j) {
            Image& held = table.TileImage(SlotImage(own, j));
            held.Move(own.hand_x + w * j, own.hand_y, held.Width(), held.Height());
        }
        if (from_tail) table.SortHandTiles(0, static_cast<int16_t>(slot - own.first_concealed));
    }
    const int16_t image = from_tail ? dispatch.TakeWallTail() : dispatch.TakeWallHead();
    own.FillSlot(slot, image, tile);
    table.ShowTileImage(image, static_cast<int16_t>(TileEntry(VIEW_OWN_HAND, tile)));
    const bool set_apart = from_tail || dispatch.g_wild_tile > 0;
    table.TileImage(image).Move(own.hand_x + w * slot + (set_apart ? w / 2.0 : 0), own.hand_y, w, h);
    if (from_tail) RedrawIndicatorTile();
    const bool full = own.concealed_count == DEALER_HAND || (own.dealer == 0 && own.concealed_count == PLAYER_HAND);
    if (dispatch.g_wild_tile < 0 && full) TurnOwnHandFaceDown();
}

// The end of the deal: the hand shows its backs for a moment, then sorted faces.
void Play::TurnOwnHandFaceDown() {
    Table& table = client.table;
    const SeatRecord& own = table.custom[0];
    for (int k = 0; k < own.concealed_count; ++k)
        table.ShowTileImage(SlotImage(own, own.first_concealed + k), TileBackEntry(0, TILE_BACK_STANDING));
    client.mainForm.Pic1.Refresh();
    Pause(DEAL_END_PAUSE);
    table.SortHandTiles(0, own.concealed_count);
}

// The other seats' tiles are standing backs; their codes are not known.
void Play::ReceiveSeatTiles(uint8_t position, int16_t first_free, int16_t count) {
    Dispatch& dispatch = client.dispatch;
    SeatRecord& seat = client.table.custom[position];
    if (count == 1 && g_claim_marker == 0) {
        const int16_t image = dispatch.TakeWallTail();
        PlaceSeatTile(position, first_free, image, true);
        RedrawIndicatorTile();
    } else {
        const bool set_apart = count == 1 && (dispatch.g_wild_tile > 0 || seat.concealed_count == DEALER_HAND);
        for (int e = 0; e < count; ++e)
            PlaceSeatTile(position, static_cast<int16_t>(first_free + e), dispatch.TakeWallHead(), set_apart);
    }
    if (position == 1)
        StackSpecial(0, Laid::Wild, 0, client.table.custom[0].wild_laid, 0);
}

// Slot k of a side seat steps along its side of the table; a single tile
// stands apart from the hand towards the table's edge.
void Play::PlaceSeatTile(uint8_t position, int16_t slot, int16_t image, bool set_apart) {
    Table& table = client.table;
    SeatRecord& seat = table.custom[position];
    const Scale s = TableScale(client);
    const int16_t w = table.g_tile_w[position], h = table.g_tile_h[position];
    double left = seat.hand_x, top = seat.hand_y;
    switch (position) {
    case 1:
        left -= s.X(5) * slot;
        top += 0.5 * w * slot + (set_apart ? s.Y(SET_APART) : 0);
        break;
    case 2:
        left -= w * slot + (set_apart ? s.X(SET_APART) : 0);
        break;
    default:
        left -= s.X(5) * (slot + 1);
        top -= 0.5 * w * (slot + 1) + (set_apart ? s.Y(SET_APART) : 0);
        break;
    }
    Image& tile = table.TileImage(image);
    tile.Move(left, top, w, h);
    table.ShowTileImage(image, TileBackEntry(position, TILE_BACK_STANDING));
    if (position != 2) tile.ZOrder(position == 1 ? 0 : 1);
    seat.FillSlot(slot, image);
}
