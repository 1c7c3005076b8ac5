#pragma once
// Time texts of the match clock.
#include <cstdint>
#include <string>

// The server's clock as the list panel shows it: "yyyy-mm-dd hh:mm:ss".
std::string ServerTimeText(int32_t seconds);
// A length as hours, minutes and seconds of two digits at least:
// "00:00:00" for none.
std::string FormatDurationHMS(int32_t seconds);
