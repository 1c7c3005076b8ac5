#include "platform/profile.h"

#include "platform/gbk.h"
#include "platform/save_file.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <unordered_map>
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

// A name as names are compared: ASCII letters without case, a GBK pair byte
// for byte (its second byte may be a letter).
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (size_t i = 0; i < folded.size(); ++i) {
        if (gbk::IsLeadByte(folded[i]) && i + 1 < folded.size())
            ++i;
        else
            folded[i] = LowerAscii(folded[i]);
    }
    return folded;
}

// The first section of a name and, in it, the first key of each name; later
// sections and keys of the same names are never read.
struct Section {
    const Line* last = nullptr;  // the header or the section's last line that is not blank
    std::unordered_map<std::string, const Line*> keys;
};

}  // namespace

// A file's text, its lines and its sections, built once and never moved:
// lines and sections point into the text.
struct Parsed {
    std::string text;
    std::vector<Line> lines;
    std::unordered_map<std::string, Section> sections;
};

namespace {

std::shared_ptr<const Parsed> Parse(std::string text) {
    auto parsed = std::make_shared<Parsed>();
    parsed->text = std::move(text);
    parsed->lines = ParseLines(parsed->text);
    Section* current = nullptr;
    for (const Line& line : parsed->lines) {
        if (line.kind == Kind::Section) {
            const auto [at, added] = parsed->sections.try_emplace(Folded(line.name));
            current = added ? &at->second : nullptr;
            if (current) current->last = &line;
        } else if (current) {
            if (!line.blank) current->last = &line;
            if (line.kind == Kind::Key) current->keys.try_emplace(Folded(line.name), &line);
        }
    }
    return parsed;
}

const Section* FindSection(const Parsed& parsed, std::string_view name) {
    const auto found = parsed.sections.find(Folded(Trim(name)));
    return found == parsed.sections.end() ? nullptr : &found->second;
}

const Line* FindKey(const Section& section, std::string_view name) {
    const auto found = section.keys.find(Folded(Trim(name)));
    return found == section.keys.end() ? nullptr : found->second;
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

// Names that would change the file's structure, or could not be read back,
// are refused: a section name ending its header early, a key holding '=' or
// read back as a section header or a comment. A lone lead byte at a name's
// end pairs with the ']' or '=' written after it, so the reader would never
// find that name again.
bool SectionAllowed(std::string_view section) {
    return !HasLineBreakOrNul(section) && FindChar(section, ']') == std::string_view::npos &&
           !gbk::EndsInLoneLeadByte(Trim(section));
}

bool KeyAllowed(std::string_view key) {
    const std::string_view name = Trim(key);
    return !HasLineBreakOrNul(key) && key.find('=') == std::string_view::npos &&
           (name.empty() || (name.front() != '[' && name.front() != ';')) && !gbk::EndsInLoneLeadByte(name);
}

std::string OneLine(std::string value) {
    for (char& c : value) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    return value;
}

}  // namespace

File::File(std::string path) : path_(std::move(path)), parsed_(Parse(ReadAll(path_).value_or(std::string()))) {}

std::string File::Get(const std::string& section, const std::string& key, const std::string& fallback, int size) const {
    if (size <= 0) return "";
    std::string result = fallback;
    if (const Section* found = FindSection(*parsed_, section)) {
        if (const Line* line = FindKey(*found, key)) result = Unquote(line->value);
    }
    if (result.size() > static_cast<size_t>(size - 1)) result.resize(size - 1);
    return result;
}

std::string Get(const std::string& path, const std::string& section, const std::string& key,
                const std::string& fallback, int size) {
    return File(path).Get(section, key, fallback, size);
}

namespace {

// A piece of the old text replaced by new bytes; an insertion replaces none.
struct Edit {
    size_t begin = 0;
    size_t end = 0;
    std::string bytes;
};

// The keys of one section as Write writes each in turn: a key the section
// has gets its new value in place, a new key goes after the section's last
// line (a new section at the file's end), the last value of a name wins.
std::vector<Edit> KeyEdits(const Parsed& parsed, const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& entries, Written& written) {
    const Section* place = FindSection(parsed, section);
    std::vector<Edit> edits;
    std::unordered_map<const Line*, size_t> replaced;
    std::vector<std::pair<std::string, std::string>> added;
    std::unordered_map<std::string, size_t> added_at;
    for (const auto& [key, value] : entries) {
        if (!SectionAllowed(section) || !KeyAllowed(key)) {
            written.refused = true;
            continue;
        }
        const Line* line = place ? FindKey(*place, key) : nullptr;
        if (line) {
            const auto [at, first] = replaced.try_emplace(line, edits.size());
            if (first) edits.push_back({line->value_begin, line->content_end, {}});
            edits[at->second].bytes = OneLine(value);
        } else {
            const auto [at, first] = added_at.try_emplace(Folded(Trim(key)), added.size());
            if (first) added.emplace_back(Trim(key), "");
            added[at->second].second = OneLine(value);
        }
    }
    if (added.empty()) return edits;
    const std::string_view text = parsed.text;
    Edit insert{text.size(), text.size(), {}};
    if (place) {
        insert.begin = insert.end = place->last->end;
        if (place->last->content_end == place->last->end) insert.bytes = kNewLine;
    } else {
        if (!text.empty() && text.back() != '\n' && text.back() != '\r') insert.bytes = kNewLine;
        insert.bytes += "[" + std::string(Trim(section)) + "]" + std::string(kNewLine);
    }
    for (const auto& [key, value] : added) insert.bytes += key + "=" + value + std::string(kNewLine);
    edits.push_back(std::move(insert));
    return edits;
}

// The text with the edits made, each in the place of the old bytes it names.
std::string Edited(std::string_view text, std::vector<Edit> edits) {
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    std::string result;
    size_t at = 0;
    for (const Edit& edit : edits) {
        result.append(text.substr(at, edit.begin - at));
        result += edit.bytes;
        at = edit.end;
    }
    result.append(text.substr(at));
    return result;
}

}  // namespace

Written Write(const std::string& path, const std::string& section, const std::string& key, const std::string& value) {
    return WriteKeys(path, section, {{key, value}});
}

Written WriteKeys(const std::string& path, const std::string& section,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
    Written written;
    auto text = ReadAll(path);
    if (!text) {
        written.save_error = "the file cannot be read";
        return written;
    }
    const auto parsed = Parse(std::move(*text));
    const std::vector<Edit> edits = KeyEdits(*parsed, section, entries, written);
    if (edits.empty()) return written;
    written.save_error = save_file::SaveWhole(QFile::decodeName(QByteArray::fromStdString(path)), Edited(parsed->text, edits));
    return written;
}

}  // namespace profile
