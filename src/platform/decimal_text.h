#pragma once
// Numbers written as decimal text, as the boards and captions show them, and
// the whole number a caption begins with.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// The general decimal form: whole numbers without a decimal point, a minus
// sign for negatives, never "-0".
inline std::string NumberText(double value) {
    if (value == 0) value = 0;
    char text[400];
    if (value == std::trunc(value) && std::fabs(value) < 1e300)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The whole number a caption begins with, 0 when it begins with none.
inline long long WholeNumber(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }
