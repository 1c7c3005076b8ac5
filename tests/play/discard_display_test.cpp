// A seat's discard: its voice, the tile laid face up in the centre, the own
// hand closed up, and the own discard shown at the click confirmed or corrected.
#include "play_table.h"

namespace {

class DiscardDisplay : public PlayTable {
protected:
    explicit DiscardDisplay(QSize screen = QSize(1024, 768)) : PlayTable(screen) { dispatch().g_pi_wall_pos = 120; }
    void Discard(int position, int16_t tile) { play().ShowSeatDiscard(Bit(position), tile); }
};

TEST_F(DiscardDisplay, VoiceNamesTheSeatsVoiceAndTheTile) {
    PlayerDetail& voice = dispatch().Detail[2];
    voice.voice_group = "27";
    voice.voice_set = "10";
    voice.sex = 1;
    voice.voice_tone = 3;
    const std::string dir = tc.client().media.g_voice_dir;
    struct Case {
        int16_t tile;
        const char* file;
    };
    const Case cases[] = {{"5c"_tile, "v27101385.wav"},
                          {"9d"_tile, "v27101349.wav"},
                          {"Rd"_tile, "v27101315.wav"},
                          {"3b"_tile, "v27101323.wav"}};
    Deal(2);
    for (const Case& c : cases) {
        Discard(2, c.tile);
        ASSERT_FALSE(Played().empty());
        EXPECT_EQ(Played().back(), dir + c.file);
    }
    // Sound off: silence, and the discard is shown all the same.
    Deal(2);
    tc.client().media.g_sound_on = 0;
    const size_t played = Played().size();
    const int16_t last = Slot(2, 7).image;
    Discard(2, "5c"_tile);
    EXPECT_EQ(Played().size(), played);
    EXPECT_EQ(play().g_last_discard_img, last);
    EXPECT_EQ(play().g_last_discard, "5c"_tile);
}

// The other seats' hands are backs: the last one turns into the discard and
// goes to the centre; the rest of the hand stays.
TEST_F(DiscardDisplay, OtherSeatsLastTileTurnsFaceUpInTheCentre) {
    struct Case {
        int position;
        double hand_w, hand_h, w, h;
        bool in_front;
    };
    const Case cases[] = {{1, 35, 66, 48, 35, true}, {2, 36, 50, 30, 36, true}, {3, 35, 66, 48, 35, false}};
    for (const Case& c : cases) {
        StartHand(10);
        Deal(c.position);
        const Box kept = {SlotTile(c.position, 6).Left(), SlotTile(c.position, 6).Top(), c.hand_w, c.hand_h};
        const int16_t last = Slot(c.position, 7).image;
        const double slept = tc.clock.slept;
        Discard(c.position, "5c"_tile);
        EXPECT_DOUBLE_EQ(tc.clock.slept - slept, 0.05);
        EXPECT_EQ(play().g_last_discard_img, last);
        EXPECT_EQ(play().g_last_discard_pos, c.position);
        EXPECT_EQ(table().custom[c.position].concealed_count, 3);
        EXPECT_EQ(Tile(last).Picture(), Pic(TileEntry(c.position, "5c"_tile)));
        ExpectBox(Tile(last), Centre(c.hand_w, c.hand_h, c.w, c.h), "centre");
        ExpectBox(SlotTile(c.position, 6), kept, "kept");
        // Only the pi tile on the wall lies above a discard brought to the front.
        EXPECT_TRUE(InFrontOfTiles(120));
        EXPECT_EQ(StackIndex(Tile(last)) > StackIndex(SlotTile(c.position, 6)), c.in_front) << c.position;
        if (!c.in_front) {
            EXPECT_TRUE(BehindTiles(last));
        }
    }
}

// An own discard the click did not show (the server played the turn): the
// first slot holding the tile gives up its image and the hand closes up.
TEST_F(DiscardDisplay, OwnDiscardNotShownLeavesTheFirstSlotHoldingIt) {
    Deal(0, "3b 5c 3b 1d"_tiles);
    Deal(0, "S 7c 9b 3d"_tiles);
    std::vector<int16_t> images;
    for (int k = 5; k < 12; ++k) images.push_back(Slot(0, k).image);
    const int16_t given_up = Slot(0, 4).image;
    Discard(0, "3b"_tile);
    EXPECT_EQ(play().g_last_discard_img, given_up);
    ExpectBox(Tile(given_up), Centre(48, 78, 36, 50), "centre");
    EXPECT_EQ(Tile(given_up).Picture(), Pic(TileEntry(0, "3b"_tile)));
    EXPECT_TRUE(BehindTiles(given_up));
    EXPECT_EQ(Codes(0), "1d 3d 5c 7c 3b 9b S"_tiles);
    for (int k = 4; k < 11; ++k) {
        EXPECT_EQ(Slot(0, k).image, images[k - 4]) << k;
        ExpectBox(SlotTile(0, k), {50 + 48.0 * k, 574, 48, 78}, "closed up");
        EXPECT_EQ(SlotTile(0, k).Picture(), Pic(TileEntry(VIEW_OWN_HAND, Slot(0, k).tile))) << k;
    }
    EXPECT_EQ(table().g_tile_w[0], 48);
    EXPECT_EQ(table().g_tile_h[0], 78);
}

// The click already laid the own discard: the server's tile confirms it, or
// names another tile of the hand, which then changes places with it.
TEST_F(DiscardDisplay, OwnDiscardShownAtTheClickIsConfirmedOrCorrected) {
    struct Case {
        int16_t sent, named;
        std::vector<int16_t> hand_after;
        int16_t locked_after;
    };
    const Case cases[] = {
        {"3b"_tile, "3b"_tile, "7b 5c E 1d"_tiles, "3b"_tile},
        {"3b"_tile, "7b"_tile, "3b 5c E 1d"_tiles, "7b"_tile},
        {"3b"_tile, "9d"_tile, "7b 5c E 1d"_tiles, "3b"_tile},  // not in the hand: nothing changes
    };
    for (const Case& c : cases) {
        StartHand(10);
        Deal(0, "7b 5c E 1d"_tiles);
        // The click's centre tile.
        table().ShowTileImage(100, static_cast<int16_t>(TileEntry(0, c.sent)));
        play().g_last_discard_img = 100;
        play().g_discard_lock = 1;
        play().g_locked_discard = c.sent;
        const Box slot4 = {SlotTile(0, 4).Left(), SlotTile(0, 4).Top(), 48, 78};
        Discard(0, c.named);
        EXPECT_EQ(play().g_discard_lock, 0);
        EXPECT_EQ(play().g_last_discard, c.named);
        EXPECT_EQ(play().g_last_discard_img, 100);
        EXPECT_EQ(play().g_locked_discard, c.locked_after);
        EXPECT_EQ(Codes(0), c.hand_after) << std::hex << c.named;
        EXPECT_EQ(Tile(100).Picture(), Pic(TileEntry(0, c.locked_after)));
        EXPECT_EQ(SlotTile(0, 4).Picture(), Pic(TileEntry(VIEW_OWN_HAND, c.hand_after[0])));
        ExpectBox(SlotTile(0, 4), slot4, "slot stays");
    }
}

class SmallScreenDiscard : public DiscardDisplay {
protected:
    SmallScreenDiscard() : DiscardDisplay(QSize(800, 600)) {}
};

// Sizes are stored as whole pixels, halves to even: 37.5 gives 38.
TEST_F(SmallScreenDiscard, CentreTilesTakeTheScaledSizes) {
    struct Case {
        int position;
        double hand_w, hand_h, w, h;
    };
    const Case cases[] = {{0, 38, 61, 28, 39}, {1, 27, 52, 38, 27}, {3, 27, 52, 38, 27}};
    for (const Case& c : cases) {
        StartHand(10);
        Deal(c.position, "5c 3b 9d Rd"_tiles);
        const int16_t image = Slot(c.position, 7).image;
        Discard(c.position, "Rd"_tile);
        ExpectBox(Tile(image), Centre(c.hand_w, c.hand_h, c.w, c.h), "800x600");
    }
}

// A hand slot outside the hand's eighteen, or without an image, ends the
// dispatch; so does an own hand reaching past them.
TEST_F(DiscardDisplay, BadLastSlotIsARuntimeError) {
    for (const int16_t held : {int16_t(0), int16_t(15), int16_t(HAND_SLOTS)}) {
        StartHand(10);
        for (int k = 4; k < HAND_SLOTS; ++k) table().custom[2].slot[k].image = static_cast<int16_t>(k);
        table().custom[2].concealed_count = held;
        EXPECT_THROW(Discard(2, "5c"_tile), RuntimeError) << held;
    }
    StartHand(10);
    for (int k = 0; k < HAND_SLOTS; ++k) table().custom[0].slot[k] = {1, "E"_tile, static_cast<int16_t>(k)};
    table().custom[0].concealed_count = 15;
    EXPECT_THROW(Discard(0, "5c"_tile), RuntimeError);
}

}  // namespace
