#include "platform/gbk.h"

#include <gtest/gtest.h>

TEST(Gbk, ChineseTextRoundTrips) {
    const std::string utf8 = "正在连接服务器...";
    const std::string bytes = gbk::FromUtf8(utf8);
    EXPECT_EQ(bytes.size(), 7u * 2 + 3);
    EXPECT_EQ(bytes.substr(0, 2), "\xD5\xFD");  // 正
    EXPECT_EQ(gbk::ToUtf8(bytes), utf8);
    EXPECT_EQ(gbk::ToQString(bytes), QString::fromUtf8(utf8.c_str()));
    EXPECT_EQ(gbk::FromQString(QString::fromUtf8(utf8.c_str())), bytes);
}

TEST(Gbk, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(gbk::ToQString("a\xFF" "b"), QString::fromUtf8("a\uFFFDb"));
    // A lead byte cut off at the end of the text.
    EXPECT_EQ(gbk::ToQString("ab\xD6"), QString::fromUtf8("ab\uFFFD"));
    EXPECT_EQ(gbk::ToUtf8("\xD6\xD0\xD6"), "中\uFFFD");
}

TEST(Gbk, CharactersWithoutGbkFormBecomeQuestionMarks) {
    EXPECT_EQ(gbk::FromUtf8("a😀中b"), "a?\xD6\xD0" "b");
    EXPECT_EQ(gbk::FromQString(QString::fromUtf8("\u0E01x")), "?x");  // Thai
    // A broken UTF-8 sequence does not swallow the text after it.
    EXPECT_EQ(gbk::FromUtf8("\xE4" "ab"), "?ab");
}

TEST(Gbk, LeftAndLengthCountTwoByteCharactersOnce) {
    const std::string mixed = gbk::FromUtf8("ab中文c");
    struct Case {
        std::string bytes;
        int count;
        std::string left;
        int length;
    };
    const Case cases[] = {
        {mixed, 0, "", 5},
        {mixed, 3, gbk::FromUtf8("ab中"), 5},
        {mixed, 4, gbk::FromUtf8("ab中文"), 5},
        {mixed, 99, mixed, 5},
        {mixed, -1, "", 5},
        {"a\xD6", 2, "a\xD6", 2},  // a lead byte at the end is one character
        // Lead bytes run from 0x81 to 0xFE; 0x80 and 0xFF stand alone.
        {"\x81" "a\xFE" "b", 1, "\x81" "a", 2},
        {"\x80" "a\xFF" "b", 1, "\x80", 4},
        {"", 3, "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gbk::Left(c.bytes, c.count), c.left) << gbk::ToUtf8(c.bytes) << " " << c.count;
        EXPECT_EQ(gbk::Length(c.bytes), c.length) << gbk::ToUtf8(c.bytes);
    }
}

// A text cut inside its last character, whatever the bytes before: the
// second byte of a character may itself lie in the lead bytes' range.
TEST(Gbk, LoneLeadByteAtTheEnd) {
    const struct {
        std::string bytes;
        std::string without;
    } cases[] = {
        {"", ""},
        {"a", "a"},
        {"\xB0", ""},
        {"a\xB0", "a"},
        {"\xB0\xA1", "\xB0\xA1"},
        {"\xB0\xB0", "\xB0\xB0"},
        {"\xB0\xB0\xB0", "\xB0\xB0"},
        {"\xB0\xA1\xB0", "\xB0\xA1"},
        {"a\x80", "a\x80"},
        {"a\xFF", "a\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gbk::EndsInLoneLeadByte(c.bytes), c.without != c.bytes) << gbk::ToUtf8(c.bytes);
        EXPECT_EQ(gbk::WithoutLoneLeadByte(c.bytes), c.without) << gbk::ToUtf8(c.bytes);
    }
}

// Only occurrences that begin on a character count, and only one-byte
// letters fold: "\xB0\x41" is one character whose second byte reads 'A'.
TEST(Gbk, ReplaceWorksCharacterByCharacter) {
    const std::string text = "\xB0\x41" "a" "\xB0\x41" "A";
    EXPECT_EQ(gbk::Replace(text, "A", "x"), "\xB0\x41" "a" "\xB0\x41" "x");
    EXPECT_EQ(gbk::Replace(text, "a", "x", true), "\xB0\x41" "x" "\xB0\x41" "x");
    EXPECT_EQ(gbk::Replace(text, "\x41", "x", true), "\xB0\x41" "x" "\xB0\x41" "x");
    EXPECT_EQ(gbk::Replace(text, "\xB0\x61", "x", true), text);
    EXPECT_EQ(gbk::Replace(text, "", "x"), text);
    EXPECT_EQ(gbk::Replace("aaa", "aa", "b"), "ba");
}
