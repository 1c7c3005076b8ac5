// The discard in the centre is laid when the next tiles leave the wall: into
// its discarder's rows of eight or a column of the special area.
#include "play_table.h"

namespace {

class DiscardRows : public PlayTable {
protected:
    DiscardRows() { dispatch().g_pi_wall_pos = 120; }
    // A discard of `position` shown by `image` waits in the centre; then the
    // seat at `drawer` takes `count` tiles.
    void LayBy(int position, int16_t tile, int16_t image, int drawer, int16_t count = 4) {
        play().g_last_discard = tile;
        play().g_last_discard_img = image;
        play().g_last_discard_pos = static_cast<uint8_t>(position);
        play().LayLastDiscard(Bit(drawer), count);
    }
    void Rule(int16_t rule, int16_t wild, int16_t pi, int16_t pi2) {
        dispatch().g_rule_variant = rule;
        dispatch().g_wild_tile = wild;
        dispatch().g_pi_tile = pi;
        dispatch().g_pi_tile2 = pi2;
    }
};

// Rows of eight, each new row nearer the centre; the side seats' rows are
// columns drifting 5 pixels a tile.
TEST_F(DiscardRows, NinthAndSeventeenthTilesStartNewRows) {
    struct Case {
        int position;
        double w, h;
        std::array<std::pair<double, double>, 5> places;  // tiles 0, 1, 7, 8, 16
    };
    const Case cases[] = {
        {0, 36, 50, {{{358, 438}, {394, 438}, {610, 438}, {358, 406}, {358, 374}}}},
        {1, 48, 35, {{{287, 238}, {282, 256}, {252, 364}, {330, 238}, {373, 238}}}},
        {2, 30, 36, {{{635, 238}, {605, 238}, {425, 238}, {635, 260}, {635, 282}}}},
        {3, 48, 35, {{{758, 438}, {753, 420}, {723, 312}, {715, 438}, {672, 438}}}},
    };
    const int checked[] = {0, 1, 7, 8, 16};
    for (const Case& c : cases) {
        StartHand(10);
        for (int n = 0; n < 17; ++n) {
            tc.client().play.g_blink_count = 0;
            LayBy(c.position, "5c"_tile, static_cast<int16_t>(30 + n), 3);
            EXPECT_EQ(tc.client().play.g_blink_count, 3);
            EXPECT_EQ(play().g_last_discard, 0);
        }
        for (int i = 0; i < 5; ++i) {
            const auto [left, top] = c.places[i];
            ExpectBox(Tile(30 + checked[i]), {left, top, c.w, c.h}, "row");
        }
        // Laid tiles keep the picture they had in the centre.
        EXPECT_EQ(Tile(30).Picture(), Pic(TILE_BACK_LYING));
        EXPECT_TRUE(InFrontOfTiles(120));
    }
}

// The right seat's columns: within a column each earlier tile covers the
// later ones, and each later column covers the earlier ones. Only 24 row
// tiles are listed; the 25th is laid all the same.
TEST_F(DiscardRows, RightSeatColumnsStackAndTheTwentyFifthIsLaidUnlisted) {
    for (int n = 0; n < 25; ++n) LayBy(3, "5c"_tile, static_cast<int16_t>(30 + n), 3);
    EXPECT_EQ(play().g_side_discard_count, 25);
    for (int n = 0; n < 24; ++n) EXPECT_EQ(play().g_side_discards[n], 30 + n);
    ExpectBox(Tile(54), {629, 438, 48, 35}, "25th");
    for (int n = 1; n < 8; ++n) EXPECT_GT(StackIndex(Tile(30 + n - 1)), StackIndex(Tile(30 + n))) << n;
    EXPECT_GT(StackIndex(Tile(38)), StackIndex(Tile(30)));
    EXPECT_GT(StackIndex(Tile(46)), StackIndex(Tile(38)));
}

// Which column a discard joins under each rule, and where each position's
// columns stand: tile n of a column rises 18 pixels above tile n - 1.
TEST_F(DiscardRows, SpecialTilesGoToTheirColumns) {
    struct Case {
        int16_t rule, wild, pi, pi2, tile;
        int position;
        int entry;  // in g_special_imgs; -1 the rows
        double left, top, w, h;
    };
    const Case cases[] = {
        {2, "1b"_tile, "9b"_tile, 0, "Rd"_tile, 0, 0, 50, 593.5, 45, 60},
        {2, "Rd"_tile, "9b"_tile, 0, "Rd"_tile, 1, 0, 150, 170, 45, 35},  // also the wild tile
        {2, "1b"_tile, "9b"_tile, 0, "9b"_tile, 2, -1, 635, 238, 30, 36},  // pi tiles in the rows
        {2, "1b"_tile, "9b"_tile, 0, "1b"_tile, 0, 4, 93, 593.5, 45, 60},
        {3, "1b"_tile, "9b"_tile, "1c"_tile, "Rd"_tile, 3, -1, 758, 438, 48, 35},  // red dragons in the rows
        {3, "1b"_tile, "9b"_tile, "1b"_tile, "1b"_tile, 0, 8, 7, 593.5, 45, 60},   // second pi and wild
        {3, "9b"_tile, "9b"_tile, "1c"_tile, "9b"_tile, 2, 4, 786, 120, 34, 40},   // wild and pi
        {3, "1b"_tile, "9b"_tile, "1c"_tile, "9b"_tile, 3, 0, 935, 530, 45, 35},
        {3, "1b"_tile, "9b"_tile, "1c"_tile, "1c"_tile, 1, 8, 187.8, 170, 45, 35},
        {3, "1b"_tile, "9b"_tile, "1c"_tile, "1c"_tile, 2, 8, 854, 120, 34, 40},
        {3, "1b"_tile, "9b"_tile, "1c"_tile, "1c"_tile, 3, 8, 897.2, 530, 45, 35},
        {3, "1b"_tile, "9b"_tile, "1c"_tile, "1b"_tile, 1, 4, 145, 188, 45, 35},
        {3, "1b"_tile, "9b"_tile, "1c"_tile, "1b"_tile, 3, 4, 930, 512, 45, 35},
        {3, "1b"_tile, "9b"_tile, "1c"_tile, "9b"_tile, 2, 0, 820, 120, 34, 40},
        {5, "1b"_tile, "9b"_tile, "1c"_tile, "1b"_tile, 2, 4, 786, 120, 34, 40},  // any rule: wild tiles
        {5, "1b"_tile, "9b"_tile, "1c"_tile, "9b"_tile, 2, -1, 635, 238, 30, 36},
    };
    for (const Case& c : cases) {
        // The second tile of a column shows the rise; rows are checked above.
        for (const int n : {0, 1}) {
            if (c.entry < 0 && n == 1) continue;
            StartHand(10);
            Rule(c.rule, c.wild, c.pi, c.pi2);
            Deal(c.position);
            tc.client().play.g_blink_count = 0;
            if (n == 1) LayBy(c.position, c.tile, 40, 3);
            const int centre_picture = Tile(41).Picture();
            LayBy(c.position, c.tile, 41, 3);
            ExpectBox(Tile(41), {c.left, c.top - 18.0 * n, c.w, c.h}, "special");
            if (c.entry < 0) {
                EXPECT_EQ(Tile(41).Picture(), centre_picture);
                EXPECT_EQ(tc.client().play.g_blink_count, 3);
                continue;
            }
            EXPECT_EQ(Tile(41).Picture(), Pic(TileEntry(c.position, c.tile))) << c.position << std::hex << c.tile;
            EXPECT_EQ(play().g_special_imgs[c.position][c.entry + n], 41) << c.position << std::hex << c.tile;
            EXPECT_EQ(tc.client().play.g_blink_count, 0);
            const SeatRecord& r = table().custom[c.position];
            EXPECT_EQ(r.red_laid + r.wild_laid + r.pi_laid + r.pi2_laid, n + 1);
        }
    }
}

// The own discard lies in the centre until the right seat draws; the red
// dragon or second pi tile laid releases the click's lock.
TEST_F(DiscardRows, OwnDiscardIsLaidOnlyWhenTheRightSeatDraws) {
    struct Case {
        int drawer;
        int16_t tile;
        bool laid;
        int16_t lock_after;
    };
    const Case cases[] = {{3, "5c"_tile, true, 1},
                          {3, "Rd"_tile, true, 0},
                          {3, "1c"_tile, true, 0},
                          {2, "5c"_tile, false, 1},
                          {1, "Rd"_tile, false, 1}};
    for (const Case& c : cases) {
        StartHand(10);
        Rule(2, "1b"_tile, "9b"_tile, 0);
        if (c.tile == "1c"_tile) Rule(3, "1b"_tile, "9b"_tile, "1c"_tile);
        Tile(40).Move(500, 300, 36, 50);
        play().g_discard_lock = 1;
        LayBy(0, c.tile, 40, c.drawer);
        EXPECT_EQ(play().g_last_discard, 0);
        EXPECT_EQ(play().g_discard_lock, c.lock_after) << c.drawer << std::hex << c.tile;
        if (!c.laid) ExpectBox(Tile(40), {500, 300, 45, 60}, "left in the centre");
        EXPECT_EQ(Tile(40).Left() != 500, c.laid);
    }
}

// Right after a kong nothing is laid; the waiting discard stays for the next
// claim to replace. A single tile waits 0.4 s only when a discard is laid.
TEST_F(DiscardRows, SkipAfterAKongAndThePauseBeforeASingleTile) {
    struct Case {
        int16_t skip, tile, count;
        bool laid;
        double pause;
    };
    const Case cases[] = {
        {-1, "5c"_tile, 1, false, 0}, {0, "5c"_tile, 1, true, 0.4}, {0, "5c"_tile, 4, true, 0}, {0, 0, 1, false, 0}};
    for (const Case& c : cases) {
        StartHand(10);
        Tile(40).Move(500, 300, 30, 36);
        play().g_skip_discard_move = c.skip;
        const double slept = tc.clock.slept;
        LayBy(2, c.tile, 40, 1, c.count);
        EXPECT_DOUBLE_EQ(tc.clock.slept - slept, c.pause);
        EXPECT_EQ(play().g_skip_discard_move, 0);
        EXPECT_EQ(play().g_last_discard, c.laid ? 0 : c.tile);
        EXPECT_EQ(play().g_last_discard_img, 40);
        EXPECT_EQ(Tile(40).Left(), c.laid ? 635 : 500);
    }
}

// After a special tile of a side seat: on the left the hand covers its
// columns, on the right the columns cover the hand; the bubble and the claim
// word stay on top.
TEST_F(DiscardRows, SideSeatsAreRestackedAfterASpecialTile) {
    for (const int position : {1, 3}) {
        StartHand(10);
        Rule(3, "1b"_tile, "9b"_tile, "1c"_tile);
        Deal(position);
        const int bubble = position == 1 ? 0 : 2;
        table().Speak[bubble]->SetVisible(true);
        LayBy(position, "9b"_tile, 40, 3);
        LayBy(position, "1b"_tile, 41, 3);
        for (int k = 4; k < 8; ++k)
            for (const int special : {40, 41})
                EXPECT_EQ(StackIndex(SlotTile(position, k)) > StackIndex(Tile(special)), position == 1) << position;
        EXPECT_GT(StackIndex(*table().Speak[bubble]), StackIndex(SlotTile(position, 7)));
        EXPECT_GT(StackIndex(*table().Words), StackIndex(*table().Speak[bubble]));
    }
}

// The road of a tile: dealt from the wall, discarded to the centre, laid in
// its row when the next seat draws.
TEST_F(DiscardRows, DiscardIsLaidInItsRowWhenTheNextSeatDraws) {
    Deal(2);
    const int16_t image = Slot(2, 7).image;
    play().ShowSeatDiscard(Bit(2), "5c"_tile);
    Draw(1);
    ExpectBox(Tile(image), {635, 238, 30, 36}, "row");
    EXPECT_EQ(Tile(image).Picture(), Pic(TileEntry(2, "5c"_tile)));
    EXPECT_EQ(table().custom[2].next_discard_x, 605);
    EXPECT_EQ(Slot(1, 4).image, 14);
}

}  // namespace
