#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

TEST(NumberText, SixteenBitNumbersRoundHalvesToEven) {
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
    const std::pair<std::string, double> cases[] = {
        {"12abc", 12}, {" \t\r\n-2.5e1x", -25}, {"1.", 1}, {".5", 0.5}, {"+.5", 0.5}, {".", 0}, {"-", 0},
        {"1e", 1}, {"1e+", 1}, {"2E-1", 0.2}, {"1.e2", 100}, {"1e400", 0}, {"1e-400", 0}, {"\xA0" "1", 0},
        {"7\xB1\xC8", 7}, {"\xB1" "7", 0}, {"", 0}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(LeadingNumber(text), expected) << text;
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(text.data(), qsizetype(text.size()))), expected) << text;
    }
    EXPECT_EQ(LeadingNumber(QString::fromUtf8("\u3000" "1")), 0);
    EXPECT_EQ(ParseNumber(std::string(" 1.5 \t")), 1.5);
    EXPECT_EQ(ParseNumber(std::string("1.5\xA0")), std::nullopt);
    EXPECT_EQ(ParseNumber(std::string("1e999")), std::nullopt);
}

}  // namespace
