// The kong choice: the candidates a prompt allows, the only one sent at once
// with its voice, several offered as a column of at most six pictures whose
// click sends that kong, the timed-out turn, and the lone wild tile.
#include "claim_table.h"

namespace {

// The wild tile of every hand here.
constexpr int16_t kWild = "9b"_tile;

// Every case starts from this local seat: voice group 27, set 10, sex 1 and tone 3, and the voice
// files the cases expect all begin v271013. Rule variant 2 holds unless a case sets another.
class KongChoice : public ClaimTable {
protected:
    KongChoice() {
        PlayerDetail& own = dispatch().Detail[0];
        own.voice_group = "27";
        own.voice_set = "10";
        own.sex = 1;
        own.voice_tone = 3;
        dispatch().g_rule_variant = 2;
    }
    // The prompt, then the kong button: its countdown stopped.
    void KongOffered(uint8_t offer, const std::vector<int16_t>& hand, int16_t wild = kWild) {
        // Pass is always offered with the kong bits. 0x52 comes back as the first argument of
        // every ClaimHeader the cases expect.
        Prompt(offer | ACT_PASS, 0x52, 0, 8);
        dispatch().g_wild_tile = wild;
        GiveHand(hand);
        // The countdown is stopped here so that a case can tell whether ChooseKong started it
        // again. Turn state 1 is the ordinary turn; the timed-out test sets 3 instead.
        connection().StopTurnCountdown();
        session().g_turn_state = 1;
        // The own tile size 48 x 78 sets the kong column's pictures at 0.8 of it, 38.4 x 62.4.
        // Each picture stands 49.92 (62.4 x 0.8) above the one before.
        table().SetTileSize(0, 48, 78);
    }
    // A pung of `tile` laid as the own first meld.
    void PungOnTable(int16_t tile) {
        // Slots 1 to 3 hold the pung (state 3, images 101 to 103), and the concealed hand now
        // starts at slot 7. For "S S S S 3b" that puts the S quad at 7 and the 3b at 11.
        SeatRecord& own = table().custom[0];
        for (int s = 1; s <= 3; ++s) own.SetSlot(s, {3, tile, static_cast<int16_t>(100 + s)});
        own.meld_index = 6;
        own.first_concealed = 7;
    }
    Image& Gang(int i) { return *table().Gang[i]; }
    // Counts the kong pictures now visible, so 0 means the column is hidden.
    int Shown() {
        int n = 0;
        for (auto& g : table().Gang) n += g->Visible();
        return n;
    }
    // Gives an empty string when no sound has played, so the comparison fails instead of reading
    // an empty list.
    std::string LastVoice() { return tc.t.sound.played.empty() ? "" : tc.t.sound.played.back().file; }
    std::string Voice(const char* suffix) { return tc.client().media.g_voice_dir + "v271013" + suffix; }
};

// Without a pung the hand starts at slot 4. The concealed quad in "S 3b 3b 3b 3b" therefore starts
// at slot 5, and the red dragon and the first wild tile sit at slot 4.
TEST_F(KongChoice, TheOnlyCandidateIsSentAtOnceByItsKindWithItsVoice) {
    struct Case {
        const char* name;
        uint8_t offer;
        std::vector<int16_t> hand;
        int16_t opened;  // g_hand_opened(0)
        uint8_t action;
        int16_t word;
        int16_t slot;
        const char* voice;
    };
    const Case cases[] = {
        {"red dragon", ACT_SINGLE_KONG, "Rd 1b 3b"_tiles, 0, ACT_SINGLE_KONG, 0x2015, 4, "03.wav"},
        {"wild tile, hand closed", ACT_SINGLE_KONG, {kWild, "3b"_tile, 0x34}, 0, ACT_SINGLE_KONG, 0x2029, 4, "07.wav"},
        {"wild tile, hand opened", ACT_SINGLE_KONG, {kWild, "3b"_tile, 0x34}, -1, ACT_SINGLE_KONG, 0x2029, 4, "05.wav"},
        {"two wild tiles: the first", ACT_SINGLE_KONG, "9b 9b 3b"_tiles, 0, ACT_SINGLE_KONG, 0x2029, 4, "07.wav"},
        {"concealed quad", ACT_CONCEALED_KONG, "S 3b 3b 3b 3b"_tiles, 0, ACT_CONCEALED_KONG, 0x2023, 5, "03.wav"},
        // several kong bits: only the candidate's own kind goes out
        {"quad under every bit", ACT_CONCEALED_KONG | ACT_SINGLE_KONG | ACT_EXPOSED_KONG, "3b 3b 3b 3b"_tiles, 0,
         ACT_CONCEALED_KONG, 0x2023, 4, "03.wav"},
        {"four wild tiles are no concealed kong", ACT_CONCEALED_KONG | ACT_SINGLE_KONG, "9b 9b 9b 9b E"_tiles,
         0, ACT_SINGLE_KONG, 0x2029, 4, "07.wav"},
    };
    for (const Case& c : cases) {
        StartHand(10);
        KongOffered(c.offer, c.hand);
        play().g_hand_opened[0] = c.opened;
        // True means the kong went out at once, with no column shown.
        EXPECT_TRUE(play().ChooseKong()) << c.name;
        const std::vector<Frame> sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        // A one-tile kong carries its word only in the last place. A concealed kong repeats it in
        // all three.
        const std::array<int16_t, 3> words =
            c.action == ACT_SINGLE_KONG ? std::array<int16_t, 3>{0, 0, c.word} : std::array<int16_t, 3>{c.word, c.word, c.word};
        EXPECT_EQ(Header(sent[0]), ClaimHeader(0x52, c.action, words)) << c.name;
        EXPECT_EQ(play().g_kong_options[0], c.slot) << c.name;
        EXPECT_EQ(LastVoice(), Voice(c.voice)) << c.name;
        EXPECT_FALSE(table().Operation[2]->Visible()) << c.name;
        EXPECT_EQ(Shown(), 0) << c.name;
        EXPECT_FALSE(connection().g_turn_countdown_on) << c.name;
    }
}

// The countdown restarts at half its seconds, rounded down: 8 gives 4 and 7 gives 3.
TEST_F(KongChoice, SeveralCandidatesStandInAColumnAndTheCountdownRunsAtHalf) {
    struct Case {
        const char* name;
        int16_t rule;
        uint8_t offer;
        bool pung;  // of 3b on the table
        std::vector<int16_t> hand;
        int16_t secs;
        std::vector<int16_t> candidates;  // slots, in order
        int16_t left;  // countdown
    };
    const Case cases[] = {
        {"added kong before a concealed one", 2, ACT_SINGLE_KONG | ACT_CONCEALED_KONG, true,
         "S S S S 3b"_tiles, 8, {11, 7}, 4},
        {"the second pi tile first", 3, ACT_SINGLE_KONG, false, "1d 2d 5c"_tiles, 7, {6, 4}, 3},
        {"nothing fits the bits", 2, ACT_EXPOSED_KONG, false, "1d 2d 5c"_tiles, 8, {}, 4},
    };
    for (const Case& c : cases) {
        StartHand(10);
        // Under rule 3 both pi tiles are candidates. In "1d 2d 5c" from slot 4, the second pi tile
        // 5c at slot 6 is listed before the first at slot 4.
        dispatch().g_rule_variant = c.rule;
        dispatch().g_pi_tile = "1d"_tile;
        dispatch().g_pi_tile2 = "5c"_tile;
        session().g_countdown_secs = c.secs;
        if (c.pung) PungOnTable("3b"_tile);
        KongOffered(c.offer, c.hand);
        // False tells the caller that nothing was sent and a choice is waiting.
        EXPECT_FALSE(play().ChooseKong()) << c.name;

        EXPECT_TRUE(Sent().empty()) << c.name;
        ASSERT_EQ(Shown(), static_cast<int>(c.candidates.size())) << c.name;
        const Image& chow = *table().Operation[0];
        const Image& win = *table().Operation[3];
        for (size_t i = 0; i < c.candidates.size(); ++i) {
            EXPECT_EQ(play().g_kong_options[i], c.candidates[i]) << c.name << " " << i;
            const int16_t tile = table().custom[0].slot[c.candidates[i]].tile;
            EXPECT_EQ(Gang(static_cast<int>(i)).Picture(), Pic(TileEntry(VIEW_OWN_HAND, tile))) << c.name;
            // Each picture stands in the win button's column, rising from the chow button's top.
            ExpectBox(Gang(static_cast<int>(i)), {win.Left(), chow.Top() - 49.92 * i, 38.4, 62.4}, c.name);
        }
        // Only the kong button stays up while the column is shown, even when the column is empty.
        for (const int b : {0, 1, 3, 4}) EXPECT_FALSE(table().Operation[b]->Visible()) << c.name << " " << b;
        EXPECT_TRUE(table().Operation[2]->Visible()) << c.name;
        EXPECT_TRUE(connection().g_turn_countdown_on) << c.name;
        EXPECT_EQ(session().g_countdown_left, c.left) << c.name;
        EXPECT_EQ(table().Number->Caption(), std::to_string(c.left)) << c.name;
    }
}

// Seven candidates: the search keeps them all, the column shows six.
TEST_F(KongChoice, NoMoreThanSixPicturesShow) {
    // With three pungs in slots 1 to 9 the hand starts at slot 13. The candidates are the pi tiles
    // 2d and 1d (13, 14), the added kongs E S W (15 to 17), the 5c triple with its discard (18)
    // and the wild tile (21).
    dispatch().g_rule_variant = 3;
    dispatch().g_pi_tile = "1d"_tile;
    dispatch().g_pi_tile2 = "2d"_tile;
    SeatRecord& own = table().custom[0];
    const TileList pungs = "E S W"_tiles;
    for (int m = 0; m < 3; ++m)
        for (int k = 0; k < 3; ++k) own.SetSlot(1 + 3 * m + k, {3, pungs[m], static_cast<int16_t>(100 + 3 * m + k)});
    own.meld_index = 12;
    own.first_concealed = 13;
    KongOffered(ACT_SINGLE_KONG | ACT_EXPOSED_KONG, "2d 1d E S W 5c 5c 5c 9b"_tiles);
    Discarded("5c"_tile);
    play().ChooseKong();
    EXPECT_EQ(Shown(), 6);
    // All seven are kept in the options even though only six pictures show.
    const int16_t expected[] = {13, 14, 15, 16, 17, 18, 21};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(play().g_kong_options[i], expected[i]) << i;
    // A new hand hides all six.
    StartHand(10);
    EXPECT_EQ(Shown(), 0);
}

// The candidates are {11, 7}, so picture 1 is the concealed S quad at slot 7. The second click
// finds the column gone and sends nothing more.
TEST_F(KongChoice, APickedPictureSendsItsKongOnce) {
    PungOnTable("3b"_tile);
    KongOffered(ACT_SINGLE_KONG | ACT_CONCEALED_KONG, "S S S S 3b"_tiles);
    play().ChooseKong();
    play().GangClick(1);
    play().GangClick(1);
    const std::vector<Frame> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Header(sent[0]), ClaimHeader(0x52, ACT_CONCEALED_KONG, {0x2012, 0x2012, 0x2012}));
    // The picked slot moves to the first option.
    EXPECT_EQ(play().g_kong_options[0], 7);
    EXPECT_EQ(LastVoice(), Voice("03.wav"));
    EXPECT_EQ(Shown(), 0);
    for (auto& button : table().Operation) EXPECT_FALSE(button->Visible());
    EXPECT_FALSE(connection().g_turn_countdown_on);
}

