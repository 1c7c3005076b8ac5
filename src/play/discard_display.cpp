// A seat's discard: voiced, marked as the last discard and laid face up in
// the centre of the table, where it waits for the next tile to leave the wall.
#include "app/client.h"
#include "play/play_constants.h"
#include "table/tile_code.h"

void Play::ShowSeatDiscard(uint8_t seat, int16_t tile) {
    Pause(DISCARD_PAUSE);
    g_last_discard = tile;
    const uint8_t position = client.table.PositionOfSeat(seat);
    Media& media = client.media;
    if (media.g_sound_on != 0) media.PlayVoice(position, Media::TileVoiceSuffix(tile));
    g_last_discard_pos = position;
    if (position != 0)
        TakeSeatDiscard(position, tile);
    else if (g_discard_lock != 0)
        ConfirmOwnDiscard(tile);
    else
        TakeOwnDiscard(tile);
    client.table.TileImage(client.dispatch.g_pi_wall_pos).ZOrder(0);
}

void Play::MoveToCentre(Image& tile, uint8_t position) {
    const PictureBox& surface = client.mainForm.Pic1;
    tile.Move((surface.Width() - tile.Width()) / 2, (surface.Height() - tile.Height()) / 2,
              client.table.g_tile_w[position], client.table.g_tile_h[position]);
}

// The own discard was shown at the click. When the server names another tile
// of the hand, that tile goes to the centre and the clicked one takes its slot.
void Play::ConfirmOwnDiscard(int16_t tile) {
    if ((g_locked_discard & 0xFF) != (tile & 0xFF)) {
        const int slot = FindConcealed(tile);
        if (slot >= 0) {
            Table& table = client.table;
            table.custom[0].SetSlotTile(slot, g_locked_discard);
            g_locked_discard = static_cast<int16_t>(g_locked_discard & 0xFF);
            table.ShowTileImage(SlotImage(table.custom[0], slot),
                                static_cast<int16_t>(TileEntry(VIEW_OWN_HAND, g_locked_discard)));
            g_locked_discard = static_cast<int16_t>(tile & 0xFF);
            table.ShowTileImage(g_last_discard_img, static_cast<int16_t>(TileEntry(0, tile)));
        }
    }
    g_discard_lock = 0;
}

// An own discard not shown yet (the automatic play of another client, a
// reconnection): the first slot holding the tile gives up its image and the
// hand closes up behind it.
void Play::TakeOwnDiscard(int16_t tile) {
    const int slot = FindConcealed(tile);
    if (slot < 0) return;
    g_last_discard_img = SlotImage(client.table.custom[0], slot);
    LayOwnTileInCentre(slot, tile);
}

// The other seats' hands are backs: the discard leaves from the last slot,
// which keeps its entries beyond the count.
void Play::TakeSeatDiscard(uint8_t position, int16_t tile) {
    Table& table = client.table;
    SeatRecord& seat = table.custom[position];
    table.SetTileSize(position, LYING_TILE_SIZES);
    const int last = seat.first_concealed + seat.concealed_count - 1;
    g_last_discard_img = SlotImage(seat, last);
    table.ShowTileImage(g_last_discard_img, static_cast<int16_t>(TileEntry(position, tile)));
    Image& centre = table.TileImage(g_last_discard_img);
    MoveToCentre(centre, position);
    centre.ZOrder(position == 3 ? 1 : 0);
    seat.RemoveConcealed(last);
}
