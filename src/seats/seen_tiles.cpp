// The tiles seen on the table.
#include "seats/seats.h"

#include "platform/runtime_error.h"
#include "session/seat_numbers.h"
#include "table/tile_code.h"

void Seats::CountSeenTile(int16_t tile, int16_t count) {
    const int suit = SeatBitToIndex(static_cast<uint8_t>(TileSuitBit(tile) & 15));
    const int face = TileFace(tile);
    // The range check runs before any write, so a bad tile raises the error and leaves the table
    // unchanged.
    if (face < 1 || face > 9 || suit > 3) throw RuntimeError("seen tile out of range");
    // Face 1 sits at index 0, and `count` is added to the entry as it is given.
    g_seen_tiles[suit][face - 1] = static_cast<int16_t>(g_seen_tiles[suit][face - 1] + count);
}