// The special tiles go alone when picked, the red dragon even beside its
// twin under the red-dragon rule (the kong offered is the kong sent). The red
// dragon is called as a kong; the pi and wild tiles with their own word.
TEST_F(KongChoice, APickedSpecialTileIsSentAloneWithItsVoice) {
    // Only one tile goes out for each of these picks, so the header carries just 0x2000 | tile in
    // its last place.
    struct Case {
        const char* name;
        int16_t rule;
        std::vector<int16_t> hand;
        int picked;
        int16_t tile;
        const char* voice;
    };
    // Rule 2 offers the red dragon and the wild tile but not the pi tile 1d. Under rule 3 the pi
    // tile comes first.
    const Case cases[] = {
        {"red dragon beside its twin", 2, "Rd Rd 9b 1d"_tiles, 0, "Rd"_tile, "03.wav"},
        {"wild tile", 2, "Rd 9b 1d"_tiles, 1, kWild, "07.wav"},
        {"pi tile", 3, "1d 9b 3b"_tiles, 0, "1d"_tile, "07.wav"},
    };
    for (const Case& c : cases) {
        StartHand(10);
        dispatch().g_rule_variant = c.rule;
        dispatch().g_pi_tile = "1d"_tile;
        KongOffered(ACT_SINGLE_KONG, c.hand);
        play().ChooseKong();
        ASSERT_EQ(Shown(), 2) << c.name;
        play().GangClick(c.picked);
        const std::vector<Frame> sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(Header(sent[0]), ClaimHeader(0x52, ACT_SINGLE_KONG, {0, 0, static_cast<int16_t>(0x2000 | c.tile)}))
            << c.name;
        EXPECT_EQ(LastVoice(), Voice(c.voice)) << c.name;
    }
}

