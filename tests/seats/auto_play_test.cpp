// The automatic play of a local prompt left to run out, reached through the
// main tick: the frames it queues and the thrown-away tile in the centre.
#include "../play/claim_table.h"

#include "play/claim_constants.h"

namespace {

constexpr uint8_t kTag = 0x4C;

class AutoPlay : public ClaimTable {
protected:
    explicit AutoPlay(QSize screen = QSize(1024, 768)) : ClaimTable(screen) {}

    // The local prompt offering `offer`, whose countdown the main tick then
    // lets run out.
    void TimeOut(uint8_t offer = 0) {
        Prompt(offer, kTag, 0, 1);
        RunOut();
    }
    void RunOut() {
        for (int s = 0; s < 3 && !session().IsTurnTimedOut(); ++s) {
            tc.clock.Advance(1);
            Tick(connection());
        }
        ASSERT_TRUE(session().IsTurnTimedOut());
    }
    std::vector<uint8_t> PassHeader() { return ClaimHeader(kTag, ACT_PASS, {0, 0, 0}); }
    std::vector<uint8_t> DiscardHeader(int16_t tile) {
        return {0, CMD_DISCARD, 0, 0, Bit(0), kTag, 0, 0, 0, 0, 0, 0, 0x40, static_cast<uint8_t>(tile)};
    }
    std::vector<std::vector<uint8_t>> SentHeaders() {
        std::vector<std::vector<uint8_t>> headers;
        for (const Frame& f : Sent()) headers.push_back(Header(f));
        return headers;
    }
    // Every action control hidden and disabled, the buttons at their idle pictures.
    void ExpectControlsReset() {
        Media& media = tc.client().media;
        for (size_t i = 0; i < table().Operation.size(); ++i) {
            const Image& button = *table().Operation[i];
            EXPECT_FALSE(button.Visible() || button.Enabled()) << i;
            EXPECT_EQ(button.Picture(), media.g_action_gifs[3 * i]) << i;
        }
        for (auto* choices : {&table().Chi, &table().Gang})
            for (auto& choice : *choices) EXPECT_FALSE(choice->Visible() || choice->Enabled());
    }
    void ShowChoices() {
        for (auto* choices : {&table().Chi, &table().Gang})
            for (auto& choice : *choices) {
                choice->SetVisible(true);
                choice->SetEnabled(true);
            }
    }
};

// Fourteen tiles, not in order: the last one is thrown away as it stands.
const std::vector<int16_t> kFullHand = "E E E 1b 2b 3b 4b 5b 6b 1c 2c 3c 5d W"_tiles;

TEST_F(AutoPlay, TimedOutDiscardTurnPassesThenThrowsTheLastTileAway) {
    GiveHand(kFullHand);
    ShowChoices();
    TimeOut();
    EXPECT_EQ(SentHeaders(), (std::vector<std::vector<uint8_t>>{PassHeader(), DiscardHeader("W"_tile)}));
    EXPECT_EQ(dispatch().g_action_sent, -1);
    EXPECT_EQ(dispatch().g_must_discard, 0);
    ExpectControlsReset();

    const int16_t thrown = 40 + 13;
    EXPECT_EQ(play().g_last_discard_img, thrown);
    EXPECT_EQ(play().g_discard_lock, 1);
    EXPECT_EQ(play().g_locked_discard, "W"_tile);
    EXPECT_EQ(play().g_last_discard_pos, 0);
    ExpectBox(Tile(thrown), Centre(48, 78, 36, 50), "centre");
    EXPECT_EQ(Tile(thrown).Picture(), Pic(TileEntry(0, "W"_tile)));
    EXPECT_TRUE(BehindTiles(thrown));
    // The rest stays where and as it was; the size stays the centre tile's.
    EXPECT_EQ(Codes(0), std::vector<int16_t>(kFullHand.begin(), kFullHand.end() - 1));
    const SeatRecord& own = table().custom[0];
    for (int k = own.first_concealed; k < own.first_concealed + 13; ++k)
        ExpectBox(SlotTile(0, k), {own.hand_x + 48.0 * k, double(own.hand_y), 48, 78}, "hand");
    EXPECT_EQ(table().g_tile_w[0], 36);
    EXPECT_EQ(table().g_tile_h[0], 50);

    // The server's echo finds the tile already in the centre.
    Receive(MakeFrame(CMD_DISCARD, {{6, Bit(0)}, {15, 0x13}}));
    EXPECT_EQ(play().g_discard_lock, 0);
    EXPECT_EQ(table().custom[0].concealed_count, 13);
    EXPECT_EQ(Tile(thrown).Picture(), Pic(TileEntry(0, "W"_tile)));
}

TEST_F(AutoPlay, TimedOutClaimOnlyPasses) {
    GiveHand(std::vector<int16_t>(kFullHand.begin(), kFullHand.end() - 1));
    Discarded("E"_tile);
    TimeOut(ACT_PENG | ACT_PASS);
    EXPECT_EQ(SentHeaders(), (std::vector<std::vector<uint8_t>>{PassHeader()}));
    EXPECT_EQ(table().custom[0].concealed_count, 13);
    EXPECT_EQ(play().g_discard_lock, 0);
    EXPECT_EQ(play().g_last_discard_img, 120);
    ExpectControlsReset();
}

// A right click passed on the own turn; the discard still due goes alone.
TEST_F(AutoPlay, AnsweredPromptStillThrowsTheDueTileAway) {
    GiveHand(kFullHand);
    Prompt(ACT_PASS, kTag, 0, 1);
    play().PassByRightClick(2);
    EXPECT_EQ(SentHeaders(), (std::vector<std::vector<uint8_t>>{PassHeader()}));
    RunOut();
    EXPECT_EQ(SentHeaders(), (std::vector<std::vector<uint8_t>>{DiscardHeader("W"_tile)}));
}

class SmallScreenAutoPlay : public AutoPlay {
protected:
    SmallScreenAutoPlay() : AutoPlay(QSize(800, 600)) {}
};

TEST_F(SmallScreenAutoPlay, ThrownTileTakesTheScaledCentreSize) {
    GiveHand(kFullHand);
    TimeOut();
    // 36 x 50 at 0.78125: 28.125 and 39.0625.
    EXPECT_EQ(Tile(40 + 13).Width(), 28);
    EXPECT_EQ(Tile(40 + 13).Height(), 39);
    EXPECT_EQ(table().g_tile_w[0], 28);
    EXPECT_EQ(table().g_tile_h[0], 39);
}

// Fast mode: the hand evaluator decides. The rule of the red dragon, with no
// wild tile in the hands unless a case names one.
class FastAutoPlay : public AutoPlay {
protected:
    FastAutoPlay() {
        session().g_fast_mode = -1;
        dispatch().g_rule_variant = 2;
        PlayerDetail& own = dispatch().Detail[0];
        own.voice_group = "27";
        own.voice_set = "10";
        own.sex = 1;
        own.voice_tone = 3;
    }
    std::string LastVoice() { return tc.t.sound.played.empty() ? "" : tc.t.sound.played.back().file; }
    std::string Voice(const char* suffix) { return tc.client().media.g_voice_dir + "v271013" + suffix; }
    // Command and Value(0) of each frame sent since the last call.
    std::vector<std::pair<int, int>> SentKinds() {
        std::vector<std::pair<int, int>> kinds;
        for (const Frame& f : Sent()) kinds.emplace_back(f[3], f[9]);
        return kinds;
    }
};

using Kinds = std::vector<std::pair<int, int>>;
const std::pair<int, int> kPass{CMD_ACTION, ACT_PASS}, kWin{CMD_ACTION, ACT_HU}, kDiscard{CMD_DISCARD, 0};

// Three runs of bamboo and the characters 1 to 3 with a dots 5 beside a lone
// East: the East is worth least.
const std::vector<int16_t> kSetsAndEast = "5d 1c 2c E 1b 2b 3b 4b 5b 6b 7b 8b 9b 3c"_tiles;

TEST_F(FastAutoPlay, DiscardTurnPassesThenThrowsTheEvaluatorsChoiceAndClosesTheHandUp) {
    GiveHand(kSetsAndEast);
    const SeatRecord& own = table().custom[0];
    const int16_t east = Slot(0, own.first_concealed + 3).image;
    TimeOut();
    EXPECT_EQ(SentHeaders(), (std::vector<std::vector<uint8_t>>{PassHeader(), DiscardHeader("E"_tile)}));
    EXPECT_EQ(dispatch().g_action_sent, -1);
    // A click on a hand tile is no second discard.
    EXPECT_EQ(dispatch().g_must_discard, 0);
    ExpectControlsReset();
    EXPECT_EQ(play().g_last_discard_img, east);
    EXPECT_EQ(play().g_discard_lock, 1);
    EXPECT_EQ(play().g_locked_discard, "E"_tile);
    ExpectBox(Tile(east), Centre(48, 78, 36, 50), "centre");
    EXPECT_EQ(Tile(east).Picture(), Pic(TileEntry(0, "E"_tile)));
    EXPECT_TRUE(BehindTiles(east));
    EXPECT_EQ(Codes(0), "5d 1c 2c 3c 1b 2b 3b 4b 5b 6b 7b 8b 9b"_tiles);
    for (int k = own.first_concealed; k < own.first_concealed + 13; ++k) {
        ExpectBox(SlotTile(0, k), {own.hand_x + 48.0 * k, double(own.hand_y), 48, 78}, "hand");
        EXPECT_EQ(SlotTile(0, k).Picture(), Pic(TileEntry(VIEW_OWN_HAND, Slot(0, k).tile))) << k;
    }
    EXPECT_EQ(table().g_tile_w[0], 48);
    EXPECT_EQ(table().g_tile_h[0], 78);
}

TEST_F(FastAutoPlay, WorthwhileClaimGoesAloneWithItsVoice) {
    struct Case {
        const char* name;
        std::vector<int16_t> hand;
        int16_t discard;
        uint8_t offer, action;
        std::array<int16_t, 3> words;
        const char* voice;
    };
    // The chow: bamboo 2 and 3 and no other bamboo leave an empty suit, 1000
    // against -43 now. The pung empties the characters likewise.
    const Case cases[] = {
        {"chow", "1d 1d 1d 1c 2c 3c 4c 5c 6c 2b 3b E E"_tiles, "4b"_tile,
         ACT_CHI, ACT_CHI, {0x2022, 0x2023, 0x2024}, "01.wav"},
        {"pung", "1d 2d 3d 4d 5d 6d 7d 8d 9d 7c 7c E E"_tiles, "7c"_tile,
         ACT_PENG, ACT_PENG, {0x2047, 0x2047, 0x2047}, "02.wav"},
        // A corrected discard left the pair apart.
        {"split pung", "1d 2d 3d 4d 5d 6d 7d 8d 7c 9d 7c E E"_tiles, "7c"_tile,
         ACT_PENG, ACT_PENG, {0x2047, 0x2047, 0x2047}, "02.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartHand(10);
        GiveHand(c.hand);
        Discarded(c.discard);
        TimeOut(c.offer | ACT_PASS);
        EXPECT_EQ(SentHeaders(), (std::vector<std::vector<uint8_t>>{ClaimHeader(kTag, c.action, c.words)}));
        EXPECT_EQ(dispatch().g_action_sent, -1);
        EXPECT_EQ(LastVoice(), Voice(c.voice));
        EXPECT_EQ(table().custom[0].concealed_count, 13);
        EXPECT_EQ(play().g_discard_lock, 0);
    }
    // The chow's pair is named by its hand slots, where the meld display
    // takes it from.
    StartHand(10);
    GiveHand(cases[0].hand);
    const int first = table().custom[0].first_concealed;
    Discarded("4b"_tile);
    TimeOut(ACT_CHI | ACT_PASS);
    EXPECT_EQ(play().g_chi_options[0], first + 9);
    EXPECT_EQ(play().g_chi_options[1], first + 10);
}

// More than nine claims shown in the hand, and no false win: only then is a
// win declared, and nothing follows it.
TEST_F(FastAutoPlay, WinIsDeclaredOnlyAfterTenClaimsShown) {
    struct Case {
        int16_t shown;
        bool false_win;
        size_t tiles;
        Kinds sent;
    };
    const Case cases[] = {
        {9, false, 14, {kPass, kDiscard}}, {10, false, 14, {kWin}},
        {9, false, 13, {kPass}},           {10, false, 13, {kWin}},
        {10, true, 14, {kPass, kDiscard}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " shown, false win " << c.false_win << ", " << c.tiles);
        StartHand(10);
        GiveHand(std::vector<int16_t>(kSetsAndEast.begin(), kSetsAndEast.begin() + c.tiles));
        Discarded("E"_tile);
        play().g_actions_shown = c.shown;
        Prompt(ACT_HU | ACT_PASS, kTag, c.false_win ? 1 : 0, 1);
        RunOut();
        EXPECT_EQ(SentKinds(), c.sent);
        EXPECT_EQ(dispatch().g_action_sent, -1);
        if (c.sent[0] == kWin) {
            EXPECT_EQ(LastVoice(), Voice("09.wav"));
        }
    }
}

// A win on another seat's discard stands the discard at the end of the hand.
TEST_F(FastAutoPlay, WinOnADiscardStandsTheDiscardBesideTheHand) {
    GiveHand(std::vector<int16_t>(kSetsAndEast.begin(), kSetsAndEast.end() - 1));
    Discarded("E"_tile);
    play().g_actions_shown = 10;
    TimeOut(ACT_HU | ACT_PASS);
    const SeatRecord& own = table().custom[0];
    const Image& last = SlotTile(0, own.first_concealed + 12);
    ExpectBox(Tile(120), {last.Left() + 48, double(own.hand_y), 48, 78}, "beside the hand");
    EXPECT_EQ(Tile(120).Picture(), Pic(TileEntry(0, "E"_tile)));
}

// The wild tile alone is not konged; a kong with no candidate is no answer
// either. Both hands are in shape for a kong otherwise.
TEST_F(FastAutoPlay, KongNotMadeStillPassesAndDiscards) {
    struct Case {
        const char* name;
        int16_t wild;
        uint8_t offer;
        std::vector<int16_t> hand;
    };
    const Case cases[] = {
        {"lone wild tile", "9b"_tile, ACT_SINGLE_KONG,
         "9b 1d 2d 3d 4d 5d 6d 7d 8d 9d E E 5c 5c"_tiles},
        {"no candidate", -1, ACT_CONCEALED_KONG,
         "1d 2d 3d 4d 5d 6d 7d 8d 9d E E 5c 5c 5c"_tiles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartHand(10);
        dispatch().g_wild_tile = c.wild;
        GiveHand(c.hand);
        TimeOut(c.offer | ACT_PASS);
        EXPECT_EQ(SentKinds(), (Kinds{kPass, kDiscard}));
        EXPECT_EQ(table().custom[0].concealed_count, 13);
    }
}

// A right click passed on the own turn: no decision is tried, the discard
// due still goes.
TEST_F(FastAutoPlay, AnsweredPromptOnlyThrowsTheTileAway) {
    GiveHand(kSetsAndEast);
    play().g_actions_shown = 10;
    Prompt(ACT_HU | ACT_PASS, kTag, 0, 1);
    play().PassByRightClick(2);
    EXPECT_EQ(SentKinds(), (Kinds{kPass}));
    RunOut();
    EXPECT_EQ(SentHeaders(), (std::vector<std::vector<uint8_t>>{DiscardHeader("E"_tile)}));
}

TEST_F(SmallScreenAutoPlay, FastModeThrownTileAndHandTakeTheScaledSizes) {
    session().g_fast_mode = -1;
    dispatch().g_rule_variant = 2;
    GiveHand(kSetsAndEast);
    const int16_t east = Slot(0, table().custom[0].first_concealed + 3).image;
    TimeOut();
    // 36 x 50 and 48 x 78 at 0.78125: 28.125 x 39.0625 and 37.5 x 60.9375.
    EXPECT_EQ(Tile(east).Width(), 28);
    EXPECT_EQ(Tile(east).Height(), 39);
    EXPECT_EQ(table().g_tile_w[0], 38);
    EXPECT_EQ(table().g_tile_h[0], 61);
}

}  // namespace
