#pragma once
// The action buttons, the choice pictures and the meld states of the local
// player's claims.
#include "play/button_indices.h"
#include "play/play_constants.h"

#include <cstdint>

// Chi(0..5) and Gang(0..5).
constexpr int CHOICE_PICTURES = 6;
// A choice picture is this much of a hand tile, and its rows overlap by as much.
constexpr double CHOICE_SHRINK = 0.8;
