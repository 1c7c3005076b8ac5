// The tile notation of the test tables names every tile code once.
#include "tile_notation.h"

#include "table/tile_code.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

// Walks all 256 codes. Non-tile codes must print in hex, and each tile code's name must parse back
// to that code, both alone and as a one-item list. The distinct names must number 34: nine for
// each of three suits plus seven honours.
TEST(TileNotation, EveryTileCodeRoundTripsThroughItsName) {
    std::set<std::string> names;
    for (int code = 0; code < 0x100; ++code) {
        if (!IsTileCode(code)) {
            EXPECT_EQ(TileName(code).substr(0, 2), "0x") << code;
            continue;
        }
        const std::string name = TileName(code);
        names.insert(name);
        EXPECT_EQ(tile_notation::Parse(name), code) << name;
        EXPECT_EQ(operator""_tiles(name.data(), name.size()), TileList{static_cast<int16_t>(code)}) << name;
    }
    EXPECT_EQ(names.size(), 34u);
}

TEST(TileNotation, NamesAPlayerReads) {
    // Checked at compile time: "5d" is suit bit 0x80 plus face 5, giving 0x85.
    static_assert("1b"_tile == 0x21 && "9c"_tile == 0x49 && "5d"_tile == 0x85);
    static_assert("E"_tile == 0x11 && "N"_tile == TILE_NORTH && "Rd"_tile == TILE_RED_DRAGON && "Wd"_tile == 0x17);
    EXPECT_EQ("1b 2b  3b E Rd"_tiles, (std::vector<int16_t>{0x21, 0x22, 0x23, 0x11, 0x15}));
    EXPECT_TRUE(""_tiles.empty());
    const std::array<int16_t, 3> meld = "7c 8c 9c"_tiles;
    EXPECT_EQ(meld, (std::array<int16_t, 3>{0x47, 0x48, 0x49}));
    // Each fails one rule: face 0, an unknown suit letter, three characters, a partial honour, a
    // lower-case wind, and extra characters.
    for (const char* wrong : {"0b", "1x", "10b", "R", "e", "1b,2b"})
        EXPECT_EQ(tile_notation::Parse(wrong), 0) << wrong;
    EXPECT_THROW("1b Xd"_tiles, std::invalid_argument);
    // The lambda keeps the throwing conversion to a three-place array inside EXPECT_THROW.
    const auto two_for_three = [] {
        const std::array<int16_t, 3> meld = "1b 2b"_tiles;
        return meld;
    };
    EXPECT_THROW(two_for_three(), std::length_error);
}

}  // namespace
