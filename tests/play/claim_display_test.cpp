// A seat's claim: the bubble, word and voice beside another seat, its meld
// laid beside its hand, one-tile kongs in the special columns or on a pung,
// the next tile from the wall's tail after a kong, the win, and claims the
// seat's hand cannot make.
#include "play_table.h"

#include "connection/commands.h"

namespace {

constexpr int16_t DISCARD_IMAGE = 100;

class ClaimDisplay : public PlayTable {
protected:
    ClaimDisplay() {
        dispatch().g_pi_wall_pos = 120;
        for (int p = 0; p < 4; ++p) {
            PlayerDetail& voice = dispatch().Detail[p];
            voice.voice_group = "27";
            voice.voice_set = std::to_string(10 * (p + 1));
            voice.sex = 1;
            voice.voice_tone = 3;
        }
    }
    // A new hand in which the seat at `position` holds `held` tiles and a
    // discard of another seat waits in the centre.
    void HandOf(int position, int held, int16_t discard = 0x23) {
        StartHand(10);
        for (int k = 0; k + 4 <= held; k += 4) Deal(position);
        for (int k = held / 4 * 4; k < held; ++k) Draw(position);
        play().g_last_discard_img = DISCARD_IMAGE;
        play().g_last_discard = discard;
        play().g_last_discard_pos = static_cast<uint8_t>((position + 1) % 4);
    }
    void Claim(int position, int16_t action, std::array<int16_t, 3> tiles = {0x21, 0x22, 0x23}) {
        play().ShowClaimAction(action, Bit(position), tiles);
    }
    std::vector<std::string> Played() {
        std::vector<std::string> files;
        for (const auto& p : tc.t.sound.played) files.push_back(p.file);
        return files;
    }
    std::string Voice(int position, const std::string& suffix) {
        return tc.client().media.g_voice_dir + "v27" + std::to_string(10 * (position + 1)) + "13" + suffix;
    }
    std::vector<int16_t> Images(int position, int first, int last) {
        std::vector<int16_t> images;
        for (int k = first; k <= last; ++k) images.push_back(Slot(position, k).image);
        return images;
    }
    Connection& connection() { return tc.client().connection; }
};

// Word pictures 950.., 960.., 970.. by position; the pi and wild kongs speak
// "07" until the seat has laid an open meld.
TEST_F(ClaimDisplay, AnotherSeatsClaimShowsItsWordAndVoice) {
    struct Case {
        int position;
        int16_t action;
        int16_t tile;
        int16_t rule;
        bool opened;
        int word;
        const char* voice;
    };
    const Case cases[] = {
        {1, ACT_CHI, 0x23, 2, false, 950, "01.wav"},
        {2, ACT_PENG, 0x23, 2, false, 961, "02.wav"},
        {3, ACT_EXPOSED_KONG, 0x23, 2, false, 972, "03.wav"},
        {1, ACT_CONCEALED_KONG, 0x23, 2, false, 953, "03.wav"},
        {2, ACT_HU, 0x23, 2, false, 967, "09.wav"},
        {3, ACT_SINGLE_KONG, 0x29, 3, false, 978, "07.wav"},   // pi tile
        {1, ACT_SINGLE_KONG, 0x29, 3, true, 958, "06.wav"},
        {2, ACT_SINGLE_KONG, 0x11, 3, true, 968, "06.wav"},  // second pi tile
        {3, ACT_SINGLE_KONG, 0x47, 3, false, 975, "07.wav"},  // wild tile
        {1, ACT_SINGLE_KONG, 0x47, 2, true, 955, "05.wav"},
        {2, ACT_SINGLE_KONG, 0x15, 2, false, 966, "03.wav"},  // red dragon
        {3, ACT_SINGLE_KONG, 0x23, 3, false, 976, "03.wav"},  // added to a pung
    };
    for (const Case& c : cases) {
        // A kong of one tile or a concealed one comes on the seat's own turn.
        HandOf(c.position, c.action == ACT_SINGLE_KONG || c.action == ACT_CONCEALED_KONG ? 14 : 13);
        dispatch().g_rule_variant = c.rule;
        dispatch().g_pi_tile = 0x29;
        dispatch().g_pi_tile2 = 0x11;
        dispatch().g_wild_tile = 0x47;
        play().g_hand_opened[c.position] = c.opened ? -1 : 0;
        const size_t before = Played().size();
        Claim(c.position, c.action, {c.tile, c.tile, c.tile});
        EXPECT_EQ(table().Words->Picture(), c.word) << c.position << " " << c.action;
        ASSERT_EQ(Played().size(), before + 2);
        EXPECT_EQ(Played()[before], tc.client().media.g_sound_files[2]);
        EXPECT_EQ(Played().back(), Voice(c.position, c.voice)) << c.position << " " << c.action;
        EXPECT_EQ(tc.t.sound.At(0).volume, 0);
    }
}

// One bubble at a time, placed by the seat; the main tick hides it 40 ticks on.
TEST_F(ClaimDisplay, BubbleFramesTheWordBesideTheSeatAndTheTickHidesIt) {
    const Box bubbles[] = {{8, 330, 81, 81}, {350 + 56 - 60, 15 + 49.6 + 65, 81, 81}, {896, 330, 81, 81}};
    for (int position : {1, 2, 3}) {
        HandOf(position, 13);
        table().Speak[position % 3]->SetVisible(true);
        Claim(position, ACT_PENG);
        const Box& b = bubbles[position - 1];
        Image& bubble = *table().Speak[position - 1];
        ExpectBox(bubble, b, "bubble");
        // The word takes its picture's size once the picture is loaded.
        ExpectBox(*table().Words, {b.left + 81 * 0.17, b.top + 81 * 0.24, kAny, kAny}, "word");
        EXPECT_TRUE(bubble.Visible());
        EXPECT_TRUE(table().Words->Visible());
        EXPECT_FALSE(table().Speak[position % 3]->Visible()) << position;
        EXPECT_GT(StackIndex(*table().Words), StackIndex(bubble));
        EXPECT_TRUE(connection().g_bubble_on);
        EXPECT_EQ(connection().g_bubble_var, position - 1);
        EXPECT_EQ(connection().g_bubble_ticks, 0);
    }
    for (int tick = 0; tick < 39; ++tick) connection().TimerBong_Timer();
    EXPECT_TRUE(table().Speak[2]->Visible());
    connection().TimerBong_Timer();
    EXPECT_FALSE(table().Speak[2]->Visible());
    EXPECT_FALSE(table().Words->Visible());
    EXPECT_FALSE(connection().g_bubble_on);
}

// The own claim is not announced; a code of 1 or less from another seat arms
// the bubble's time without a bubble and cuts the discard sound.
TEST_F(ClaimDisplay, OwnClaimAndUnknownCodesAreNotAnnounced) {
    HandOf(0, 14);
    connection().g_bubble_var = 2;
    size_t played = Played().size();
    Claim(0, ACT_HU);
    EXPECT_EQ(Played().size(), played);
    EXPECT_FALSE(table().Words->Visible());
    EXPECT_FALSE(connection().g_bubble_on);
    EXPECT_EQ(connection().g_bubble_var, 2);
    EXPECT_EQ(play().g_actions_shown, 1);

    HandOf(3, 13);
    const int word = table().Words->Picture();
    const int16_t discard_image = play().g_last_discard_img;
    const std::vector<int16_t> hand = Images(3, 4, 16);
    played = Played().size();
    Claim(3, 1);
    EXPECT_FALSE(table().Speak[2]->Visible());
    EXPECT_EQ(table().Words->Picture(), word);
    ASSERT_EQ(Played().size(), played + 1);
    EXPECT_EQ(Played().back(), tc.client().media.g_sound_files[2]);
    EXPECT_FALSE(tc.t.sound.At(0).playing);
    EXPECT_TRUE(connection().g_bubble_on);
    EXPECT_EQ(connection().g_bubble_var, 2);
    EXPECT_EQ(Images(3, 4, 16), hand);
    EXPECT_EQ(play().g_last_discard_img, discard_image);
    EXPECT_EQ(play().g_actions_shown, 2);

    // Sound off: the word shows, nothing plays.
    tc.client().media.g_sound_on = 0;
    Claim(3, ACT_PENG);
    EXPECT_EQ(table().Words->Picture(), 971);
    EXPECT_EQ(Played().size(), played + 1);
}

// Another seat's chow or pung: its first two concealed tiles and the discard
// lie in a row along its side, its third concealed tile moves to the end of
// the hand, and its last tile stands apart as the one it will discard.
TEST_F(ClaimDisplay, ChowOrPungOfAnotherSeatLaysTheDiscardIntoItsMeld) {
    struct Case {
        int position;
        int16_t action;
        Box meld[3];
        Box apart;
        int z;  // stacking of the left (1) and right (-1) sides, 0 unchanged
    };
    const Case cases[] = {
        {1, ACT_CHI, {{140, 206, 45, 35}, {135, 224, 45, 35}, {130, 242, 45, 35}}, {65, 479.25, 35, 66}, 1},
        {2, ACT_PENG, {{752, 120, 34, 40}, {718, 120, 34, 40}, {684, 120, 34, 40}}, {177.4, 120, 36, 50}, 0},
        {3, ACT_PENG, {{925, 494, 45, 35}, {920, 476, 45, 35}, {915, 458, 45, 35}}, {855, 203.25, 35, 66}, -1},
    };
    const std::array<int16_t, 3> tiles = {0x22, 0x21, 0x23};
    for (const Case& c : cases) {
        HandOf(c.position, 13);
        const std::vector<int16_t> before = Images(c.position, 4, 16);
        Claim(c.position, c.action, tiles);
        const SeatRecord& r = table().custom[c.position];
        EXPECT_EQ(r.concealed_count, 11);
        EXPECT_EQ(r.first_concealed, 7);
        EXPECT_EQ(r.meld_index, 7);
        EXPECT_EQ(Images(c.position, 2, 4), std::vector<int16_t>({before[0], before[1], DISCARD_IMAGE}));
        EXPECT_EQ(Slot(c.position, 17).image, before[2]);
        for (int k = 0; k < 3; ++k) {
            Image& tile = SlotTile(c.position, 2 + k);
            ExpectBox(tile, c.meld[k], "meld");
            EXPECT_EQ(tile.Picture(), Pic(TileEntry(c.position, tiles[k])));
            EXPECT_EQ(Slot(c.position, 2 + k).state, c.action == ACT_PENG ? 3 : 1);
            if (c.action == ACT_PENG) {
                EXPECT_EQ(Slot(c.position, 2 + k).tile, tiles[k]);
            }
        }
        ExpectBox(SlotTile(c.position, 17), c.apart, "apart");
        EXPECT_EQ(SlotTile(c.position, 17).Picture(), Pic(TileBackEntry(c.position, TILE_BACK_STANDING)));
        // Each side meld tile covers the one before it on the left and lies
        // under it on the right; the concealed tiles follow the same side.
        if (c.z != 0) {
            const int first = StackIndex(SlotTile(c.position, 2)), last = StackIndex(SlotTile(c.position, 4));
            const int hand = StackIndex(SlotTile(c.position, 8));
            EXPECT_EQ(last > first, c.z > 0) << c.position;
            EXPECT_EQ(hand > last, c.z > 0) << c.position;
        }
        EXPECT_EQ(play().g_hand_opened[c.position], -1);
        EXPECT_GT(StackIndex(*table().ImgJadeExch), StackIndex(SlotTile(c.position, 8)));
    }
}

// A kong of another seat: three tiles in a row and the fourth raised over the
// middle one, all face down for a concealed kong, which is recorded. The
// seat's next tile comes from the wall's tail and the pending discard stays.
TEST_F(ClaimDisplay, KongOfAnotherSeatRaisesTheFourthTileAndDrawsFromTheTail) {
    struct Case {
        int position;
        int16_t action;
        Box meld[3];
        Box fourth;
    };
    const Case cases[] = {
        {1, ACT_EXPOSED_KONG, {{140, 206, 45, 35}, {135, 224, 45, 35}, {130, 242, 45, 35}}, {135, 206, 45, 35}},
        {2, ACT_CONCEALED_KONG, {{752, 120, 34, 40}, {718, 120, 34, 40}, {684, 120, 34, 40}}, {718, 102, 34, 40}},
        {3, ACT_CONCEALED_KONG, {{925, 494, 45, 35}, {920, 476, 45, 35}, {915, 458, 45, 35}}, {920, 458, 45, 35}},
        {2, ACT_EXPOSED_KONG, {{752, 120, 34, 40}, {718, 120, 34, 40}, {684, 120, 34, 40}}, {718, 102, 34, 40}},
    };
    const std::array<int16_t, 3> tiles = {0x17, 0x17, 0x17};
    for (const Case& c : cases) {
        const bool concealed = c.action == ACT_CONCEALED_KONG;
        HandOf(c.position, concealed ? 14 : 13);
        const std::vector<int16_t> before = Images(c.position, 4, 17);
        Claim(c.position, c.action, tiles);
        const SeatRecord& r = table().custom[c.position];
        EXPECT_EQ(r.concealed_count, 10);
        EXPECT_EQ(r.first_concealed, 7);
        EXPECT_EQ(r.meld_index, 7);
        EXPECT_EQ(Images(c.position, 2, 4), std::vector<int16_t>({before[2], before[1], before[0]}));
        const int16_t fourth = concealed ? before[13] : DISCARD_IMAGE;
        EXPECT_EQ(play().g_last_discard_img, fourth);
        const int back = Pic(TileBackEntry(c.position, TILE_BACK_LYING));
        for (int k = 0; k < 3; ++k) {
            ExpectBox(SlotTile(c.position, 2 + k), c.meld[k], "meld");
            EXPECT_EQ(SlotTile(c.position, 2 + k).Picture(), concealed ? back : Pic(TileEntry(c.position, tiles[k])));
        }
        ExpectBox(Tile(fourth), c.fourth, "fourth");
        EXPECT_EQ(Tile(fourth).Picture(), concealed ? back : Pic(TileEntry(c.position, tiles[2])));
        EXPECT_EQ(play().g_hand_opened[c.position], concealed ? 0 : -1);
        if (concealed) {
            ASSERT_EQ(play().g_hand_tab_count, 1);
            EXPECT_EQ(play().g_hand_tab1[0], fourth);
            EXPECT_EQ(play().g_hand_tab2[0], tiles[2]);
            EXPECT_EQ(play().g_hand_tab3[0], c.position);
        }
        // The replacement: from the tail, and the kong's tile is not laid.
        const int16_t tail = dispatch().g_wall_end;
        const Box kept = {Tile(fourth).Left(), Tile(fourth).Top(), kAny, kAny};
        Draw(c.position);
        EXPECT_EQ(Slot(c.position, 17).image, tail) << c.position;
        EXPECT_EQ(play().g_claim_marker, -1);
        EXPECT_EQ(play().g_skip_discard_move, 0);
        ExpectBox(Tile(fourth), kept, "fourth after the draw");
        Draw(c.position == 3 ? 1 : 3);
        EXPECT_NE(Slot(c.position == 3 ? 1 : 3, 4).image, dispatch().g_wall_end);
    }
}

// Seats' concealed kongs are recorded in turn until the wall is shown again.
TEST_F(ClaimDisplay, ConcealedKongsAreRecordedUntilTheNextWall) {
    for (int position : {1, 3}) {
        for (int k = 0; k < 3; ++k) Deal(position);
        Draw(position);
        Draw(position);
    }
    const int16_t fourth[] = {Slot(1, 17).image, Slot(3, 17).image};
    Claim(1, ACT_CONCEALED_KONG, {0x17, 0x17, 0x17});
    Claim(3, ACT_CONCEALED_KONG, {0x29, 0x29, 0x29});
    ASSERT_EQ(play().g_hand_tab_count, 2);
    EXPECT_EQ(play().g_hand_tab1[0], fourth[0]);
    EXPECT_EQ(play().g_hand_tab1[1], fourth[1]);
    EXPECT_EQ(play().g_hand_tab2[1], 0x29);
    EXPECT_EQ(play().g_hand_tab3[1], 3);
    table().ShowWall();
    EXPECT_EQ(play().g_hand_tab_count, 0);
}

}  // namespace
