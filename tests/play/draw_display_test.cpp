// Tiles leaving the wall for the hands: deal steps, single tiles from the
// head or, after a kong, from the tail, and the own hand at the end of the deal.
#include "play_table.h"

namespace {

class DrawDisplay : public PlayTable {};

TEST_F(DrawDisplay, DealStepsTakeTheHeadIntoSlotsSideBySide) {
    struct Case {
        int position;
        Box slot4, slot7;
        int back;  // picture entry of the others' tiles, -1 the own faces
    };
    const Case cases[] = {
        {0, {242, 574, 48, 78}, {386, 574, 48, 78}, -1},
        {1, {130, 240, 35, 66}, {115, 292.5, 35, 66}, 43},
        {2, {676, 120, 36, 50}, {568, 120, 36, 50}, 79},
        {3, {920, 442.5, 35, 66}, {905, 390, 35, 66}, 115},
    };
    const std::array<int16_t, 4> tiles = "5c 3b 9d Rd"_tiles;
    for (const Case& c : cases) {
        StartHand(132);
        Deal(c.position, tiles);
        Deal(c.position, tiles);
        // The head wraps from 135 to 0.
        const int images[] = {132, 133, 134, 135, 0, 1, 2, 3};
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(Slot(c.position, 4 + k).image, images[k]) << c.position << " slot " << 4 + k;
            EXPECT_EQ(Slot(c.position, 4 + k).state, 1);
            const int entry = c.back >= 0 ? c.back : TileEntry(VIEW_OWN_HAND, tiles[k % 4]);
            EXPECT_EQ(SlotTile(c.position, 4 + k).Picture(), Pic(entry)) << c.position << " slot " << 4 + k;
            EXPECT_TRUE(SlotTile(c.position, 4 + k).Visible());
        }
        ExpectBox(SlotTile(c.position, 4), c.slot4, "slot 4");
        ExpectBox(SlotTile(c.position, 7), c.slot7, "slot 7");
        EXPECT_EQ(table().custom[c.position].concealed_count, 8);
        EXPECT_EQ(dispatch().g_wall_start, 4);
        // Deal steps keep the own tiles in the order dealt.
        if (c.position == 0) {
            EXPECT_EQ(Codes(0), "5c 3b 9d Rd 5c 3b 9d Rd"_tiles);
        }
    }
}

// A single tile stands apart from the hand once the wild tile is known, after
// a kong (from the tail), and for another seat as its fourteenth tile.
TEST_F(DrawDisplay, SingleTileComesFromHeadOrTailAndMayStandApart) {
    struct Case {
        int position;
        int16_t wild;
        bool after_kong;
        int16_t held;  // concealed tiles before the draw
        double dx, dy;
    };
    const Case cases[] = {
        {0, -1, false, 4, 0, 0},
        {0, "1b"_tile, false, 4, 24, 0},
        {0, -1, true, 4, 24, 0},
        {0, "1b"_tile, true, 4, 24, 0},
        {2, -1, false, 12, 0, 0},
        {2, -1, false, 13, -10, 0},
        {2, "1b"_tile, false, 4, -10, 0},
        {1, "1b"_tile, false, 4, 0, 10},
        {1, -1, true, 4, 0, 10},
        {3, "1b"_tile, false, 4, 0, -10},
        {3, -1, true, 4, 0, -10},
    };
    // The place of slot s in line with the hand, on the large screen.
    auto in_line = [](int position, int s) -> Box {
        switch (position) {
        case 0: return {50 + 48.0 * s, 574, 48, 78};
        case 1: return {150 - 5.0 * s, 170 + 17.5 * s, 35, 66};
        case 2: return {820 - 36.0 * s, 120, 36, 50};
        default: return {945 - 5.0 * (s + 1), 530 - 17.5 * (s + 1), 35, 66};
        }
    };
    for (const Case& c : cases) {
        StartHand(10);
        Deal(c.position, "5c 3b 9d Rd"_tiles);
        SeatRecord& seat = table().custom[c.position];
        seat.concealed_count = c.held;
        dispatch().g_wild_tile = c.wild;
        play().g_claim_marker = c.after_kong ? 0 : -1;
        const int16_t head = dispatch().g_wall_start, tail = dispatch().g_wall_end;
        const int slot = 4 + c.held;
        const Box place = in_line(c.position, slot);

        Draw(c.position, "7c"_tile);
        const int16_t image = Slot(c.position, slot).image;
        EXPECT_EQ(image, c.after_kong ? tail : head) << c.position;
        ExpectBox(Tile(image), {place.left + c.dx, place.top + c.dy, place.width, place.height}, "single");
        EXPECT_EQ(seat.concealed_count, c.held + 1);
        EXPECT_EQ(dispatch().g_wall_start, c.after_kong ? head : head + 1);
        EXPECT_EQ(dispatch().g_wall_end, c.after_kong ? (tail % 2 ? tail + 133 : tail + 1) % 136 : tail);
        EXPECT_EQ(play().g_claim_marker, -1);
        if (c.position == 0) {
            EXPECT_EQ(Slot(0, slot).tile, "7c"_tile);
        }
    }
}

