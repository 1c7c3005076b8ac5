#pragma once
// Seat bits, text wrapping and other small helpers used everywhere.
#include <cstdint>
#include <string>
#include <vector>

uint8_t SeatBitToIndex(uint8_t bit);
uint8_t SeatIndexToBit(uint8_t index);
// Screen position of seat index `seat` for a local player at seat index `own`.
int ScreenPosOf(int own, int seat);

// `text` (GBK) in lines of about `width` columns, each line beginning with a
// space; a double-byte character counts two columns.
std::vector<std::string> WrapText(const std::string& text, int width);
bool IsSingleByteChar(const std::string& text);
std::string PadLeft(const std::string& text, int width);
int32_t MinPositiveOfFour(const int32_t (&values)[4]);
