// A claim on a watched table: another seat's claim announced by bubble, word
// and voice for two seconds once a snapshot completed the table, then the
// meld laid out with the claimed discard taken back out of its row; kongs of
// one tile in their columns or on their pung; the first win.
#include "watched_table.h"

#include "platform/colors.h"
#include "play/play_constants.h"
#include "settlement/result_boards.h"

namespace {

class WatchedClaim : public WatchedTable {
protected:
    // A new hand: `position` holds `held` tiles (images 10 on) and the seat
    // at `from` has just laid its discard `tile` in its row.
    void ClaimSetUp(int position, int held, int from, int16_t tile = "3b"_tile) {
        StartHand(10);
        HandOf(position, held);
        HandOf(from, 1);
        discard_place = {double(Seat(from).next_discard_x), double(Seat(from).next_discard_y)};
        Discard(from, tile);
        discard_image = static_cast<int16_t>(10 + held);
    }
    void Rules(int16_t rule, int16_t wild = "7c"_tile) {
        dispatch().g_rule_variant = rule;
        dispatch().g_wild_tile = wild;
        dispatch().g_pi_tile = "9b"_tile;
        dispatch().g_pi_tile2 = "E"_tile;
    }
    // What the table showed during the pause.
    struct Shown {
        bool bubble = false, word = false;
        int picture = 0;
        Box box{};
    };
    Shown Announced(int position, int16_t action, std::array<int16_t, 3> tiles = "1b 2b 3b"_tiles) {
        Shown shown;
        tc.clock.onSleep = [&] {
            const Image& bubble = *table().Speak[position - 1];
            shown = {bubble.Visible(), table().Words->Visible(), table().Words->Picture(),
                     {bubble.Left(), bubble.Top(), bubble.Width(), bubble.Height()}};
        };
        pause = Blocked([&] { Claim(position, action, tiles); });
        tc.clock.onSleep = nullptr;
        return shown;
    }

