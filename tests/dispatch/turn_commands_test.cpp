// The turn from the server: the deal, draws, discards, the turn prompt and
// the claims, received from a real server and read off the table.
#include "connected_client.h"
#include "connection/commands.h"
#include "platform/colors.h"
#include "received_frames.h"
#include "session/seat_numbers.h"
#include "tile_notation.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

// The local player sits at seat index 1; the next seat (screen position 3)
// is index 2, the opposite (2) index 3, the previous (1) index 0.
constexpr uint8_t kOwnSeat = 2;
// Seat bits double from one seat to the next and wrap from 8 back to 1, so the own bit 2 has next
// 4, opposite 8 and previous 1, the same order Dispatch::DealOrder(2) gives.
constexpr uint8_t kNextSeat = 4, kOppositeSeat = 8, kPreviousSeat = 1;

// Bits of a prompt's offer byte and a claim's action byte; in the local prompt test chow lights
// button 0, pung button 1, either kong button 2, win button 3, and bit 1 lights button 4.
constexpr uint8_t ACT_CHI = 4, ACT_PENG = 8, ACT_EXPOSED_KONG = 16, ACT_CONCEALED_KONG = 32, ACT_SINGLE_KONG = 64,
                  ACT_HU = 128;

// The tag goes in byte 7 and comes back in byte 7 of the local answer, as the test of another
// seat's prompt checks; the seconds in byte 100 become the countdown caption.
Frame Prompt(uint8_t seat, uint8_t tag, uint8_t offer, uint8_t false_win, uint8_t seconds) {
    return MakeFrame(CMD_PROMPT, {{6, seat}, {7, tag}, {9, offer}, {11, false_win}, {100, seconds}});
}

// The three tiles of the claim sit in bytes 11, 13 and 15, and the action bits in byte 9.
Frame Claim(uint8_t seat, uint8_t action, uint8_t t0, uint8_t t1, uint8_t t2) {
    return MakeFrame(CMD_ACTION, {{6, seat}, {9, action}, {11, t0}, {13, t1}, {15, t2}});
}

// Commands 2 and 5 carry their tile in Value(3).
Frame TileFrame(uint8_t command, uint8_t seat, uint8_t tile) { return MakeFrame(command, {{6, seat}, {15, tile}}); }

// The deal of `count` tiles a seat; the local player's twelve tiles are
// dots 1 to 9 and characters 1 to 3.
Frame Deal(uint8_t count) {
    // The tiles a seat go in byte 11; the frame holds the own tiles as pairs from byte 16 on, each
    // a face byte and then a suit byte.
    Frame frame = MakeFrame(CMD_DEAL, {{11, count}});
    for (int k = 0; k < 12; ++k) {
        // Faces run 1 to 9 for k 0 to 8 and then 1 to 3: for k = 9, byte 34 holds face 1 and byte
        // 35 suit 4, the first character.
        frame[16 + 2 * k] = static_cast<uint8_t>(k < 9 ? k + 1 : k - 8);
        frame[17 + 2 * k] = k < 9 ? 8 : 4;
    }
    return frame;
}

struct Turn : ::testing::Test {
    ConnectedClient s;
    // Fresh for each test: every TEST_F builds its own logged-in client.
    Client& client = *s.t.client;
    Connection& c = s.c;
    Table& table = s.table;
    Dispatch& dispatch = s.dispatch;

