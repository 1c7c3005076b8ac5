// The table kind: an ordinary table or a match room, and the table window
// laid out for it.
#include "app/client.h"

namespace {

constexpr int16_t ORDINARY_TABLE = 1;

}  // namespace

void Matches::ShowMainFormByMatchType() {
    const bool match_room = G_MatchType > ORDINARY_TABLE;
    client.table.LayOutForMatchRoom(match_room);
    client.rewards.betStrip.ShowBettingStrip(!match_room);
    infoBox.LayOutForMatchRoom(match_room);
}
