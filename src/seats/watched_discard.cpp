// A discard on a watched table: voiced in the discarder's voice, taken from
// the end of the discarder's hand (every hand shows backs), shown enlarged in
// the centre for a second once a snapshot has completed the table, and laid
// at once in the discarder's rows, where a claim finds it.
#include "app/client.h"
#include "platform/clock.h"
#include "play/play_constants.h"
#include "seats/watched_constants.h"
#include "table/tile_code.h"

void Seats::ShowDiscard(uint8_t seat, int16_t tile) {
    Play& play = client.play;
    play.SetLastDiscardTile(tile);
    const uint8_t position = client.table.PositionOfSeat(seat);
    Media& media = client.media;
    if (media.g_sound_on != 0) {
        media.PlayVoice(position, Media::TileVoiceSuffix(tile));
        media.SetSoundVolume(VOICE_VOLUME);
    }
    Table& table = client.table;
    table.SetTileSize(position, LYING_TILE_SIZES[position][0], LYING_TILE_SIZES[position][1]);
    SeatRecord& discarder = table.custom[position];
    const int last = discarder.first_concealed + discarder.concealed_count - 1;
    const bool held = last >= 0 && last < HAND_SLOTS && discarder.slot[last].image >= 0 &&
                      discarder.slot[last].image < static_cast<int>(table.MJ_Image.size());
    if (held) {
        const int16_t image = discarder.slot[last].image;
        table.ShowTileImage(image, static_cast<int16_t>(TileEntry(position, tile)));
        if (client.dispatch.g_watch_seat_bit != 0) ShowDiscardEnlarged(table.TileImage(image), position);
        LayInDiscardRow(position, image);
    } else {
        // A hand without a tile to give: the discard is recorded but no image
        // moves, least of all the previous discard's.
        play.MarkLastDiscard(position, play.g_last_discard_img);
        client.LogUnknown("discard", tile);
    }
    table.SetTileSize(position, WATCHED_AFTER_DISCARD_SIZES[position][0], WATCHED_AFTER_DISCARD_SIZES[position][1]);
    if (held) discarder.DropLastConcealed();
    const int16_t pi = client.dispatch.g_pi_wall_pos;
    if (pi >= 0 && pi < static_cast<int>(table.MJ_Image.size())) table.TileImage(pi).ZOrder(0);
}

// Centred on the table at 1.2 times its row size, drawn before the thread
// blocks, since nothing is painted while it sleeps.
void Seats::ShowDiscardEnlarged(Image& tile, uint8_t position) {
    const Table& table = client.table;
    const double w = ENLARGED * table.g_tile_w[position], h = ENLARGED * table.g_tile_h[position];
    tile.SetHeight(h);
    tile.SetWidth(w);
    PictureBox& surface = client.mainForm.Pic1;
    tile.SetTop((surface.Height() - h) / 2);
    tile.SetLeft((surface.Width() - w) / 2);
    tile.ZOrder(position == 1 || position == 2 ? 0 : 1);
    surface.Refresh();
    client.platform.clock.SleepSeconds(WATCHED_DISCARD_PAUSE);
}

// A snapshot's face-down discards and every later discard fill the rows
// alike. The place the tile takes is kept, so that a claim of it can give the
// place back to the discarder.
void Seats::LayInDiscardRow(uint8_t position, int16_t image) {
    const SeatRecord& r = client.table.custom.at(position);
    g_last_laid_x = r.next_discard_x;
    g_last_laid_y = r.next_discard_y;
    client.play.PutInDiscardRow(position, image);
    client.play.MarkLastDiscard(position, image);
}
