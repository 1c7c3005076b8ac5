// The per-hand reset of the seat records and of the tables that live for
// one hand.
#include "app/client.h"

void Table::ResetSeatRecords() {
    for (int i = 0; i < 4; ++i) {
        SeatRecord& seat = custom[i];
        seat.hand_score = 0;
        seat.dealer = 0;
        seat.ClearHand(i);
    }
    client.settlement.ClearHandScores();
    client.connection.ClearSeatNames();
    client.dispatch.ResetHandState();
    client.play.ResetHandState();
    client.rewards.jadeTasks.HideJadeTaskPanel();
}

void Table::MarkDealerSeat(uint8_t seat) {
    for (SeatRecord& record : custom) {
        if (record.seat == seat) {
            record.dealer = -1;
            return;
        }
    }
}
