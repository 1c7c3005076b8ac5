/*
 * Checks the seat helpers against fixed tables. SeatBitToIndex gives the index of a seat bit's
 * highest set bit, and SeatIndexToBit gives 1 << index. ScreenPosOf places a seat on screen
 * relative to the local player's seat. MinPositiveOfFour picks the least of four values that are
 * above zero.
 */
#include "session/seat_numbers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(SeatBits, IndexIsTheHighestSetBit) {
    // Each pair is bit, then expected index. 0 and 1 both give index 0, and 0xFF gives 7 because
    // only the highest bit counts.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 0}, {2, 1}, {3, 1},  {4, 2},
                                                    {7, 2}, {8, 3}, {15, 3}, {16, 4}, {0x80, 7}, {0xFF, 7}};
    for (const auto& [bit, index] : cases) EXPECT_EQ(SeatBitToIndex(bit), index) << "bit " << bit;
}

TEST(SeatBits, BitOfEachIndexRoundTrips) {
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(SeatIndexToBit(index), 1 << index);
        EXPECT_EQ(SeatBitToIndex(SeatIndexToBit(index)), index);
    }
}

TEST(ScreenPos, PlacesSeatsAroundTheLocalPlayer) {
    // Local player at seat index 2 (bit 4): the previous seat is on the left.
    EXPECT_EQ(ScreenPosOf(2, SeatBitToIndex(4)), 0);
    EXPECT_EQ(ScreenPosOf(2, SeatBitToIndex(2)), 1);
    EXPECT_EQ(ScreenPosOf(2, SeatBitToIndex(1)), 2);
    // Bit 8 is index 3, and (2 - 3) & 3 = 3, so the seat after the local player is at the last
    // screen position.
    EXPECT_EQ(ScreenPosOf(2, SeatBitToIndex(8)), 3);
    // The seat of position k is (own - k) And 3, for every own seat.
    for (int own = 0; own < 4; ++own)
        for (int pos = 0; pos < 4; ++pos) EXPECT_EQ(ScreenPosOf(own, (own - pos) & 3), pos);
}

TEST(MinPositiveOfFour, IgnoresZeroAndNegative) {
    struct Case {
        int32_t values[4];
        int32_t least;
    };
    // A list with no positive value gives 0. INT32_MAX beside 1 still gives 1.
    for (const Case& c : {Case{{0, 3, 2, 0}, 2}, Case{{5, 0, 8, 7}, 5}, Case{{0, 0, 0, 0}, 0},
                          Case{{-5, -1, 0, -9}, 0}, Case{{-3, 4, 0, 9}, 4}, Case{{INT32_MAX, 1, -1, 0}, 1}})
        EXPECT_EQ(MinPositiveOfFour(c.values), c.least)
            << c.values[0] << " " << c.values[1] << " " << c.values[2] << " " << c.values[3];
}

}  // namespace
