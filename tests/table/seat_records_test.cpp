// The per-hand reset of the seat records and of the tables of one hand.
#include "test_client.h"

#include <gtest/gtest.h>

namespace {

// Every field and table the reset may touch holds a value it never writes.
void FillHand(Client& client) {
    // Seat i gets the seat bit 1 << i, so the seats read 1, 2, 4 and 8, and every slot reads state
    // 5, tile 17, image 33.
    for (int i = 0; i < 4; ++i) {
        SeatRecord& seat = client.table.custom[i];
        seat.name = "player" + std::to_string(i);
        seat.hand_score = 11;
        seat.hand_score2 = 12;
        seat.seat = static_cast<uint8_t>(1 << i);
        seat.dealer = -1;
        seat.discard_x = seat.discard_y = seat.next_discard_x = seat.next_discard_y = 13;
        seat.hand_x = seat.hand_y = 14;
        for (HandSlot& slot : seat.slot) slot = {5, 17, 33};
        seat.meld_index = seat.first_concealed = seat.concealed_count = seat.wild_count = 9;
        seat.spare2 = seat.pi_count = seat.pi2_count = 9;
        seat.red_laid = seat.wild_laid = seat.pi_laid = seat.pi2_laid = 9;
        // Only columns 15 and 16 of each round result are set: the reset must clear 16 and keep
        // 15.
        client.settlement.g_round_result[i][15] = 21;
        client.settlement.g_round_result[i][16] = 22;
        client.settlement.g_hand_score[i] = 23;
        client.connection.g_seat_names[i] = "seat" + std::to_string(i);
    }
    Play& play = client.play;
    Dispatch& dispatch = client.dispatch;
    dispatch.g_wild_tile = 5;
    // Claim marker 0 and must-discard -1 are the reverse of what the reset leaves, -1 and 0.
    play.g_claim_marker = 0;
    dispatch.g_must_discard = -1;
    dispatch.g_arrival_count = 5;
    play.g_last_discard = 7;
    for (auto& row : play.g_reveal_tiles) std::fill(std::begin(row), std::end(row), 8);
    play.g_side_discards.fill(9);
    play.g_side_discard_count = 24;
    for (auto& row : play.g_special_imgs) std::fill(std::begin(row), std::end(row), 10);
    play.g_winner_pos = 2;
    dispatch.g_settle_count = 4;
    dispatch.g_in_session = -1;
}

// The seat's name, second hand score, seat bit and its discard and hand origins must survive,
// while the first hand score, the dealer flag, the slot states and images and every counter go
// back.
void ExpectReset(const Client& client) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SeatRecord& seat = client.table.custom[i];
        EXPECT_EQ(seat.name, "player" + std::to_string(i));
        EXPECT_EQ(seat.hand_score, 0);
        EXPECT_EQ(seat.hand_score2, 12);
        EXPECT_EQ(seat.seat, 1 << i);
        EXPECT_EQ(seat.dealer, 0);
        // Only sums are compared: the four fields left at 13 total 52 and the two at 14 total 28.
        EXPECT_EQ(seat.discard_x + seat.discard_y + seat.next_discard_x + seat.next_discard_y, 4 * 13);
        EXPECT_EQ(seat.hand_x + seat.hand_y, 2 * 14);
        for (const HandSlot& slot : seat.slot) {
            EXPECT_EQ(slot.state, 0);
            EXPECT_EQ(slot.tile, 17) << "the tile stays in its slot";
            // The slot's image becomes -1 and its state 0, while its tile code stays 17.
            EXPECT_EQ(slot.image, -1);
        }
        // The reset sets meld_index to 3 for seat 0 and to 4 for the other three, and
        // first_concealed to 4 for all.
        EXPECT_EQ(seat.meld_index, i == 0 ? 3 : 4);
        EXPECT_EQ(seat.first_concealed, 4);
        for (int16_t counter : {seat.concealed_count, seat.wild_count, seat.spare2, seat.pi_count, seat.pi2_count,
                                seat.red_laid, seat.wild_laid, seat.pi_laid, seat.pi2_laid})
            EXPECT_EQ(counter, 0);
        EXPECT_EQ(client.settlement.g_round_result[i][15], 21);
        EXPECT_EQ(client.settlement.g_round_result[i][16], 0);
        EXPECT_EQ(client.settlement.g_hand_score[i], 0);
        // Unlike the seat record names, the connection's seat names are emptied.
        EXPECT_EQ(client.connection.g_seat_names[i], "");
    }
    const Play& play = client.play;
    const Dispatch& dispatch = client.dispatch;
    EXPECT_EQ(dispatch.g_wild_tile, -1);
    EXPECT_EQ(play.g_claim_marker, -1);
    EXPECT_EQ(dispatch.g_must_discard, 0);
    EXPECT_EQ(dispatch.g_arrival_count, 0);
    EXPECT_EQ(play.g_last_discard, 0);
    for (const auto& row : play.g_reveal_tiles)
        for (int16_t tile : row) EXPECT_EQ(tile, 0);
    for (int16_t image : play.g_side_discards) EXPECT_EQ(image, 0);
    EXPECT_EQ(play.g_side_discard_count, 0);
    for (const auto& row : play.g_special_imgs)
        for (int16_t image : row) EXPECT_EQ(image, 0);
    EXPECT_EQ(play.g_winner_pos, -1);
    EXPECT_EQ(dispatch.g_settle_count, 0);
    EXPECT_EQ(dispatch.g_in_session, 0);
}

// ResetSeats then runs on records the first reset already cleared and must leave exactly the same
// state.
TEST(SeatRecords, ResetClearsTheHandAndKeepsWhoSitsWhere) {
    TestClient t;
    FillHand(*t.client);
    t.client->table.ResetSeatRecords();
    ExpectReset(*t.client);
    t.client->table.ResetSeats();
    ExpectReset(*t.client);
}

}  // namespace
