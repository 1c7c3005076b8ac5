#pragma once
// The design of the table window: every control of the table surface, one
// row each, in the stacking order of the design (lowest first).
#include "platform/window_design.h"

#include <string>
#include <vector>

const std::vector<DesignRow>& TableWindowDesign();
// The row of a control of the table window, by its name ("Tou(0)").
const DesignRow& TableDesignRow(const std::string& name);
// The chat entry belongs to the panels, which create it; the table layout
// gives it this design.
const DesignRow& ChatDesignRow();