// An added kong whose tile has a twin beside it fits none of the pick's
// tests: the countdown runs again so that the turn still ends.
TEST_F(KongChoice, APickThatFitsNoKongLeavesTheTurnToTheCountdown) {
    // The hand sits in slots 7 to 10 behind the 3b pung, and two pictures are offered.
    PungOnTable("3b"_tile);
    KongOffered(ACT_SINGLE_KONG, "9b 3b 3b 1d"_tiles);
    play().ChooseKong();
    ASSERT_EQ(Shown(), 2);
    // The pick sends nothing and hides the column. The countdown and its number come back so that
    // the turn can still end.
    play().GangClick(0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(connection().g_turn_countdown_on);
    EXPECT_TRUE(table().Number->Visible());
}

// Turn state 3 is the timed-out turn. The first candidate is the added 3b kong, which is listed
// before the wild tile, so it is sent without any pictures being shown.
TEST_F(KongChoice, ATimedOutTurnSendsTheFirstCandidateWithoutPictures) {
    PungOnTable("3b"_tile);
    KongOffered(ACT_SINGLE_KONG, "9b 3b 1d"_tiles);
    session().g_turn_state = 3;
    EXPECT_TRUE(play().ChooseKong());
    const std::vector<Frame> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Header(sent[0]), ClaimHeader(0x52, ACT_SINGLE_KONG, {0, 0, 0x2023}));
    EXPECT_EQ(Shown(), 0);
    // With nothing to kong nothing goes out, and the caller hears so.
    StartHand(10);
    KongOffered(ACT_EXPOSED_KONG, "1d 2d"_tiles);
    session().g_turn_state = 3;
    // False with an empty send queue: the exposed-kong bit finds nothing in "1d 2d".
    EXPECT_FALSE(play().ChooseKong());
    EXPECT_TRUE(Sent().empty());
}

