#pragma once
// The game keeps text as GBK bytes; widgets and the log speak Unicode.
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace gbk {
QString ToQString(std::string_view bytes);
std::string FromQString(const QString& text);
std::string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::string_view bytes);
// A byte that leads a two-byte character: 0x81 to 0xFE. Every other byte
// (0x80 and 0xFF included) is a character of its own.
constexpr bool IsLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}
// Bytes of the character at `at`: 2 for a lead byte with a byte after it, else 1.
size_t CharBytes(std::string_view bytes, size_t at);
// A text cut inside its last character: its last byte is a lead byte with
// no second byte after it. Such a byte would pair with whatever is joined
// after the text.
bool EndsInLoneLeadByte(std::string_view bytes);
// The text without a lone lead byte at its end.
std::string_view WithoutLoneLeadByte(std::string_view bytes);
// Bytes of the first `count` characters.
std::string Left(std::string_view bytes, int count);
// Number of characters.
int Length(std::string_view bytes);
// Every occurrence of `needle` that begins on a character of `bytes` becomes
// `by`, from left to right. With `ignore_case` one-byte letters match in
// either case; the bytes of two-byte characters always match exactly.
std::string Replace(std::string_view bytes, std::string_view needle, std::string_view by, bool ignore_case = false);
}  // namespace gbk
