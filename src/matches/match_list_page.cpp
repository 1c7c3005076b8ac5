// The match list page: five rows of the display list a page.
#include "app/client.h"

bool Matches::InitCurMatchShow(int16_t& page) { (void)page; return true; }  // NOT BUILT: matches

int16_t Matches::FirstListRow() const { return 0; }  // NOT BUILT: matches

bool Matches::MatchListPageShown() const { return false; }  // NOT BUILT: matches
