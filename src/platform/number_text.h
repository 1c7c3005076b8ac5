#pragma once
// Conversions of text to numbers as the command line, the settings files and
// the lists need them, and the one rounding of a number to a whole one.
#include <QString>
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// A number is decimal, with an optional sign, fraction and exponent ("-2.5",
// ".5", "1e3"); only ASCII digits and spaces count, so texts of bytes (GBK)
// read as their characters would.
//
// The whole text as a number (spaces around it allowed); nothing otherwise,
// and nothing past double's range.
std::optional<double> ParseNumber(std::string_view text);
std::optional<double> ParseNumber(const QString& text);
// A 16-bit integer: halves go to the even neighbour; nothing when the text is
// not a number or the value does not fit.
std::optional<int16_t> ToInt16(std::string_view text);
std::optional<int16_t> ToInt16(const QString& text);
// The number the text begins with, 0 when it begins with none.
double LeadingNumber(std::string_view bytes);
double LeadingNumber(const QString& text);

// What a conversion to a whole number does with a value outside the range it
// must fit.
enum class OutOfRange {
    Clamp,   // the nearest end of the range; a value that is no number counts as 0
    Reject,  // nothing: the caller decides what a wrong number means
};

// `value` to the nearest whole number, halves to the even neighbour, as every
// number read from a text, a file or the server is taken; it must lie in
// [low, high], by default the whole range of T, and `past` says what a value
// outside gives. Under Clamp there is always a result.
template <std::integral T>
std::optional<T> NearestWhole(double value, OutOfRange past, T low = std::numeric_limits<T>::min(),
                              T high = std::numeric_limits<T>::max()) {
    const double whole = std::nearbyint(value);  // the default rounding: half to even
    // T holds exactly the whole numbers from its least value (0, or -2^digits)
    // up to, not including, 2^digits; both ends are exact doubles.
    constexpr double least = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double beyond = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2;
    if (whole >= least && whole < beyond) {
        const T fitted = static_cast<T>(whole);
        if (fitted >= low && fitted <= high) return fitted;
        if (past == OutOfRange::Reject) return std::nullopt;
        return std::clamp(fitted, low, high);
    }
    if (past == OutOfRange::Reject) return std::nullopt;
    if (std::isnan(whole)) return std::clamp<T>(0, low, high);
    return whole < 0 ? low : high;
}
