#pragma once
// The design of the match controls of the table window: the three buttons on
// the table, the match list panel and the ranking panel, one row each, lowest
// in the stacking first. The panels' insides are panel pixels and never
// scaled; the layout places the buttons by the table's scale.
#include "matches/match_panels.h"
#include "platform/window_design.h"

#include <vector>

const std::vector<DesignRow>& MatchPanelsDesign();
