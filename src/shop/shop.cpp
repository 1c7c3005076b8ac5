// The shop's part that reads the own record and queues frames.
#include "app/client.h"

int64_t Shop::RoomKind() const { return ShopState::RoomKind(client.dispatch.Detail[0].roominfo); }

void Shop::RecheckBetCap() { client.rewards.betStrip.CutBetToCap(); }

void Shop::SendParkedFrames(uint8_t seat) {
    for (Frame& frame : TakeHeldFrames(seat)) client.connection.QueueRawPacket(frame);
}
