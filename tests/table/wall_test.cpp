// Clearing the table, laying out the wall with the seat origins, and showing
// the wall face down at the start of a hand.
#include "table_client.h"

#include "connection/hall_messages.h"
#include "fake_hall.h"
#include "media/ani_gif.h"

#include <QTest>

namespace {

// One stack of the wall: image `upper` and the image after it, which lies below it by kLowerDrop.
struct Stack {
    int upper;  // image of the upper tile
    Box full, small;
};

// The first and last stack of every side: each stack is placed from where the
// one before it stands, so the last one carries any drift.
const Stack kStacks[] = {
    {0, {809, 476, 36, 50}, {632.03125, 371.875, 28, 39}},
    {32, {809 - 16 * 36, 476, 36, 50}, {632.03125 - 16 * 28, 371.875, 28, 39}},
    {34, {164, 476, 48, 35}, {128.125, 371.875, 38, 27}},
    {66, {164 + 16 * 4, 476 - 16 * 15, 48, 35}, {128.125 + 16 * 3.125, 371.875 - 16 * 11.71875, 38, 27}},
    {68, {236, 192, 30, 36}, {184.375, 150, 23, 28}},
    {100, {236 + 16 * 30, 192, 30, 36}, {184.375 + 16 * 23, 150, 23, 28}},
    {102, {748, 192, 48, 35}, {584.375, 150, 38, 27}},
    {134, {748 + 16 * 4, 192 + 16 * 15, 48, 35}, {584.375 + 16 * 3.125, 150 + 16 * 11.71875, 38, 27}},
};
// How far below its upper tile a side's lower tile lies, design pixels.
constexpr double kLowerDrop[] = {22, 20, 16, 20};

// The small layout starts from the design point times 0.78125, e.g. 809 becomes 632.03125, but the
// bottom side then steps by the rounded tile width 28, not 28.125; the side steps of 4 and 15
// design pixels scale exactly to 3.125 and 11.71875.
TEST(Wall, StacksStandWhereTheLayoutPutsThemOnBothScreens) {
    for (const bool small_screen : {false, true}) {
        TableClient tc(small_screen ? QSize(800, 600) : QSize(1024, 768));
        tc.table().ResetTableForNewHand();
        const double scale = small_screen ? kSmall : 1.0;
        for (const Stack& stack : kStacks) {
            const Box& box = small_screen ? stack.small : stack.full;
            const Image& upper = *tc.table().MJ_Image[stack.upper];
            const Image& lower = *tc.table().MJ_Image[stack.upper + 1];
            ExpectBox(upper, box, small_screen ? "800x600" : "1024x768");
            // The side is upper / 34, each side holding 17 stacks of two images; on the small
            // screen side 0's lower tile lies 22 x 0.78125 = 17.1875 below.
            ExpectBox(lower, {box.left, box.top + kLowerDrop[stack.upper / 34] * scale, box.width, box.height},
                      small_screen ? "800x600" : "1024x768");
        }
        // The reset places the wall but shows none of it.
        for (int i = 0; i < 136; ++i) EXPECT_FALSE(tc.table().MJ_Image[i]->Visible()) << i;
    }
}

// Upper tiles cover their lower tiles; on the upright sides nearer stacks
// (lower on the screen) cover farther ones.
TEST(Wall, StackingShowsTheWallFromThePlayersSeat) {
    TableClient tc;
    tc.table().ResetTableForNewHand();
    auto at = [&](int image) { return StackIndex(*tc.table().MJ_Image[image]); };
    // Image 2 x stack is the upper tile and must stand in front of image 2 x stack + 1.
    for (int stack = 0; stack < 68; ++stack) EXPECT_GT(at(2 * stack), at(2 * stack + 1)) << "stack " << stack;
    for (int k = 0; k < 16; ++k) {
        // On the left side the stacks climb the screen as the index grows, so the next stack is
        // farther and its upper tile must lie behind the near stack's lower tile.
        const int left_near = 34 + 2 * k, left_far = left_near + 2;
        EXPECT_GT(at(left_near + 1), at(left_far)) << "left side stack " << k;
        // On the right side the stacks go down the screen, so the next stack is the nearer one.
        const int right_far = 102 + 2 * k, right_near = right_far + 2;
        EXPECT_GT(at(right_near + 1), at(right_far)) << "right side stack " << k;
    }
}

TEST(Wall, SeatOriginsAreStoredAsWholePixels) {
    struct Origins {
        int16_t hand_x, hand_y, discard_x, discard_y;
    };
    const Origins full[] = {{50, 574, 358, 438}, {150, 170, 287, 238}, {820, 120, 635, 238}, {945, 530, 758, 438}};
    // 39.0625, 448.4375, 279.6875, 342.1875; 117.1875, 132.8125, 224.21875,
    // 185.9375; 640.625, 93.75, 496.09375; 738.28125, 414.0625, 592.1875.
    const Origins small[] = {{39, 448, 280, 342}, {117, 133, 224, 186}, {641, 94, 496, 186}, {738, 414, 592, 342}};
    // The small origins round to nearest: 279.6875 becomes 280, 640.625 becomes 641 and 448.4375
    // becomes 448.
    for (const bool small_screen : {false, true}) {
        TableClient tc(small_screen ? QSize(800, 600) : QSize(1024, 768));
        // Setting 999 first shows that the reset copies the discard origin into the next-discard
        // point.
        for (SeatRecord& seat : tc.table().custom) seat.next_discard_x = seat.next_discard_y = 999;
        tc.table().ResetTableForNewHand();
        for (int p = 0; p < 4; ++p) {
            const SeatRecord& seat = tc.table().custom[p];
            const Origins& o = small_screen ? small[p] : full[p];
            EXPECT_EQ(seat.hand_x, o.hand_x) << p;
            EXPECT_EQ(seat.hand_y, o.hand_y) << p;
            EXPECT_EQ(seat.discard_x, o.discard_x) << p;
            EXPECT_EQ(seat.discard_y, o.discard_y) << p;
            EXPECT_EQ(seat.next_discard_x, o.discard_x) << p;
            EXPECT_EQ(seat.next_discard_y, o.discard_y) << p;
        }
    }
}

TEST(Wall, ResetPutsThePanelsBackToTheirStartState) {
    // Runs once with no wealth multiplier and once with 3, which decides whether the wealth
    // display is reset.
    for (const int32_t wealth : {0, 3}) {
        TableClient tc;
        Client& c = tc.client();
        Table& t = tc.table();
        c.dispatch.g_wealth_mult = wealth;
        const std::vector<Control*> reset = Controls(t.Time_Img, t.Number, t.ZhiNan, t.Host, t.Zhuang, t.Img_bg,
                                                     t.lblDifen, t.imgBeishu, t.imgsezi[0], t.lbfont[1], t.Operation[3]);
        for (Control* shown : reset) shown->SetVisible(true);
        t.lbwealth->SetVisible(true);
        t.Imgwealth->SetVisible(true);
        t.lbwealth->SetCaption("7");
        t.Bank->SetVisible(false);
        c.panels.chat.Talk->Show();
        c.props.g_prop_end_pending = c.props.g_prop_show_end = c.props.g_prop_show_next = c.props.g_prop_flag = -1;
        std::vector<Control*> choices;
        // Both the Chi and Gang choices are shown, so the reset must hide each of them.
        for (auto* kind : {&t.Chi, &t.Gang})
            for (auto& choice : *kind) choices.push_back(choice.get());
        for (Control* choice : choices) choice->SetVisible(true);
        t.bombPlayer->SetAnimatedGIF(c.media.ReadGifResource(420));
        // A real animation is loaded first, so a frame count of 0 afterwards shows the reset
        // emptied the player.
        ASSERT_GT(t.bombPlayer->FrameCount(), 0);
        t.bombPlayer->Move(1, 2, 3, 4);

        t.ResetTableForNewHand();
        for (Control* hidden : reset) EXPECT_FALSE(hidden->Visible()) << hidden->Name();
        // All six kong choices too, not five.
        for (Control* choice : choices) EXPECT_FALSE(choice->Visible()) << choice->Name();
        EXPECT_EQ(t.bombPlayer->FrameCount(), 0);
        // The bomb player goes back to the same 150 x 150 box at 420, 270 as the background image.
        ExpectBox(*t.bombPlayer, {420, 270, 150, 150}, "1024x768");
        EXPECT_FALSE(c.panels.chat.Talk->Visible());
        EXPECT_EQ(t.lblDifen->Caption(), "1");
        EXPECT_TRUE(t.Bank->Visible());
        ExpectBox(*t.Img_bg, {420, 270, 150, 150}, "1024x768");
        const Props& p = c.props;
        EXPECT_EQ(p.g_prop_end_pending + p.g_prop_show_end + p.g_prop_show_next + p.g_prop_flag, 0);
        // A table with a wealth multiplier keeps its display.
        EXPECT_EQ(t.lbwealth->Caption(), wealth ? "7" : "1") << wealth;
        EXPECT_EQ(t.lbwealth->Visible(), wealth != 0) << wealth;
        EXPECT_EQ(t.Imgwealth->Visible(), wealth != 0) << wealth;
    }
}

TEST(Wall, ClearTableEmptiesTheLastHand) {
    // Watch mode 0 is a played table and -1 a watched one; only the dealer caption depends on it.
    for (const int16_t watch_mode : {0, -1}) {
        TableClient tc(QSize(800, 600));
        Client& c = tc.client();
        Table& t = tc.table();
        c.session.g_watch_mode = watch_mode;
        c.play.g_last_discard_img = 40;
        c.play.g_blink_prev_img = 41;
        c.play.g_discard_lock = -1;
        c.play.g_locked_discard = "3b"_tile;
        // Tile sizes of 1 let the check see ClearTable set them again to the 800x600 values 28,
        // 38, 23, 38 by 39, 27, 28, 27.
        t.g_tile_w.fill(1);
        t.g_tile_h.fill(1);
        for (auto& name : c.connection.g_seat_names) name = "x";
        for (auto& tile : t.MJ_Image) tile->SetVisible(true);
        for (auto& button : t.Operation) {
            button->SetVisible(true);
            button->SetEnabled(true);
        }
        for (Image* tile : {t.VR_Image.get(), t.imgPiZi[0].get(), t.imgPiZi[1].get()}) tile->SetVisible(true);
        t.Zhuang->SetCaption("dealer");

        t.ClearTable();
        EXPECT_EQ(c.play.g_last_discard_img, -1);
        EXPECT_EQ(c.play.g_blink_prev_img, -1);
        EXPECT_EQ(c.play.g_discard_lock, 0);
        EXPECT_EQ(c.play.g_locked_discard, 0);
        EXPECT_EQ(t.g_tile_w, (std::array<int16_t, 4>{28, 38, 23, 38}));
        EXPECT_EQ(t.g_tile_h, (std::array<int16_t, 4>{39, 27, 28, 27}));
        for (auto& name : c.connection.g_seat_names) EXPECT_EQ(name, "");
        for (auto& tile : t.MJ_Image) EXPECT_FALSE(tile->Visible()) << tile->Name();
        for (auto& button : t.Operation) {
            EXPECT_FALSE(button->Visible()) << button->Name();
            EXPECT_FALSE(button->Enabled()) << button->Name();
        }
        for (Image* tile : {t.VR_Image.get(), t.imgPiZi[0].get(), t.imgPiZi[1].get()}) EXPECT_FALSE(tile->Visible());
        // A watched table keeps its dealer caption.
        EXPECT_EQ(t.Zhuang->Caption(), watch_mode == -1 ? "dealer" : "") << watch_mode;
    }
}

TEST(Wall, ShowWallTurnsAllTilesFaceDownStackByStack) {
    TableClient tc;
    Client& c = tc.client();
    Table& t = tc.table();
    c.play.g_hand_tab1.fill(5);
    c.play.g_hand_tab3.fill(2);
    c.play.g_hand_tab_count = 3;
    c.dispatch.g_tail_tiles.fill("1b"_tile);
    c.dispatch.g_tail_pos.fill(7);
    c.dispatch.g_tail_count = 2;
    t.ResetTableForNewHand();
    // Read after the reset, so only the waits inside ShowWall are counted.
    const double waited = tc.clock.waited;

    t.ShowWall();
    for (int i = 0; i < 136; ++i) {
        EXPECT_TRUE(t.MJ_Image[i]->Visible()) << i;
        // The lying back of the tile's side: entry 8 + 36 x side.
        EXPECT_EQ(t.MJ_Image[i]->Picture(), 209 + 36 * (i / 34)) << i;
    }
    // The fake clock must move by 16 x 0.01 = 0.16 s in all.
    EXPECT_NEAR(tc.clock.waited - waited, 16 * 0.01, 1e-9);
    ASSERT_FALSE(tc.t.sound.played.empty());
    // The last sound played is sound 4, once rather than looped.
    EXPECT_EQ(tc.t.sound.played.back().file, c.media.SoundPath(4));
    EXPECT_FALSE(tc.t.sound.played.back().loop);
    // ShowWall also empties the per-hand tables and tail records filled before it: every entry
    // goes back to 0 and both counts to 0.
    EXPECT_EQ(c.play.g_hand_tab1, (std::array<int16_t, 16>{}));
    EXPECT_EQ(c.play.g_hand_tab3, (std::array<uint8_t, 16>{}));
    EXPECT_EQ(c.play.g_hand_tab_count, 0);
    EXPECT_EQ(c.dispatch.g_tail_tiles, (std::array<int16_t, 5>{}));
    EXPECT_EQ(c.dispatch.g_tail_pos, (std::array<int16_t, 5>{}));
    EXPECT_EQ(c.dispatch.g_tail_count, 0);
    // The jade exchange picture must stay in front of tile 0.
    EXPECT_GT(StackIndex(*t.ImgJadeExch), StackIndex(*t.MJ_Image[0]));
    // The props pictures lie above the wall.
    for (int i = 0; i < 136; ++i) EXPECT_GT(StackIndex(*t.ImgProp[0]), StackIndex(*t.MJ_Image[i])) << i;
}

TEST(Wall, ShowWallTellsTheHallThatAHandStarts) {
    // The fake hall exists before the client starts and must receive the hand-start message that
    // ShowWall posts.
    FakeHall hall;
    TableClient tc;
    tc.client().media.g_sound_on = 0;
    tc.table().ShowWall();
    EXPECT_TRUE(hall.WaitForPost(WM_GAME_HAND_START));
    // With sound off, sound 4 must not be the last sound played, or no sound is played at all.
    EXPECT_TRUE(tc.t.sound.played.empty() || tc.t.sound.played.back().file != tc.client().media.SoundPath(4));
}

}  // namespace
