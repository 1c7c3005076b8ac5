// Tile codes, tile pictures, the order of a hand and the own-hand look-ups.
#include "table_client.h"

#include "table/tile_code.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// An entry is 36 x view plus the tile's place within a view: honours from 0 (E 0, N 3, Rd 4, Wd
// 6), b tiles from 9, c tiles from 18 and d tiles from 27; e.g. 9c in view 2 is 72 + 18 + 8 = 98.
TEST(TileCodes, EntryOfEachViewAndCodesThatAreNoTile) {
    struct Case {
        int view, code, entry;
    };
    const Case cases[] = {
        {0, "E"_tile, 0},
        {0, "Wd"_tile, 6},
        {4, "Rd"_tile, 148},
        {4, "N"_tile, 147},
        {1, "1b"_tile, 45},
        {2, "9c"_tile, 98},
        {3, "9d"_tile, 143},
        {4, "1d"_tile, 171},
        {4, "9d"_tile, 179},
        // Not among the 34 tiles.
        {0, 0x00, -1},
        {0, 0x10, -1},
        {0, 0x18, -1},
        {0, 0x19, -1},
        {0, 0x20, -1},
        {0, 0x2A, -1},
        {0, 0x31, -1},
        {0, 0x91, -1},
        {0, -1, -1},
        {0, 0x111, -1},
    };
    // Codes print in hex on failure; each code outside the 34 tiles, negative or above a byte
    // included, gives -1.
    for (const Case& c : cases) EXPECT_EQ(TileEntry(c.view, c.code), c.entry) << std::hex << c.code;
}

class Tiles : public ::testing::Test {
protected:
    // The hand of `position` from slot 4, each slot showing image 10 + k.
    void Deal(int position, const std::vector<int16_t>& tiles) {
        SeatRecord& seat = table().custom[position];
        seat.first_concealed = 4;
        seat.concealed_count = static_cast<int16_t>(tiles.size());
        for (size_t k = 0; k < tiles.size(); ++k) {
            seat.slot[4 + k] = {1, tiles[k], static_cast<int16_t>(10 + k)};
            table().MJ_Image[10 + k]->ClearPicture();
        }
    }
    std::vector<int16_t> Hand(int position, int count) {
        std::vector<int16_t> tiles;
        for (int k = 0; k < count; ++k) tiles.push_back(tc.table().custom[position].slot[4 + k].tile);
        return tiles;
    }
    int PictureOfSlot(int position, int k) {
        return tc.table().MJ_Image[tc.table().custom[position].slot[4 + k].image]->Picture();
    }
    Table& table() { return tc.table(); }
    Dispatch& dispatch() { return tc.client().dispatch; }

    TableClient tc;
};

// A picture is 201 plus the entry: entry 8 + 36 x side, the back of that side, shows picture 209 +
// 36 x side, and the box set by Move stays.
TEST_F(Tiles, ShowTileImageShowsTheBackOfEachSideAndSkipsEntriesOutOfRange) {
    Image& tile = *table().MJ_Image[40];
    tile.Move(11, 12, 13, 14);
    for (int side = 0; side < 4; ++side) {
        table().ShowTileImage(40, static_cast<int16_t>(8 + 36 * side));
        EXPECT_EQ(tile.Picture(), 209 + 36 * side);
        EXPECT_TRUE(tile.Visible());
    }
    ExpectBox(tile, {11, 12, 13, 14}, "kept");
    tile.SetVisible(false);
    // Entries -1, 180 and 500 lie outside the entries 0 to 179, so the image keeps its last
    // picture and stays hidden.
    for (const int16_t entry : {-1, 180, 500}) {
        table().ShowTileImage(40, entry);
        EXPECT_EQ(tile.Picture(), 209 + 36 * 3) << entry;
        EXPECT_FALSE(tile.Visible()) << entry;
    }
    EXPECT_THROW(table().ShowTileImage(136, 8), RuntimeError);
    EXPECT_THROW(table().ShowTileImage(-1, 8), RuntimeError);
}