TEST_F(DrawDisplay, TailWalksBackAStackAtATimeAndThePiTileFollowsIt) {
    dispatch().g_wall_end = 134;
    dispatch().g_pi_tile = "3d"_tile;
    dispatch().g_pi_wall_pos = 60;
    for (const int16_t expected : {134, 135, 132, 133}) {
        play().g_claim_marker = 0;
        Draw(2);
        EXPECT_EQ(Slot(2, table().custom[2].first_concealed + table().custom[2].concealed_count - 1).image, expected);
        const Image& tail = Tile(dispatch().g_wall_end);
        EXPECT_DOUBLE_EQ(Tile(60).Left(), tail.Left()) << expected;
        EXPECT_DOUBLE_EQ(Tile(60).Top(), tail.Top() - 20) << expected;
    }
    dispatch().g_wall_end = 1;
    play().g_claim_marker = 0;
    Draw(2);
    EXPECT_EQ(dispatch().g_wall_end, 134);
}

// Once the wild tile is known the hand is laid in line before a tile is
// added. A kong's replacement sorts the hand without the new tile, which
// stays at the right end, half a tile apart.
TEST_F(DrawDisplay, ReplacementTileSortsTheHandWithoutIt) {
    Deal(0, "5c 3b 1d S"_tiles);
    Deal(0, "9b E 7c 3d"_tiles);
    dispatch().g_wild_tile = "2b"_tile;
    play().g_claim_marker = 0;
    const int16_t tail = dispatch().g_wall_end;
    // A tile out of line (the last draw stood apart) is laid in line again.
    SlotTile(0, 11).Move(0, 0, 48, 78);
    Draw(0, "W"_tile);
    EXPECT_EQ(Codes(0), "1d 3d 5c 7c 3b 9b E S W"_tiles);
    EXPECT_EQ(Slot(0, 12).image, tail);
    ExpectBox(Tile(tail), {50 + 48 * 12 + 24, 574, 48, 78}, "replacement");
    for (int k = 4; k < 12; ++k) ExpectBox(SlotTile(0, k), {50 + 48.0 * k, 574, 48, 78}, "hand");
    EXPECT_EQ(SlotTile(0, 4).Picture(), Pic(TileEntry(VIEW_OWN_HAND, "1d"_tile)));
}

// The full own hand shows its backs during the pause, then its sorted faces;
// never once the wild tile is known.
TEST_F(DrawDisplay, EndOfTheDealTurnsTheOwnHandDownThenSortsIt) {
    struct Case {
        int16_t singles;  // single tiles after twelve dealt
        int16_t dealer;
        int16_t wild;
        bool turned;
    };
    const Case cases[] = {
        {1, 0, -1, true},    // 13, not the dealer
        {1, -1, -1, false},  // 13 of the dealer's 14
        {2, -1, -1, true},   // 14
        {2, 0, -1, true},
        {1, 0, "1b"_tile, false},
    };
    for (const Case& c : cases) {
        StartHand(10);
        table().custom[0].dealer = c.dealer;
        for (const TileList& step : {"5c 3b 1d S"_tiles, "9b E 7c 3d"_tiles, "Wd 4b 2c 6d"_tiles}) Deal(0, step);
        if (c.singles == 2) Draw(0, "N"_tile);
        dispatch().g_wild_tile = c.wild;
        std::vector<int> during;
        tc.clock.onSleep = [&] {
            for (int k = 0; k < table().custom[0].concealed_count; ++k) during.push_back(SlotTile(0, 4 + k).Picture());
        };
        const double slept = tc.clock.slept;
        Draw(0, "3b"_tile);
        tc.clock.onSleep = nullptr;
        const int held = table().custom[0].concealed_count;
        if (c.turned) {
            EXPECT_EQ(during, std::vector<int>(held, Pic(TILE_BACK_STANDING))) << c.singles << " " << c.dealer;
            EXPECT_DOUBLE_EQ(tc.clock.slept - slept, 1.0);
            const std::vector<int16_t> codes = Codes(0);
            EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end(), [](int16_t a, int16_t b) {
                return (a & 0xF0) != (b & 0xF0) ? (a & 0xF0) > (b & 0xF0) : (a & 15) < (b & 15);
            }));
            for (int k = 0; k < held; ++k)
                EXPECT_EQ(SlotTile(0, 4 + k).Picture(), Pic(TileEntry(VIEW_OWN_HAND, codes[k]))) << k;
        } else {
            EXPECT_TRUE(during.empty()) << c.singles << " " << c.dealer;
            EXPECT_EQ(Slot(0, 4).tile, "5c"_tile);
        }
    }
}

TEST_F(DrawDisplay, LeftSeatTileGoesBehindTheOwnLaidWildTiles) {
    table().custom[0].wild_laid = 2;
    play().g_special_imgs[0][4] = 100;
    play().g_special_imgs[0][5] = 101;
    Draw(1);
    const int drawn = Slot(1, 4).image;
    EXPECT_GT(StackIndex(Tile(101)), StackIndex(Tile(100)));
    EXPECT_GT(StackIndex(Tile(100)), StackIndex(Tile(drawn)));
    EXPECT_GT(StackIndex(*table().ImgJadeExch), StackIndex(Tile(101)));
}

// A hand in play has eighteen slots: a tile for slot 18 is a run-time error,
// though the record keeps spare slots beyond it.
TEST_F(DrawDisplay, SlotPastTheHandsEighteenIsARuntimeError) {
    for (const int position : {0, 1, 2, 3}) {
        StartHand(10);
        table().custom[position].concealed_count = 10;
        EXPECT_NO_THROW(Deal(position)) << position;
        StartHand(10);
        table().custom[position].concealed_count = 11;
        EXPECT_THROW(Deal(position), RuntimeError) << position;
        StartHand(10);
        table().custom[position].concealed_count = 14;
        EXPECT_THROW(Draw(position), RuntimeError) << position;
    }
}

}  // namespace
