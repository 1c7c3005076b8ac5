#pragma once
// The order of two start texts as the date form of TimeNumToStr writes them:
// "hh:mm:ss", or "MM-DD hh:mm:ss" read in the current year.
#include <cstdint>
#include <optional>
#include <string>

// True when `a` lies at least one second after `b`. When only one of them
// carries a date, their times of day are compared. A text that is no such
// reading is never later, and nothing is later than it.
bool StartTextLater(const std::string& a, const std::string& b);
// Seconds from the moment `from` to the moment `to`, negative when `to` lies
// before it; nothing when either text is no reading.
std::optional<int64_t> SecondsFromTo(const std::string& from, const std::string& to);
