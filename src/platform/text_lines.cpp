#include "platform/text_lines.h"

#include "platform/gbk.h"

std::vector<std::string> WrapText(const std::string& text, int width) {
    std::vector<std::string> lines;
    const size_t end = text.find('\0');
    // A lead byte cut off by the end stands alone.
    const std::string_view shown(text.data(), end == std::string::npos ? text.size() : end);
    const size_t size = shown.size();
    size_t line_start = 0;
    int columns = 0;
    for (size_t at = 0; at < size;) {
        // A character takes as many columns as it has bytes.
        const size_t char_size = gbk::CharBytes(shown, at);
        columns += static_cast<int>(char_size);
        at += char_size;
        // A double-byte character that passes the width stays on its line.
        if (columns >= width || at == size) {
            lines.push_back(std::string(1, ' ').append(text, line_start, at - line_start));
            line_start = at;
            columns = 0;
        }
    }
    return lines;
}

bool IsSingleByteChar(const std::string& text) { return text.empty() || !gbk::IsLeadByte(text[0]); }

std::string PadLeft(const std::string& text, int width) {
    const int length = gbk::Length(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}
