#pragma once
// The three match features of a client in one view, for the tests that look
// at the buttons and both panels together, and their layout as the list's
// fetch asks for it before every list is read.
#include "matches/matches.h"

#include <QPoint>
#include <optional>

struct MatchFeatures {
    MatchButtons& buttons;
    MatchListPanel& list;
    RankingPanel& ranking;
};

// A point of both panels where no control lies: a click there gives the
// panel the focus, as a player's does.
constexpr QPoint BARE_PANEL{345, 200};

inline MatchFeatures FeaturesOf(Matches& m) { return {m.buttons, m.listPanel, m.rankingPanel}; }

// The match features laid out (made at the first call) and emptied, by the
// step the fetch runs before it reads a list; the tests then fill the book
// from their own tables instead of a list file.
inline MatchFeatures LayOutMatchFeatures(Matches& m) {
    m.list_fetch.PrepareForList();
    return FeaturesOf(m);
}
