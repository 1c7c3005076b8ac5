// Command 41: the head of a running hand's snapshot for a watching client.
// The table is cleared and the values the watched table's seating needs are
// kept. The seat snapshots that follow are taken until the fourth completes
// the table.
//   6      the dealer's seat bit (low four bits)
//   8-11   Value(0), Value(1): the two values the wall start is computed from
//   12-13  Value(2): the wild tile
//   14-15  Value(3): the pi tile
#include "app/client.h"

void Dispatch::ReceiveSnapshotHeader(const MsgInfo& info) {
    ClearTableForHand();
    client.play.LockToolbarForSnapshot();
    const uint8_t dealer = info.seat & 15;
    ShowDealerWind(dealer);
    Table& table = client.table;
    table.Host->SetVisible(true);
    table.Zhuang->SetVisible(true);
    table.Zhuang->ZOrder(0);
    g_snapshot_dealer = dealer;
    g_wild_tile = info.Value[2];
    g_pi_tile = info.Value[3];
    g_snapshot_dice = {info.Value[0], info.Value[1]};
    ResetSnapshot(true);
}
