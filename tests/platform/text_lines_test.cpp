/*
 * Checks text helpers for GBK text, in which a lead byte from 0x81 to 0xFE starts a two-byte
 * character. WrapText breaks text by display columns, a double-byte character taking two, and
 * stops at the first NUL. PadLeft pads by characters.
 */
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

const std::string kZhong = "\xD6\xD0";  // 中 in GBK

TEST(WrapText, BreaksLinesByDisplayColumns) {
    struct Case {
        std::string name, text;
        int width;
        std::vector<std::string> lines;
    };
    const std::string fifty_a(50, 'a'), fifty_b(50, 'b');
    // Each line starts with a space. A line ends once its columns reach the width. A double-byte
    // character that goes past the width stays on the line: "abc" plus one character at width 4
    // makes five columns, then "d". Width 0 gives one character a line.
    const std::vector<Case> cases = {
        {"empty", "", 4, {}},
        {"leading zero", "\0abc"s, 4, {}},
        {"stops at zero", "ab\0cd"s, 50, {" ab"}},
        {"double-byte passes width", "abc" + kZhong + "d", 4, {" abc" + kZhong, " d"}},
        {"double-byte meets width", kZhong + kZhong + kZhong, 4, {" " + kZhong + kZhong, " " + kZhong}},
        {"one line wider than width", "ab" + kZhong + "c", 3, {" ab" + kZhong, " c"}},
        {"exact width", "abcd", 4, {" abcd"}},
        {"100 at width 50", fifty_a + fifty_b, 50, {" " + fifty_a, " " + fifty_b}},
        {"lone lead byte at end", "ab\xD6", 50, {" ab\xD6"}},
        {"zero width", "ab", 0, {" a", " b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.name;
}

// Only a lead byte from 0x81 to 0xFE makes a character double-byte, so 0x80, 0xFF, ASCII and the
// empty string count as single.
TEST(IsSingleByteChar, LooksAtTheFirstCharacterOnly) {
    EXPECT_TRUE(IsSingleByteChar(""));
    EXPECT_TRUE(IsSingleByteChar("a"));
    EXPECT_TRUE(IsSingleByteChar("a" + kZhong));
    EXPECT_TRUE(IsSingleByteChar("\x7F"));
    EXPECT_FALSE(IsSingleByteChar(kZhong));
    EXPECT_FALSE(IsSingleByteChar("\x81"));
    EXPECT_FALSE(IsSingleByteChar("\xFE"));
    EXPECT_TRUE(IsSingleByteChar("\x80"));
    EXPECT_TRUE(IsSingleByteChar("\xFF"));
}

// Two double-byte characters count as two, so width 4 adds two spaces. A width at or below the
// count, or a negative one, leaves the text unchanged.
TEST(PadLeft, CountsCharactersNotBytes) {
    struct Case {
        std::string text;
        int width;
        std::string padded;
    };
    for (const Case& c : {Case{"abc", 6, "   abc"}, Case{"abc", 3, "abc"}, Case{"abc", 2, "abc"},
                          Case{"", 2, "  "}, Case{"abc", -1, "abc"}, Case{kZhong + kZhong, 4, "  " + kZhong + kZhong},
                          Case{kZhong + "7", 2, kZhong + "7"}})
        EXPECT_EQ(PadLeft(c.text, c.width), c.padded) << c.text << " to " << c.width;
}

}  // namespace
