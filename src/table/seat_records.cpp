// The per-hand reset of the seat records and of the tables that live for
// one hand.
#include "app/client.h"

#include <algorithm>

void Table::ResetSeatRecords() {
    for (int i = 0; i < 4; ++i) {
        SeatRecord& seat = custom[i];
        seat.hand_score = 0;
        seat.dealer = 0;
        for (HandSlot& slot : seat.slot) {
            slot.state = 0;
            slot.image = -1;
        }
        seat.first_concealed = 4;
        seat.concealed_count = seat.wild_count = seat.spare2 = seat.pi_count = seat.pi2_count = 0;
        seat.red_laid = seat.pi_laid = seat.pi2_laid = seat.wild_laid = 0;
        seat.meld_index = i == 0 ? 3 : 4;
        client.settlement.g_round_result[i][16] = 0;
        client.settlement.g_hand_score[i] = 0;
    }
    client.connection.ClearSeatNames();
    Play& play = client.play;
    Dispatch& dispatch = client.dispatch;
    dispatch.g_wild_tile = -1;
    play.g_claim_marker = -1;
    dispatch.g_must_discard = 0;
    dispatch.g_arrival_count = 0;
    play.g_last_discard = 0;
    for (auto& row : play.g_reveal_tiles) std::fill(std::begin(row), std::end(row), 0);
    play.g_side_discards.fill(0);
    play.g_side_discard_count = 0;
    for (auto& row : play.g_special_imgs) std::fill(std::begin(row), std::end(row), 0);
    play.g_winner_pos = -1;
    dispatch.g_settle_count = 0;
    dispatch.g_in_session = 0;
    client.rewards.HideJadeTaskPanel();
}
