#pragma once
// Sizes and pauses of the watched table's displays. Sizes are design
// pixels (width, height) by screen position: 0 the watched seat, 1 left, 2
// opposite, 3 right.
#include <cstdint>

// A claim's meld tiles and the tiles of the special areas.
constexpr double WATCHED_MELD_SIZES[4][2] = {{45, 56}, {45, 35}, {34, 40}, {45, 35}};
// The hand tile sizes a discard leaves behind; the opposite seat's is a pixel
// wider than its hand tiles.
constexpr double WATCHED_AFTER_DISCARD_SIZES[4][2] = {{48, 78}, {35, 66}, {37, 50}, {35, 66}};
// The discard shown in the centre, against its size in the row.
constexpr double ENLARGED = 1.2;

// Blocking pauses, seconds: the window thread handles nothing meanwhile.
constexpr double WATCHED_DISCARD_PAUSE = 1.0;  // the enlarged discard
constexpr double WATCHED_CLAIM_PAUSE = 2.0;    // another seat's claim announced
