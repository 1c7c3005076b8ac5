#pragma once
// The three match features of a client in one view, for the tests that look
// at the buttons and both panels together.
#include "matches/matches.h"

#include <optional>

struct MatchFeatures {
    MatchButtons& buttons;
    MatchListPanel& list;
    RankingPanel& ranking;
};

inline MatchFeatures FeaturesOf(Matches& m) { return {m.buttons, m.listPanel, m.rankingPanel}; }
