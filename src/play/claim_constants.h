#pragma once
// The action buttons, the choice pictures and the meld states of the local
// player's claims.
#include "play/play_constants.h"

#include <cstdint>

// Operation(0..4).
constexpr int BUTTON_CHOW = 0, BUTTON_PUNG = 1, BUTTON_KONG = 2, BUTTON_WIN = 3, BUTTON_PASS = 4;
// Chi(0..5) and Gang(0..5).
constexpr int CHOICE_PICTURES = 6;
// A choice picture is this much of a hand tile, and its rows overlap by as much.
constexpr double CHOICE_SHRINK = 0.8;