    struct Place {
        double x, y;
    };
    Place discard_place{};
    int16_t discard_image = 0;
    double pause = 0;
};

// Word pictures 950.., 960.., 970.. by position, each with its voice at full
// volume, for the two seconds the client stands still; then both go.
TEST_F(WatchedClaim, AnotherSeatsClaimIsAnnouncedForTwoSeconds) {
    struct Case {
        int position;
        int16_t action, tile;
        int word;
        const char* voice;
    };
    const Case cases[] = {
        {1, ACT_CHI, "3b"_tile, 950, "01.wav"},          {2, ACT_PENG, "3b"_tile, 961, "02.wav"},
        {3, ACT_EXPOSED_KONG, "3b"_tile, 972, "03.wav"}, {1, ACT_CONCEALED_KONG, "3b"_tile, 953, "06.wav"},
        {2, ACT_HU, "3b"_tile, 967, "09.wav"},           {3, ACT_SINGLE_KONG, "Rd"_tile, 974, "04.wav"},
        {1, ACT_SINGLE_KONG, "7c"_tile, 955, "05.wav"},  {2, ACT_SINGLE_KONG, "3b"_tile, 966, "03.wav"},
    };
    SnapshotApplied();
    for (const Case& c : cases) {
        ClaimSetUp(c.position, 13, (c.position + 1) % 4);
        Rules(3);
        const Shown shown = Announced(c.position, c.action, {c.tile, c.tile, c.tile});
        EXPECT_DOUBLE_EQ(pause, 2.0);
        EXPECT_TRUE(shown.bubble && shown.word) << c.position << " " << c.action;
        EXPECT_EQ(shown.picture, c.word) << c.position << " " << c.action;
        EXPECT_EQ(Played().back(), Voice(c.position, c.voice)) << c.position << " " << c.action;
        EXPECT_EQ(tc.t.sound.At(0).volume, 0);
        EXPECT_FALSE(table().Speak[c.position - 1]->Visible());
        EXPECT_FALSE(table().Words->Visible());
    }
}

TEST_F(WatchedClaim, BubbleStandsBesideTheSideSeatsAndBelowTheOppositePortrait) {
    SnapshotApplied();
    const Image& portrait = *table().Tou[2];
    const Box bubbles[] = {{8, 330, 81, 81},
                           {portrait.Left() + 0.8 * portrait.Width(), portrait.Top() + 0.8 * portrait.Height(), 81, 81},
                           {896, 330, 81, 81}};
    for (int position : {1, 2, 3}) {
        ClaimSetUp(position, 13, 0);
        const Shown shown = Announced(position, ACT_PENG);
        const Box& b = bubbles[position - 1];
        EXPECT_NEAR(shown.box.left, b.left, 1e-9) << position;
        EXPECT_NEAR(shown.box.top, b.top, 1e-9) << position;
        EXPECT_NEAR(shown.box.width, 81, 1e-9);
        ExpectBox(*table().Words, {b.left + 81 * 0.17, b.top + 81 * 0.24, kAny, kAny}, "word");
    }
}

// The watched seat's claims, and any claim before a snapshot completed the
// table, go without word, voice or pause; with sound off the word and the
// pause stay.
TEST_F(WatchedClaim, WhenClaimsGoUnannounced) {
    ClaimSetUp(1, 13, 0);
    size_t played = Played().size();
    EXPECT_EQ(Announced(1, ACT_PENG).bubble, false);
    EXPECT_EQ(pause, 0);
    EXPECT_EQ(Played().size(), played);

    SnapshotApplied();
    ClaimSetUp(0, 13, 3);
    played = Played().size();
    Claim(0, ACT_PENG);
    EXPECT_EQ(Played().size(), played);
    EXPECT_FALSE(table().Words->Visible());

    ClaimSetUp(3, 13, 2);
    tc.client().media.g_sound_on = 0;
    played = Played().size();
    const Shown shown = Announced(3, ACT_PENG);
    EXPECT_EQ(shown.picture, 971);
    EXPECT_EQ(pause, 2.0);
    EXPECT_EQ(Played().size(), played);
}

// A code of 1 or less: no bubble, the sound cut, the pause all the same, no
// tile moved but the side hand restacked. One above 1 that names no claim
// shows the bubble with the word left from before.
TEST_F(WatchedClaim, CodesThatNameNoClaimMoveNoTile) {
    SnapshotApplied();
    ClaimSetUp(3, 13, 2);
    const std::vector<int16_t> hand = Images(3, 0, 23);
    Tile(10).ZOrder(0);
    const Shown shown = Announced(3, 1);
    EXPECT_FALSE(shown.bubble);
    EXPECT_EQ(pause, 2.0);
    EXPECT_FALSE(tc.t.sound.At(0).playing);
    EXPECT_EQ(Images(3, 0, 23), hand);
    EXPECT_EQ(Seat(3).concealed_count, 13);
    EXPECT_TRUE(BehindTiles(22));
    EXPECT_GT(StackIndex(Tile(21)), StackIndex(Tile(22)));
    EXPECT_TRUE(Tile(10).Visible());

    Claim(3, ACT_CHI);
    const Shown unknown = Announced(3, 200);
    EXPECT_TRUE(unknown.bubble);
    EXPECT_EQ(unknown.picture, 970);
    EXPECT_EQ(tc.t.Logged("unknown"), std::vector<std::vector<std::string>>({{"claim", "1"}, {"claim", "200"}}));
}

// The first two concealed tiles and the discard, taken back out of its row,
// make the meld; the discarder's next discard goes where it lay.
TEST_F(WatchedClaim, ChowOrPungTakesTheDiscardBackOutOfItsRow) {
    struct Case {
        int position, from;
        int16_t action;
    };
    const std::array<int16_t, 3> tiles = "2b 1b 3b"_tiles;
    for (const Case c : {Case{0, 3, ACT_PENG}, Case{1, 0, ACT_CHI}, Case{2, 1, ACT_PENG}, Case{3, 2, ACT_PENG}}) {
        ClaimSetUp(c.position, 13, c.from);
        const int side_count = play().g_side_discard_count;
        const int m = Seat(c.position).meld_index, f = Seat(c.position).first_concealed;
        const int16_t first = Slot(c.position, f).image, second = Slot(c.position, f + 1).image,
                      third = Slot(c.position, f + 2).image;
        Claim(c.position, c.action, tiles);
        const SeatRecord& r = Seat(c.position);
        EXPECT_EQ(r.concealed_count, 11);
        EXPECT_EQ(r.first_concealed, f + 3);
        EXPECT_EQ(r.meld_index, m + 3);
        EXPECT_EQ(Images(c.position, m - 2, m), std::vector<int16_t>({first, second, discard_image})) << c.position;
        EXPECT_EQ(Slot(c.position, f + 13).image, third);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(SlotTile(c.position, m - 2 + k).Picture(), Pic(TileEntry(c.position, tiles[k])));
            EXPECT_EQ(Slot(c.position, m - 2 + k).state, c.action == ACT_PENG ? 3 : 1);
        }
        EXPECT_EQ(Seat(c.from).next_discard_x, discard_place.x) << c.position;
        EXPECT_EQ(Seat(c.from).next_discard_y, discard_place.y);
        EXPECT_EQ(play().g_side_discard_count, side_count - (c.from == 3 ? 1 : 0));
    }
}

