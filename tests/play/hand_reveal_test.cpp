// The end-of-hand reveal: the other seats' concealed tiles arrive a few a
// frame, and the frame that leaves no seat hiding a tile lays every hand open
// face up, with the winning discard beside a winner who took it.
#include "play_table.h"

#include <vector>

namespace {

constexpr int16_t DISCARD_IMAGE = 120;
constexpr int16_t WINNING_TILE = "7c"_tile;
// The own hand: three deal steps, in no order.
const std::vector<int16_t> kOwnHand = "9b W 4d 1c 2b 7d 5c E 6b 3d 9c Rd"_tiles;
// A side seat's tiles in the order the server reveals them, and the hand
// laid open: the first twelve sorted, the last one kept at the end.
const std::vector<int16_t> kRevealed = "W 2d 1b 5c E 9d 4b 1c Gd 3d 7b 3c 9b"_tiles;
const std::vector<int16_t> kOpened = "2d 3d 9d 1c 3c 5c 1b 4b 7b E W Gd 9b"_tiles;

class HandReveal : public PlayTable {
protected:
    explicit HandReveal(QSize screen = QSize(1024, 768)) : PlayTable(screen) {}

    // A new hand: the own twelve tiles, `held` standing backs at each side
    // position, and another seat's discard waiting in the centre.
    void Hands(const std::array<int, 3>& held) {
        StartHand(10);
        for (size_t k = 0; k < kOwnHand.size(); k += 4)
            Deal(0, {kOwnHand[k], kOwnHand[k + 1], kOwnHand[k + 2], kOwnHand[k + 3]});
        for (int p = 1; p < 4; ++p) {
            const int n = held[p - 1];
            for (int k = 0; k + 4 <= n; k += 4) Deal(p);
            for (int k = n / 4 * 4; k < n; ++k) Draw(p);
        }
        play().g_last_discard_img = DISCARD_IMAGE;
        play().g_last_discard = WINNING_TILE;
        Tile(DISCARD_IMAGE).Move(500, 400, 36, 50);
    }
    // One frame: `codes` in the order revealed, the first in Value(3).
    void Reveal(int position, const std::vector<int16_t>& codes) {
        std::array<int16_t, 4> tiles{};
        for (size_t i = 0; i < codes.size(); ++i) tiles[3 - i] = codes[i];
        play().RevealHandTiles(Bit(position), tiles);
    }
    // As many frames of four as the codes need.
    void RevealAll(int position, const std::vector<int16_t>& codes) {
        for (size_t k = 0; k < codes.size(); k += 4)
            Reveal(position, {codes.begin() + k, codes.begin() + std::min(k + 4, codes.size())});
    }
    std::vector<int16_t> Entries(int position) {
        const auto& row = play().g_reveal_tiles[position - 1];
        return {std::begin(row), std::end(row)};
    }
    std::vector<int16_t> SlotCodes(int position, int first, int last) {
        std::vector<int16_t> codes;
        for (int k = first; k <= last; ++k) codes.push_back(Slot(position, k).tile);
        return codes;
    }
    std::vector<Box> Geometry(int position, int first, int last) {
        std::vector<Box> boxes;
        for (int k = first; k <= last; ++k) {
            const Image& tile = SlotTile(position, k);
            boxes.push_back({tile.Left(), tile.Top(), tile.Width(), tile.Height()});
        }
        return boxes;
    }
    std::vector<int> Pictures(int position, int first, int last) {
        std::vector<int> pictures;
        for (int k = first; k <= last; ++k) pictures.push_back(SlotTile(position, k).Picture());
        return pictures;
    }
    static std::vector<int> Faces(int view, const std::vector<int16_t>& codes) {
        std::vector<int> pictures;
        for (int16_t code : codes) pictures.push_back(Pic(TileEntry(view, code)));
        return pictures;
    }
};

// The first `n` tiles a side seat reveals; a fourteenth after the thirteen.
std::vector<int16_t> FirstRevealed(int n) {
    std::vector<int16_t> codes = kRevealed;
    codes.push_back("8b"_tile);
    codes.resize(n);
    return codes;
}

std::vector<int16_t> Padded(std::vector<int16_t> codes) {
    codes.resize(18);
    return codes;
}

// Each frame continues at the seat's first free entry and slot; the slots
// keep their backs and states, and codes past the seat's last tile are
// ignored. No hand opens while a seat still hides a tile.
TEST_F(HandReveal, FramesFillTheSeatsSlotsInTheOrderRevealed) {
    Hands({7, 13, 13});
    const int back = Pic(TileBackEntry(1, TILE_BACK_STANDING));
    Reveal(1, "E S W N"_tiles);
    EXPECT_EQ(Entries(1), Padded("E S W N"_tiles));
    EXPECT_EQ(table().custom[1].concealed_count, 3);
    Reveal(1, "1b 2b 3b 4b"_tiles);
    EXPECT_EQ(Entries(1), Padded("E S W N 1b 2b 3b"_tiles));
    EXPECT_EQ(SlotCodes(1, 4, 11),
              std::vector<int16_t>({"E"_tile, "S"_tile, "W"_tile, "N"_tile, "1b"_tile, "2b"_tile, "3b"_tile, 0}));
    EXPECT_EQ(table().custom[1].concealed_count, 0);
    for (int k = 4; k <= 10; ++k) {
        EXPECT_EQ(Slot(1, k).state, 1) << k;
        EXPECT_EQ(SlotTile(1, k).Picture(), back) << k;
        EXPECT_EQ(SlotTile(1, k).Width(), 35) << k;
    }
    EXPECT_EQ(Entries(2), Padded({}));
}

// At every frame, also one for the local seat, which changes nothing else.
TEST_F(HandReveal, EveryFrameSetsTheRevealSizes) {
    Hands({13, 13, 13});
    const std::vector<Box> own = Geometry(0, 4, 15);
    Reveal(0, "E S W N"_tiles);
    EXPECT_EQ(table().g_tile_w, (std::array<int16_t, 4>{48, 45, 36, 45}));
    EXPECT_EQ(table().g_tile_h, (std::array<int16_t, 4>{60, 35, 39, 35}));
    for (int p = 1; p < 4; ++p) {
        EXPECT_EQ(Entries(p), Padded({})) << p;
        EXPECT_EQ(table().custom[p].concealed_count, 13) << p;
    }
    EXPECT_EQ(SlotCodes(0, 4, 15), kOwnHand);
    EXPECT_EQ(Pictures(0, 4, 15), Faces(VIEW_OWN_HAND, kOwnHand));
    for (int k = 0; k < 12; ++k) ExpectBox(SlotTile(0, 4 + k), own[k], "own");
}

// The own hand changes only its pictures; each side seat's tiles are sorted
// but the last revealed, face up in its view at the reveal size where they
// lie. A later frame stores nothing and draws the same again.
TEST_F(HandReveal, TheLastFrameLaysEveryHandOpen) {
    Hands({13, 13, 13});
    const std::vector<Box> own = Geometry(0, 4, 15);
    std::array<std::vector<Box>, 4> sides;
    for (int p = 1; p < 4; ++p) sides[p] = Geometry(p, 4, 16);
    RevealAll(1, kRevealed);
    RevealAll(2, kRevealed);
    RevealAll(3, FirstRevealed(12));
    EXPECT_EQ(Pictures(0, 4, 15), Faces(VIEW_OWN_HAND, kOwnHand));
    EXPECT_EQ(SlotTile(1, 4).Width(), 35);

    Reveal(3, {kRevealed.back()});
    const Box sizes[] = {{}, {kAny, kAny, 45, 35}, {kAny, kAny, 36, 39}, {kAny, kAny, 45, 35}};
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(SlotCodes(0, 4, 15), kOwnHand);
        EXPECT_EQ(Pictures(0, 4, 15), Faces(0, kOwnHand));
        for (int k = 0; k < 12; ++k) ExpectBox(SlotTile(0, 4 + k), own[k], "own");
        for (int p = 1; p < 4; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(Entries(p), Padded(kRevealed));
            EXPECT_EQ(SlotCodes(p, 4, 16), kOpened);
            EXPECT_EQ(Pictures(p, 4, 16), Faces(p, kOpened));
            for (int k = 0; k < 13; ++k)
                ExpectBox(SlotTile(p, 4 + k), {sides[p][k].left, sides[p][k].top, sizes[p].width, sizes[p].height},
                          "side");
        }
        Reveal(1, {0x31, 0x32, 0x33, 0x34});
    }
}

