#pragma once
// Seat bits, screen positions and the other numbers of the four seats.
#include <cstdint>

uint8_t SeatBitToIndex(uint8_t bit);
uint8_t SeatIndexToBit(uint8_t index);
// Screen position of seat index `seat` for a local player at seat index `own`.
int ScreenPosOf(int own, int seat);
int32_t MinPositiveOfFour(const int32_t (&values)[4]);
