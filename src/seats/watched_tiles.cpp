// What the watched table's displays share: seat positions, checked look-ups
// of images and slots, and the discard rows, which a snapshot's face-down
// discards and every later discard fill alike.
#include "app/client.h"
#include "connection/utilities.h"

#include <string>

uint8_t Seats::PositionOfSeat(uint8_t seat) const {
    return static_cast<uint8_t>(ScreenPosOf(SeatBitToIndex(client.table.custom[0].seat), SeatBitToIndex(seat)));
}

Image& Seats::TileImage(int index) {
    auto& tiles = client.table.MJ_Image;
    if (index < 0 || index >= static_cast<int>(tiles.size())) throw RuntimeError("tile image " + std::to_string(index));
    return *tiles[index];
}

int16_t Seats::SlotImage(const SeatRecord& seat, int index) {
    const int16_t image = seat.SlotAt(index).image;
    TileImage(image);
    return image;
}

Image& Seats::SpecialImage(uint8_t position, int entry) {
    if (position > 3 || entry < 0 || entry >= 12) throw RuntimeError("special tile " + std::to_string(entry));
    return TileImage(client.play.g_special_imgs[position][entry]);
}

void Seats::SetTileSizes(const double (&sizes)[4][2]) {
    for (int p = 0; p < 4; ++p) client.table.SetTileSize(p, sizes[p][0], sizes[p][1]);
}

// The place the tile takes is kept, so that a claim of it can give the place
// back to the discarder.
void Seats::LayInDiscardRow(uint8_t position, int16_t image) {
    const SeatRecord& r = client.table.custom.at(position);
    g_last_laid_x = r.next_discard_x;
    g_last_laid_y = r.next_discard_y;
    client.play.PutInDiscardRow(position, image);
    client.play.MarkLastDiscard(position, image);
}