// Meld tiles at their claim size along the seat's side; a side seat's moved
// tile stands at the end of its hand row, where a draw would have put it.
TEST_F(WatchedClaim, MeldRowsFollowEachSide) {
    ClaimSetUp(1, 13, 0);
    Claim(1, ACT_PENG);
    const double x1 = Seat(1).hand_x, y1 = Seat(1).hand_y;
    ExpectBox(SlotTile(1, 2), {x1 - 10, y1 + 36, 45, 35}, "left meld");
    ExpectBox(SlotTile(1, 4), {x1 - 20, y1 + 72, 45, 35}, "left meld");
    ExpectBox(SlotTile(1, 17), {x1 - 85, y1 + 17.5 * 17, 35, 66}, "left moved");
    EXPECT_GT(StackIndex(SlotTile(1, 17)), StackIndex(SlotTile(1, 16)));

    ClaimSetUp(0, 13, 3);
    Claim(0, ACT_PENG);
    const double x0 = Seat(0).hand_x, y0 = Seat(0).hand_y;
    ExpectBox(SlotTile(0, 1), {x0 + 43, y0, 45, 56}, "own meld");
    ExpectBox(SlotTile(0, 3), {x0 + 129, y0, 45, 56}, "own meld");

    ClaimSetUp(3, 13, 2);
    Claim(3, ACT_PENG);
    const double x3 = Seat(3).hand_x, y3 = Seat(3).hand_y;
    ExpectBox(SlotTile(3, 2), {x3 - 20, y3 - 36, 45, 35}, "right meld");
    ExpectBox(SlotTile(3, 17), {x3 - 90, y3 - 17.5 * 18, 35, 66}, "right moved");
    EXPECT_TRUE(BehindTiles(Slot(3, 17).image));
}