    void SetUp() override {
        ASSERT_TRUE(s.LogIn());
        // Record 0 is the local player's; its seat bit decides the screen position of every other
        // seat in the frames.
        table.custom[0].seat = kOwnSeat;
        // No second of the countdown passes while the frames are taken.
        c.g_turn_tick_time = s.t.clock.seconds;
    }
    int Played(const std::string& name) { return SoundsPlayed(s.t, name); }
    // Faces count from 1, the array from 0: Seen(3, 1) reads g_seen_tiles[3][0].
    int16_t Seen(int suit_index, int face) { return client.seats.g_seen_tiles[suit_index][face - 1]; }
    // Button i shows picture `entry` of the action pictures.
    int ActionPicture(int entry) { return client.media.g_action_gifs[entry]; }
    // A turn open on the table: every button offered, chow and kong choices
    // shown, the countdown running.
    void OpenTurnByHand() {
        // Each picture is cleared so that only the turn reset can put back the buttons' pictures
        // that the test expects.
        for (auto& button : table.Operation) {
            button->SetVisible(true);
            button->SetEnabled(true);
            button->ClearPicture();
        }
        for (auto* choices : {&table.Chi, &table.Gang})
            for (auto& choice : *choices) {
                choice->SetVisible(true);
                choice->SetEnabled(true);
            }
        c.g_turn_countdown_on = true;
        // Three seconds differ from the 12 set as the full countdown, so a reset to 12 can be told
        // apart from an untouched value.
        c.client.session.g_countdown_left = 3;
        table.Time_Img->SetVisible(true);
        table.Number->SetVisible(true);
        // -1 shows the reset, which must leave 0.
        dispatch.g_must_discard = -1;
    }
};

// --- the turn reset -----------------------------------------------------

TEST_F(Turn, DrawsDiscardsClaimsAndPromptsCloseTheOpenTurn) {
    // One frame of each kind that closes the turn, all from the next seat rather than the local
    // one.
    const Frame frames[] = {
        TileFrame(CMD_DRAW, kNextSeat, "1d"_tile),
        TileFrame(CMD_DISCARD, kNextSeat, "1d"_tile),
        Claim(kNextSeat, ACT_HU, 0, 0, 0),
        Prompt(kNextSeat, 9, 0xFF, 0, 10),
    };
    // These values are what the reset must keep or restore: the countdown returns to
    // g_countdown_secs, while the sent answer, turn state and button states stay.
    c.client.session.g_countdown_secs = 12;
    dispatch.g_action_sent = -1;
    c.client.session.g_turn_state = 2;
    dispatch.g_action_button_state = {2, 0, 2, 0, 2};
    for (const Frame& frame : frames) {
        // Byte 3 of a frame is its command, so the trace names the frame that failed.
        SCOPED_TRACE(int(frame[3]));
        OpenTurnByHand();
        s.Receive(frame);
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(table.Operation[i]->Visible());
            EXPECT_FALSE(table.Operation[i]->Enabled());
            // Picture 3 * i is button i's picture when not offered; an offered button shows 3 * i
            // + 1.
            EXPECT_EQ(table.Operation[i]->Picture(), ActionPicture(3 * i));
        }
        // A choice left over would answer the next prompt with this one's claim.
        for (auto* choices : {&table.Chi, &table.Gang})
            for (auto& choice : *choices) EXPECT_FALSE(choice->Visible() || choice->Enabled());
        EXPECT_EQ(dispatch.g_must_discard, 0);
        // The answer to the last local prompt is kept.
        EXPECT_EQ(dispatch.g_action_sent, -1);
        EXPECT_EQ(c.client.session.g_turn_state, 2);
        EXPECT_EQ(dispatch.g_action_button_state, (std::array<int16_t, 5>{2, 0, 2, 0, 2}));
        if (frame[3] == CMD_PROMPT) continue;  // it starts its own countdown
        EXPECT_FALSE(c.g_turn_countdown_on);
        EXPECT_EQ(c.client.session.g_countdown_left, 12);
        EXPECT_FALSE(table.Time_Img->Visible());
        EXPECT_FALSE(table.Number->Visible());
    }
}

// --- command 1 ------------------------------------------------------------

