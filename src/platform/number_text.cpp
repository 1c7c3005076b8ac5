#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// A number is [+-]?(digits[.digits]|.digits)([eE][+-]?digits)?, after
// spaces (tab, line feed, vertical tab, form feed, carriage return, blank);
// digits and spaces are ASCII only. Read from the bytes themselves: the list
// file and the settings files hold thousands of numbers.
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipSpaces(const char* at, const char* end) {
    while (at < end && IsSpace(*at)) ++at;
    return at;
}

const char* SkipDigits(const char* at, const char* end) {
    while (at < end && IsDigit(*at)) ++at;
    return at;
}

// The end of the number that begins at `at`, or `at` when none does.
const char* NumberEnd(const char* at, const char* end) {
    const char* p = at;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    const char* const whole = p;
    p = SkipDigits(p, end);
    if (p < end && *p == '.') {
        const char* const fraction = SkipDigits(p + 1, end);
        // "1." and ".5" are numbers, "." alone is not.
        if (p > whole || fraction > p + 1) p = fraction;
    }
    if (p == whole) return at;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent < end && (*exponent == '+' || *exponent == '-')) ++exponent;
        const char* const digits_end = SkipDigits(exponent, end);
        if (digits_end > exponent) p = digits_end;
    }
    return p;
}

// Up to 15 digits are exact in a double: a plain whole number, the most
// common kind, is read without the general conversion.
constexpr ptrdiff_t EXACT_DIGITS = 15;

// The number of [first, last), which NumberEnd found; none past double's
// range.
std::optional<double> Convert(const char* first, const char* last) {
    const bool negative = *first == '-';
    const char* const digits = negative || *first == '+' ? first + 1 : first;
    if (last - digits <= EXACT_DIGITS && std::all_of(digits, last, IsDigit)) {
        int64_t whole = 0;
        for (const char* p = digits; p < last; ++p) whole = whole * 10 + (*p - '0');
        return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
    }
    // The conversion takes no "+" before the number.
    double value = 0;
    const auto [stop, error] = std::from_chars(*first == '+' ? first + 1 : first, last, value, std::chars_format::general);
    if (error != std::errc() || stop != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct Scanned {
    std::optional<double> value;  // none without a number, or past double's range
    const char* end;              // after the number and the spaces after it
};

Scanned Scan(const char* begin, const char* end) {
    // A text of plain digits alone, most numbers of a list, in one loop.
    int64_t whole = 0;
    const char* digit = begin;
    while (digit < end && digit - begin < EXACT_DIGITS && IsDigit(*digit)) whole = whole * 10 + (*digit++ - '0');
    if (digit == end && digit > begin) return {static_cast<double>(whole), end};
    const char* const at = SkipSpaces(begin, end);
    const char* const number_end = NumberEnd(at, end);
    if (number_end == at) return {std::nullopt, at};
    return {Convert(at, number_end), SkipSpaces(number_end, end)};
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    const Scanned scanned = Scan(text.data(), end);
    if (scanned.end != end) return std::nullopt;
    return scanned.value;
}

std::optional<double> ParseNumber(const QString& text) { return ParseNumber(text.toStdString()); }

std::optional<int16_t> ToInt16(std::string_view text) {
    const auto value = ParseNumber(text);
    if (!value) return std::nullopt;
    return NearestWhole<int16_t>(*value, OutOfRange::Reject);
}

std::optional<int16_t> ToInt16(const QString& text) { return ToInt16(text.toStdString()); }

double LeadingNumber(std::string_view bytes) {
    return Scan(bytes.data(), bytes.data() + bytes.size()).value.value_or(0);
}

double LeadingNumber(const QString& text) { return LeadingNumber(text.toStdString()); }
