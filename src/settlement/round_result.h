#pragma once
// Reading a seat's round result: the parts the board takes from a command 17
// frame and from the stored record.
#include "connection/frame.h"

#include <cstdint>
#include <string>

// Field 2, the hand type: this one is a false win.
constexpr int FALSE_WIN = 8;

// Bytes 235 to 254 up to the first zero byte, without blanks around them.
std::string ResultText(const Frame& frame);
// Fields 13 to 20 as an unsigned little-endian number, negative when field
// 21 is 2.
double HandScore(const int16_t (&record)[41]);
// Fields 22 to 37, GBK pairs up to the first zero lead byte.
std::string LevelText(const int16_t (&record)[41]);
