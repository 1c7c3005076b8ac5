// The local seat's meld once the server confirms its claim: the marked
// slots laid as the meld, the kong's fourth tile raised over it, and the
// concealed tiles closed up behind it.
#include "claim_table.h"

namespace {

class OwnMeld : public ClaimTable {
protected:
    // Thirteen tiles from slot 4 (images 40..52), dots 1 to 9 then
    // characters 1 to 4; another seat's discard in the centre (image 120).
    void ThirteenTiles() {
        GiveHand("1d 2d 3d 4d 5d 6d 7d 8d 9d 1c 2c 3c 4c"_tiles);
    }
    // The concealed tiles in order, and each standing at its slot's place.
    void ExpectConcealed(int first, const std::vector<int16_t>& images, const char* what) {
        const SeatRecord& own = table().custom[0];
        for (size_t k = 0; k < images.size(); ++k) {
            const int slot = first + static_cast<int>(k);
            EXPECT_EQ(own.slot[slot].image, images[k]) << what << " slot " << slot;
            ExpectBox(Tile(images[k]), {50.0 + 48 * slot, 574, 48, 78}, what);
        }
    }
    std::vector<int16_t> Images(std::initializer_list<int> ranges_from_to) {
        std::vector<int16_t> images;
        const std::vector<int> r(ranges_from_to);
        for (size_t i = 0; i + 1 < r.size(); i += 2)
            for (int k = r[i]; k <= r[i + 1]; ++k) images.push_back(static_cast<int16_t>(k));
        return images;
    }
    // Meld tile k of the first meld, at scale 1.0 with the hand at 50, 574.
    void ExpectMeldTile(int k, int16_t image, int16_t tile) {
        ExpectBox(Tile(image), {136.0 + 43 * k, 594, 45, 60}, "meld");
        EXPECT_EQ(Tile(image).Picture(), Pic(TileEntry(0, tile))) << "meld tile " << k;
    }
};

// The tiles before the partners move three slots, those between two, those
// after one; the meld shows the server's tiles in its order.
TEST_F(OwnMeld, ChowLaysTheServersTilesAndClosesTheHandUp) {
    ThirteenTiles();
    Discarded("3d"_tile, 120);
    play().SendChi(5, 7);  // dots 2 and 4 on a discarded 3
    std::array<int16_t, 3> tiles = "4d 2d 3d"_tiles;
    play().ShowOwnChi(5, 7, tiles);
    ExpectMeldTile(0, 41, "4d"_tile);
    ExpectMeldTile(1, 43, "2d"_tile);
    ExpectMeldTile(2, 120, "3d"_tile);
    ExpectConcealed(7, Images({40, 40, 42, 42, 44, 52}), "chow");
    EXPECT_EQ(table().g_tile_w[0], 48);
    EXPECT_EQ(table().g_tile_h[0], 78);
}

TEST_F(OwnMeld, PungOfTheFirstPairMovesEveryOtherTileOneSlot) {
    GiveHand("1d 1d 3d 4d 5d 6d 7d 8d 9d 1c 2c 3c 4c"_tiles);
    Discarded("1d"_tile, 120);
    play().SendPeng("1d"_tile);
    std::array<int16_t, 3> tiles = "1d 1d 1d"_tiles;
    play().ShowOwnPeng(tiles);
    ExpectMeldTile(0, 40, "1d"_tile);
    ExpectMeldTile(1, 41, "1d"_tile);
    ExpectMeldTile(2, 120, "1d"_tile);
    ExpectConcealed(7, Images({42, 52}), "pung");
}

TEST_F(OwnMeld, ExposedKongRaisesTheDiscardOverTheMiddleTile) {
    GiveHand("1d 1d 1d 4d 5d"_tiles);
    Discarded("1d"_tile, 120);
    play().SendExposedKong(4);
    // The claim display sizes the three as meld tiles first.
    for (int k = 0; k < 3; ++k) Tile(static_cast<int16_t>(40 + k)).Move(0, 0, 45, 60);
    std::array<int16_t, 3> tiles = "1d 1d 1d"_tiles;
    play().ShowOwnExposedKong(4, tiles);
    for (int k = 0; k < 3; ++k) ExpectMeldTile(k, static_cast<int16_t>(40 + k), "1d"_tile);
    ExpectBox(Tile(120), {179, 576, 45, 60}, "fourth");
    EXPECT_EQ(Tile(120).Picture(), Pic(TileEntry(0, "1d"_tile)));
    EXPECT_TRUE(InFrontOfTiles(120));
    // The three came first: no concealed tile moves.
    ExpectConcealed(7, Images({43, 44}), "exposed kong");
}

TEST_F(OwnMeld, ConcealedKongLiesFaceDownUnderItsFourthTile) {
    GiveHand("1c 1d 1d 1d 1d 5d 6d"_tiles);
    play().SendConcealedKong(5);
    std::array<int16_t, 3> tiles = "1d 1d 1d"_tiles;
    play().ShowOwnConcealedKong(5, tiles);
    for (int k = 0; k < 3; ++k) {
        ExpectBox(Tile(static_cast<int16_t>(41 + k)), {136.0 + 43 * k, 594, 45, 60}, "face down");
        EXPECT_EQ(Tile(static_cast<int16_t>(41 + k)).Picture(), Pic(TileBackEntry(0, TILE_BACK_LYING)));
    }
    EXPECT_EQ(play().g_last_discard_img, 44);
    ExpectBox(Tile(44), {179, 576, 45, 60}, "fourth");
    EXPECT_EQ(Tile(44).Picture(), Pic(TileEntry(0, "1d"_tile)));
    ExpectConcealed(7, Images({40, 40, 45, 46}), "concealed kong");
}

TEST_F(OwnMeld, AddedKongClosesTheHandOverTheKongedTile) {
    struct Case {
        const char* name;
        int16_t slot;
        std::vector<int16_t> images;  // slots 4.. afterwards
    };
    const Case cases[] = {
        {"a middle tile", 5, Images({40, 40, 42, 43})},
        {"the last tile: nothing moves", 7, Images({40, 42})},
    };
    for (const Case& c : cases) {
        StartHand(10);
        GiveHand("1d Rd 3d Rd"_tiles);
        play().SendSingleKong(c.slot);
        play().ShowOwnAddedKong(c.slot);
        EXPECT_EQ(play().g_last_discard_img, 40 + c.slot - 4) << c.name;
        EXPECT_EQ(play().g_last_discard, "Rd"_tile) << c.name;
        ExpectConcealed(4, c.images, c.name);
    }
}

// Marks that never were made (the claim came from elsewhere) name no image:
// the display's error path, never a stray index.
TEST_F(OwnMeld, AMeldWithoutMarkedSlotsIsARunTimeError) {
    ThirteenTiles();
    std::array<int16_t, 3> tiles = "1d 1d 1d"_tiles;
    EXPECT_THROW(play().ShowOwnPeng(tiles), RuntimeError);
}

}  // namespace
