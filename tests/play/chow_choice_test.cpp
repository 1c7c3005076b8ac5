// The chow choice: which pairs the hand offers for the last discard, the
// only one sent at once, several shown as pictures whose click sends the
// pair, and a prompt with no chow left to the countdown.
#include "claim_table.h"

#include <utility>

namespace {

class ChowChoice : public ClaimTable {
protected:
    // The chow button was pressed: the prompt's countdown stopped.
    void ChowOffered(const std::vector<int16_t>& hand, int16_t wild = -1) {
        Prompt(ACT_CHI | ACT_PASS, 0x31, 0, 6);
        dispatch().g_wild_tile = wild;
        GiveHand(hand);
        Discarded("5c"_tile);
        connection().StopTurnCountdown();
        session().g_countdown_left = 6;
    }
    Image& Chi(int i) { return *table().Chi[i]; }
};

TEST_F(ChowChoice, OptionsArePairsOfTheLastSlotOfEachPartnerFace) {
    struct Case {
        const char* name;
        std::vector<int16_t> hand;  // sorted: dots before characters
        int16_t wild;
        int16_t discard;
        std::vector<std::pair<int16_t, int16_t>> options;
    };
    const Case cases[] = {
        // slots 4, 5 hold dots; the characters run from slot 6
        {"face 3 between 1 2 4 5", "1d 2d 1c 2c 4c 5c"_tiles, -1, "3c"_tile, {{6, 7}, {7, 8}, {8, 9}}},
        {"face 2", "1c 3c 4c"_tiles, -1, "2c"_tile, {{4, 5}, {5, 6}}},
        {"face 9", "7c 8c 9c"_tiles, -1, "9c"_tile, {{4, 5}}},
        {"face 1", "2c 3c 7c"_tiles, -1, "1c"_tile, {{4, 5}}},
        {"a partner face twice: the later slot", "4c 4c 6c"_tiles, -1, "5c"_tile, {{5, 6}}},
        // the wild tile leads the sorted hand and is never a partner
        {"wild tile of the suit", "2c 3c 4c"_tiles, "2c"_tile, "1c"_tile, {}},
    };
    for (const Case& c : cases) {
        StartHand(10);
        ChowOffered(c.hand, c.wild);
        play().ChooseChi(c.discard);
        const size_t shown = c.options.size() == 1 ? 0 : 2 * c.options.size();
        for (size_t k = 0; k < c.options.size(); ++k) {
            EXPECT_EQ(play().g_chi_options[2 * k], c.options[k].first) << c.name << " option " << k;
            EXPECT_EQ(play().g_chi_options[2 * k + 1], c.options[k].second) << c.name << " option " << k;
        }
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Chi(static_cast<int>(i)).Visible(), i < shown) << c.name << " " << i;
        EXPECT_EQ(Sent().size(), c.options.size() == 1 ? 1u : 0u) << c.name;
    }
}

TEST_F(ChowChoice, SeveralOptionsStandAsPairsOfPicturesRisingFromTheChowButton) {
    ChowOffered("1d 2d 1c 2c 4c 5c"_tiles);
    play().ChooseChi("3c"_tile);
    const Image& chow = *table().Operation[0];
    const Image& pung = *table().Operation[1];
    const TileList tiles = "1c 2c 2c 4c 4c 5c"_tiles;
    for (int i = 0; i < 6; ++i) {
        ExpectBox(Chi(i), {pung.Left() + 38.4 * (i % 2), chow.Top() - 49.92 * (i / 2), 38.4, 62.4}, "choice");
        EXPECT_EQ(Chi(i).Picture(), Pic(TileEntry(VIEW_OWN_HAND, tiles[i]))) << i;
        EXPECT_TRUE(Chi(i).Enabled()) << i;
    }
    for (int b = 1; b < 5; ++b) {
        EXPECT_FALSE(table().Operation[b]->Visible()) << b;
        EXPECT_FALSE(table().Operation[b]->Enabled()) << b;
    }
    EXPECT_TRUE(connection().g_turn_countdown_on);
    EXPECT_EQ(table().Number->Caption(), "6");
    EXPECT_TRUE(table().Number->Visible());
    EXPECT_TRUE(table().Time_Img->Visible());
}