// The answer is true only with exactly one wild tile among six tiles, the one-tile kong bit
// allowed, and no red dragon or quad beside it. Asking the question never sends anything.
TEST_F(KongChoice, LoneWildKongOnlyWhenTheOneWildTileIsTheOnlyKong) {
    struct Case {
        const char* name;
        uint8_t offer;
        std::vector<int16_t> hand;
        bool lone;
    };
    const Case cases[] = {
        {"one wild tile, six tiles", ACT_SINGLE_KONG, "9b E S W N Gd"_tiles, true},
        {"two wild tiles", ACT_SINGLE_KONG, "9b 9b S W N Gd"_tiles, false},
        {"five tiles", ACT_SINGLE_KONG, "9b E S W N"_tiles, false},
        {"a red dragon too", ACT_SINGLE_KONG, "9b Rd S W N Gd"_tiles, false},
        {"a quad too", ACT_SINGLE_KONG | ACT_CONCEALED_KONG, "9b S S S S Gd"_tiles, false},
        {"no one-tile kong allowed", ACT_CONCEALED_KONG, "9b E S W N Gd"_tiles, false},
    };
    for (const Case& c : cases) {
        StartHand(10);
        KongOffered(c.offer, c.hand);
        EXPECT_EQ(play().IsLoneWildKong(), c.lone) << c.name;
        EXPECT_TRUE(Sent().empty()) << c.name;
    }
}

}  // namespace
