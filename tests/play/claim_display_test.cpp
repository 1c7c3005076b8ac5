// A seat's claim: the bubble, word and voice beside another seat, its meld
// laid beside its hand, one-tile kongs in the special columns or on a pung,
// the next tile from the wall's tail after a kong, the win, and claims the
// seat's hand cannot make.
#include "play_table.h"

#include "connection/commands.h"
#include "play/play_constants.h"

#include <functional>

namespace {

constexpr int16_t DISCARD_IMAGE = 100;

class ClaimDisplay : public PlayTable {
protected:
    ClaimDisplay() {
        dispatch().g_pi_wall_pos = 120;
        GiveSeatsVoices();
    }
    // A new hand in which the seat at `position` holds `held` tiles and a
    // discard of another seat waits in the centre.
    void HandOf(int position, int held, int16_t discard = "3b"_tile) {
        StartHand(10);
        play().ClearHandClaims();
        for (int k = 0; k + 4 <= held; k += 4) Deal(position);
        for (int k = held / 4 * 4; k < held; ++k) Draw(position);
        play().g_last_discard_img = DISCARD_IMAGE;
        play().g_last_discard = discard;
        play().g_last_discard_pos = static_cast<uint8_t>((position + 1) % 4);
    }
    void Claim(int position, int16_t action, std::array<int16_t, 3> tiles = "1b 2b 3b"_tiles) {
        play().ShowClaimAction(action, Bit(position), tiles);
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
        {1, ACT_CHI, "3b"_tile, 2, false, 950, "01.wav"},
        {2, ACT_PENG, "3b"_tile, 2, false, 961, "02.wav"},
        {3, ACT_EXPOSED_KONG, "3b"_tile, 2, false, 972, "03.wav"},
        {1, ACT_CONCEALED_KONG, "3b"_tile, 2, false, 953, "03.wav"},
        {2, ACT_HU, "3b"_tile, 2, false, 967, "09.wav"},
        {3, ACT_SINGLE_KONG, "9b"_tile, 3, false, 978, "07.wav"},   // pi tile
        {1, ACT_SINGLE_KONG, "9b"_tile, 3, true, 958, "06.wav"},
        {2, ACT_SINGLE_KONG, "E"_tile, 3, true, 968, "06.wav"},  // second pi tile
        {3, ACT_SINGLE_KONG, "7c"_tile, 3, false, 975, "07.wav"},  // wild tile
        {1, ACT_SINGLE_KONG, "7c"_tile, 2, true, 955, "05.wav"},
        {2, ACT_SINGLE_KONG, "Rd"_tile, 2, false, 966, "03.wav"},  // red dragon
        {3, ACT_SINGLE_KONG, "3b"_tile, 3, false, 976, "03.wav"},  // added to a pung
    };
    for (const Case& c : cases) {
        // A kong of one tile or a concealed one comes on the seat's own turn.
        HandOf(c.position, c.action == ACT_SINGLE_KONG || c.action == ACT_CONCEALED_KONG ? 14 : 13);
        dispatch().g_rule_variant = c.rule;
        dispatch().g_pi_tile = "9b"_tile;
        dispatch().g_pi_tile2 = "E"_tile;
        dispatch().g_wild_tile = "7c"_tile;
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
        EXPECT_TRUE(play().g_bubble_on);
        EXPECT_EQ(play().g_bubble_var, position - 1);
        EXPECT_EQ(play().g_bubble_ticks, 0);
    }
    for (int tick = 0; tick < 39; ++tick) connection().TimerBong_Timer();
    EXPECT_TRUE(table().Speak[2]->Visible());
    connection().TimerBong_Timer();
    EXPECT_FALSE(table().Speak[2]->Visible());
    EXPECT_FALSE(table().Words->Visible());
    EXPECT_FALSE(play().g_bubble_on);
}

// The own claim is not announced; a code of 1 or less from another seat arms
// the bubble's time without a bubble and cuts the discard sound.
TEST_F(ClaimDisplay, OwnClaimAndUnknownCodesAreNotAnnounced) {
    HandOf(0, 14);
    play().g_bubble_var = 2;
    size_t played = Played().size();
    Claim(0, ACT_HU);
    EXPECT_EQ(Played().size(), played);
    EXPECT_FALSE(table().Words->Visible());
    EXPECT_FALSE(play().g_bubble_on);
    EXPECT_EQ(play().g_bubble_var, 2);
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
    EXPECT_TRUE(play().g_bubble_on);
    EXPECT_EQ(play().g_bubble_var, 2);
    EXPECT_EQ(Images(3, 4, 16), hand);
    EXPECT_EQ(play().g_last_discard_img, discard_image);
    EXPECT_EQ(tc.t.Logged("unknown"), std::vector<std::vector<std::string>>({{"claim", "1"}}));
    EXPECT_EQ(play().g_actions_shown, 1);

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
    const std::array<int16_t, 3> tiles = "2b 1b 3b"_tiles;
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
    const std::array<int16_t, 3> tiles = "Wd Wd Wd"_tiles;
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

// The claimed discard stays in the meld: the claimer's own discard is the
// one the next tile from the wall lays in the claimer's row.
TEST_F(ClaimDisplay, ClaimedDiscardStaysInTheMeldAndTheClaimersDiscardIsLaid) {
    HandOf(1, 13);
    Claim(1, ACT_PENG, "3b 3b 3b"_tiles);
    const Box meld = {Tile(DISCARD_IMAGE).Left(), Tile(DISCARD_IMAGE).Top(), 45, 35};
    const int16_t discarded = Slot(1, 17).image;
    play().ShowSeatDiscard(Bit(1), "5c"_tile);
    Draw(0, "Wd"_tile);
    ExpectBox(Tile(DISCARD_IMAGE), meld, "claimed tile");
    const SeatRecord& r = table().custom[1];
    ExpectBox(Tile(discarded), {double(r.discard_x), double(r.discard_y), 48, 35}, "row");
}

// Seats' concealed kongs are recorded in turn until the wall is shown again.
TEST_F(ClaimDisplay, ConcealedKongsAreRecordedUntilTheNextWall) {
    for (int position : {1, 3}) {
        for (int k = 0; k < 3; ++k) Deal(position);
        Draw(position);
        Draw(position);
    }
    const int16_t fourth[] = {Slot(1, 17).image, Slot(3, 17).image};
    Claim(1, ACT_CONCEALED_KONG, "Wd Wd Wd"_tiles);
    Claim(3, ACT_CONCEALED_KONG, "9b 9b 9b"_tiles);
    ASSERT_EQ(play().g_hand_tab_count, 2);
    EXPECT_EQ(play().g_hand_tab1[0], fourth[0]);
    EXPECT_EQ(play().g_hand_tab1[1], fourth[1]);
    EXPECT_EQ(play().g_hand_tab2[1], "9b"_tile);
    EXPECT_EQ(play().g_hand_tab3[1], 3);
    table().ShowWall();
    EXPECT_EQ(play().g_hand_tab_count, 0);
}

// A one-tile kong: the pi tiles are tested before the wild tile; the tile
// joins its special column, and the first red dragon is also kept in slot 0.
TEST_F(ClaimDisplay, OneTileKongGoesToItsSpecialColumn) {
    struct Case {
        int position;
        int16_t rule, wild, tile;
        Laid column;
        int16_t laid_before;
        Box place;
    };
    const Case cases[] = {
        {1, 2, "7c"_tile, "Rd"_tile, Laid::Red, 0, {150, 170, 45, 35}},
        {1, 2, "7c"_tile, "Rd"_tile, Laid::Red, 1, {150, 152, 45, 35}},
        {1, 2, "7c"_tile, "7c"_tile, Laid::Wild, 0, {145, 188, 45, 35}},
        {2, 3, "7c"_tile, "9b"_tile, Laid::Pi, 0, {820, 120, 34, 40}},
        {3, 3, "7c"_tile, "E"_tile, Laid::Pi2, 0, {897.2, 530, 45, 35}},
        {3, 3, "9b"_tile, "9b"_tile, Laid::Pi, 0, {935, 530, 45, 35}},  // pi and wild at once
        {0, 3, "7c"_tile, "7c"_tile, Laid::Wild, 0, {93, 593.5, 45, 60}},
    };
    for (const Case& c : cases) {
        HandOf(c.position, 14);
        Dispatch& d = dispatch();
        d.g_rule_variant = c.rule;
        d.g_wild_tile = c.wild;
        d.g_pi_tile = "9b"_tile;
        d.g_pi_tile2 = "E"_tile;
        SeatRecord& r = table().custom[c.position];
        const int first_entry = c.column == Laid::Wild ? 4 : c.column == Laid::Pi2 ? 8 : 0;
        for (int k = 0; k < c.laid_before; ++k) {
            r.CountLaid(c.column);
            play().g_special_imgs[c.position][first_entry + k] = 120;
        }
        const int16_t image = Slot(c.position, 17).image;
        if (c.position == 0) {
            // The sender parks the konged hand tile in the next meld's first slot.
            r.slot[1] = {6, c.tile, image};
            play().g_kong_options[0] = 17;
        }
        Claim(c.position, ACT_SINGLE_KONG, {0, 0, c.tile});
        const int entry = first_entry + c.laid_before;
        EXPECT_EQ(play().g_special_imgs[c.position][entry], image) << c.position << " " << c.tile;
        EXPECT_EQ(r.LaidCount(c.column), c.laid_before + 1);
        ExpectBox(Tile(image), c.place, "column");
        EXPECT_EQ(Tile(image).Picture(), Pic(TileEntry(c.position, c.tile)));
        EXPECT_TRUE(Tile(image).Visible());
        EXPECT_EQ(r.concealed_count, 13);
        EXPECT_EQ(r.meld_index, c.position == 0 ? 3 : 4);
        EXPECT_EQ(Slot(c.position, 0).image, c.column == Laid::Red && c.laid_before == 0 ? image : -1);
        if (c.position != 0) {
            EXPECT_EQ(play().g_last_discard_img, image);
            EXPECT_EQ(play().g_last_discard, c.tile);
        }
        EXPECT_EQ(play().g_claim_marker, 0);
        EXPECT_EQ(play().g_skip_discard_move, -1);
        if (c.position == 1) {
            EXPECT_LT(StackIndex(Tile(image)), StackIndex(SlotTile(1, 4)));
        }
    }
}

// A tile added to a seat's pung stands raised over the pung's middle tile;
// without such a pung it stays where it stood, as it was.
TEST_F(ClaimDisplay, TileAddedToAPungStandsOverItsMiddleTile) {
    struct Case {
        int position;
        int16_t tile;
        Box place;
        bool found;
    };
    const Case cases[] = {
        {1, "3b"_tile, {135, 207, 45, 35}, true},
        {2, "3b"_tile, {718, 102, 34, 40}, true},
        {3, "3b"_tile, {920, 459, 45, 35}, true},
        {2, "6b"_tile, {kAny, kAny, 34, 40}, false},
    };
    for (const Case& c : cases) {
        HandOf(c.position, 13);
        Claim(c.position, ACT_PENG, "3b 3b 3b"_tiles);
        play().ShowSeatDiscard(Bit(c.position), "5c"_tile);
        Draw(c.position);
        const int16_t image = Slot(c.position, 17).image;
        const Box stood = {Tile(image).Left(), Tile(image).Top(), kAny, kAny};
        Claim(c.position, ACT_SINGLE_KONG, {0, 0, c.tile});
        ExpectBox(Tile(image), c.found ? c.place : stood, "added");
        ExpectBox(Tile(image), c.place, "size");
        EXPECT_EQ(Tile(image).Picture(),
                  Pic(c.found ? TileEntry(c.position, c.tile) : TileBackEntry(c.position, TILE_BACK_STANDING)));
        EXPECT_TRUE(Tile(image).Visible());
        EXPECT_EQ(table().custom[c.position].meld_index, 7);
    }
}

// The red dragon has its column only under the red-dragon rule; under the pi
// rule a red dragon konged alone is the fourth tile of its pung.
TEST_F(ClaimDisplay, RedDragonGoesToItsColumnOnlyUnderTheRedDragonRule) {
    struct Case {
        int16_t rule;
        Box place;
        int16_t red_laid;
    };
    const Case cases[] = {{RULE_RED_DRAGON, {820, 120, 34, 40}, 1}, {RULE_PI, {718, 102, 34, 40}, 0}};
    for (const Case& c : cases) {
        HandOf(2, 13, "Rd"_tile);
        dispatch().g_rule_variant = c.rule;
        Claim(2, ACT_PENG, "Rd Rd Rd"_tiles);
        play().ShowSeatDiscard(Bit(2), "5c"_tile);
        Draw(2);
        const int16_t image = Slot(2, 17).image;
        Claim(2, ACT_SINGLE_KONG, {0, 0, "Rd"_tile});
        const SeatRecord& r = table().custom[2];
        ExpectBox(Tile(image), c.place, "red dragon");
        EXPECT_EQ(r.red_laid, c.red_laid) << c.rule;
        EXPECT_EQ(Slot(2, 0).image, c.red_laid ? image : -1) << c.rule;
        EXPECT_EQ(play().g_special_imgs[2][0], c.red_laid ? image : 0) << c.rule;
    }
}

// The first win of a hand is kept; the own win on another seat's tile lays
// that tile beside the hand, a win on the own drawn tile moves nothing.
TEST_F(ClaimDisplay, FirstWinIsKeptAndTheOwnWinningTileJoinsTheHand) {
    HandOf(2, 13);
    Claim(2, ACT_HU);
    Claim(1, ACT_HU);
    EXPECT_EQ(play().g_winner_pos, 2);

    HandOf(0, 13);
    Claim(0, ACT_HU);
    EXPECT_EQ(play().g_winner_pos, 0);
    ExpectBox(Tile(DISCARD_IMAGE), {50 + 48 * 16 + 48, 574, 48, 78}, "winning tile");
    EXPECT_EQ(Tile(DISCARD_IMAGE).Picture(), Pic(TileEntry(0, "3b"_tile)));

    HandOf(0, 14);
    const Box centre = {Tile(DISCARD_IMAGE).Left(), Tile(DISCARD_IMAGE).Top(), Tile(DISCARD_IMAGE).Width(),
                        Tile(DISCARD_IMAGE).Height()};
    Claim(0, ACT_HU);
    ExpectBox(Tile(DISCARD_IMAGE), centre, "own draw");
}

// The own claims are laid by the own meld display; the counts follow them,
// and the kong's slots take the meld size first.
TEST_F(ClaimDisplay, OwnClaimsCountTheirMeldAndKongsDrawFromTheTail) {
    struct Case {
        int16_t action;
        int held;
        int16_t left;
        int16_t marker;
    };
    const Case cases[] = {
        {ACT_CHI, 13, 11, -1},
        {ACT_PENG, 13, 11, -1},
        {ACT_EXPOSED_KONG, 13, 10, 0},
        {ACT_CONCEALED_KONG, 14, 10, 0},
    };
    for (const Case& c : cases) {
        HandOf(0, c.held);
        SeatRecord& own = table().custom[0];
        // The sender copies the hand tiles it uses into the meld slots.
        for (int s = 1; s <= 3; ++s) own.slot[s] = {1, "3b"_tile, static_cast<int16_t>(110 + s)};
        Claim(0, c.action);
        EXPECT_EQ(own.concealed_count, c.left) << c.action;
        EXPECT_EQ(own.first_concealed, 7);
        EXPECT_EQ(own.meld_index, 6);
        EXPECT_EQ(play().g_claim_marker, c.marker);
        EXPECT_EQ(play().g_hand_opened[0], c.action == ACT_CONCEALED_KONG ? 0 : -1);
        EXPECT_FALSE(table().Words->Visible());
        if (c.marker == 0) {
            for (int s = 1; s <= 3; ++s) {
                EXPECT_EQ(SlotTile(0, s).Width(), 45);
                EXPECT_EQ(SlotTile(0, s).Height(), 60);
            }
            const int16_t tail = dispatch().g_wall_end;
            Draw(0, "5b"_tile);
            EXPECT_EQ(Slot(0, 17).image, tail);
        }
    }
}

// Claims the seat's hand cannot make, a meld past the hand's eighteen slots,
// a kong with no discard waiting, a full column or concealed-kong record: a
// run-time error, never a write out of bounds.
TEST_F(ClaimDisplay, ClaimsTheHandCannotHoldAreRuntimeErrors) {
    struct Case {
        const char* what;
        int position;
        int held;
        int16_t action;
        std::function<void(Client&)> setup;
    };
    const Case cases[] = {
        {"chow from one tile", 1, 1, ACT_CHI, nullptr},
        {"concealed kong from three tiles", 3, 3, ACT_CONCEALED_KONG, nullptr},
        {"one-tile kong from no tile", 2, 0, ACT_SINGLE_KONG, nullptr},
        {"a fifth meld", 2, 13, ACT_PENG,
         [](Client& t) {
             SeatRecord& r = t.table.custom[2];
             r.first_concealed = r.meld_index = 16;
             r.concealed_count = 2;
         }},
        {"an exposed kong with no discard", 1, 13, ACT_EXPOSED_KONG,
         [](Client& t) { t.play.g_last_discard_img = -1; }},
        {"a fifth tile in a column", 3, 14, ACT_SINGLE_KONG,
         [](Client& t) {
             t.dispatch.g_wild_tile = "3b"_tile;
             t.table.custom[3].wild_laid = 4;
         }},
        {"a seventeenth concealed kong", 2, 14, ACT_CONCEALED_KONG,
         [](Client& t) { t.play.g_hand_tab_count = 16; }},
    };
    for (const Case& c : cases) {
        HandOf(c.position, c.held);
        if (c.setup) c.setup(tc.client());
        EXPECT_THROW(Claim(c.position, c.action), RuntimeError) << c.what;
    }
}

}  // namespace
