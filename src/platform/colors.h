#pragma once
// Colours as the game writes them: &H00BBGGRR.
#include <cstdint>

constexpr uint32_t COLOR_BLACK = 0x000000;
constexpr uint32_t COLOR_RED = 0x0000FF;
constexpr uint32_t COLOR_GREEN = 0x00FF00;
constexpr uint32_t COLOR_YELLOW = 0x00FFFF;
constexpr uint32_t COLOR_WHITE = 0xFFFFFF;
constexpr uint32_t COLOR_LIGHT_GREEN = 0x80FF80;
constexpr uint32_t COLOR_LIGHT_CYAN = 0xFFFF80;
// The system's button-face grey, the background colour a picture box is
// designed with unless its design names another.
constexpr uint32_t COLOR_BUTTON_FACE = 0xC8D0D4;
// The largest colour a file or a plug-in may give.
constexpr uint32_t MAX_COLOUR = 0xFFFFFF;
// Text on the dark wood of the windows' pictures.
constexpr uint32_t COLOR_LIGHT_YELLOW = 0xC0FFFF;
// Red that stays readable there (pure red falls just short).
constexpr uint32_t COLOR_LIGHT_RED = 0x4040FF;
