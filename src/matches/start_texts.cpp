/*
 * Reads the start texts the match clock writes and gives the seconds between two of them. Each
 * text becomes a time of day, plus a day count when it carries a month and day. SecondsFromTo
 * reads both texts, and StartTextLater asks it whether the gap reaches one second.
 */
#include "matches/start_texts.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace {

constexpr size_t TIME_ONLY_SIZE = 8;   // "hh:mm:ss"
constexpr size_t DATED_SIZE = 14;      // "MM-DD hh:mm:ss"
constexpr int64_t DAY_SECONDS = 86400;

struct Reading {
    std::optional<int64_t> day;  // days since 1970-01-01, when dated
    int64_t seconds = 0;         // of the day
};

// Two digits at `at`, or -1.
int TwoDigits(const std::string& text, size_t at) {
    const auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1; };
    const int high = digit(at), low = digit(at + 1);
    return high < 0 || low < 0 ? -1 : high * 10 + low;
}

std::optional<int64_t> TimeOfDay(const std::string& text, size_t at) {
    // The caller has checked the text's length, so offsets at to at+7 lie inside it. Values such
    // as 24:00:00 or 12:60:00 give nothing.
    if (text[at + 2] != ':' || text[at + 5] != ':') return std::nullopt;
    const int h = TwoDigits(text, at), m = TwoDigits(text, at + 3), s = TwoDigits(text, at + 6);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
    return h * 3600 + m * 60 + s;
}

int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

std::optional<Reading> ReadStartText(const std::string& text) {
    if (text.size() == TIME_ONLY_SIZE) {
        const auto seconds = TimeOfDay(text, 0);
        return seconds ? std::optional<Reading>(Reading{std::nullopt, *seconds}) : std::nullopt;
    }
    if (text.size() != DATED_SIZE || text[2] != '-' || text[5] != ' ') return std::nullopt;
    const int month = TwoDigits(text, 0), day = TwoDigits(text, 3);
    const auto seconds = TimeOfDay(text, 6);
    if (month < 1 || month > 12 || day < 1 || day > 31 || !seconds) return std::nullopt;
    using namespace std::chrono;
    // The text holds no year. A date read in January such as 12-31 therefore lands at the end of
    // the current year, almost a year ahead.
    const sys_days date{year{CurrentYear()} / month / day};
    return Reading{date.time_since_epoch().count(), *seconds};
}

}  // namespace

std::optional<int64_t> SecondsFromTo(const std::string& from, const std::string& to) {
    const auto start = ReadStartText(from), end = ReadStartText(to);
    if (!start || !end) return std::nullopt;
    int64_t difference = end->seconds - start->seconds;
    // Days count only when both texts are dated: 05-02 10:00:00 to 09:00:00 gives -3600.
    if (start->day && end->day) difference += (*end->day - *start->day) * DAY_SECONDS;
    return difference;
}

bool StartTextLater(const std::string& a, const std::string& b) {
    const auto difference = SecondsFromTo(b, a);
    // Equal texts give 0, so neither counts as later than the other.
    return difference && *difference >= 1;
}
