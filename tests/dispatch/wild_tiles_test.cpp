// The wild and pi tiles of the hand and the countdown animation before the
// next hand, received from a real server and read off the table.
#include "connection/commands.h"
#include "received_frames.h"
#include "tile_notation.h"
#include "connected_client.h"
#include "media/ani_gif.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Base picture index of the tile images: the large tiles start 144 after it, with nine per suit,
// so characters 5 (suit 2) is 201 + 144 + 9*2 + (5 - 1) = 367.
constexpr int GIF_TILES = 201;

// Value(1) the consecutive wild tiles, Value(2) the wild tile, Value(3) the
// pi tile, byte 16 the rule, byte 22 the second pi tile.
Frame WildTiles(uint8_t streak, uint8_t wild, uint8_t pi, uint8_t rule, uint8_t pi2) {
    return MakeFrame(CMD_WILD_TILE, {{11, streak}, {13, wild}, {15, pi}, {16, rule}, {22, pi2}});
}

struct Wild : ::testing::Test {
    ConnectedClient s;
    Client& client = *s.t.client;
    Table& table = s.table;
    Dispatch& dispatch = s.dispatch;

    void SetUp() override {
        ASSERT_TRUE(s.LogIn());
        table.custom[0].seat = 1;
    }
    int Played(const std::string& name) { return SoundsPlayed(s.t, name); }
    // True only when the named MainForm picture loads and equals the image in Varro; the null
    // check keeps a missing picture from matching an empty frame.
    bool FrameShows(const char* picture) {
        const QImage wanted = client.media.pictures.FormPicture("MainForm", picture);
        return !wanted.isNull() && table.Varro->PictureImage() == wanted;
    }
};

TEST_F(Wild, TheTilesAreShownLargeInTheFrame) {
    // Characters 5 wild (suit index 2), dots 3 pi (3), honours 6 second pi (0).
    s.Receive(WildTiles(0, "5c"_tile, "3d"_tile, 3, "Gd"_tile));
    EXPECT_EQ(dispatch.g_wild_tile, "5c"_tile);
    EXPECT_EQ(dispatch.g_pi_tile, "3d"_tile);
    EXPECT_EQ(dispatch.g_pi_tile2, "Gd"_tile);
    EXPECT_EQ(table.VR_Image->Picture(), GIF_TILES + 144 + 18 + 4);
    EXPECT_EQ(table.imgPiZi[0]->Picture(), GIF_TILES + 144 + 27 + 2);
    EXPECT_EQ(table.imgPiZi[1]->Picture(), GIF_TILES + 144 + 5);
    for (const Image* shown : {table.VR_Image.get(), table.imgPiZi[0].get(), table.imgPiZi[1].get(), table.Varro.get()})
        EXPECT_TRUE(shown->Visible()) << shown->Name();
    // The pi tile lies face up for everybody.
    EXPECT_EQ(client.seats.g_seen_tiles[3][2], 1);
}

TEST_F(Wild, OnlyThePiRuleReadsAndShowsTheSecondPiTile) {
    // Pairs of rule byte and expected variant: only rule 3 gives variant 3, and every other value,
    // 255 included, gives 2.
    const std::pair<uint8_t, int16_t> cases[] = {{0, 2}, {1, 2}, {2, 2}, {4, 2}, {255, 2}, {3, 3}};
    for (const auto& [rule, variant] : cases) {
        SCOPED_TRACE(int(rule));
        // Preset before each command, so a rule that skips the second pi tile leaves this value in
        // place where the test can see it.
        dispatch.g_pi_tile2 = "E"_tile;
        s.Receive(WildTiles(0, "5c"_tile, "3d"_tile, rule, "9b"_tile));
        EXPECT_EQ(dispatch.g_rule_variant, variant);
        EXPECT_EQ(dispatch.g_pi_tile2, variant == 3 ? "9b"_tile : "E"_tile);
        EXPECT_EQ(table.imgPiZi[1]->Visible(), variant == 3);
    }
}

