/*
 * Converts text to numbers with two patterns: one that must cover the whole text apart from
 * surrounding spaces, and one that needs only a number at its start. ParseNumber turns down text
 * that does not match or that gives a value that is not finite. ToInt16 builds on ParseNumber,
 * rounds the result and turns down anything outside the 16-bit range. LeadingNumber gives 0 in
 * place of a missing or infinite value, and its byte form maps each byte to one Latin-1 character
 * first.
 */
#include "connection/number_text.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {
const QRegularExpression kNumber(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)\s*$)");
const QRegularExpression kLeading(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))");
}  // namespace

std::optional<double> ParseNumber(const QString& text) {
    const auto match = kNumber.match(text);
    if (!match.hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int16_t> ToInt16(const QString& text) {
    const auto value = ParseNumber(text);
    if (!value) return std::nullopt;
    // Examples: "2.5" gives 2, "3.5" gives 4, "32767.4" gives 32767, and "32767.5" rounds to 32768
    // and is turned down.
    const double rounded = std::nearbyint(*value);  // default rounding: half to even
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}

double LeadingNumber(const QString& text) {
    const auto match = kLeading.match(text);
    if (!match.hasMatch()) return 0;
    const double value = match.captured(1).toDouble();
    // A leading number too large to be finite, such as "1e999", gives 0.
    return std::isfinite(value) ? value : 0;
}

double LeadingNumber(const std::string& bytes) {
    return LeadingNumber(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
