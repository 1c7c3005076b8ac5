/*
 * Tests the helpers that turn text into numbers. ToInt16 reads a whole 16-bit value from a
 * std::string or a QString, LeadingNumber reads the number at the start of a text, ParseNumber
 * requires the whole text to be a number, and NearestWhole rounds a double into a range. Rounding
 * sends halves to the even neighbour. NearestWhole either clamps a value outside the range to its
 * nearer end or, under Reject, gives nullopt, and each WholeCase lists both outcomes.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(NumberText, SixteenBitNumbersRoundHalvesToEven) {
    // Blanks around the number and a leading '+' are allowed, and so is an exponent; "1e3" gives
    // 1000. Trailing letters reject the text, and "32768" is one past INT16_MAX.
    const std::pair<const char*, std::optional<int16_t>> cases[] = {
        {"8000", 8000}, {" 12 ", 12}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"32767", 32767},
        {"32768", std::nullopt}, {"-32768", -32768}, {"-32769", std::nullopt}, {"1e3", 1000},
        {"", std::nullopt}, {"12a", std::nullopt}, {"+7", 7}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ToInt16(std::string(text)), expected) << text;
        EXPECT_EQ(ToInt16(QString(text)), expected) << text;
    }
}

// Only ASCII digits and blanks count: a GBK byte or a full-width space ends or
// prevents a number.
TEST(NumberText, LeadingNumbersOfBytesAndTexts) {
    // The longest valid prefix is read, or 0 when there is none: "1e" and "1e+" stop before the
    // bare exponent and give 1, and both "1e400" (overflow) and "1e-400" (underflow) give 0.
    const std::pair<std::string, double> cases[] = {
        {"12abc", 12}, {" \t\r\n-2.5e1x", -25}, {"1.", 1}, {".5", 0.5}, {"+.5", 0.5}, {".", 0}, {"-", 0},
        {"1e", 1}, {"1e+", 1}, {"2E-1", 0.2}, {"1.e2", 100}, {"1e400", 0}, {"1e-400", 0}, {"\xA0" "1", 0},
        {"7\xB1\xC8", 7}, {"\xB1" "7", 0}, {"", 0}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(LeadingNumber(text), expected) << text;
        // fromLatin1 maps each byte to the character with the same code, so the QString overload
        // sees the same non-ASCII input.
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(text.data(), qsizetype(text.size()))), expected) << text;
    }
    // U+3000 is not a blank, so nothing is read past it.
    EXPECT_EQ(LeadingNumber(QString::fromUtf8("\u3000" "1")), 0);
    EXPECT_EQ(ParseNumber(std::string(" 1.5 \t")), 1.5);
    // Unlike LeadingNumber, ParseNumber rejects a trailing non-blank byte and overflow, but it
    // accepts surrounding blanks.
    EXPECT_EQ(ParseNumber(std::string("1.5\xA0")), std::nullopt);
    EXPECT_EQ(ParseNumber(std::string("1e999")), std::nullopt);
}

// Each case: a value, the range it must fit, and what Clamp and Reject give.
template <typename T>
struct WholeCase {
    double value;
    T low, high;
    T clamped;
    std::optional<T> accepted;
};

template <typename T>
void ExpectWholes(const std::vector<WholeCase<T>>& cases) {
    for (const WholeCase<T>& c : cases) {
        // Clamp always yields a value, while Reject yields nullopt whenever the rounded value
        // falls outside [low, high].
        EXPECT_EQ(NearestWhole<T>(c.value, OutOfRange::Clamp, c.low, c.high), c.clamped) << c.value;
        EXPECT_EQ(NearestWhole<T>(c.value, OutOfRange::Reject, c.low, c.high), c.accepted) << c.value;
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(NearestWhole, HalvesGoToTheEvenNeighbourAndTheEndsOf16Bits) {
    constexpr int16_t lo = INT16_MIN, hi = INT16_MAX;
    // For example, -0.5 goes to the even 0, and 32767.4 rounds down to 32767, which still fits.
    ExpectWholes<int16_t>({
        {2.5, lo, hi, 2, 2},
        {3.5, lo, hi, 4, 4},
        {-2.5, lo, hi, -2, -2},
        {-0.5, lo, hi, 0, 0},
        {2.4999, lo, hi, 2, 2},
        {32766.5, lo, hi, 32766, 32766},
        {32767.4, lo, hi, hi, hi},
        {32767.5, lo, hi, hi, std::nullopt},  // 32768, the even neighbour, does not fit
        {-32768.5, lo, hi, lo, lo},
        {-32769, lo, hi, lo, std::nullopt},
        {1e300, lo, hi, hi, std::nullopt},
        {kInfinity, lo, hi, hi, std::nullopt},
        {-kInfinity, lo, hi, lo, std::nullopt},
        {kNaN, lo, hi, 0, std::nullopt},
    });
}

TEST(NearestWhole, SixtyFourBitsEndBelow2To63) {
    constexpr int64_t lo = INT64_MIN, hi = INT64_MAX;
    // The largest double below 2^63.
    constexpr double below = 9223372036854774784.0;
    // 2^63 = 9223372036854775808 is one past INT64_MAX, and doubles there are 1024 apart, so 2^63
    // - 1024 is the largest that fits. -2^63 equals INT64_MIN exactly, while the next double below
    // it, 2048 lower, is rejected.
    ExpectWholes<int64_t>({
        {below, lo, hi, 9223372036854774784, 9223372036854774784},
        {9223372036854775808.0, lo, hi, hi, std::nullopt},
        {-9223372036854775808.0, lo, hi, lo, lo},
        {-9223372036854777856.0, lo, hi, lo, std::nullopt},
    });
}

TEST(NearestWhole, UnsignedTypesStartAtZero) {
    // -0.4 rounds to 0, which fits; -0.6 rounds to -1, which does not.
    ExpectWholes<uint8_t>({
        {-0.4, 0, 255, 0, 0},
        {-0.6, 0, 255, 0, std::nullopt},
        {254.5, 0, 255, 254, 254},
        {255.5, 0, 255, 255, std::nullopt},
    });
}

TEST(NearestWhole, ARangeOfItsOwnBoundsTheResult) {
    constexpr int64_t bound = 9'000'000'000'000'000'000;
    ExpectWholes<int>({
        {20.5, 0, 20, 20, 20},
        {21, 0, 20, 20, std::nullopt},
        {-1, 0, 20, 0, std::nullopt},
        {kNaN, 0, 20, 0, std::nullopt},
        {kNaN, 5, 10, 5, std::nullopt},  // no number reads 0, which lies below the range
        {1e10, 0, 20, 20, std::nullopt},
    });
    // 9e18 is exactly representable; 9.000000000000002e18 is the next double above it, 2048
    // higher, and so lies just past the bound.
    ExpectWholes<int64_t>({
        {9e18, -bound, bound, bound, bound},
        {9.000000000000002e18, -bound, bound, bound, std::nullopt},
        {-1e19, -bound, bound, -bound, std::nullopt},
    });
}

}  // namespace
