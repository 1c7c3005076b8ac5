/*
 * Tests the connection's small helpers: seat bit and index conversion, the screen position of a
 * seat relative to the local player, GBK-aware line wrapping and padding, the single-byte test on
 * a GBK string, and the least positive value of four. Strings are raw GBK bytes, in which a lead
 * byte from 0x81 to 0xFE starts a two-byte character.
 */
#include "connection/utilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

const std::string kZhong = "\xD6\xD0";  // 中 in GBK

// SeatBitToIndex returns the position of the highest set bit, so 7 gives 2 and 0xFF gives 7. Both
// 0 and 1 give 0.
TEST(SeatBits, IndexIsTheHighestSetBit) {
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

// The position is (own - seat) & 3. For own seat 2 and seat 3 (bit 8) that is (2 - 3) & 3 = 3, the
// last screen position.
TEST(ScreenPos, PlacesSeatsAroundTheLocalPlayer) {
    // Local player at seat index 2 (bit 4): the previous seat is on the left.
    EXPECT_EQ(ScreenPosOf(2, SeatBitToIndex(4)), 0);
    EXPECT_EQ(ScreenPosOf(2, SeatBitToIndex(2)), 1);
    EXPECT_EQ(ScreenPosOf(2, SeatBitToIndex(1)), 2);
    EXPECT_EQ(ScreenPosOf(2, SeatBitToIndex(8)), 3);
    // The seat of position k is (own - k) And 3, for every own seat.
    for (int own = 0; own < 4; ++own)
        for (int pos = 0; pos < 4; ++pos) EXPECT_EQ(ScreenPosOf(own, (own - pos) & 3), pos);
}

// Each line starts with a space, and the text ends at its first zero byte. A double-byte character
// counts two columns and is never split. When it starts in the last column, the line runs one
// column over: "abc中" at width 4 stays together as 5 columns. A width of 0 still puts one
// character on each line, and a lone lead byte at the end is kept.
TEST(WrapText, BreaksLinesByDisplayColumns) {
    struct Case {
        std::string name, text;
        int width;
        std::vector<std::string> lines;
    };
    const std::string fifty_a(50, 'a'), fifty_b(50, 'b');
    const std::vector<Case> cases = {
        {"empty", "", 4, {}},
        {"leading zero", "\0abc"s, 4, {}},
        {"stops at zero", "ab\0cd"s, 50, {" ab"}},
        {"double-byte passes width", "abc" + kZhong + "d", 4, {" abc" + kZhong, " d"}},
        {"double-byte meets width", kZhong + kZhong + kZhong, 4, {" " + kZhong + kZhong, " " + kZhong}},
        {"one line wider than width", "ab" + kZhong + "c", 3, {" ab" + kZhong, " c"}},
        {"exact width", "abcd", 4, {" abcd"}},
        {"100 at width 50", fifty_a + fifty_b, 50, {" " + fifty_a, " " + fifty_b}},
        {"lone lead byte at end", "ab\xD6", 50, {" ab\xD6"}},
        {"zero width", "ab", 0, {" a", " b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.name;
}

// Only the first byte decides. 0x80 and 0xFF fall outside the lead range and count as single, and
// an empty string counts as single too.
TEST(IsSingleByteChar, LooksAtTheFirstCharacterOnly) {
    EXPECT_TRUE(IsSingleByteChar(""));
    EXPECT_TRUE(IsSingleByteChar("a"));
    EXPECT_TRUE(IsSingleByteChar("a" + kZhong));
    EXPECT_TRUE(IsSingleByteChar("\x7F"));
    EXPECT_FALSE(IsSingleByteChar(kZhong));
    EXPECT_FALSE(IsSingleByteChar("\x81"));
    EXPECT_FALSE(IsSingleByteChar("\xFE"));
    EXPECT_TRUE(IsSingleByteChar("\x80"));
    EXPECT_TRUE(IsSingleByteChar("\xFF"));
}

// A double-byte character counts as one character, so "中中" at width 4 gets two spaces. Text
// already at or beyond the width, including a negative width, is returned unchanged and never cut.
TEST(PadLeft, CountsCharactersNotBytes) {
    struct Case {
        std::string text;
        int width;
        std::string padded;
    };
    for (const Case& c : {Case{"abc", 6, "   abc"}, Case{"abc", 3, "abc"}, Case{"abc", 2, "abc"},
                          Case{"", 2, "  "}, Case{"abc", -1, "abc"}, Case{kZhong + kZhong, 4, "  " + kZhong + kZhong},
                          Case{kZhong + "7", 2, kZhong + "7"}})
        EXPECT_EQ(PadLeft(c.text, c.width), c.padded) << c.text << " to " << c.width;
}

// The result is the smallest value greater than zero, or 0 when none of the four is positive.
TEST(MinPositiveOfFour, IgnoresZeroAndNegative) {
    struct Case {
        int32_t values[4];
        int32_t least;
    };
    for (const Case& c : {Case{{0, 3, 2, 0}, 2}, Case{{5, 0, 8, 7}, 5}, Case{{0, 0, 0, 0}, 0},
                          Case{{-5, -1, 0, -9}, 0}, Case{{-3, 4, 0, 9}, 4}, Case{{INT32_MAX, 1, -1, 0}, 1}})
        EXPECT_EQ(MinPositiveOfFour(c.values), c.least)
            << c.values[0] << " " << c.values[1] << " " << c.values[2] << " " << c.values[3];
}

}  // namespace
