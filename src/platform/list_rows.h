#pragma once
// A list shown close to the design: rows as tall as the font's size in pixels
// (the design's 9 pt font had 12-pixel rows) and the little more our font's
// glyphs need, in place of its taller line spacing; no scroll bar (the wheel and the keys still
// scroll), no line shortened with an ellipsis, and the list's height cut
// down to whole rows.
#include "platform/controls.h"

void ShowDesignRows(ListBox& list);
// The height in pixels of one row of such a list.
int DesignRowHeight(const ListBox& list);
