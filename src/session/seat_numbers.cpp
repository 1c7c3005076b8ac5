/*
 * Converts between one-bit seat masks and seat indexes, turns a seat index into a screen position,
 * and finds the least positive of four values.
 */
#include "session/seat_numbers.h"

// Counts the halvings down to 1, so bit 8 gives 3, and 0 or 1 gives 0.
uint8_t SeatBitToIndex(uint8_t bit) {
    uint8_t index = 0;
    for (; bit > 1; bit /= 2) ++index;
    return index;
}

uint8_t SeatIndexToBit(uint8_t index) { return static_cast<uint8_t>(1u << index); }

// Masking keeps the result in 0..3 even when negative: own 0, seat 1 gives (-1) & 3 = 3.
int ScreenPosOf(int own, int seat) { return (own - seat) & 3; }

// Zero stands for "none yet", so four non-positive values return 0.
int32_t MinPositiveOfFour(const int32_t (&values)[4]) {
    int32_t least = 0;
    for (const int32_t value : values)
        if (value > 0 && (least == 0 || value < least)) least = value;
    return least;
}
