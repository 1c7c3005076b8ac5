// What the local game's tile displays share: the checked slots of a hand in
// play, the own hand's look-up of a tile and the blocking pauses.
#include "app/client.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "play/play_constants.h"

#include <string>

// The record keeps spare slots for a watched table's snapshot; a hand in play
// never reaches them.
int Play::HandSlotIndex(int index) {
    if (index < 0 || index >= HAND_PLAY_SLOTS) throw RuntimeError("hand slot " + std::to_string(index));
    return index;
}

int16_t Play::SlotImage(const SeatRecord& seat, int index) { return client.table.SlotImage(seat, HandSlotIndex(index)); }

int Play::FindConcealed(int16_t tile) const {
    const SeatRecord& own = client.table.custom[0];
    for (int k = 0; k < own.concealed_count; ++k) {
        const int index = own.first_concealed + k;
        if ((own.SlotAt(HandSlotIndex(index)).tile & 0xFF) == (tile & 0xFF)) return index;
    }
    return -1;
}

void Play::Pause(double seconds) { client.platform.clock.SleepSeconds(seconds); }