// Either picture of an option sends it; a second click finds the pictures
// gone.
TEST_F(ChowChoice, AClickOnEitherPictureSendsItsPairOnce) {
    for (const int picture : {2, 3}) {
        StartHand(10);
        ChowOffered("1d 2d 1c 2c 4c 5c"_tiles);
        play().ChooseChi("3c"_tile);
        Discarded("3c"_tile);
        play().ChiClick(picture);
        play().ChiClick(picture);
        const std::vector<Frame> sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << picture;
        EXPECT_EQ(Header(sent[0]), ClaimHeader(0x31, ACT_CHI, {0x2042, 0x2044, 0x2043})) << picture;
        EXPECT_EQ(play().g_chi_options[0], 7);
        EXPECT_EQ(play().g_chi_options[1], 8);
        for (int i = 0; i < 6; ++i) {
            EXPECT_FALSE(Chi(i).Visible()) << i;
            EXPECT_FALSE(Chi(i).Enabled()) << i;
        }
        EXPECT_FALSE(table().Operation[0]->Visible());
        EXPECT_FALSE(connection().g_turn_countdown_on);
        EXPECT_EQ(session().g_countdown_left, session().g_countdown_secs);
    }
}

TEST_F(ChowChoice, OneOptionIsSentAtOnceWithoutPicturesOrCountdown) {
    ChowOffered("6c 7c 1d"_tiles);
    play().ChooseChi("5c"_tile);
    const std::vector<Frame> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Header(sent[0]), ClaimHeader(0x31, ACT_CHI, {0x2046, 0x2047, 0x2045}));
    EXPECT_FALSE(table().Operation[0]->Visible());
    EXPECT_FALSE(connection().g_turn_countdown_on);
}

// With no chow to make, the countdown runs again so that the automatic play
// answers the prompt when it ends.
TEST_F(ChowChoice, NoOptionRestartsTheCountdownAndTheTimeOutPlaysTheTurn) {
    struct Case {
        const char* name;
        std::vector<int16_t> hand;
    };
    const Case cases[] = {
        {"no tile of the suit", "1d 2d 1b"_tiles},
        {"a single tile of the suit", "1d 6c 1b"_tiles},
        {"a run without a chow", "1c 9c 1b"_tiles},
    };
    for (const Case& c : cases) {
        StartHand(10);
        ChowOffered(c.hand);
        session().g_turn_state = 1;
        play().ChooseChi("5c"_tile);
        EXPECT_TRUE(Sent().empty()) << c.name;
        EXPECT_TRUE(connection().g_turn_countdown_on) << c.name;
        EXPECT_EQ(session().g_countdown_left, 6) << c.name;
        EXPECT_TRUE(table().Number->Visible()) << c.name;
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(Chi(i).Visible()) << c.name;
        // The main tick counts the seconds down and then takes the turn.
        for (int s = 0; s < 7; ++s) {
            tc.clock.seconds += 1;
            connection().TimerBong_Timer();
        }
        EXPECT_EQ(session().g_turn_state, 3) << c.name;
        // The automatic play answers with the pass.
        const std::vector<Frame> frames = Sent();
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(frames[0][3], CMD_ACTION) << c.name;
        EXPECT_EQ(frames[0][9], ACT_PASS) << c.name;
    }
}

TEST_F(ChowChoice, PicturesRefuseClicksOnceTheTurnTimedOut) {
    ChowOffered("1d 2d 1c 2c 4c 5c"_tiles);
    play().ChooseChi("3c"_tile);
    session().g_turn_state = 3;
    play().ChiClick(0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Chi(0).Visible());
}

}  // namespace
