// The five action buttons, clicked on the real controls: what each answer
// changes, the pass frames they queue (at most one a prompt), and the false
// win.
#include "play_table.h"

#include "connection/commands.h"

#include <QCoreApplication>
#include <QTest>

namespace {

constexpr uint8_t kTag = 0x52;
enum { CHOW, PUNG, KONG, WIN, PASS };

class ActionButtons : public PlayTable {
protected:
    ActionButtons() {
        connection().g_table_active = -1;
        session().g_countdown_secs = 9;
        dispatch().g_prompt_tag = kTag;
        PlayerDetail& own = dispatch().Detail[0];
        own.voice_group = "27";
        own.voice_set = "10";
        own.sex = 1;
        own.voice_tone = 3;
        // Seven tiles: an answer to another seat's discard.
        ResetHand("3b 5c 1d S"_tiles, "9b 7c 3d E"_tiles);
        tc.t.sound.played.clear();
    }
    // Another seat's bamboo 3 in the centre; the hand holds its pair and
    // bamboo 4 and 5 beside it: one chow, one pung and no kong.
    void HandWithClaims() {
        ResetHand("3b 3b 4b 5b"_tiles, "5c 1d 3d E"_tiles);
        play().g_last_discard = "3b"_tile;
        play().g_last_discard_img = 120;
    }
    void ResetHand(std::array<int16_t, 4> first, std::array<int16_t, 4> second) {
        table().ResetSeatRecords();
        Deal(0, first);
        Deal(0, second);
        table().custom[0].RemoveConcealed(11);
    }
    Connection& connection() { return tc.client().connection; }
    TableSession& session() { return tc.client().session; }
    // A prompt offering `offered` (1 a button), every button shown.
    void Prompt(std::array<int16_t, 5> offered, int16_t hu_prompt = 0) {
        dispatch().g_action_sent = 0;
        session().FreeTurnInput();
        for (int i = 0; i < 5; ++i) {
            dispatch().g_action_button_state[i] = static_cast<int16_t>(offered[i] * 2);
            table().Operation[i]->SetVisible(true);
            table().Operation[i]->SetEnabled(offered[i] != 0);
        }
        dispatch().g_hu_prompt = hu_prompt;
        if (hu_prompt > 1) play().OpenZhahu();
        connection().StartTurnCountdown(5, true);
    }
    void Click(int button) {
        QTest::mouseClick(table().Operation[button]->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    std::vector<Frame> Queued() {
        std::vector<Frame> frames;
        while (connection().link.HasFrameToSend()) frames.push_back(connection().link.TakeFrameToSend());
        return frames;
    }
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (auto& button : table().Operation) shown.push_back(button->Visible());
        return shown;
    }
    std::vector<std::string> Voices() {
        std::vector<std::string> files;
        for (const auto& p : tc.t.sound.played) files.push_back(p.file.substr(p.file.rfind('/') + 1));
        return files;
    }
    static void ExpectPass(const Frame& f) {
        EXPECT_EQ((std::vector<int>{f[3], f[7], f[8], f[9]}), (std::vector<int>{CMD_ACTION, kTag, 0, ACT_PASS}));
    }
};

TEST_F(ActionButtons, PassButtonQueuesOnePassAndStopsTheCountdown) {
    Prompt({0, 0, 0, 0, 1});
    Click(PASS);
    const std::vector<Frame> frames = Queued();
    ASSERT_EQ(frames.size(), 1u);
    ExpectPass(frames[0]);
    EXPECT_EQ(session().g_turn_state, 1);
    EXPECT_FALSE(connection().g_turn_countdown_on);
    EXPECT_EQ(session().g_countdown_left, 9);
    EXPECT_EQ(Shown(), std::vector<bool>(5, false));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(table().Operation[i]->Enabled());
        EXPECT_EQ(table().Operation[i]->Picture(), tc.client().media.g_action_gifs[3 * i]);
    }
    // The states stay for the next prompt to clear; nothing more goes out.
    EXPECT_EQ(dispatch().g_action_button_state[PASS], 2);
    table().Operation[PASS]->SetVisible(true);
    Click(PASS);
    Click(PASS);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(ActionButtons, ClaimButtonsAnswerThePromptWithTheirVoices) {
    struct Case {
        int button;
        int16_t hu_prompt;
        int16_t turn_state;
        std::vector<bool> shown;
        std::vector<std::string> voices;
        // A kong choice without a kong runs the countdown again, so that the
        // automatic play ends the turn.
        bool countdown_on;
    };
    const Case cases[] = {
        // The only chow goes out at once and its button goes too.
        {CHOW, 0, 1, {false, false, false, false, false}, {"v27101301.wav"}, false},
        {PUNG, 0, 1, {false, false, false, false, false}, {"v27101302.wav"}, false},
        {KONG, 0, 1, {false, false, true, false, false}, {}, true},
        {WIN, 1, 2, {false, false, false, false, false}, {"v27101309.wav"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        HandWithClaims();
        tc.t.sound.played.clear();
        Prompt({1, 1, 1, 1, 1}, c.hu_prompt);
        dispatch().SetMustDiscard(true);
        Click(c.button);
        EXPECT_EQ(session().g_turn_state, c.turn_state);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Voices(), c.voices);
        EXPECT_EQ(dispatch().g_action_button_state, (std::array<int16_t, 5>{}));
        EXPECT_EQ(dispatch().g_must_discard, 0);
        EXPECT_EQ(dispatch().g_hu_prompt, 0);
        EXPECT_EQ(connection().g_turn_countdown_on, c.countdown_on);
        EXPECT_EQ(table().g_tile_w[0], 48);
        // The claims' own frames come from their senders; no pass goes out.
        for (const Frame& f : Queued()) EXPECT_NE(f[9], ACT_PASS);
        // A second click in the same prompt does nothing.
        const int16_t state = session().g_turn_state;
        table().Operation[PASS]->SetVisible(true);
        dispatch().g_action_button_state[PASS] = 2;
        Click(PASS);
        EXPECT_EQ(session().g_turn_state, state);
        EXPECT_TRUE(Queued().empty());
    }
}

// The pair of the discard may stand apart after a corrected discard; a hand
// without it answers nothing and the countdown runs again, so that the
// automatic play ends the turn.
TEST_F(ActionButtons, PungButtonFindsThePairAnywhereOrLetsTheCountdownEndTheTurn) {
    struct Case {
        std::array<int16_t, 4> first;
        bool sent;
    };
    for (const Case& c : {Case{"3b 5c 3b 5b"_tiles, true}, Case{"3b 5c 4b 5b"_tiles, false}}) {
        SCOPED_TRACE(c.sent);
        ResetHand(c.first, "5c 1d 3d E"_tiles);
        play().g_last_discard = "3b"_tile;
        Prompt({0, 1, 0, 0, 1});
        Click(PUNG);
        const std::vector<Frame> frames = Queued();
        ASSERT_EQ(frames.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ((std::vector<int>{frames[0][9], frames[0][11]}), (std::vector<int>{ACT_PENG, "3b"_tile}));
        }
        EXPECT_EQ(connection().g_turn_countdown_on, !c.sent);
        EXPECT_EQ(session().g_turn_state, 1);
        EXPECT_EQ(dispatch().g_action_sent, c.sent ? -1 : 0);
    }
}

TEST_F(ActionButtons, FalseWinAlonePassesAndLeavesTheDiscardWhenOneIsDue) {
    for (bool discard_due : {false, true}) {
        SCOPED_TRACE(discard_due);
        if (discard_due) Draw(0, "W"_tile);
        tc.t.sound.played.clear();
        Prompt({0, 0, 0, 1, 0}, 2);
        Click(WIN);
        const std::vector<Frame> frames = Queued();
        ASSERT_EQ(frames.size(), 1u);
        ExpectPass(frames[0]);
        EXPECT_EQ(Shown(), std::vector<bool>(5, false));
        EXPECT_EQ(dispatch().g_hu_prompt, 0);
        EXPECT_EQ(dispatch().g_must_discard, discard_due ? -1 : 0);
        EXPECT_EQ(session().g_turn_state, discard_due ? 0 : 2);
        EXPECT_EQ(connection().g_turn_countdown_on, discard_due);
        EXPECT_TRUE(tc.t.sound.played.empty());
    }
}

TEST_F(ActionButtons, FalseWinBesideAClaimLeavesTheOtherButtonsOpen) {
    HandWithClaims();
    Prompt({0, 1, 0, 1, 1}, 3);
    Click(WIN);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(dispatch().g_action_button_state, (std::array<int16_t, 5>{0, 2, 0, 0, 2}));
    EXPECT_FALSE(table().Operation[WIN]->Enabled());
    EXPECT_EQ(table().Operation[WIN]->Picture(), tc.client().media.g_action_gifs[9]);
    EXPECT_TRUE(table().Operation[PUNG]->Enabled());
    EXPECT_EQ(session().g_turn_state, 0);
    EXPECT_TRUE(connection().g_turn_countdown_on);
    EXPECT_EQ(dispatch().g_hu_prompt, 0);
    // The pung is still open, and the notice goes with it.
    Click(PUNG);
    EXPECT_EQ(session().g_turn_state, 1);
    EXPECT_EQ(play().g_zhahu_open, 0);
}

TEST_F(ActionButtons, ClickIsRefusedUnlessOfferedFreeAndAtTheTable) {
    struct Case {
        const char* what;
        std::array<int16_t, 5> offered;
        int16_t turn_state, table_active;
    };
    const Case cases[] = {
        {"not offered", {1, 1, 1, 1, 0}, 0, -1},
        {"answered", {1, 1, 1, 1, 1}, 1, -1},
        {"automatic play", {1, 1, 1, 1, 1}, 3, -1},
        {"table not active", {1, 1, 1, 1, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prompt(c.offered);
        session().g_turn_state = c.turn_state;
        connection().g_table_active = c.table_active;
        Click(PASS);
        EXPECT_TRUE(Queued().empty());
        EXPECT_EQ(session().g_turn_state, c.turn_state);
        EXPECT_TRUE(table().Operation[PASS]->Visible());
    }
}

TEST_F(ActionButtons, NoVoiceWithTheSoundOff) {
    tc.client().media.g_sound_on = 0;
    for (int button : {CHOW, PUNG}) {
        HandWithClaims();
        Prompt({1, 1, 1, 1, 1});
        Click(button);
    }
    Prompt({1, 1, 1, 1, 1}, 1);
    Click(WIN);
    EXPECT_TRUE(tc.t.sound.played.empty());
}

}  // namespace