TEST(DealOrder, LocalSeatFirstThenNextOppositePrevious) {
    const std::pair<uint8_t, std::array<uint8_t, 4>> cases[] = {
        {1, {1, 2, 4, 8}}, {2, {2, 4, 8, 1}}, {4, {4, 8, 1, 2}}, {8, {8, 1, 2, 4}},
    };
    // Each case is an own seat bit and the four seat bits in the order the deal serves them.
    for (const auto& [own, seats] : cases) {
        EXPECT_EQ(Dispatch::DealOrder(own), seats) << int(own);
        // Screen positions 0, 3, 2, 1.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ScreenPosOf(SeatBitToIndex(own), SeatBitToIndex(seats[k])), (4 - k) % 4);
    }
}

TEST_F(Turn, DealPlaysTheDealSoundOncePerSeatAndStep) {
    // Tiles a seat -> deal steps; halves of a step go to the even number.
    const std::pair<uint8_t, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {6, 1}, {8, 2}, {10, 3}, {12, 3}, {14, 3}};
    // The sound count only grows, so the expected total adds each deal's four sounds per step.
    int played = 0;
    for (const auto& [count, steps] : cases) {
        SCOPED_TRACE(int(count));
        // Each deal is the first of a hand: the hands are empty again.
        table.ResetSeatRecords();
        // Each deal must set it back to 0.
        client.play.g_skip_discard_move = -1;
        s.Receive(Deal(count));
        played += 4 * steps;
        EXPECT_EQ(Played("qupai.wav"), played);
        EXPECT_EQ(client.play.g_skip_discard_move, 0);
    }
}

TEST_F(Turn, DealHandsOutTheFrameTilesFourAStepEndingAtThePreviousSeat) {
    OpenTurnByHand();
    table.ResetSeatRecords();
    s.Receive(Deal(12));
    // The last step holds tiles 8 to 11.
    const SeatRecord& own = table.custom[0];
    std::array<int16_t, 4> last_step{};
    // Slots first_concealed + 8 to + 11 hold the ninth to twelfth tiles of the frame, faces 9d
    // then 1c to 3c.
    for (int e = 0; e < 4; ++e) last_step[e] = own.SlotAt(own.first_concealed + 8 + e).tile;
    EXPECT_EQ(last_step, (std::array<int16_t, 4>("9d 1c 2c 3c"_tiles)));
    // The previous seat takes the last tile from the wall.
    const SeatRecord& previous = table.custom[1];
    EXPECT_EQ(previous.concealed_count, 12);
    // The previous seat's twelfth tile has the image just below the new wall head, the last one
    // taken.
    EXPECT_EQ(previous.SlotAt(previous.first_concealed + 11).image, dispatch.g_wall_start - 1);
    // A deal opens and closes no turn.
    EXPECT_TRUE(c.g_turn_countdown_on);
    EXPECT_TRUE(table.Operation[0]->Visible());
}

TEST_F(Turn, DealIsSilentWithSoundOff) {
    client.media.g_sound_on = 0;
    s.Receive(Deal(12));
    EXPECT_EQ(Played("qupai.wav"), 0);
}

TEST_F(Turn, DealOfMoreTilesThanTheFrameHoldsEndsTheProcess) {
    for (uint8_t count : {15, 16, 255}) {
        SCOPED_TRACE(int(count));
        // A fresh client a count, since the first frame ends its process.
        ConnectedClient other;
        ASSERT_TRUE(other.LogIn());
        EXPECT_TRUE(ReceiveEnds(other, Deal(count)));
        // The exit is logged exactly once for each bad deal.
        EXPECT_EQ(other.t.Logged("exit").size(), 1u);
    }
}

// --- commands 5 and 2 -----------------------------------------------------

TEST_F(Turn, DrawPlaysNoSound) {
    s.Receive(TileFrame(CMD_DRAW, kOwnSeat, "1d"_tile));
    EXPECT_EQ(Played("qupai.wav") + Played("dapai.wav"), 0);
}

