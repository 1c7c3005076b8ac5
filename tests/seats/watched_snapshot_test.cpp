// A watched table rebuilt from a snapshot: the melded tiles' order, the pi
// tile on the tail stack, and the discards laid face down in their rows.
#include "watched_table.h"

namespace {

class Snapshot : public WatchedTable {
protected:
    explicit Snapshot(QSize screen = QSize(1024, 768)) : WatchedTable(screen) {}
    // Discard counts by position; images are handed out from the head offset
    // `next` up to the head count `head`.
    void LayDiscards(std::array<int16_t, 4> counts, int16_t next = 0, int16_t head = 100) {
        dispatch().g_snapshot_b7 = counts;
        dispatch().g_snapshot_tmp = next;
        dispatch().g_snapshot_ext = {head, 120};
        seats().LaySnapshotDiscards();
    }
    std::array<int16_t, 4> TileWidths() { return table().g_tile_w; }
    std::array<int16_t, 4> TileHeights() { return table().g_tile_h; }
};

class SmallSnapshot : public Snapshot {
protected:
    SmallSnapshot() : Snapshot(QSize(800, 600)) {}
};

TEST_F(Snapshot, SortTilesPutsDotsFirstAndEachSuitByFace) {
    std::array<int16_t, 24> tiles{"S"_tile, "5d"_tile, "1d"_tile, "5b"_tile, "3c"_tile, "5b"_tile};
    seats().SortTiles(tiles, 6);
    EXPECT_EQ(std::vector<int16_t>(tiles.begin(), tiles.begin() + 7),
              std::vector<int16_t>({"1d"_tile, "5d"_tile, "3c"_tile, "5b"_tile, "5b"_tile, "S"_tile, 0}));

    // Only the counted elements move.
    std::array<int16_t, 24> long_list{};
    for (int k = 0; k < 24; ++k) long_list[k] = static_cast<int16_t>("E"_tile + k % 7);
    std::array<int16_t, 24> sorted = long_list;
    seats().SortTiles(sorted, 4);
    EXPECT_EQ(std::vector<int16_t>(sorted.begin(), sorted.begin() + 4), "E S W N"_tiles);
    EXPECT_TRUE(std::equal(sorted.begin() + 4, sorted.end(), long_list.begin() + 4));
    for (uint8_t count : {0, 1}) {
        std::array<int16_t, 24> same{"S"_tile, "5d"_tile};
        seats().SortTiles(same, count);
        EXPECT_EQ(same[0], "S"_tile);
        EXPECT_EQ(same[1], "5d"_tile);
    }
    // A count past the list is a run-time error.
    EXPECT_THROW(seats().SortTiles(sorted, 25), RuntimeError);
}

// The pi tile lies on the tail stack's side, raised by whole pixels, in front.
TEST_F(Snapshot, IndicatorTileLiesOnTheTailStackOfItsSide) {
    struct Case {
        int16_t tail, pi;
        double w, h, raise;
        int entry;
    };
    const Case cases[] = {
        {33, "3d"_tile, 36, 50, 22, TileEntry(0, "3d"_tile)},
        {34, "3d"_tile, 48, 35, 20, TileEntry(1, "3d"_tile)},
        {70, "Rd"_tile, 30, 36, 16, 76},
        {135, "9b"_tile, 48, 35, 20, TileEntry(3, "9b"_tile)},
    };
    for (const Case& c : cases) {
        dispatch().g_wall_end = c.tail;
        dispatch().g_pi_tile = c.pi;
        Tile(5).SetVisible(false);
        seats().ShowIndicatorTile(5);
        const Image& stack = Tile(c.tail);
        ExpectBox(Tile(5), {stack.Left(), stack.Top() - c.raise, c.w, c.h}, "indicator");
        EXPECT_EQ(Tile(5).Picture(), Pic(c.entry)) << c.tail;
        EXPECT_TRUE(Tile(5).Visible());
        EXPECT_TRUE(InFrontOfTiles(5));
    }
}

TEST_F(SmallSnapshot, SizesFollowTheScaleButTheRaiseStaysInPixels) {
    dispatch().g_wall_end = 33;
    dispatch().g_pi_tile = "3d"_tile;
    seats().ShowIndicatorTile(5);
    ExpectBox(Tile(5), {Tile(33).Left(), Tile(33).Top() - 22, 28.125, 39.0625}, "indicator");
    LayDiscards({0, 0, 0, 0});
    EXPECT_EQ(TileWidths(), (std::array<int16_t, 4>{28, 38, 23, 38}));
    EXPECT_EQ(TileHeights(), (std::array<int16_t, 4>{39, 27, 28, 27}));
}

// Rows of eight from the head onwards; the ninth tile starts the next row,
// 32 pixels higher. Each tile is the last discard in turn.
TEST_F(Snapshot, BottomSeatsDiscardsFillRowsOfEightFaceDown) {
    const SeatRecord& r = Seat(0);
    const double x0 = r.discard_x, y0 = r.discard_y;
    ASSERT_EQ(r.next_discard_x, r.discard_x);
    LayDiscards({9, 0, 0, 0}, 3);
    for (int k = 0; k < 9; ++k) {
        const Image& tile = Tile(13 + k);
        const Box place = k < 8 ? Box{x0 + 36 * k, y0, 36, 50} : Box{x0, y0 - 32, 36, 50};
        ExpectBox(tile, place, "row");
        EXPECT_EQ(tile.Picture(), Pic(TileBackEntry(0, TILE_BACK_LYING)));
        EXPECT_TRUE(tile.Visible());
    }
    EXPECT_TRUE(BehindTiles(21));
    EXPECT_EQ(dispatch().g_snapshot_tmp, 12);
    EXPECT_EQ(play().g_last_discard_img, 21);
    EXPECT_EQ(play().g_last_discard_pos, 0);
    EXPECT_EQ(seats().g_last_laid_x, x0);
    EXPECT_EQ(seats().g_last_laid_y, y0 - 32);
    EXPECT_EQ(r.next_discard_x, x0 + 36);
    EXPECT_EQ(r.next_discard_y, y0 - 32);
}

// The right seat's columns rise; within a column an earlier tile covers the
// later ones. The seventeenth starts the third column.
TEST_F(Snapshot, RightSeatsSeventeenthDiscardStartsItsThirdColumn) {
    const SeatRecord& r = Seat(3);
    const double x0 = r.discard_x, y0 = r.discard_y;
    LayDiscards({0, 0, 0, 17});
    EXPECT_EQ(play().g_side_discard_count, 17);
    ExpectBox(Tile(10), {x0, y0, 48, 35}, "first");
    ExpectBox(Tile(11), {x0 - 5, y0 - 18, 48, 35}, "second");
    ExpectBox(Tile(18), {x0 - 43, y0, 48, 35}, "ninth");
    ExpectBox(Tile(26), {x0 - 86, y0, 48, 35}, "seventeenth");
    EXPECT_EQ(Tile(26).Picture(), Pic(TileBackEntry(3, TILE_BACK_LYING)));
    for (int image = 18; image < 25; ++image) EXPECT_GT(StackIndex(Tile(image)), StackIndex(Tile(image + 1))) << image;
    for (int image = 10; image < 17; ++image) EXPECT_GT(StackIndex(Tile(image)), StackIndex(Tile(image + 1))) << image;
    EXPECT_GT(StackIndex(Tile(26)), StackIndex(Tile(18)));
    EXPECT_EQ(play().g_side_discards[16], 26);
}

// The handed-out offsets stop at the head count: later tiles and seats get
// nothing, and the last discard is the last tile laid.
TEST_F(Snapshot, DiscardsStopAtTheHeadCount) {
    const double left_x = Seat(1).next_discard_x;
    LayDiscards({3, 3, 0, 2}, 55, 58);
    EXPECT_EQ(dispatch().g_snapshot_tmp, 59);
    EXPECT_EQ(play().g_last_discard_img, 68);
    EXPECT_EQ(play().g_last_discard_pos, 1);
    EXPECT_EQ(Seat(1).next_discard_x, left_x - 5);
    EXPECT_EQ(play().g_side_discard_count, 0);

    // Already past it, or nothing to lay: only the tile sizes change.
    for (int16_t next : {int16_t(59), int16_t(0)}) {
        const SeatRecord before = Seat(2);
        play().g_last_discard_img = 7;
        table().g_tile_w.fill(0);
        LayDiscards(next == 59 ? std::array<int16_t, 4>{2, 2, 2, 2} : std::array<int16_t, 4>{0, -1, 0, 0}, next, 58);
        EXPECT_EQ(dispatch().g_snapshot_tmp, next);
        EXPECT_EQ(play().g_last_discard_img, 7);
        EXPECT_EQ(Seat(2).next_discard_x, before.next_discard_x);
        EXPECT_EQ(TileWidths(), (std::array<int16_t, 4>{36, 48, 30, 48}));
    }
}

// The list of the right seat's row tiles holds 24: a 25th is laid but not listed.
TEST_F(Snapshot, RightSeatsTwentyFifthDiscardIsLaidButNotListed) {
    LayDiscards({0, 0, 0, 25});
    EXPECT_EQ(play().g_side_discard_count, 25);
    EXPECT_EQ(play().g_side_discards[23], 33);
    EXPECT_EQ(play().g_last_discard_img, 34);
    EXPECT_TRUE(Tile(34).Visible());
    EXPECT_EQ(Tile(34).Picture(), Pic(TileBackEntry(3, TILE_BACK_LYING)));
}

}  // namespace
