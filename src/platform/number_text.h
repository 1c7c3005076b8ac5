#pragma once
// Conversions of text to numbers as the command line and the settings files
// need them.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A number is decimal, with an optional sign, fraction and exponent ("-2.5",
// ".5", "1e3"); only ASCII digits and spaces count, so texts of bytes (GBK)
// read as their characters would.
//
// The whole text as a number (spaces around it allowed); nothing otherwise,
// and nothing past double's range.
std::optional<double> ParseNumber(std::string_view text);
std::optional<double> ParseNumber(const QString& text);
// A 16-bit integer: halves go to the even neighbour; nothing when the text is
// not a number or the value does not fit.
std::optional<int16_t> ToInt16(std::string_view text);
std::optional<int16_t> ToInt16(const QString& text);
// The number the text begins with, 0 when it begins with none.
double LeadingNumber(std::string_view bytes);
double LeadingNumber(const QString& text);