TEST_F(Turn, DiscardSoundsClosesTheFalseWinNoticeAndCountsTheTile) {
    struct Case {
        uint8_t seat_byte;
        uint8_t tile;
        int suit_index, face;
        int position;
    };
    // Suit indexes: 3 dots, 1 bamboo, 0 honours (Wd at face 7) and 2 characters; the seat byte's
    // high nibble is ignored, so kNextSeat | 0x30 still lands on position 3.
    const Case cases[] = {
        {kOwnSeat, "1d"_tile, 3, 1, 0},
        {kNextSeat | 0x30, "9b"_tile, 1, 9, 3},
        {kPreviousSeat, "Wd"_tile, 0, 7, 1},
        {kOppositeSeat, "5c"_tile, 2, 5, 2},
    };
    // Every seat holds tiles to discard.
    s.Receive(Deal(12));
    int n = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(int(row.tile));
        // The notice is opened before every discard so that each case proves the discard closes
        // it.
        client.play.OpenZhahu();
        const int16_t before = Seen(row.suit_index, row.face);
        s.Receive(TileFrame(CMD_DISCARD, row.seat_byte, row.tile));
        EXPECT_EQ(Played("dapai.wav"), ++n);
        EXPECT_EQ(client.play.g_zhahu_open, 0);
        EXPECT_EQ(Seen(row.suit_index, row.face), before + 1);
        EXPECT_EQ(client.play.g_last_discard_pos, row.position);
    }
}

TEST_F(Turn, WatchedDiscardCountsNoTile) {
    // -1 marks watch mode on; a watched discard is shown but the seen-tile counts stay.
    c.client.session.g_watch_mode = -1;
    s.Receive(TileFrame(CMD_DISCARD, kNextSeat, "1d"_tile));
    EXPECT_EQ(Seen(3, 1), 0);
}

TEST_F(Turn, DiscardOfATileWithoutFaceEndsTheProcess) {
    // Each byte names no tile face, so the discard ends the client instead of counting a tile.
    for (uint8_t tile : {0x80, 0x2A, 0x1F}) {
        SCOPED_TRACE(int(tile));
        ConnectedClient other;
        ASSERT_TRUE(other.LogIn());
        EXPECT_TRUE(ReceiveEnds(other, TileFrame(CMD_DISCARD, kNextSeat, tile)));
    }
}

// --- command 6 ------------------------------------------------------------

TEST_F(Turn, LocalPromptOffersTheButtonsOfItsBits) {
    struct Case {
        uint8_t offer, false_win;
        std::array<int16_t, 5> states;  // 2 offered: enabled with its offered picture
        int16_t allowed;                // g_allowed_actions, -1 untouched
        int16_t hu_prompt, zhahu_open;  // -1 untouched
    };
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0, 0}, -1, -1, -1},
        {2, 0, {0, 0, 0, 0, 0}, -1, -1, -1},
        {1, 0, {0, 0, 0, 0, 2}, -1, -1, -1},
        {4 | 8, 0, {2, 2, 0, 0, 0}, -1, -1, -1},
        {16 | 32, 0, {0, 0, 2, 0, 0}, 48, -1, -1},
        {64 | 1, 0, {0, 0, 2, 0, 2}, 65, -1, -1},
        {128, 0, {0, 0, 0, 2, 0}, -1, 1, 0},
        {128, 1, {0, 0, 0, 2, 0}, -1, 2, -1},
        {128 | 1, 1, {0, 0, 0, 2, 2}, -1, 2, -1},
        {128 | 8, 1, {0, 2, 0, 2, 0}, -1, 3, -1},
        {128 | 32, 1, {0, 0, 2, 2, 0}, 160, 3, -1},
        {128 | 4, 0xFE, {2, 0, 0, 2, 0}, -1, 1, 0},
    };
    // The tag grows by one a case, so a stale tag from the case before cannot pass.
    uint8_t tag = 0x40;
    for (const Case& row : cases) {
        SCOPED_TRACE(int(row.offer));
        // -1 in each of these shows which fields the prompt leaves untouched, as the case's -1
        // columns expect.
        dispatch.g_allowed_actions = dispatch.g_hu_prompt = client.play.g_zhahu_open = -1;
        dispatch.g_action_sent = -1;
        c.client.session.g_turn_state = 3;
        // Every prompt is for the local seat, so every button shows and only the offered ones are
        // enabled.
        s.Receive(Prompt(kOwnSeat, ++tag, row.offer, row.false_win, 20));
        EXPECT_EQ(dispatch.g_prompt_tag, tag);
        EXPECT_EQ(dispatch.g_action_sent, 0);
        EXPECT_EQ(c.client.session.g_turn_state, 0);
        EXPECT_EQ(c.client.session.g_my_turn, -1);
        EXPECT_EQ(dispatch.g_action_button_state, row.states);
        for (int i = 0; i < 5; ++i) {
            const bool offered = row.states[i] == 2;
            EXPECT_TRUE(table.Operation[i]->Visible()) << i;
            EXPECT_EQ(table.Operation[i]->Enabled(), offered) << i;
            EXPECT_EQ(table.Operation[i]->Picture(), ActionPicture(3 * i + offered)) << i;
        }
        EXPECT_EQ(dispatch.g_allowed_actions, row.allowed);
        EXPECT_EQ(dispatch.g_hu_prompt, row.hu_prompt);
        EXPECT_EQ(client.play.g_zhahu_open, row.zhahu_open);
        EXPECT_TRUE(c.g_turn_countdown_on);
        // The tick count restarts at 0 with each prompt; only its low 16 bits are compared.
        EXPECT_EQ(int16_t(c.g_turn_countdown_ticks), 0);
        EXPECT_EQ(table.Number->Caption(), "20");
    }
}

