// What the tile displays share: seat positions, checked look-ups of images
// and slots, tile sizes and the blocking pauses.
#include "app/client.h"
#include "connection/utilities.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "play/play_constants.h"

#include <string>

uint8_t Play::PositionOfSeat(uint8_t seat) const {
    return static_cast<uint8_t>(ScreenPosOf(SeatBitToIndex(client.table.custom[0].seat), SeatBitToIndex(seat)));
}

Image& Play::TileImage(int index) {
    auto& tiles = client.table.MJ_Image;
    if (index < 0 || index >= static_cast<int>(tiles.size())) throw RuntimeError("tile image " + std::to_string(index));
    return *tiles[index];
}

// The record keeps spare slots for a watched table's snapshot; a hand in play
// never reaches them.
int Play::HandSlotIndex(int index) {
    if (index < 0 || index >= HAND_PLAY_SLOTS) throw RuntimeError("hand slot " + std::to_string(index));
    return index;
}

int16_t Play::SlotImage(const SeatRecord& seat, int index) {
    const int16_t image = seat.SlotAt(HandSlotIndex(index)).image;
    TileImage(image);
    return image;
}

int Play::FindConcealed(int16_t tile) const {
    const SeatRecord& own = client.table.custom[0];
    for (int k = 0; k < own.concealed_count; ++k) {
        const int index = own.first_concealed + k;
        if ((own.SlotAt(HandSlotIndex(index)).tile & 0xFF) == (tile & 0xFF)) return index;
    }
    return -1;
}

void Play::SetTileSize(int position, const double (&sizes)[4][2]) {
    client.table.SetTileSize(position, sizes[position][0], sizes[position][1]);
}

void Play::SetTileSizes(const double (&sizes)[4][2]) {
    for (int p = 0; p < 4; ++p) SetTileSize(p, sizes);
}

void Play::Pause(double seconds) { client.platform.clock.SleepSeconds(seconds); }
