// The pi tile lying face up on the tail stack of whichever wall side the tail
// has reached.
#include "play_table.h"

namespace {

class IndicatorTile : public PlayTable {
protected:
    explicit IndicatorTile(QSize screen = QSize(1024, 768)) : PlayTable(screen) { dispatch().g_pi_wall_pos = 20; }
    void RedrawOn(int16_t tail, int16_t pi_tile) {
        dispatch().g_wall_end = tail;
        dispatch().g_pi_tile = pi_tile;
        play().RedrawIndicatorTile();
    }
};

TEST_F(IndicatorTile, LiesOnTheTailStackInTheViewOfItsSide) {
    struct Case {
        int16_t tail;
        int entry;
        double w, h, raise;
    };
    // The 3 of dots: 9 x 3 + 3 - 1 = 29 in each side's view.
    const Case cases[] = {
        {0, 29, 36, 50, 22}, {33, 29, 36, 50, 22}, {34, 65, 48, 35, 20},
        {50, 65, 48, 35, 20}, {80, 101, 30, 36, 16}, {135, 137, 48, 35, 20},
    };
    for (const Case& c : cases) {
        RedrawOn(c.tail, "3d"_tile);
        const Image& stack = Tile(c.tail);
        ExpectBox(Tile(20), {stack.Left(), stack.Top() - c.raise, c.w, c.h}, "indicator");
        EXPECT_EQ(Tile(20).Picture(), Pic(c.entry)) << c.tail;
        EXPECT_TRUE(Tile(20).Visible());
        EXPECT_TRUE(InFrontOfTiles(20)) << c.tail;
    }
}

// Before the first pi tile is named the image moves but keeps its picture.
TEST_F(IndicatorTile, NoPiTileYetKeepsThePicture) {
    const int before = Tile(20).Picture();
    RedrawOn(50, 0);
    EXPECT_EQ(Tile(20).Picture(), before);
    ExpectBox(Tile(20), {Tile(50).Left(), Tile(50).Top() - 20, 48, 35}, "moved");
}

TEST_F(IndicatorTile, WallPositionOutsideTheWallIsARuntimeError) {
    for (const int16_t tail : {int16_t(-1), int16_t(136)})
        EXPECT_THROW(RedrawOn(tail, "3d"_tile), RuntimeError) << tail;
    dispatch().g_pi_wall_pos = 136;
    EXPECT_THROW(RedrawOn(50, "3d"_tile), RuntimeError);
}

class SmallScreenIndicator : public IndicatorTile {
protected:
    SmallScreenIndicator() : IndicatorTile(QSize(800, 600)) {}
};

// Set on the image as they are, fractions kept.
TEST_F(SmallScreenIndicator, KeepsTheScaledFractions) {
    RedrawOn(10, "3d"_tile);
    ExpectBox(Tile(20), {Tile(10).Left(), Tile(10).Top() - 17.1875, 28.125, 39.0625}, "800x600");
}

}  // namespace
