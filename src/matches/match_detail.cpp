// The detail side of the match list panel and the prize table of a run.
#include "app/client.h"

bool Matches::SetMatchPrizeTable(const MatchRecord&, int32_t, const std::string&) { return false; }  // NOT BUILT: matches

void Matches::ShowMatchDetail(int16_t row) { (void)row; }  // NOT BUILT: matches
