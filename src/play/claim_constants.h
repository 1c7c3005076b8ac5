#pragma once
// The action buttons, the choice pictures and the meld states of the local
// player's claims.
#include <cstdint>

// Operation(0..4).
constexpr int BUTTON_CHOW = 0, BUTTON_PUNG = 1, BUTTON_KONG = 2, BUTTON_WIN = 3, BUTTON_PASS = 4;
// Chi(0..5) and Gang(0..5).
constexpr int CHOICE_PICTURES = 6;
// A choice picture is this much of a hand tile, and its rows overlap by as much.
constexpr double CHOICE_SHRINK = 0.8;
// Hand slot states of the meld a claim makes.
constexpr int16_t SLOT_CHOW = 2, SLOT_PUNG = 3, SLOT_EXPOSED_KONG = 4, SLOT_CONCEALED_KONG = 5, SLOT_SINGLE_KONG = 6;
// The turn's input state once its countdown ran out: the automatic play acts.
constexpr int16_t TURN_TIMED_OUT = 3;