// Watching, the own hand is sorted and drawn upright at the reveal size.
TEST_F(HandReveal, AWatchedTableSortsTheOwnHandAtTheRevealSize) {
    Hands({13, 13, 13});
    tc.client().session.g_watch_mode = -1;
    for (int p = 1; p < 4; ++p) RevealAll(p, kRevealed);
    const std::vector<int16_t> sorted = "3d 4d 7d 1c 5c 9c 2b 6b 9b E W Rd"_tiles;
    EXPECT_EQ(SlotCodes(0, 4, 15), sorted);
    EXPECT_EQ(Pictures(0, 4, 15), Faces(VIEW_OWN_HAND, sorted));
    for (int k = 4; k <= 15; ++k) ExpectBox(SlotTile(0, k), {48.0 * k + 50, kAny, 48, 60}, "own");
}

// A winner whose count is no complete hand took another seat's discard: it
// lies past the last tile, over it on the left and under it on the right.
TEST_F(HandReveal, TheWinningDiscardLiesBesideAWinnerWhoTookIt) {
    struct Case {
        int winner;
        int held;  // the winner's concealed tiles
        bool moved;
    };
    const Case cases[] = {{1, 13, true}, {2, 13, true}, {3, 13, true}, {1, 10, true},
                          // Self-drawn, or the local player's own win.
                          {3, 14, false}, {0, 13, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.winner << " " << c.held);
        std::array<int, 3> held = {13, 13, 13};
        if (c.winner > 0) held[c.winner - 1] = c.held;
        Hands(held);
        play().g_winner_pos = static_cast<int16_t>(c.winner);
        for (int p = 1; p < 4; ++p) RevealAll(p, FirstRevealed(held[p - 1]));
        Image& discard = Tile(DISCARD_IMAGE);
        if (!c.moved) {
            ExpectBox(discard, {500, 400, 36, 50}, "discard");
            continue;
        }
        EXPECT_EQ(discard.Picture(), Pic(TileEntry(c.winner, WINNING_TILE)));
        const Image& last = SlotTile(c.winner, 4 + c.held - 1);
        const SeatRecord& opposite = table().custom[2];
        const Box expected[] = {{},
                                {last.Left() - 5, last.Top() + 35 - 13, 45, 35},
                                {opposite.hand_x - 36.0 * (c.held + 4) - 5, double(opposite.hand_y), 36, 39},
                                {last.Left() - 5, last.Top() - 35 + 13, 45, 35}};
        ExpectBox(discard, expected[c.winner], "discard");
        if (c.winner == 1) {
            EXPECT_TRUE(InFrontOfTiles(DISCARD_IMAGE));
        } else if (c.winner == 3) {
            EXPECT_TRUE(BehindTiles(DISCARD_IMAGE));
        }
    }
}