TEST_F(Turn, LocalPromptAsksForADiscardWhenTheHandIsFull) {
    // A discard is asked for when the concealed count leaves 2 over a multiple of 3: 14, 11, 8, 5
    // and 2 do, 13, 12, 1 and 0 do not.
    const std::pair<int16_t, int16_t> cases[] = {{14, -1}, {11, -1}, {8, -1}, {5, -1}, {2, -1},
                                                 {13, 0},  {12, 0},  {1, 0},  {0, 0}};
    for (const auto& [concealed, must_discard] : cases) {
        SCOPED_TRACE(concealed);
        table.custom[0].concealed_count = concealed;
        s.Receive(Prompt(kOwnSeat, 1, 1, 0, 10));
        EXPECT_EQ(dispatch.g_must_discard, must_discard);
    }
}

TEST_F(Turn, TheCountdownShowsOneSecondUnderTrusteeship) {
    // Any nonzero automatic play, -1 or 1, cuts the 15 seconds sent to 1, for the own seat as for
    // another.
    const std::pair<int16_t, const char*> cases[] = {{0, "15"}, {-1, "1"}, {1, "1"}};
    for (const auto& [auto_play, shown] : cases) {
        SCOPED_TRACE(auto_play);
        c.client.session.g_auto_play = auto_play;
        for (uint8_t seat : {kOwnSeat, kNextSeat}) {
            s.Receive(Prompt(seat, 1, 0, 0, 15));
            EXPECT_EQ(table.Number->Caption(), shown);
            EXPECT_EQ(std::to_string(c.client.session.g_countdown_left), shown);
        }
    }
}

