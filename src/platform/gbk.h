#pragma once
// The game keeps text as GBK bytes; widgets and the log speak Unicode.
#include <QString>
#include <string>
#include <string_view>

namespace gbk {
QString ToQString(std::string_view bytes);
std::string FromQString(const QString& text);
std::string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::string_view bytes);
// Bytes of the first `count` characters (a byte of 0x80 or more leads a
// two-byte character).
std::string Left(std::string_view bytes, int count);
// Number of characters.
int Length(std::string_view bytes);
}  // namespace gbk
