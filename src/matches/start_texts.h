#pragma once
// The order of two start texts as the date form of TimeNumToStr writes them:
// "hh:mm:ss", or "MM-DD hh:mm:ss" read in the current year.
#include <string>

// True when `a` lies at least one second after `b`. When only one of them
// carries a date, their times of day are compared. A text that is no such
// reading is never later, and nothing is later than it.
bool StartTextLater(const std::string& a, const std::string& b);
