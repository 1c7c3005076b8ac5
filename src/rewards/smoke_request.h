#pragma once
// The command-93 request of the betting strip and the buy panel: a purchase
// or the bet, for an item and a count.
#include <cstdint>

class Matches;

constexpr int16_t SMOKE_BUY = 2;
constexpr int16_t SMOKE_SET_BET = 3;

void SendSmokeRequest(Matches& matches, int16_t operation, int32_t item, int64_t count);
