// The local player's mouse on the tile images, clicked on the real controls:
// the hover raise, the discard click with the frames it queues, and the
// right-click pass on another tile.
#include "play_table.h"

#include "connection/commands.h"

#include <QTest>

namespace {

// Prompt tag written into g_prompt_tag by the fixture; every queued pass and discard frame is
// expected to carry it at byte 7.
constexpr uint8_t kTag = 0x37;

// Sets up a seat that must discard: table active (-1), turn input freed, start button blocked,
// prompt not yet answered (g_action_sent 0), eight own tiles, operation buttons shown and a turn
// countdown running. Tests then click the real tile widgets and read back the frames queued on the
// link.
class HandInput : public PlayTable {
protected:
    HandInput() {
        Connection& c = tc.client().connection;
        c.g_table_active = -1;
        c.client.session.FreeTurnInput();
        play().BlockStartButton();
        dispatch().g_prompt_tag = kTag;
        dispatch().g_action_sent = 0;
        // Eight tiles: a discard is due.
        Deal(0, "3b 5c 1d S"_tiles);
        Deal(0, "9b 7c 3d E"_tiles);
        dispatch().SetMustDiscard(true);
        for (auto& button : table().Operation) button->SetVisible(true);
        // g_countdown_secs is 9 while the countdown starts at 5; the discard test expects
        // g_countdown_left to read 9 once the click has stopped the countdown.
        c.client.session.g_countdown_secs = 9;
        c.StartTurnCountdown(5, true);
    }
    Connection& connection() { return tc.client().connection; }
    TableSession& session() { return tc.client().session; }
    void Press(int image, Qt::MouseButton button = Qt::LeftButton) {
        // QTest delivers the click to the tile's widget at (5, 5), inside even the smallest tile,
        // so the table's own mouse handlers decide what happens.
        QTest::mouseClick(Tile(image).Widget(), button, {}, QPoint(5, 5));
    }
    // The frames queued since the last call.
    std::vector<Frame> Queued() {
        std::vector<Frame> frames;
        while (connection().link.HasFrameToSend()) frames.push_back(connection().link.TakeFrameToSend());
        return frames;
    }
    // Pass frame layout checked here: command CMD_ACTION at byte 3, seat bit at 6, tag at 7,
    // ACT_PASS at 9, and bytes 10 to 15 zero; bytes 0, 1 and 4 are not checked.
    static void ExpectPass(const Frame& f, uint8_t seat) {
        EXPECT_EQ((std::vector<int>{f[2], f[3], f[5], f[6], f[7], f[8], f[9]}),
                  (std::vector<int>{0, CMD_ACTION, 0, seat, kTag, 0, ACT_PASS}));
        for (int i = 10; i < 16; ++i) EXPECT_EQ(f[i], 0) << i;
    }
    // Discard frame layout: CMD_DISCARD at byte 3, seat bit at 6, tag at 7, zeros at 8 to 13, then
    // 0x40 at byte 14 and the tile code at byte 15.
    static void ExpectDiscard(const Frame& f, uint8_t seat, int16_t tile) {
        EXPECT_EQ((std::vector<int>{f[2], f[3], f[6], f[7], f[14], f[15]}),
                  (std::vector<int>{0, CMD_DISCARD, seat, kTag, 0x40, tile}));
        for (int i = 8; i < 14; ++i) EXPECT_EQ(f[i], 0) << i;
    }
};

TEST_F(HandInput, DiscardClickPassesFirstThenDiscardsAndLaysTheTileInTheCentre) {
    // The hand reads 0x81 0x83 0x45 0x47 0x23 0x29 0x11 0x12 from slot 4.
    const int16_t image = Slot(0, 6).image;
    const int16_t tile = Slot(0, 6).tile;
    Press(image);
    const std::vector<Frame> frames = Queued();
    // The prompt is still unanswered, so the click queues a pass first and then the discard;
    // afterwards g_action_sent reads -1.
    ASSERT_EQ(frames.size(), 2u);
    ExpectPass(frames[0], Bit(0));
    ExpectDiscard(frames[1], Bit(0), tile);
    EXPECT_EQ(dispatch().g_action_sent, -1);
    EXPECT_EQ(dispatch().g_must_discard, 0);
    EXPECT_EQ(session().g_turn_state, 2);
    EXPECT_FALSE(connection().g_turn_countdown_on);
    EXPECT_EQ(session().g_countdown_left, 9);
    EXPECT_EQ(play().g_last_discard_img, image);
    EXPECT_EQ(play().g_discard_lock, 1);
    EXPECT_EQ(play().g_locked_discard, tile);
    EXPECT_EQ(play().g_last_discard_pos, 0);
    // The tile shrinks from the own hand's 48x78 to the centre size 36x50.
    ExpectBox(Tile(image), Centre(48, 78, 36, 50), "centre");
    EXPECT_EQ(Tile(image).Picture(), Pic(TileEntry(0, tile)));
    EXPECT_TRUE(BehindTiles(image));
    EXPECT_EQ(table().custom[0].concealed_count, 7);
    // The seven tiles left close up into slots 4 to 10 at 50 + 48k, e.g. slot 4 at 242 and slot 10
    // at 530.
    for (int k = 4; k < 11; ++k) ExpectBox(SlotTile(0, k), {50 + 48.0 * k, 574, 48, 78}, "closed up");
    for (auto& button : table().Operation) EXPECT_FALSE(button->Visible());
    // A double click on the next tile, and a click on the centre tile, send nothing.
    QTest::mouseDClick(SlotTile(0, 6).Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    // g_must_discard is now 0, so neither the double click nor this press queues a frame or
    // removes a tile.
    Press(image);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(table().custom[0].concealed_count, 7);
}

// Each row sets the four gates (prompt answered, discard due, turn state, table active) and then
// presses slot 4. Only rows with a discard due, an active table and turn state 0 send a discard;
// the right button counts as a click too, and only automatic play (turn state 3) leaves the zhahu
// panel open.
TEST_F(HandInput, PressOnAnOwnTileByCase) {
    struct Case {
        const char* what;
        int16_t action_sent, must_discard, turn_state, table_active;
        Qt::MouseButton button;
        size_t frames;
        bool zhahu_closed;
    };
    const Case cases[] = {
        {"answered prompt: only the discard", -1, -1, 0, -1, Qt::LeftButton, 1, true},
        {"right button discards too", 0, -1, 0, -1, Qt::RightButton, 2, true},
        {"no discard due", 0, 0, 0, -1, Qt::LeftButton, 0, true},
        {"no discard due, right button", 0, 0, 0, -1, Qt::RightButton, 0, true},
        {"automatic play holds the turn", 0, -1, 3, -1, Qt::LeftButton, 0, false},
        {"table not active", 0, -1, 0, 0, Qt::LeftButton, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dispatch().g_action_sent = c.action_sent;
        dispatch().SetMustDiscard(c.must_discard != 0);
        session().g_turn_state = c.turn_state;
        connection().g_table_active = c.table_active;
        // Opened before each press so the row can show whether the press closed it.
        play().OpenZhahu();
        const int count = table().custom[0].concealed_count;
        const int16_t tile = Slot(0, 4).tile;
        Press(Slot(0, 4).image, c.button);
        const std::vector<Frame> frames = Queued();
        EXPECT_EQ(frames.size(), c.frames);
        if (!frames.empty()) ExpectDiscard(frames.back(), Bit(0), tile);
        EXPECT_EQ(play().g_zhahu_open == 0, c.zhahu_closed);
        EXPECT_EQ(table().custom[0].concealed_count, count - (c.frames > 0 ? 1 : 0));
        if (c.frames > 0) {
            // Back to a full hand for the next row.
            StartHand(10);
            Deal(0, "3b 5c 1d S"_tiles);
            Deal(0, "9b 7c 3d E"_tiles);
        }
    }
}

// Image 130 is a wall tile. A right click on it answers the prompt with one pass and hides and
// disables the operation buttons; the countdown keeps running only while a discard is still due.
TEST_F(HandInput, RightClickOnAnotherTilePassesOncePerPrompt) {
    struct Case {
        bool discard_due;
        bool countdown_runs;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.discard_due);
        if (!c.discard_due) {
            // Dropping slot 11 leaves seven tiles, so no discard is due in this row.
            table().custom[0].RemoveConcealed(11);
            dispatch().SetMustDiscard(false);
        }
        dispatch().g_action_sent = 0;
        for (auto& button : table().Operation) button->SetVisible(true);
        connection().StartTurnCountdown(5, true);
        Press(130, Qt::RightButton);
        const std::vector<Frame> frames = Queued();
        ASSERT_EQ(frames.size(), 1u);
        ExpectPass(frames[0], Bit(0));
        EXPECT_EQ(connection().g_turn_countdown_on, c.countdown_runs);
        for (auto& button : table().Operation) {
            EXPECT_FALSE(button->Visible());
            EXPECT_FALSE(button->Enabled());
        }
        // The pass button is hidden now; shown again, the prompt is answered.
        Press(130, Qt::RightButton);
        for (auto& button : table().Operation) button->SetVisible(true);
        Press(131, Qt::RightButton);
        // A left click on a wall tile never discards, so nothing is queued by any of these three
        // presses.
        Press(131, Qt::LeftButton);
        EXPECT_TRUE(Queued().empty());
    }
}

// Hover raises an own tile by 10 pixels (574 to 564). A second move over the same tile does not
// raise it further, and moving to another tile lowers the first one.
TEST_F(HandInput, HoverRaisesOneOwnTileAtATime) {
    const int16_t first = Slot(0, 4).image, second = Slot(0, 5).image;
    play().MJ_Image_MouseMove(first);
    EXPECT_EQ(Tile(first).Top(), 564);
    EXPECT_EQ(Tile(first).MousePointer(), Control::CUSTOM_POINTER);
    play().MJ_Image_MouseMove(first);
    EXPECT_EQ(Tile(first).Top(), 564);
    play().MJ_Image_MouseMove(second);
    EXPECT_EQ(Tile(first).Top(), 574);
    EXPECT_EQ(Tile(second).Top(), 564);
    // A wall tile shows the arrow and moves nothing.
    const double wall_top = Tile(130).Top();
    play().MJ_Image_MouseMove(130);
    EXPECT_EQ(Tile(130).Top(), wall_top);
    EXPECT_EQ(Tile(130).MousePointer(), 0);
    EXPECT_EQ(Tile(second).Top(), 564);
}

TEST_F(HandInput, HoverRaisesNothingWhileWatchingOrBeforeTheStart) {
    // Row 0 is watch mode (-1); row 1 leaves watch mode but unblocks the start button the fixture
    // blocked. In either row the tile stays at 574 with the default pointer.
    for (int row = 0; row < 2; ++row) {
        session().g_watch_mode = row == 0 ? -1 : 0;
        if (row == 1) play().UnblockStartButton();
        const int16_t image = Slot(0, 7).image;
        play().MJ_Image_MouseMove(image);
        EXPECT_EQ(Tile(image).Top(), 574) << row;
        EXPECT_EQ(Tile(image).MousePointer(), 0) << row;
    }
}

}  // namespace
