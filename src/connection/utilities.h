#pragma once
// Seat bits, text wrapping and other small helpers used everywhere.
#include <cstdint>
#include <string>
#include <vector>

class ListBox;

uint8_t SeatBitToIndex(uint8_t bit);
uint8_t SeatIndexToBit(uint8_t index);
// Screen position of seat index `seat` for a local player at seat index `own`.
int ScreenPosOf(int own, int seat);

// Appends `text` (GBK) to `list` in lines of about `width` columns, each line
// beginning with a space; a double-byte character counts two columns.
void AddWrappedText(ListBox& list, const std::string& text, int width);
// The lines AddWrappedText would add.
std::vector<std::string> WrapText(const std::string& text, int width);
bool IsSingleByteChar(const std::string& text);
std::string PadLeft(const std::string& text, int width);
int32_t MinPositiveOfFour(const int32_t (&values)[4]);
