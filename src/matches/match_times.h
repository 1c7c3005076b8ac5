#pragma once
// Time texts of the match clock.
#include <cstdint>
#include <string>

// Seconds since 1970-01-01 of the local calendar as a start text: "hh:mm:ss"
// with `time_only`, else "MM-DD hh:mm:ss".
std::string StartText(int32_t seconds, bool time_only);
// A length in days, hours, minutes and seconds, empty units left out
// ("1小时5分"); "0秒" for none or less.
std::string LengthText(int32_t seconds);
// Seconds as the match features show them: the start text with `date_form`
// (the time of day alone at the one-match table, match type 1), else the
// length.
std::string TimeNumToStr(int32_t seconds, bool date_form, int16_t match_type);
// The server's clock as the list panel shows it: "yyyy-mm-dd hh:mm:ss".
std::string ServerTimeText(int32_t seconds);
// A length as hours, minutes and seconds of two digits at least:
// "00:00:00" for none.
std::string FormatDurationHMS(int32_t seconds);
// Seconds as an int32_t, the nearest bound past its range.
int32_t ClampedSeconds(int64_t seconds);
// Seconds left for a run in `state` (0 waiting, 1 under way) whose start lies
// `span` seconds in the past (negative while it is to come), `duration` long.
int32_t LeftSecs(uint8_t state, int64_t span, int32_t duration);