// Another seat's concealed kong shows four backs, the watched seat's three
// backs and its fourth tile face up; an exposed kong raises the claimed
// discard over the middle tile. The next tile comes from the tail.
TEST_F(WatchedClaim, KongsLayFourTilesAndSendTheNextDrawToTheTail) {
    struct Case {
        int position;
        int16_t action;
        int taken;
        bool fourth_face_up, three_face_up;
    };
    const std::array<int16_t, 3> tiles = "3b 3b 3b"_tiles;
    for (const Case c : {Case{2, ACT_CONCEALED_KONG, 4, false, false}, Case{0, ACT_CONCEALED_KONG, 4, true, false},
                         Case{1, ACT_EXPOSED_KONG, 3, true, true}, Case{0, ACT_EXPOSED_KONG, 3, true, true}}) {
        ClaimSetUp(c.position, 14, (c.position + 1) % 4);
        const int m = Seat(c.position).meld_index;
        const int16_t last = Slot(c.position, Seat(c.position).first_concealed + 13).image;
        Claim(c.position, c.action, tiles);
        const int16_t fourth = c.action == ACT_CONCEALED_KONG ? last : discard_image;
        EXPECT_EQ(play().g_last_discard_img, fourth);
        EXPECT_EQ(Seat(c.position).concealed_count, 14 - c.taken) << c.position;
        const int back = Pic(TileBackEntry(c.position, TILE_BACK_LYING));
        const int face = Pic(TileEntry(c.position, "3b"_tile));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(SlotTile(c.position, m - 2 + k).Picture(), c.three_face_up ? face : back);
        EXPECT_EQ(Tile(fourth).Picture(), c.fourth_face_up ? face : back) << c.position;
        const Image& middle = SlotTile(c.position, m - 1);
        EXPECT_DOUBLE_EQ(Tile(fourth).Left(), middle.Left());
        EXPECT_DOUBLE_EQ(Tile(fourth).Top(), (c.position == 0 ? Seat(0).hand_y : middle.Top()) - 18);
        EXPECT_EQ(play().g_claim_marker, 0);
        const int16_t tail = dispatch().g_wall_end;
        DrawTo(c.position);
        EXPECT_EQ(Slot(c.position, Seat(c.position).first_concealed + Seat(c.position).concealed_count - 1).image, tail);
    }
}

// A red dragon or wild tile konged alone goes to its column beside the hand;
// the opposite seat's are laid and counted but not listed. Under the pi rule
// a pi tile goes to its pi column.
TEST_F(WatchedClaim, OneTileKongGoesToItsColumn) {
    struct Case {
        int position;
        int16_t rule, tile;
        Laid column;
        int entry;
    };
    const Case cases[] = {
        {1, 2, "Rd"_tile, Laid::Red, 0}, {3, 2, "7c"_tile, Laid::Wild, 4}, {2, 2, "Rd"_tile, Laid::Red, -1},
        {2, 2, "7c"_tile, Laid::Wild, -1}, {0, 3, "9b"_tile, Laid::Pi, 0}, {3, 3, "E"_tile, Laid::Pi2, 8},
    };
    for (const Case& c : cases) {
        ClaimSetUp(c.position, 14, (c.position + 1) % 4);
        Rules(c.rule);
        play().RecordSpecialImage(static_cast<uint8_t>(c.position), 0, -1);
        play().RecordSpecialImage(static_cast<uint8_t>(c.position), 4, -1);
        play().RecordSpecialImage(static_cast<uint8_t>(c.position), 8, -1);
        const SeatRecord& r = Seat(c.position);
        const int16_t konged = Slot(c.position, r.first_concealed + 13).image;
        Claim(c.position, ACT_SINGLE_KONG, {c.tile, c.tile, c.tile});
        EXPECT_EQ(r.LaidCount(c.column), 1) << c.position << " " << c.tile;
        EXPECT_EQ(r.concealed_count, 13);
        EXPECT_EQ(Slot(c.position, r.meld_index - 2).image, konged);
        EXPECT_EQ(Tile(konged).Picture(), Pic(TileEntry(c.position, c.tile)));
        EXPECT_EQ(Tile(konged).Width(), table().g_tile_w[c.position]);
        for (int entry : {0, 4, 8})
            EXPECT_EQ(play().g_special_imgs[c.position][entry], entry == c.entry ? konged : -1) << c.position << " " << entry;
    }
    // The bottom seat's wild tile stands beside its red dragons, 2 pixels
    // short of a meld tile's width; the right seat's rises by unscaled steps.
    ClaimSetUp(0, 14, 1);
    Rules(2);
    const int16_t konged = Slot(0, Seat(0).first_concealed + 13).image;
    Claim(0, ACT_SINGLE_KONG, "7c 7c 7c"_tiles);
    ExpectBox(Tile(konged), {Seat(0).hand_x + 43.0, double(Seat(0).hand_y), 45, 56}, "own wild");
    // The red dragon's first kong is kept in slot 0.
    ClaimSetUp(3, 14, 1);
    Claim(3, ACT_SINGLE_KONG, "Rd Rd Rd"_tiles);
    EXPECT_EQ(Slot(3, 0).image, Slot(3, 2).image);
    ExpectBox(SlotTile(3, 2), {Seat(3).hand_x - 10.0, double(Seat(3).hand_y), 45, 35}, "right red");
}