TEST_F(Turn, TheCountdownStandsBesideTheSeatToAct) {
    const double sx = c.client.session.g_scale_x, sy = c.client.session.g_scale_y;
    const Image& host = *table.Host;
    const Image& frame = *table.Varro;
    struct Case {
        uint8_t seat_byte;
        int position;
        double left, top;
    };
    // Each place is derived from a different table image and scaled by the session's factors; high
    // nibbles in the seat byte again change nothing.
    const Case cases[] = {
        {kOwnSeat | 0x10, 0, table.Imgwealth->Left(), table.Imgwealth->Top() + 200 * sy},
        {kPreviousSeat, 1, host.Left(), host.Top() + host.Height() + 20 * sy},
        {kOppositeSeat, 2, table.Tou[2]->Left() - 20 * sx, host.Top() - 40 * sy},
        {kNextSeat | 0xF0, 3, frame.Left(), frame.Top() + frame.Height()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.position);
        s.Receive(Prompt(row.seat_byte, 1, 0, 0, 30));
        const Image& clock = *table.Time_Img;
        EXPECT_DOUBLE_EQ(clock.Left(), row.left);
        EXPECT_DOUBLE_EQ(clock.Top(), row.top);
        // The number sits 48 scaled pixels right of the clock and 5 below its top.
        EXPECT_DOUBLE_EQ(table.Number->Left(), row.left + 48 * sx);
        EXPECT_DOUBLE_EQ(table.Number->Top(), row.top + 5 * sy);
        EXPECT_TRUE(clock.Visible());
        EXPECT_TRUE(table.Number->Visible());
        EXPECT_EQ(table.Number->ForeColor(), COLOR_GREEN);
        // Only position 0, the local player, marks it as the own turn.
        EXPECT_EQ(c.client.session.g_my_turn, row.position == 0 ? -1 : 0);
    }
}

TEST_F(Turn, APromptForNoValidSeatLeavesTheCountdownWhereItWas) {
    // An odd place that no seat uses, so an unchanged place proves the clock did not move.
    table.Time_Img->Move(5, 6, table.Time_Img->Width(), table.Time_Img->Height());
    // Seat nibble 0: screen position 0, which belongs to no other seat.
    table.custom[0].seat = 1;
    s.Receive(Prompt(0, 1, 0, 0, 30));
    EXPECT_DOUBLE_EQ(table.Time_Img->Left(), 5);
    EXPECT_DOUBLE_EQ(table.Time_Img->Top(), 6);
    // The countdown still starts even though its place is unchanged.
    EXPECT_TRUE(c.g_turn_countdown_on);
    EXPECT_EQ(c.client.session.g_my_turn, 0);
}

TEST_F(Turn, AnotherSeatsPromptKeepsTheLocalAnswerAndItsTag) {
    // The local prompt offers pung and win, buttons 1 and 3, with tag 0x5A.
    s.Receive(Prompt(kOwnSeat, 0x5A, 128 | 8, 0, 10));
    dispatch.g_action_sent = -1;
    c.client.session.g_turn_state = 1;
    // Another seat's prompt with every bit offered and a false win must change none of the local
    // answer's state.
    s.Receive(Prompt(kNextSeat, 0x77, 0xFF, 1, 10));
    EXPECT_EQ(dispatch.g_prompt_tag, 0x5A);
    EXPECT_EQ(dispatch.g_action_sent, -1);
    EXPECT_EQ(c.client.session.g_turn_state, 1);
    EXPECT_EQ(dispatch.g_action_button_state, (std::array<int16_t, 5>{0, 2, 0, 2, 0}));
    // The other seat's prompt hides every button, though their states are kept.
    for (auto& button : table.Operation) EXPECT_FALSE(button->Visible());

    // The answer sent now carries the local prompt's tag.
    MsgInfo pass;
    pass.cmd = CMD_ACTION;
    c.SendGameMessage(pass);
    // One send period must pass before the queued answer reaches the server.
    Tick(c, SEND_PERIOD);
    const auto sent = s.Received(CMD_ACTION);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][7], 0x5A);
}

// --- command 7 ------------------------------------------------------------

