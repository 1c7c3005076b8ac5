#pragma once
// Conversions of text to numbers as the command line and the settings files
// need them.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// The whole text as a number (spaces around it allowed); nothing otherwise.
std::optional<double> ParseNumber(const QString& text);
// A 16-bit integer: halves go to the even neighbour; nothing when the text is
// not a number or the value does not fit.
std::optional<int16_t> ToInt16(const QString& text);
// The number the text begins with, 0 when it begins with none.
double LeadingNumber(const QString& text);
// The same for a text of bytes (GBK): only its ASCII characters can count.
double LeadingNumber(const std::string& bytes);