// A tile konged onto a pung stands raised over its middle tile; with no such
// pung it stays in the hand row, resized and in front, with its old picture.
TEST_F(WatchedClaim, OneTileKongOnItsPungOrLeftInTheHand) {
    ClaimSetUp(2, 13, 1);
    Claim(2, ACT_PENG, "3b 3b 3b"_tiles);
    DrawTo(2);
    const int16_t last = Slot(2, Seat(2).first_concealed + Seat(2).concealed_count - 1).image;
    Claim(2, ACT_SINGLE_KONG, "3b 3b 3b"_tiles);
    const double x = Seat(2).hand_x, y = Seat(2).hand_y;
    ExpectBox(Tile(last), {x - 3 * 34, y - 18, 34, 40}, "on the pung");
    EXPECT_EQ(Tile(last).Picture(), Pic(TileEntry(2, "3b"_tile)));

    ClaimSetUp(1, 14, 2);
    const int16_t stays = Slot(1, 17).image;
    const double left = Tile(stays).Left(), top = Tile(stays).Top();
    const int picture = Tile(stays).Picture();
    Claim(1, ACT_SINGLE_KONG, {0x36, 0x36, 0x36});
    ExpectBox(Tile(stays), {left, top, 45, 35}, "stays");
    EXPECT_EQ(Tile(stays).Picture(), picture);
    EXPECT_EQ(Seat(1).concealed_count, 13);
}

// The red dragon has its column only under the red-dragon rule, as in the
// local game; under the pi rule a red dragon konged alone is the fourth tile
// of its pung.
TEST_F(WatchedClaim, RedDragonGoesToItsColumnOnlyUnderTheRedDragonRule) {
    for (const int16_t rule : {RULE_RED_DRAGON, RULE_PI}) {
        ClaimSetUp(2, 13, 1, "Rd"_tile);
        Rules(rule);
        Claim(2, ACT_PENG, "Rd Rd Rd"_tiles);
        DrawTo(2);
        const int16_t last = Slot(2, Seat(2).first_concealed + Seat(2).concealed_count - 1).image;
        Claim(2, ACT_SINGLE_KONG, "Rd Rd Rd"_tiles);
        const bool column = rule == RULE_RED_DRAGON;
        const double x = Seat(2).hand_x, y = Seat(2).hand_y;
        ExpectBox(Tile(last), column ? Box{x, y, 34, 40} : Box{x - 3 * 34, y - 18, 34, 40}, "red dragon");
        EXPECT_EQ(Seat(2).red_laid, column ? 1 : 0) << rule;
        EXPECT_EQ(Slot(2, 0).image, column ? last : -1) << rule;
    }
}

// Only the hand's first win marks the score board.
TEST_F(WatchedClaim, FirstWinMarksTheWinnerOnTheScoreBoard) {
    ClaimSetUp(2, 13, 1);
    Claim(2, ACT_HU);
    ScoreForm& score = tc.client().settlement.Score();
    EXPECT_EQ(play().g_winner_pos, 2);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(score.ID[p]->ForeColor(), p == 2 ? COLOR_LIGHT_RED : COLOR_GREEN);
    Claim(3, ACT_HU);
    EXPECT_EQ(play().g_winner_pos, 2);
    EXPECT_EQ(score.ID[3]->ForeColor(), COLOR_GREEN);
}

}  // namespace
