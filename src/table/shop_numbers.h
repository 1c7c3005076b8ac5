#pragma once
// Whole numbers of the bet and the purchase, taken from texts and settings.
// Values past the 64-bit range count as its nearest bound, so that no text or
// file can overflow the arithmetic behind the boxes.
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace shop {

constexpr double WHOLE_BOUND = 9.0e18;

inline int64_t Bounded(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int64_t>(std::clamp(value, -WHOLE_BOUND, WHOLE_BOUND));
}

// The nearest whole number, halves to even.
inline int64_t WholeValue(double value) { return Bounded(std::nearbyint(value)); }

// The whole part, the fraction dropped toward zero.
inline int64_t WholePart(double value) { return Bounded(std::trunc(value)); }

// The whole value of a setting or box text: its leading number, 0 when none.
inline int64_t WholeValueOf(const std::string& text) { return WholeValue(LeadingNumber(text)); }

// A 32-bit field's value: the nearest bound past the range.
inline int32_t ToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace shop
