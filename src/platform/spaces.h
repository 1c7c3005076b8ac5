#pragma once
// Texts of the server, the files and the boxes lose their spaces at both ends.
#include <string>
#include <string_view>

inline std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline std::string TrimSpaces(const std::string& text) { return std::string(TrimSpaces(std::string_view(text))); }
