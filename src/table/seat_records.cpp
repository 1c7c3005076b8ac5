// The per-hand reset of the seat records and of the tables that live for
// one hand.
#include "app/client.h"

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
    }
    client.settlement.ClearHandScores();
    client.connection.ClearSeatNames();
    client.dispatch.ResetHandState();
    client.play.ResetHandState();
    client.rewards.HideJadeTaskPanel();
}

void Table::MarkDealerSeat(uint8_t seat) {
    for (SeatRecord& record : custom) {
        if (record.seat == seat) {
            record.dealer = -1;
            return;
        }
    }
}
