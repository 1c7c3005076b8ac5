#pragma once
// GBK text laid out in columns: wrapped into lines, padded to a width.
#include <string>
#include <vector>

// `text` (GBK) in lines of about `width` columns, each line beginning with a
// space; a double-byte character counts two columns.
std::vector<std::string> WrapText(const std::string& text, int width);
bool IsSingleByteChar(const std::string& text);
std::string PadLeft(const std::string& text, int width);