TEST_F(Tiles, WildTilesGoFirstThenSuitsFromDotsDown) {
    dispatch().g_wild_tile = "4b"_tile;
    Deal(0, "W 4b 1d 7c 4b"_tiles);
    // With wild tile 4b both 4b go first, then d and c tiles, then honours: W 4b 1d 7c 4b becomes
    // 4b 4b 1d 7c W, and wild_count is 2.
    table().SortHandTiles(0, 5);
    EXPECT_EQ(Hand(0, 5), "4b 4b 1d 7c W"_tiles);
    EXPECT_EQ(table().custom[0].wild_count, 2);
    // Slots keep their state and image; only the codes moved.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(table().custom[0].slot[4 + k].image, 10 + k);
        EXPECT_EQ(table().custom[0].slot[4 + k].state, 1);
    }
    // With the wild tile known the own hand redraws only the slots whose code
    // changed, as large upright tiles.
    EXPECT_EQ(PictureOfSlot(0, 0), 201 + 144 + 9 + 3);
    // Slot 0 turned from W to 4b and shows 201 + 144 + 12 in the own view 4; slots 1 to 3 keep 4b,
    // 1d and 7c and stay undrawn.
    for (int k = 1; k < 4; ++k) EXPECT_EQ(PictureOfSlot(0, k), -1) << k;
    EXPECT_EQ(PictureOfSlot(0, 4), 201 + 144 + 2);
}

TEST_F(Tiles, PiRulePutsBothPiTilesBehindTheWildTiles) {
    dispatch().g_wild_tile = "4b"_tile;
    dispatch().g_pi_tile = "3b"_tile;
    dispatch().g_pi_tile2 = "Rd"_tile;
    dispatch().g_rule_variant = 3;
    Deal(2, "Rd 3b 4b 8d"_tiles);
    // Under rule 3 the pi tile 3b and the second pi tile Rd follow the wild 4b: Rd 3b 4b 8d
    // becomes 4b 3b Rd 8d, and each count is 1.
    table().SortHandTiles(2, 4);
    EXPECT_EQ(Hand(2, 4), "4b 3b Rd 8d"_tiles);
    const SeatRecord& seat = table().custom[2];
    EXPECT_EQ(seat.wild_count, 1);
    EXPECT_EQ(seat.pi_count, 1);
    EXPECT_EQ(seat.pi2_count, 1);
    // Another seat is redrawn whole, in its own view.
    EXPECT_EQ(PictureOfSlot(2, 0), 201 + 72 + 9 + 3);
    // Seat 2 draws in view 2, base 72: Rd is 72 + 4 and 8d is 72 + 27 + 7.
    EXPECT_EQ(PictureOfSlot(2, 2), 201 + 72 + 4);
    EXPECT_EQ(PictureOfSlot(2, 3), 201 + 72 + 27 + 7);
}

// Under the red-dragon rule only the wild tiles move; the pi counts stay.
TEST_F(Tiles, OutsideThePiRuleOnlyWildTilesMove) {
    dispatch().g_wild_tile = "4b"_tile;
    dispatch().g_pi_tile = "3b"_tile;
    dispatch().g_rule_variant = 2;
    table().custom[1].pi_count = 7;
    Deal(1, "Rd 3b 4b 8d Rd"_tiles);
    // Rule 2 sorts 3b among the b tiles after 8d and leaves the Rd pair last with the honours.
    table().SortHandTiles(1, 5);
    EXPECT_EQ(Hand(1, 5), "4b 8d 3b Rd Rd"_tiles);
    EXPECT_EQ(table().custom[1].pi_count, 7);
}