TEST_F(Wild, ThePiTileIsTakenAtTheHeadOfTheWall) {
    // Pairs of wall head and expected next head: the head moves on by one and wraps from 135 back
    // to 0, while the wall end stays at 77.
    const std::pair<int16_t, int16_t> cases[] = {{0, 1}, {57, 58}, {135, 0}};
    for (const auto& [head, next] : cases) {
        SCOPED_TRACE(head);
        dispatch.g_wall_start = head;
        dispatch.g_wall_end = 77;
        s.Receive(WildTiles(0, "5c"_tile, "3d"_tile, 2, 0));
        EXPECT_EQ(dispatch.g_pi_wall_pos, head);
        EXPECT_EQ(dispatch.g_wall_start, next);
        EXPECT_EQ(dispatch.g_wall_end, 77);
    }
    // A second command of the same hand takes the next tile.
    s.Receive(WildTiles(0, "5c"_tile, "3d"_tile, 2, 0));
    EXPECT_EQ(dispatch.g_pi_wall_pos, 0);
    EXPECT_EQ(dispatch.g_wall_start, 1);
}

TEST_F(Wild, ConsecutiveWildTilesPlayTheBurstAndItsSound) {
    struct Case {
        uint8_t streak;
        int16_t sound_on;
        const char* frame;
        int sounds;
    };
    // Streak 0 shows the plain frame with no sound, streak 3 with sound on plays the burst sound
    // once, and streak 2 with sound off still shows the burst frame but plays nothing.
    const Case cases[] = {{0, -1, "varroImg", 0}, {3, -1, "lianvarroImg", 1}, {2, 0, "lianvarroImg", 0}};
    for (const Case& row : cases) {
        SCOPED_TRACE(int(row.streak));
        client.media.g_sound_on = row.sound_on;
        const int before = Played("lianvarro.wav");
        // Hidden first, so the visibility checked below comes from this command alone.
        table.bombPlayer->SetVisible(false);
        s.Receive(WildTiles(row.streak, "5c"_tile, "3d"_tile, 2, 0));
        EXPECT_EQ(dispatch.g_wild_streak, row.streak);
        EXPECT_TRUE(FrameShows(row.frame));
        EXPECT_EQ(Played("lianvarro.wav") - before, row.sounds);
        EXPECT_EQ(table.bombPlayer->Visible(), row.streak > 0);
        EXPECT_EQ(table.bombPlayer->FrameCount() > 0, row.streak > 0);
        EXPECT_FALSE(table.Img_bg->Visible());
    }
}

TEST_F(Wild, TheBurstHoldsTheTableOnlyAFewSeconds) {
    FakeClock& clock = s.t.clock;
    const double waited = clock.waited;
    s.Receive(WildTiles(1, "5c"_tile, "3d"_tile, 2, 0));
    // The burst waits on the fake clock, by more than nothing but at most 5.1 seconds.
    EXPECT_GT(clock.waited, waited);
    EXPECT_LE(clock.waited - waited, 5.1);
}

TEST_F(Wild, TheOwnHandIsSortedWithTheWildTileFirstUnlessWatching) {
    SeatRecord& own = table.custom[0];
    const auto deal = [&] {
        // Concealed tiles fill slots 4 to 6 with the wild tile last; sorting should move 5c to
        // slot 4.
        own.first_concealed = 4;
        own.concealed_count = 3;
        own.slot[4].tile = "1d"_tile;
        own.slot[5].tile = "3b"_tile;
        own.slot[6].tile = "5c"_tile;
    };
    deal();
    s.Receive(WildTiles(0, "5c"_tile, "9b"_tile, 2, 0));
    EXPECT_EQ(own.slot[4].tile, "5c"_tile);
    deal();
    // Watch mode -1 leaves the dealt order alone, so 1d stays first.
    s.session.g_watch_mode = -1;
    s.Receive(WildTiles(0, "5c"_tile, "9b"_tile, 2, 0));
    EXPECT_EQ(own.slot[4].tile, "1d"_tile);
}

TEST_F(Wild, APiTileWithoutFaceEndsTheProcess) {
    EXPECT_TRUE(ReceiveEnds(s, WildTiles(0, "5c"_tile, 0x80, 2, 0)));
}

