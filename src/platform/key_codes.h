#pragma once
// The key codes KeyCodeOf gives the game's key handlers.
#include <cstdint>

constexpr int16_t KEY_BACKSPACE = 8, KEY_ENTER = 13, KEY_ALT = 18, KEY_ESC = 27, KEY_C = 67;
constexpr int16_t KEY_F1 = 112, KEY_F6 = 117;