TEST_F(Tiles, BeforeTheWildTileIsKnownTheOwnHandIsSortedAndRedrawnWhole) {
    Deal(0, "1d W 7c 1b E"_tiles);
    // The wild tile stays as start-up left it, so W sorts last with the honours and every slot is
    // redrawn in view 4, e.g. 1d as 201 + 171.
    table().SortHandTiles(0, 5);
    EXPECT_EQ(Hand(0, 5), "1d 7c 1b E W"_tiles);
    EXPECT_EQ(table().custom[0].wild_count, 0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(PictureOfSlot(0, k), 201 + TileEntry(4, Hand(0, 5)[k])) << k;
}

// Whatever codes the server names for the special tiles, the sorted hand
// holds the tiles it held: a later discard must send a tile the player has.
TEST_F(Tiles, TheSortedHandIsAlwaysAPermutationOfTheHand) {
    struct Case {
        int16_t wild, pi, pi2, rule;
        std::vector<int16_t> hand, sorted;  // sorted empty: only the tiles checked
    };
    // The special codes coincide here: pi equal to wild, both pi tiles equal, all three equal, and
    // a wild of -1, where the pi tiles 4b get no place ahead of 1d.
    const Case cases[] = {
        {"4b"_tile, "4b"_tile, "Rd"_tile, 3, "4b 1d 7c W 4b"_tiles, "4b 4b 1d 7c W"_tiles},
        {"4b"_tile, "3b"_tile, "3b"_tile, 3, "3b 1d 4b 3b E"_tiles, "4b 3b 3b 1d E"_tiles},
        {"4b"_tile, "3b"_tile, "4b"_tile, 3, "4b 3b 8d 4b Rd"_tiles, "4b 4b 3b 8d Rd"_tiles},
        {"4b"_tile, "4b"_tile, "4b"_tile, 3, "W 4b 4b 4b 9c"_tiles, "4b 4b 4b 9c W"_tiles},
        {"Rd"_tile, "3b"_tile, "Rd"_tile, 3, "Rd Rd 3b 3b 3b 8d Rd"_tiles, {}},
        {"4b"_tile, "3b"_tile, "Rd"_tile, 3, "Rd 3b 4b 8d 4b 3b Rd E"_tiles, {}},
        {"4b"_tile, "4b"_tile, "4b"_tile, 2, "4b Rd 4b"_tiles, "4b 4b Rd"_tiles},
        {-1, "4b"_tile, "4b"_tile, 3, "4b 1d 4b"_tiles, "1d 4b 4b"_tiles},
    };
    for (const Case& c : cases) {
        dispatch().g_wild_tile = c.wild;
        dispatch().g_pi_tile = c.pi;
        dispatch().g_pi_tile2 = c.pi2;
        dispatch().g_rule_variant = c.rule;
        // Position 0 takes the own-hand redraw and position 2 the whole-seat redraw.
        for (const int position : {0, 2}) {
            Deal(position, c.hand);
            const int count = static_cast<int>(c.hand.size());
            table().SortHandTiles(static_cast<uint8_t>(position), static_cast<int16_t>(count));
            std::vector<int16_t> sorted = Hand(position, count);
            const std::string what = "case " + std::to_string(&c - cases) + " position " + std::to_string(position);
            if (!c.sorted.empty()) {
                EXPECT_EQ(sorted, c.sorted) << what;
            }
            std::vector<int16_t> held = c.hand;
            // Sorting both copies compares them as multisets, so even the cases with no expected
            // order must keep every tile.
            std::sort(held.begin(), held.end());
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, held) << what;
        }
    }
}

TEST_F(Tiles, CountsOfZeroAndOneAndACodeThatIsNoTile) {
    dispatch().g_wild_tile = "4b"_tile;
    Deal(0, "W 1d"_tiles);
    // A count of 0 changes nothing; a count of 1 leaves the one own slot with its code, so it is
    // not redrawn.
    table().SortHandTiles(0, 0);
    EXPECT_EQ(Hand(0, 2), "W 1d"_tiles);
    table().SortHandTiles(0, 1);
    EXPECT_EQ(PictureOfSlot(0, 0), -1);  // own slot, code unchanged
    table().SortHandTiles(3, 0);

    // A code the server should never send is ordered but draws no picture.
    Deal(3, {"W"_tile, 0x3A, "1d"_tile});
    table().SortHandTiles(3, 3);
    // Code 0x3A lands between 1d and W; its slot keeps the cleared picture while 1d draws as 201 +
    // 108 + 27 in view 3.
    EXPECT_EQ(Hand(3, 3), (std::vector<int16_t>{"1d"_tile, 0x3A, "W"_tile}));
    EXPECT_EQ(PictureOfSlot(3, 1), -1);
    EXPECT_EQ(PictureOfSlot(3, 0), 201 + 108 + 27);
}

TEST_F(Tiles, OutOfRangePositionOrSlotsRaise) {
    EXPECT_THROW(table().SortHandTiles(4, 1), RuntimeError);
    table().custom[0].first_concealed = 20;
    // Slots 20 to 23 pass and slot 24 raises, so the slot check falls between them.
    EXPECT_THROW(table().SortHandTiles(0, 5), RuntimeError);
    EXPECT_NO_THROW(table().SortHandTiles(0, 4));
}

TEST_F(Tiles, OwnHandLookUpsSeeOnlyConcealedSlots) {
    Deal(0, "E S W"_tiles);
    table().custom[0].slot[1].image = 20;  // a meld
    table().custom[0].slot[7].image = 13;  // one past the concealed tiles
    // Deal put images 10, 11 and 12 in slots 4, 5 and 6, so image 11 is found at slot 5.
    EXPECT_EQ(table().FindHandTile(11), 5);
    EXPECT_TRUE(table().HandHasTile(12));
    // Slot 1 lies before first_concealed and slot 7 past the three concealed tiles, so images 20
    // and 13 are not found.
    EXPECT_EQ(table().FindHandTile(20), -1);
    EXPECT_FALSE(table().HandHasTile(20));
    EXPECT_FALSE(table().HandHasTile(13));
}

}  // namespace
