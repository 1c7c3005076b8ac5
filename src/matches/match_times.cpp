// The time texts of the matches: a start as a clock reading, a length in
// days, hours, minutes and seconds.
#include "matches/match_times.h"
#include "platform/gbk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The calendar reading of `seconds` after 1970-01-01 00:00:00, taken as it
// stands: the server counts in the players' own calendar, so no zone applies.
struct Reading {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<std::chrono::seconds> clock;
};

Reading ReadingOf(int32_t seconds) {
    using namespace std::chrono;
    const sys_seconds moment{std::chrono::seconds(seconds)};
    const sys_days day = floor<days>(moment);
    return {year_month_day{day}, hh_mm_ss<std::chrono::seconds>{moment - day}};
}

std::string ClockText(const Reading& r) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(r.clock.hours().count()), int(r.clock.minutes().count()),
                  int(r.clock.seconds().count()));
    return text;
}

// A count followed by its unit word.
std::string Counted(int32_t count, const char* unit) { return std::to_string(count) + gbk::FromUtf8(unit); }

// Within a day: "0秒" for nothing, else the hours (from an hour on), the
// minutes when there is a whole one and the seconds when any are left.
std::string DayRest(int32_t rest) {
    if (rest <= 0) return Counted(0, "秒");
    std::string text;
    if (rest >= 3600) text += Counted(rest / 3600, "小时");
    rest %= 3600;
    if (rest >= 60) text += Counted(rest / 60, "分");
    if (rest % 60 > 0) text += Counted(rest % 60, "秒");
    return text;
}

}  // namespace

std::string StartText(int32_t seconds, bool time_only) {
    const Reading r = ReadingOf(seconds);
    if (time_only) return ClockText(r);
    char month_day[16];
    std::snprintf(month_day, sizeof month_day, "%02u-%02u ", unsigned(r.date.month()), unsigned(r.date.day()));
    return month_day + ClockText(r);
}

std::string LengthText(int32_t seconds) {
    const int32_t days = seconds / 86400;
    const std::string rest = DayRest(seconds % 86400);
    return days > 0 ? Counted(days, "天") + rest : rest;
}

std::string TimeNumToStr(int32_t seconds, bool date_form, int16_t match_type) {
    constexpr int16_t ONE_MATCH_TABLE = 1;
    return date_form ? StartText(seconds, match_type == ONE_MATCH_TABLE) : LengthText(seconds);
}

std::string ServerTimeText(int32_t seconds) {
    const Reading r = ReadingOf(seconds);
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02u-%02u ", int(r.date.year()), unsigned(r.date.month()),
                  unsigned(r.date.day()));
    return date + ClockText(r);
}

std::string FormatDurationHMS(int32_t seconds) {
    if (seconds <= 0) return "00:00:00";
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

namespace {

// A start or end the server has not reported yet shows this many seconds.
constexpr int32_t SECONDS_NOT_REPORTED = 3;

}  // namespace

int32_t ClampedSeconds(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

int32_t LeftSecs(uint8_t state, int64_t span, int32_t duration) {
    if (state == 0) return span <= 0 ? ClampedSeconds(-span) : SECONDS_NOT_REPORTED;
    if (state == 1) return span >= 0 && span <= duration ? ClampedSeconds(duration - span) : SECONDS_NOT_REPORTED;
    if (span < 0) return ClampedSeconds(-span);
    return span <= duration ? ClampedSeconds(duration - span) : ClampedSeconds(span - duration);
}
