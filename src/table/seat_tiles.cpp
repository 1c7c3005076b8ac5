// What the tile displays of the local and the watched table share: seat
// positions, tile sizes and the checked look-ups of images and slots.
#include "app/client.h"
#include "platform/runtime_error.h"
#include "session/seat_numbers.h"

#include <string>

uint8_t Table::PositionOfSeat(uint8_t seat) const {
    return static_cast<uint8_t>(ScreenPosOf(SeatBitToIndex(custom[0].seat), SeatBitToIndex(seat)));
}

void Table::SetTileSize(int position, const double (&sizes)[4][2]) {
    SetTileSize(position, sizes[position][0], sizes[position][1]);
}

void Table::SetTileSizes(const double (&sizes)[4][2]) {
    for (int p = 0; p < 4; ++p) SetTileSize(p, sizes);
}

Image& Table::TileImage(int index) {
    if (index < 0 || index >= static_cast<int>(MJ_Image.size())) throw RuntimeError("tile image " + std::to_string(index));
    return *MJ_Image[index];
}

int16_t Table::SlotImage(const SeatRecord& seat, int index) {
    const int16_t image = seat.SlotAt(index).image;
    TileImage(image);
    return image;
}
