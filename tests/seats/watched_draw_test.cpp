// Tiles leaving the wall for the hands of a watched table: the deal steps and
// single tiles of every seat, all shown as backs, from the head or, right
// after a kong, from the tail.
#include "watched_table.h"

namespace {

class WatchedDraw : public WatchedTable {
protected:
    explicit WatchedDraw(QSize screen = QSize(1024, 768)) : WatchedTable(screen) {}
};

class SmallWatchedDraw : public WatchedDraw {
protected:
    SmallWatchedDraw() : WatchedDraw(QSize(800, 600)) {}
};

// The watched seat's tiles stand as backs in a row; its slots keep the codes.
TEST_F(WatchedDraw, DealStepOfTheWatchedSeatStandsFourBacks) {
    const SeatRecord& own = Seat(0);
    DealTo(0, {0x121, "2b"_tile, "3d"_tile, "Rd"_tile});
    EXPECT_EQ(own.concealed_count, 4);
    EXPECT_EQ(dispatch().g_wall_start, 14);
    const TileList codes = "1b 2b 3d Rd"_tiles;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Slot(0, 4 + k).image, 10 + k);
        EXPECT_EQ(Slot(0, 4 + k).tile, codes[k]);
        EXPECT_EQ(Slot(0, 4 + k).state, 1);
        ExpectBox(Tile(10 + k), {own.hand_x + 192.0 + 48 * k, double(own.hand_y), 48, 78}, "own");
        EXPECT_EQ(Tile(10 + k).Picture(), Pic(TileBackEntry(0, TILE_BACK_STANDING)));
    }
}

// The left seat's row runs down its side, each tile 5 pixels further left
// and in front of the one before; the others' codes are not stored.
TEST_F(WatchedDraw, DealStepOfTheLeftSeatStepsDownItsSide) {
    const SeatRecord& left = Seat(1);
    DealTo(1, "1b 2b 3b 4b"_tiles);
    const double x = left.hand_x, y = left.hand_y;
    const Box places[] = {
        {x - 20, y + 70, 35, 66}, {x - 25, y + 87.5, 35, 66}, {x - 30, y + 105, 35, 66}, {x - 35, y + 122.5, 35, 66}};
    for (int k = 0; k < 4; ++k) {
        ExpectBox(Tile(10 + k), places[k], "left");
        EXPECT_EQ(Tile(10 + k).Picture(), Pic(TileBackEntry(1, TILE_BACK_STANDING)));
        EXPECT_EQ(Slot(1, 4 + k).tile, 0);
    }
    EXPECT_TRUE(InFrontOfTiles(13));
    // The watched seat's wild tiles stay above the left seat's hand.
    SeatRecord& own = Seat(0);
    own.CountLaid(Laid::Wild);
    play().RecordSpecialImage(0, 4, 50);
    DrawTo(1);
    EXPECT_TRUE(InFrontOfTiles(50));
}

// Once the wild tile is known the watched seat's hand closes up and a single
// tile stands half a tile apart; before that, neither.
TEST_F(WatchedDraw, SingleTileOfTheWatchedSeatStandsApartOnceTheWildTileIsKnown) {
    const SeatRecord& own = Seat(0);
    DealTo(0);
    Tile(11).SetLeft(0);
    DrawTo(0, 0x135);
    EXPECT_EQ(Slot(0, 8).tile, 0x35);
    ExpectBox(Tile(14), {own.hand_x + 48.0 * 8, double(own.hand_y), 48, 78}, "together");
    EXPECT_EQ(Tile(11).Left(), 0);

    dispatch().g_wild_tile = "7c"_tile;
    DrawTo(0, "9b"_tile);
    ExpectBox(Tile(11), {own.hand_x + 48.0 * 5, double(own.hand_y), 48, 78}, "closed up");
    ExpectBox(Tile(15), {own.hand_x + 48.0 * 9 + 24, double(own.hand_y), 48, 78}, "apart");
}

// After a kong the next single tile, and only that one, comes from the tail,
// both tiles of a stack before the tail moves back; the pi tile follows it.
TEST_F(WatchedDraw, TileAfterAKongComesFromTheTail) {
    struct Case {
        int16_t tail, next_tail;
    };
    for (const Case c : {Case{135, 132}, Case{134, 135}}) {
        for (int position = 0; position < 4; ++position) {
            StartHand(10);
            dispatch().g_pi_tile = "3d"_tile;
            dispatch().g_wall_end = c.tail;
            DealTo(position);
            play().SetClaimMarker(0);
            DrawTo(position);
            EXPECT_EQ(Slot(position, 8).image, c.tail) << position;
            EXPECT_EQ(dispatch().g_wall_end, c.next_tail);
            EXPECT_EQ(play().g_claim_marker, -1);
            const Image& stack = Tile(c.next_tail);
            EXPECT_DOUBLE_EQ(Tile(130).Left(), stack.Left()) << "pi tile on the new tail";
            DrawTo(position);
            EXPECT_EQ(Slot(position, 9).image, 14) << position;
        }
    }
    // The right seat's tile from the tail lies where one from the head would.
    StartHand(10);
    DealTo(3);
    const Box head = {Tile(13).Left(), Tile(13).Top(), 35, 66};
    StartHand(10);
    HandOf(3, 3);
    play().SetClaimMarker(0);
    DrawTo(3);
    ASSERT_EQ(Slot(3, 7).image, 8);
    ExpectBox(Tile(8), head, "tail");
}

TEST_F(SmallWatchedDraw, HandTileSizesFollowTheScale) {
    DealTo(2);
    EXPECT_EQ(table().g_tile_w, (std::array<int16_t, 4>{38, 27, 28, 27}));
    EXPECT_EQ(table().g_tile_h, (std::array<int16_t, 4>{61, 52, 39, 52}));
    ExpectBox(Tile(11), {Seat(2).hand_x - 28.0 * 5, double(Seat(2).hand_y), 28, 39}, "opposite");
}

// A slot past the record is a run-time error.
TEST_F(WatchedDraw, DrawPastTheLastSlotIsARunTimeError) {
    HandOf(2, 20);
    EXPECT_THROW(DrawTo(2), RuntimeError);
}

}  // namespace
