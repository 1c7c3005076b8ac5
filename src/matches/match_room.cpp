// The table kind: an ordinary table or a match room.
#include "app/client.h"

int16_t Matches::GetMatchType(int32_t) const { return 1; }  // NOT BUILT: matches
void Matches::ShowMainFormByMatchType() {}  // NOT BUILT: matches
