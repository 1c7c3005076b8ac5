#include "platform/profile.h"

#include "platform/gbk.h"
#include "platform/save_file.h"

#include <QFile>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace profile {
namespace {

// Settings files are small; a larger one is not read into memory.
constexpr std::uintmax_t kMaxFileSize = 16 * 1024 * 1024;
constexpr std::string_view kNewLine = "\r\n";

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Position of a single-byte character, never the second byte of a GBK pair
// (which may be ']').
size_t FindChar(std::string_view text, char wanted) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == wanted) return i;
        if (gbk::IsLeadByte(text[i])) ++i;
    }
    return std::string_view::npos;
}

// ASCII letters compare without case; a GBK pair compares byte for byte.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (gbk::IsLeadByte(a[i]) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            ++i;
        } else if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

enum class Kind { Other, Section, Key };

// One line of the file; offsets index the whole text.
struct Line {
    Kind kind = Kind::Other;
    std::string_view name;
    std::string_view value;
    size_t value_begin = 0;  // just after '=' of a key
    size_t content_end = 0;  // before the line break
    size_t end = 0;          // after the line break
    bool blank = true;
};

Line ParseLine(std::string_view text, size_t begin) {
    Line line;
    // CR, LF and CR LF each end a line, as the file's writer may have used any.
    const size_t brk = text.find_first_of("\r\n", begin);
    line.content_end = brk == std::string_view::npos ? text.size() : brk;
    line.end = brk == std::string_view::npos ? text.size() : brk + 1;
    if (text.substr(line.content_end, 2) == kNewLine) ++line.end;
    const std::string_view content = text.substr(begin, line.content_end - begin);
    const std::string_view trimmed = Trim(content);
    line.blank = trimmed.empty();
    if (line.blank || trimmed.front() == ';') return line;
    if (trimmed.front() == '[') {
        const std::string_view inside = trimmed.substr(1);
        line.kind = Kind::Section;
        line.name = Trim(inside.substr(0, FindChar(inside, ']')));
        return line;
    }
    const size_t equals = content.find('=');
    if (equals == std::string_view::npos) return line;
    line.kind = Kind::Key;
    line.name = Trim(content.substr(0, equals));
    line.value = Trim(content.substr(equals + 1));
    line.value_begin = begin + equals + 1;
    return line;
}

std::vector<Line> ParseLines(std::string_view text) {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < text.size(); begin = lines.back().end) lines.push_back(ParseLine(text, begin));
    return lines;
}

// Where a key is, or would go: the first section of that name and the first
// key of that name in it.
struct Place {
    const Line* section = nullptr;
    const Line* last = nullptr;  // the section's last line that is not blank
    const Line* key = nullptr;
};

Place Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Place place;
    for (const Line& line : lines) {
        if (line.kind == Kind::Section) {
            if (place.section) break;
            if (SameName(line.name, section)) place.section = place.last = &line;
        } else if (place.section) {
            if (!line.blank) place.last = &line;
            if (!place.key && line.kind == Kind::Key && SameName(line.name, key)) place.key = &line;
        }
    }
    return place;
}

// The whole file, "" when it does not exist; nothing when it cannot be read.
std::optional<std::string> ReadAll(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return error ? std::nullopt : std::optional<std::string>(std::string());
    }
    if (std::filesystem::file_size(path, error) > kMaxFileSize || error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

bool HasLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// A lone lead byte at a name's end pairs with the ']' or '=' written after it,
// so the reader would never find that name again.
bool EndsInLoneLeadByte(std::string_view name) {
    size_t i = 0;
    while (i + 1 < name.size()) i += gbk::IsLeadByte(name[i]) ? 2 : 1;
    return i + 1 == name.size() && gbk::IsLeadByte(name[i]);
}

// Names that would change the file's structure, or could not be read back,
// are refused: a section name ending its header early, a key holding '=' or
// read back as a section header or a comment.
bool SectionAllowed(std::string_view section) {
    return !HasLineBreakOrNul(section) && FindChar(section, ']') == std::string_view::npos &&
           !EndsInLoneLeadByte(Trim(section));
}

bool KeyAllowed(std::string_view key) {
    const std::string_view name = Trim(key);
    return !HasLineBreakOrNul(key) && key.find('=') == std::string_view::npos &&
           (name.empty() || (name.front() != '[' && name.front() != ';')) && !EndsInLoneLeadByte(name);
}

std::string OneLine(std::string value) {
    for (char& c : value) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    return value;
}

}  // namespace

std::string Get(const std::string& path, const std::string& section, const std::string& key,
                const std::string& fallback, int size) {
    if (size <= 0) return "";
    std::string result = fallback;
    if (const auto text = ReadAll(path)) {
        const auto lines = ParseLines(*text);
        if (const Line* found = Locate(lines, Trim(section), Trim(key)).key) result = Unquote(found->value);
    }
    if (result.size() > static_cast<size_t>(size - 1)) result.resize(size - 1);
    return result;
}

namespace {

// One key written into the file's text; false when the name is refused.
bool WriteInto(std::string& text, const std::string& section, const std::string& key, const std::string& value) {
    if (!SectionAllowed(section) || !KeyAllowed(key)) return false;
    const std::string clean = OneLine(value);
    const auto lines = ParseLines(text);
    const Place place = Locate(lines, Trim(section), Trim(key));
    const std::string entry = std::string(Trim(key)) + "=" + clean + std::string(kNewLine);
    if (place.key) {
        text.replace(place.key->value_begin, place.key->content_end - place.key->value_begin, clean);
    } else if (place.section) {
        const bool ends_line = place.last->content_end != place.last->end;
        text.insert(place.last->end, (ends_line ? "" : std::string(kNewLine)) + entry);
    } else {
        if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += kNewLine;
        text += "[" + std::string(Trim(section)) + "]" + std::string(kNewLine) + entry;
    }
    return true;
}

}  // namespace

Written Write(const std::string& path, const std::string& section, const std::string& key, const std::string& value) {
    return WriteKeys(path, section, {{key, value}});
}

Written WriteKeys(const std::string& path, const std::string& section,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
    Written result;
    auto text = ReadAll(path);
    if (!text) {
        result.save_error = "the file cannot be read";
        return result;
    }
    size_t written = 0;
    for (const auto& [key, value] : entries) written += WriteInto(*text, section, key, value);
    result.refused = written != entries.size();
    if (written > 0) result.save_error = save_file::SaveWhole(QFile::decodeName(QByteArray::fromStdString(path)), *text);
    return result;
}

}  // namespace profile
