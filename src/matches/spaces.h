#pragma once
// Texts of the server and the list file lose their spaces at both ends.
#include <string>

inline std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