TEST_F(Turn, ClaimsCountTheTilesTheyBringOntoTheTable) {
    struct Case {
        uint8_t action;
        std::array<int16_t, 3> tiles;
        std::vector<std::tuple<int, int, int>> counts;  // suit index, face, added
    };
    // Chow adds its first and third tiles but not the second, pung two, exposed kong three of its
    // third tile, single kong one of its third tile; concealed kong and win add none.
    const Case cases[] = {
        {ACT_CHI, "1b 3b 2b"_tiles, {{1, 1, 1}, {1, 3, 1}, {1, 2, 0}}},
        {ACT_PENG, "5c 5c 5c"_tiles, {{2, 5, 2}}},
        {ACT_EXPOSED_KONG, "3d 4d 6d"_tiles, {{3, 3, 0}, {3, 4, 0}, {3, 6, 3}}},
        {ACT_SINGLE_KONG, "E S Wd"_tiles, {{0, 1, 0}, {0, 2, 0}, {0, 7, 1}}},
        {ACT_CONCEALED_KONG, "9b 9b 9b"_tiles, {{1, 9, 0}}},
        {ACT_HU, "9b 9b 9b"_tiles, {{1, 9, 0}}},
        // No count, so no tile is checked.
        {ACT_CONCEALED_KONG, {0, 0, 0}, {}},
        {ACT_HU, {0xFF, 0, 0x10}, {}},
        {0, {0, 0, 0}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(int(row.action));
        // The next seat holds its hand (fourteen tiles on its own turn) and a
        // discard waits in the centre, so that the table can show each claim.
        SeatRecord& next = table.custom[3];
        next.first_concealed = next.meld_index = 4;
        // Fourteen for the kongs made from the hand on the seat's own turn, thirteen for claims of
        // a discard.
        next.concealed_count = row.action == ACT_CONCEALED_KONG || row.action == ACT_SINGLE_KONG ? 14 : 13;
        // Each slot gets a distinct last field k, so slots stay distinguishable as the claim moves
        // them.
        for (int k = 0; k < 18; ++k) next.slot[k] = {1, 0, static_cast<int16_t>(k)};
        // Image 100 stands in the centre as the discard the claim takes.
        client.play.g_last_discard_img = 100;
        // A copy, so the expected counts are the earlier ones plus each case's additions.
        const auto before = client.seats.g_seen_tiles;
        s.Receive(Claim(kNextSeat, row.action, row.tiles[0], row.tiles[1], row.tiles[2]));
        auto expected = before;
        for (const auto& [suit, face, added] : row.counts) expected[suit][face - 1] += added;
        EXPECT_EQ(client.seats.g_seen_tiles, expected);
    }
}

TEST_F(Turn, WatchedClaimCountsNoTile) {
    c.client.session.g_watch_mode = -1;
    table.ResetSeatRecords();
    s.Receive(Deal(12));
    s.Receive(TileFrame(CMD_DISCARD, kOppositeSeat, "5c"_tile));
    // The pung and the kong both move the next seat's melds even though nothing is counted.
    s.Receive(Claim(kNextSeat, ACT_PENG, "5c"_tile, "5c"_tile, "5c"_tile));
    s.Receive(Claim(kNextSeat, ACT_EXPOSED_KONG, "5c"_tile, "5c"_tile, "5c"_tile));
    EXPECT_EQ(Seen(2, 5), 0);
    // The meld index moved on from its start through both claims.
    EXPECT_EQ(table.custom[3].meld_index, 10);
}

TEST_F(Turn, CountedClaimTileWithoutFaceEndsTheProcess) {
    // Each case puts one faceless byte in a counted position; for the single kong that is the
    // third tile, 0x00.
    const std::pair<uint8_t, std::array<uint8_t, 3>> cases[] = {
        {ACT_CHI, {"1b"_tile, 0x20, "3b"_tile}},
        {ACT_PENG, {0x4A, "5c"_tile, "5c"_tile}},
        {ACT_EXPOSED_KONG, {"E"_tile, "E"_tile, 0x1C}},
        {ACT_SINGLE_KONG, {"E"_tile, "E"_tile, 0x00}},
    };
    for (const auto& [action, tiles] : cases) {
        SCOPED_TRACE(int(action));
        ConnectedClient other;
        ASSERT_TRUE(other.LogIn());
        EXPECT_TRUE(ReceiveEnds(other, Claim(kNextSeat, action, tiles[0], tiles[1], tiles[2])));
    }
}

}  // namespace
