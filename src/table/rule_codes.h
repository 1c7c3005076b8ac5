#pragma once
// The table rules of the special tiles, as the player records carry them
// (Dispatch::g_rule_variant).
#include <cstdint>

constexpr int16_t RULE_RED_DRAGON = 2;
constexpr int16_t RULE_PI = 3;