// A seat whose frames named only zero codes has nothing revealed: its hand
// stays as it lies, and the others open all the same.
TEST_F(HandReveal, ASeatWithNothingRevealedKeepsItsHand) {
    Hands({13, 13, 13});
    const std::vector<Box> before = Geometry(3, 4, 16);
    RevealAll(3, std::vector<int16_t>(13, 0));
    RevealAll(1, kRevealed);
    RevealAll(2, kRevealed);
    EXPECT_EQ(table().custom[3].concealed_count, 0);
    EXPECT_EQ(Pictures(3, 4, 16), std::vector<int>(13, Pic(TileBackEntry(3, TILE_BACK_STANDING))));
    for (int k = 0; k < 13; ++k) ExpectBox(SlotTile(3, 4 + k), before[k], "right");
    EXPECT_EQ(Pictures(2, 4, 16), Faces(2, kOpened));
}

class SmallHandReveal : public HandReveal {
protected:
    SmallHandReveal() : HandReveal(QSize(800, 600)) {}
};

// The sizes and the discard's offsets are scaled, the sizes rounded half to even.
TEST_F(SmallHandReveal, SizesAndPlacesAreScaled) {
    Hands({13, 13, 13});
    play().g_winner_pos = 3;
    for (int p = 1; p < 4; ++p) RevealAll(p, kRevealed);
    // 37.5, 35.16, 28.13, 35.16 wide; 46.88, 27.34, 30.47, 27.34 high.
    EXPECT_EQ(table().g_tile_w, (std::array<int16_t, 4>{38, 35, 28, 35}));
    EXPECT_EQ(table().g_tile_h, (std::array<int16_t, 4>{47, 27, 30, 27}));
    ExpectBox(SlotTile(2, 4), {kAny, kAny, 28, 30}, "opposite");
    const Image& last = SlotTile(3, 16);
    ExpectBox(Tile(DISCARD_IMAGE), {last.Left() - S(5), last.Top() - 27 + S(13), 35, 27}, "discard");
}

}  // namespace
