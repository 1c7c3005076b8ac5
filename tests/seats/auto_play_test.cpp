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
        for (int s = 0; s < 3 && connection().g_turn_state != TURN_TIMED_OUT; ++s) {
            tc.clock.Advance(1);
            Tick(connection());
        }
        ASSERT_EQ(connection().g_turn_state, TURN_TIMED_OUT);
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
const std::vector<int16_t> kFullHand = {0x11, 0x11, 0x11, 0x21, 0x22, 0x23, 0x24,
                                        0x25, 0x26, 0x41, 0x42, 0x43, 0x85, 0x13};

TEST_F(AutoPlay, TimedOutDiscardTurnPassesThenThrowsTheLastTileAway) {
    GiveHand(kFullHand);
    ShowChoices();
    TimeOut();
    EXPECT_EQ(SentHeaders(), (std::vector<std::vector<uint8_t>>{PassHeader(), DiscardHeader(0x13)}));
    EXPECT_EQ(dispatch().g_action_sent, -1);
    EXPECT_EQ(dispatch().g_must_discard, 0);
    ExpectControlsReset();

    const int16_t thrown = 40 + 13;
    EXPECT_EQ(play().g_last_discard_img, thrown);
    EXPECT_EQ(play().g_discard_lock, 1);
    EXPECT_EQ(play().g_locked_discard, 0x13);
    EXPECT_EQ(play().g_last_discard_pos, 0);
    ExpectBox(Tile(thrown), Centre(48, 78, 36, 50), "centre");
    EXPECT_EQ(Tile(thrown).Picture(), Pic(TileEntry(0, 0x13)));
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
    EXPECT_EQ(Tile(thrown).Picture(), Pic(TileEntry(0, 0x13)));
}

TEST_F(AutoPlay, TimedOutClaimOnlyPasses) {
    GiveHand(std::vector<int16_t>(kFullHand.begin(), kFullHand.end() - 1));
    Discarded(0x11);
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
    EXPECT_EQ(SentHeaders(), (std::vector<std::vector<uint8_t>>{DiscardHeader(0x13)}));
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

}  // namespace
