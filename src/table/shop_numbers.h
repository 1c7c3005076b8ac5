#pragma once
// Whole numbers of the bet and the purchase, taken from texts and settings.
// Values past +-9e18, a little inside the 64-bit range, count as the nearest
// of those bounds, so that no text or file can overflow the arithmetic behind
// the boxes.
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace shop {

constexpr int64_t WHOLE_BOUND = 9'000'000'000'000'000'000;

// The nearest whole number, halves to even.
inline int64_t WholeValue(double value) {
    return *NearestWhole<int64_t>(value, OutOfRange::Clamp, -WHOLE_BOUND, WHOLE_BOUND);
}

// The whole part, the fraction dropped toward zero.
inline int64_t WholePart(double value) { return WholeValue(std::trunc(value)); }

// The whole value of a setting or box text: its leading number, 0 when none.
inline int64_t WholeValueOf(const std::string& text) { return WholeValue(LeadingNumber(text)); }

// A 32-bit field's value: the nearest bound past the range.
inline int32_t ToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace shop
