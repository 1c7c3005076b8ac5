// Clicks after a won hand: a face-down concealed-kong tile turns face up
// where it lies; a wall tile the server revealed turns face up and leaves
// the wall for a row near the top, the wall closing the gap behind it.
#include "claim_table.h"

#include <map>
#include <vector>

namespace {

constexpr int16_t PI_IMAGE = 60;
const std::array<int16_t, 5> kTailTiles = {"E"_tile, "3b"_tile, "5c"_tile, "7d"_tile, 0x19};

class RevealClick : public ClaimTable {
protected:
    RevealClick() { Listed(10, 8, {8, 9, 10, 11, 12}); }

    // The wall's head and tail and the revealed wall tiles' places.
    void Listed(int16_t head, int16_t tail, const std::array<int16_t, 5>& places, uint8_t count = 5) {
        Dispatch& d = dispatch();
        d.g_wall_start = head;
        d.g_wall_end = tail;
        d.g_pi_wall_pos = PI_IMAGE;
        d.g_tail_tiles = kTailTiles;
        d.g_tail_pos = places;
        d.g_tail_count = count;
    }
    void Won() { play().g_winner_pos = 2; }
    void Click(int16_t image) { play().MJ_Image_MouseDown(image, 1); }
    Box Place(int image) {
        const Image& tile = Tile(image);
        return {tile.Left(), tile.Top(), tile.Width(), tile.Height()};
    }
    std::vector<Box> Wall() {
        std::vector<Box> boxes;
        for (int i = 0; i < 136; ++i) boxes.push_back(Place(i));
        return boxes;
    }
    // The images whose place changed, by index.
    std::map<int, Box> Moved(const std::vector<Box>& before) {
        std::map<int, Box> moved;
        for (int i = 0; i < 136; ++i) {
            const Box now = Place(i);
            if (now.left != before[i].left || now.top != before[i].top) moved[i] = now;
        }
        return moved;
    }
};

// Until a win is shown, a listed tile or a face-down kong tile stays.
TEST_F(RevealClick, NothingTurnsBeforeAWin) {
    play().g_hand_tab1[0] = 70;
    play().g_hand_tab2[0] = "3b"_tile;
    play().g_hand_tab3[0] = 1;
    play().g_hand_tab_count = 1;
    const std::vector<Box> wall = Wall();
    const int picture = Tile(70).Picture();
    for (int16_t image : {int16_t(9), int16_t(70)}) Click(image);
    EXPECT_TRUE(Moved(wall).empty());
    EXPECT_EQ(Tile(70).Picture(), picture);
    EXPECT_EQ(play().g_hand_tab1[0], 70);
    EXPECT_EQ(dispatch().g_tail_pos, (std::array<int16_t, 5>{8, 9, 10, 11, 12}));
}

// The revealed wall tiles line up in the order of their entries, face up
// in the local player's view; a second click on one changes nothing.
TEST_F(RevealClick, RevealedWallTilesLineUpNearTheTop) {
    Won();
    for (int k : {2, 0, 1}) Click(dispatch().g_tail_pos[k]);
    const int images[] = {8, 9, 10};
    for (int k = 0; k < 3; ++k) {
        ExpectBox(Tile(images[k]), {400.0 + 45 * k, 340, 45, 60}, "revealed");
        EXPECT_EQ(Tile(images[k]).Picture(), Pic(TileEntry(0, kTailTiles[k]))) << k;
    }
    EXPECT_EQ(dispatch().g_tail_pos, (std::array<int16_t, 5>{-1, -1, -1, 11, 12}));
    Tile(9).Move(1, 2, 45, 60);
    const std::vector<Box> wall = Wall();
    Click(9);
    EXPECT_TRUE(Moved(wall).empty());
}

// A kong tile turns in its position's view and stays where it lies; the
// same image listed as a wall tile does not move with that click.
TEST_F(RevealClick, AConcealedKongTileTurnsWhereItLies) {
    Won();
    play().g_hand_tab1 = {70, 9};
    play().g_hand_tab2 = {"3b"_tile, "6d"_tile};
    play().g_hand_tab3 = {1, 3};
    play().g_hand_tab_count = 2;
    const std::vector<Box> wall = Wall();
    Click(9);
    EXPECT_EQ(Tile(9).Picture(), Pic(TileEntry(3, "6d"_tile)));
    EXPECT_EQ(play().g_hand_tab1[1], -1);
    EXPECT_EQ(play().g_hand_tab1[0], 70);
    EXPECT_TRUE(Moved(wall).empty());
    EXPECT_EQ(dispatch().g_tail_pos[1], 9);
}

// What closes the gap a revealed wall tile leaves, by the parity of the tail
// and of the clicked image and by where the tile lies: the pi tile fills the
// tail end, the image before a clicked head tile takes its place.
TEST_F(RevealClick, TheWallClosesTheGapBehindARevealedTile) {
    struct Move {
        int image, place;  // image moved to where `place` stood
    };
    struct Case {
        const char* what;
        int16_t tail, head;
        std::array<int16_t, 5> places;
        int16_t clicked;
        std::vector<Move> moves;
        int behind;  // the image sent behind the others, or -1
    };
    const Case cases[] = {
        {"odd tail, its own tile", 9, 10, {9, 6, 10, 11, 12}, 9, {{PI_IMAGE, 9}}, -1},
        {"odd tail on the far side", 77, 10, {77, 74, 10, 11, 12}, 77, {{PI_IMAGE, 77}}, PI_IMAGE},
        {"odd tail, an even tile", 9, 10, {9, 6, 10, 11, 12}, 6, {}, -1},
        {"even tail, the next tail", 8, 10, {8, 9, 10, 11, 12}, 9, {{PI_IMAGE, 8}, {8, 9}}, -1},
        {"even tail at 0, the next tail", 0, 10, {0, 1, 10, 11, 12}, 1, {{PI_IMAGE, 1}}, -1},
        {"even tail, its own tile", 8, 10, {8, 9, 10, 11, 12}, 8, {{PI_IMAGE, 8}}, -1},
        {"head, an odd tile", 8, 10, {8, 9, 10, 11, 12}, 11, {{10, 11}}, -1},
        {"head on the far side", 8, 70, {8, 9, 70, 71, 72}, 71, {{70, 71}}, 70},
        {"head, the head tile itself", 8, 11, {8, 9, 11, 12, 13}, 11, {}, -1},
        {"head, an even tile", 8, 10, {8, 9, 10, 11, 12}, 12, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartHand(10);
        Tile(PI_IMAGE).Move(600, 20, 30, 36);
        Listed(c.head, c.tail, c.places);
        Won();
        const std::vector<Box> wall = Wall();
        Click(c.clicked);
        std::map<int, Box> moved = Moved(wall);
        EXPECT_EQ(moved.erase(c.clicked), 1u);
        EXPECT_EQ(moved.size(), c.moves.size());
        for (const Move& m : c.moves) {
            const Box& from = wall[m.image];
            ExpectBox(Tile(m.image), {wall[m.place].left, wall[m.place].top, from.width, from.height}, c.what);
        }
        if (c.behind >= 0) {
            EXPECT_TRUE(BehindTiles(c.behind));
        }
    }
}

// A step that fails is skipped and the next one runs: a pi tile outside the
// wall moves nothing, a code that is no tile keeps the picture, and the
// clicked tile still leaves the wall.
TEST_F(RevealClick, AFailingStepLeavesTheOthersRunning) {
    Won();
    dispatch().g_pi_wall_pos = 900;
    dispatch().g_tail_tiles[0] = 0x3F;
    const int picture = Tile(8).Picture();
    const std::vector<Box> wall = Wall();
    Click(8);
    std::map<int, Box> moved = Moved(wall);
    ASSERT_EQ(moved.size(), 1u);
    ExpectBox(Tile(8), {400, 340, 45, 60}, "revealed");
    EXPECT_EQ(Tile(8).Picture(), picture);
    EXPECT_EQ(dispatch().g_tail_pos[0], -1);
}

class SmallRevealClick : public RevealClick {
protected:
    SmallRevealClick() { tc.client().session.g_scale_x = tc.client().session.g_scale_y = kSmall; }
};

TEST_F(SmallRevealClick, TheRowIsScaled) {
    Won();
    Click(10);
    ExpectBox(Tile(10), {S(490), S(340), S(45), S(60)}, "revealed");
}

}  // namespace
