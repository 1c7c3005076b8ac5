// A discard on a watched table: voiced, taken from the end of the hand, shown
// enlarged in the centre for a second once a snapshot completed the table,
// and laid at once in the discarder's rows.
#include "watched_table.h"

namespace {

class WatchedDiscard : public WatchedTable {
protected:
    struct Place {
        double x, y;
    };
    Place Next(int position) { return {double(Seat(position).next_discard_x), double(Seat(position).next_discard_y)}; }
    Place Origin(int position) { return {double(Seat(position).discard_x), double(Seat(position).discard_y)}; }
};

// Before any snapshot the tile goes straight into its row, with no pause; the
// opposite seat's hand tile size is left a pixel wider than its hand's.
TEST_F(WatchedDiscard, BeforeASnapshotTheDiscardGoesStraightIntoItsRow) {
    HandOf(2, 4);
    const Place at = Next(2);
    EXPECT_EQ(Blocked([&] { Discard(2, "5c"_tile); }), 0);
    ExpectBox(Tile(13), {at.x, at.y, 30, 36}, "row");
    EXPECT_EQ(Tile(13).Picture(), Pic(TileEntry(2, "5c"_tile)));
    EXPECT_EQ(Next(2).x, at.x - 30);
    EXPECT_EQ(Seat(2).concealed_count, 3);
    EXPECT_EQ(table().g_tile_w[2], 37);
    EXPECT_EQ(table().g_tile_h[2], 50);
    EXPECT_EQ(play().g_last_discard, "5c"_tile);
    EXPECT_EQ(play().g_last_discard_img, 13);
    EXPECT_EQ(play().g_last_discard_pos, 2);
    EXPECT_EQ(seats().g_last_laid_x, at.x);
    EXPECT_EQ(seats().g_last_laid_y, at.y);
    // Only the pi tile on the wall lies above it.
    EXPECT_TRUE(InFrontOfTiles(130));
    EXPECT_GT(StackIndex(Tile(13)), StackIndex(Tile(12)));
}

// After a snapshot every discard is shown at 1.2 times its size, centred on
// the table, for the one second the client stands still; then it is laid.
TEST_F(WatchedDiscard, AfterASnapshotTheDiscardIsShownEnlargedForASecond) {
    struct Case {
        int position;
        double w, h;
        bool in_front;
    };
    const PictureBox& surface = tc.client().mainForm.Pic1;
    SnapshotApplied();
    for (const Case c :
         {Case{0, 36, 50, false}, Case{1, 48, 35, true}, Case{2, 30, 36, true}, Case{3, 48, 35, false}}) {
        StartHand(10);
        HandOf(c.position, 4);
        const Place at = Next(c.position);
        Box shown{};
        bool front = false, back = false;
        tc.clock.onSleep = [&] {
            shown = {Tile(13).Left(), Tile(13).Top(), Tile(13).Width(), Tile(13).Height()};
            front = InFrontOfTiles(13);
            back = BehindTiles(13);
        };
        EXPECT_DOUBLE_EQ(Blocked([&] { Discard(c.position, "3d"_tile); }), 1.0);
        tc.clock.onSleep = nullptr;
        const double w = 1.2 * c.w, h = 1.2 * c.h;
        EXPECT_NEAR(shown.left, (surface.Width() - w) / 2, 1e-9) << c.position;
        EXPECT_NEAR(shown.top, (surface.Height() - h) / 2, 1e-9);
        EXPECT_NEAR(shown.width, w, 1e-9);
        EXPECT_NEAR(shown.height, h, 1e-9);
        EXPECT_EQ(front, c.in_front) << c.position;
        EXPECT_EQ(back, !c.in_front) << c.position;
        ExpectBox(Tile(13), {at.x, at.y, c.w, c.h}, "row");
    }
}

// Rows of eight: the ninth discard starts the next row or column.
TEST_F(WatchedDiscard, NinthDiscardStartsTheNextRow) {
    struct Case {
        int position;
        double dx, dy;  // the ninth place against the first
    };
    for (const Case c : {Case{0, 0, -32}, Case{1, 43, 0}, Case{2, 0, 22}, Case{3, -43, 0}}) {
        StartHand(10);
        HandOf(c.position, 9);
        const Place first = Origin(c.position);
        for (int k = 0; k < 8; ++k) Discard(c.position, "1b"_tile);
        EXPECT_EQ(Next(c.position).x, first.x + c.dx) << c.position;
        EXPECT_EQ(Next(c.position).y, first.y + c.dy) << c.position;
        Discard(c.position, "1b"_tile);
        EXPECT_EQ(Tile(10).Left(), first.x + c.dx) << c.position;
        EXPECT_EQ(Tile(10).Top(), first.y + c.dy) << c.position;
    }
}

// Within the right seat's columns an earlier tile covers the later ones; the
// tenth discard restacks only the second column.
TEST_F(WatchedDiscard, RightSeatsTenthDiscardRestacksItsSecondColumn) {
    HandOf(3, 10);
    for (int k = 0; k < 8; ++k) Discard(3, "1b"_tile);
    Tile(12).ZOrder(0);
    Discard(3, "1b"_tile);
    Discard(3, "1b"_tile);
    EXPECT_EQ(play().g_side_discard_count, 10);
    EXPECT_EQ(play().g_side_discards[9], 10);
    EXPECT_GT(StackIndex(Tile(11)), StackIndex(Tile(10)));
    EXPECT_GT(StackIndex(Tile(10)), StackIndex(Tile(12)));
    EXPECT_GT(StackIndex(Tile(12)), StackIndex(Tile(19)));
}

// The tile leaves from the last concealed slot whatever it holds: the hand is
// neither searched nor closed up, and a red dragon lies in the row too.
TEST_F(WatchedDiscard, WatchedSeatsDiscardLeavesFromItsLastSlot) {
    dispatch().g_rule_variant = 2;
    HandOf(0, 4);
    const Box kept = {Tile(10).Left(), Tile(10).Top(), 48, 78};
    const Place at = Next(0);
    Discard(0, "Rd"_tile);
    EXPECT_EQ(play().g_last_discard_img, 13);
    ExpectBox(Tile(13), {at.x, at.y, 36, 50}, "row");
    EXPECT_EQ(Tile(13).Picture(), Pic(TileEntry(0, "Rd"_tile)));
    ExpectBox(Tile(10), kept, "kept");
    EXPECT_EQ(Slot(0, 4).image, 10);
    EXPECT_EQ(Seat(0).concealed_count, 3);
    EXPECT_EQ(Seat(0).red_laid, 0);
    EXPECT_EQ(table().g_tile_w[0], 48);
}

TEST_F(WatchedDiscard, DiscardIsVoicedInTheDiscardersVoiceAtFullVolume) {
    HandOf(3, 4);
    Discard(3, "9d"_tile);
    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().back(), Voice(3, "49.wav"));
    EXPECT_EQ(tc.t.sound.At(0).volume, 0);
    tc.client().media.g_sound_on = 0;
    const size_t played = Played().size();
    Discard(3, "5c"_tile);
    EXPECT_EQ(Played().size(), played);
    EXPECT_EQ(play().g_last_discard_img, 12);
}

// A hand with no tile to give: the discard is recorded, but no image moves,
// least of all the previous discard's, and the client says so.
TEST_F(WatchedDiscard, DiscardFromAnEmptyHandMovesNoImage) {
    HandOf(2, 1);
    Discard(2, "1b"_tile);
    const Box laid = {Tile(10).Left(), Tile(10).Top(), 30, 36};
    const Place at = Next(1);
    Discard(1, "5c"_tile);
    EXPECT_EQ(play().g_last_discard, "5c"_tile);
    EXPECT_EQ(play().g_last_discard_pos, 1);
    EXPECT_EQ(play().g_last_discard_img, 10);
    ExpectBox(Tile(10), laid, "previous discard");
    EXPECT_EQ(Next(1).x, at.x);
    EXPECT_EQ(Seat(1).concealed_count, 0);
    EXPECT_EQ(tc.t.Logged("unknown"), std::vector<std::vector<std::string>>({{"discard", "69"}}));
}

}  // namespace