// --- command 13 -----------------------------------------------------------

struct CountdownAnimation : Wild {
    std::array<Image*, 3> Frames() {
        return {dispatch.Picture_ani1.get(), dispatch.Picture_ani2.get(), dispatch.Picture_ani3.get()};
    }
    // The frame shown, 0 none.
    int Shown() {
        // Each visible frame adds its number as a decimal digit, so frames 1 and 3 both visible
        // give 13, and a single digit means exactly one frame shows.
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (Frames()[i]->Visible()) shown = shown * 10 + i + 1;
        return shown;
    }
    // Value 2 at byte 9 is the only value that starts the animation.
    void Start() { s.Receive(MakeFrame(CMD_ANIMATION, {{9, 2}})); }
};

TEST_F(CountdownAnimation, ThreeFramesOneAfterTheOtherInTheMiddleOfTheTable) {
    Start();
    ASSERT_TRUE(dispatch.g_countdown_anim);
    EXPECT_EQ(dispatch.g_countdown_anim_on, -1);
    const double sx = s.session.g_scale_x, sy = s.session.g_scale_y;
    for (Image* frame : Frames()) {
        // Each frame is placed at 458,370 with a size of 111 by 133 in design units, scaled by the
        // session factors and rounded to the nearest pixel.
        EXPECT_DOUBLE_EQ(frame->Left(), std::nearbyint(458 * sx));
        EXPECT_DOUBLE_EQ(frame->Top(), std::nearbyint(370 * sy));
        EXPECT_DOUBLE_EQ(frame->Width(), std::nearbyint(111 * sx));
        EXPECT_DOUBLE_EQ(frame->Height(), std::nearbyint(133 * sy));
        EXPECT_TRUE(frame->Stretch());
        EXPECT_FALSE(frame->Visible());
        EXPECT_FALSE(frame->PictureImage().isNull());
    }
    Timer& timer = *dispatch.Timer_ani;
    EXPECT_TRUE(timer.Enabled());
    // Each 1500 ms tick shows the next frame; after the third tick the last frame stays up.
    EXPECT_EQ(timer.Interval(), 1500);
    std::vector<int> shown;
    for (int tick = 0; tick < 5; ++tick) {
        timer.Fire();
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 3, 3}));

    // A second command starts it again from the first frame.
    Start();
    // Restarting hides every frame until the next tick shows frame 1 again.
    EXPECT_EQ(Shown(), 0);
    timer.Fire();
    EXPECT_EQ(Shown(), 1);
}

TEST_F(CountdownAnimation, OtherValuesAreIgnored) {
    for (int16_t on : {0, -1}) {
        dispatch.g_countdown_anim_on = on;
        for (uint8_t value : {0, 1, 3, 255}) {
            SCOPED_TRACE(int(value));
            s.Receive(MakeFrame(CMD_ANIMATION, {{9, value}}));
            EXPECT_EQ(dispatch.g_countdown_anim_on, on);
            EXPECT_FALSE(dispatch.g_countdown_anim);
        }
    }
    // Two starting states times four values gives eight ignored commands, each logged once.
    EXPECT_EQ(s.t.Logged("unknown").size(), 8u);
}

TEST_F(CountdownAnimation, StoppingHidesTheFramesAndTheTimer) {
    // Before any animation there is nothing to stop.
    dispatch.g_countdown_anim_on = -1;
    // Stopping clears the flag even when no animation was started.
    dispatch.StopCountdownAnimation();
    EXPECT_EQ(dispatch.g_countdown_anim_on, 0);

    Start();
    for (int tick = 0; tick < 2; ++tick) dispatch.Timer_ani->Fire();
    dispatch.StopCountdownAnimation();
    EXPECT_EQ(dispatch.g_countdown_anim_on, 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(dispatch.Timer_ani->Enabled());
    // Stopping also puts the timer interval back to 1000 ms.
    EXPECT_EQ(dispatch.Timer_ani->Interval(), 1000);
}

}  // namespace
