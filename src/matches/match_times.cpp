// The time texts of the matches: a start as a clock reading, a length in
// days, hours, minutes and seconds.
#include "app/client.h"
#include "platform/gbk.h"

#include <chrono>
#include <cstdio>

namespace {

// The calendar reading of `seconds` after 1970-01-01 00:00:00, taken as it
// stands: the server counts in the players' own calendar, so no zone applies.
std::string StartText(int32_t seconds, bool time_only) {
    using namespace std::chrono;
    const sys_seconds moment{std::chrono::seconds(seconds)};
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss clock{moment - day};
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(clock.hours().count()), int(clock.minutes().count()),
                  int(clock.seconds().count()));
    if (time_only) return text;
    char month_day[8];
    std::snprintf(month_day, sizeof month_day, "%02u-%02u ", unsigned(date.month()), unsigned(date.day()));
    return month_day + std::string(text);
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

std::string Matches::TimeNumToStr(int32_t seconds, bool date_form) const {
    if (date_form) return StartText(seconds, G_MatchType == 1);
    const int32_t days = seconds / 86400;
    const std::string rest = DayRest(seconds % 86400);
    return days > 0 ? Counted(days, "天") + rest : rest;
}
