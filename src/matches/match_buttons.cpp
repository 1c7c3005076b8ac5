// The match, ranking and toggle buttons as the channel brings them out.
#include "app/client.h"

void Matches::ShowMatchButtons() {}  // NOT BUILT: matches
void Matches::ShowRankingButton(int32_t) {}  // NOT BUILT: matches
void Matches::HideMatchButtons() {}  // NOT BUILT: matches
