#include "platform/xml_scan.h"

#include <array>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The classes of bytes the parse rules tell apart. Every byte from 0x80 may
// stand in a name: the files' GBK texts and UTF-8 alike.
enum : uint8_t { SPACE = 1, NAME_START = 2, NAME = 4, TEXT_STOP = 8 };

constexpr std::array<uint8_t, 256> Classes() {
    std::array<uint8_t, 256> classes{};
    for (const unsigned char c : {'\t', '\n', '\r', ' '}) classes[c] |= SPACE;
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80 || c == '_' || c == ':';
        if (letter) classes[c] |= NAME_START | NAME;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') classes[c] |= NAME;
    }
    // Where an attribute text's plain run ends.
    for (const unsigned char c : {'\0', '&', '\t', '\n', '\r', '\'', '"'}) classes[c] |= TEXT_STOP;
    return classes;
}

constexpr std::array<uint8_t, 256> CLASSES = Classes();

bool Is(char c, uint8_t kind) { return (CLASSES[static_cast<unsigned char>(c)] & kind) != 0; }

char* SkipSpace(char* s) {
    while (Is(*s, SPACE)) ++s;
    return s;
}

// Past the name whose first byte is at `s`, four bytes a step.
char* SkipName(char* s) {
    for (++s;; s += 4) {
        if (!Is(s[0], NAME)) return s;
        if (!Is(s[1], NAME)) return s + 1;
        if (!Is(s[2], NAME)) return s + 2;
        if (!Is(s[3], NAME)) return s + 3;
    }
}

// `code` written as UTF-8 at `out`; a code past U+10FFFF keeps the low bits
// of its lead byte, as the full parser writes it.
char* Utf8(char* out, uint32_t code) {
    const auto byte = [&out](uint32_t value) { *out++ = static_cast<char>(static_cast<uint8_t>(value)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
    return out;
}

// The value of a digit of the base, or -1.
int Digit(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(c | ' ');
    if (hex && lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// The character reference at `s` ("&#65;", "&#x41;"): its UTF-8 at `out`
// and the byte after it, or null when it is not one. The number wraps at 32
// bits, as the full parser's does.
char* NumericReference(char* s, char*& out) {
    const bool hex = s[2] == 'x';
    char* p = s + (hex ? 3 : 2);
    if (*p == ';') return nullptr;
    uint32_t code = 0;
    for (;; ++p) {
        const int digit = Digit(*p, hex);
        if (digit < 0) break;
        code = code * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
    }
    if (*p != ';') return nullptr;
    out = Utf8(out, code);
    return p + 1;
}

// The reference at `s` (an '&') resolved at `out`; the byte after it. A
// reference the rules do not know stays as it stands.
char* Reference(char* s, char*& out) {
    if (s[1] == '#') {
        if (char* after = NumericReference(s, out)) return after;
    } else {
        static constexpr std::pair<std::string_view, char> NAMED[] = {
            {"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'}};
        for (const auto& [name, c] : NAMED) {
            if (std::strncmp(s + 1, name.data(), name.size()) != 0) continue;
            *out++ = c;
            return s + 1 + name.size();
        }
    }
    *out++ = '&';
    return s + 1;
}

// One pass over a null-terminated file: the rules of the full parser for its
// default options, each step giving the byte after what it read, or null
// where the scan gives up.
class Scanner {
public:
    // `bytes`, `size` of them and a null byte.
    Scanner(char* bytes, size_t size, std::vector<XmlScan::Node>& nodes, std::vector<XmlScan::Attribute>& attributes,
            size_t levels)
        : bytes_(bytes), end_(bytes + size), nodes_(nodes), attributes_(attributes), levels_(levels) {}

    // The whole file is well-formed and holds an element.
    bool Document() {
        char* s = bytes_;
        nodes_.push_back({});
        open_.push_back({nullptr, 0, 0});
        if (std::strncmp(s, "\xef\xbb\xbf", 3) == 0) s += 3;
        // Text is passed over, as the full parser does with its default
        // options, wherever it stands; a null byte ends the file.
        for (;;) {
            while (*s != '<' && *s) ++s;
            if (!*s) break;
            s = Markup(s + 1);
            if (!s) return false;
        }
        nodes_.push_back({0, 0, static_cast<uint32_t>(attributes_.size()), 0, 0});
        return open_.size() == 1 && nodes_[0].first_child != 0;
    }

private:
    static constexpr uint32_t NOT_KEPT = UINT32_MAX;

    struct Open {
        const char* name;
        uint32_t node;
        uint32_t last_child;
    };

    // After a '<'.
    char* Markup(char* s) {
        if (Is(*s, NAME_START)) return Element(s);
        if (*s == '/') return EndTag(s + 1);
        if (*s == '?') return Instruction(s + 1);
        if (s[0] == '!' && s[1] == '-' && s[2] == '-') return Comment(s + 3);
        return nullptr;
    }

    // After "<!--"; the first "-->" ends it.
    static char* Comment(char* s) {
        s = std::strstr(s, "-->");
        return s ? s + 3 : nullptr;
    }

    // After "<?": a target name, then anything up to the first "?>". The
    // XML declaration is one of them.
    static char* Instruction(char* s) {
        if (!Is(*s, NAME_START)) return nullptr;
        s = SkipName(s);
        if (!*s) return nullptr;
        s = std::strstr(s, "?>");
        return s ? s + 2 : nullptr;
    }

    // After "</": the name of the innermost open element, spaces, '>'.
    char* EndTag(char* s) {
        if (open_.size() == 1) return nullptr;
        const char* name = open_.back().name;
        while (Is(*s, NAME))
            if (*s++ != *name++) return nullptr;
        if (*name) return nullptr;
        s = SkipSpace(s);
        if (*s != '>') return nullptr;
        open_.pop_back();
        return s + 1;
    }

    // At a start tag's name. The name is ended in place with a null byte.
    char* Element(char* s) {
        char* name = s;
        s = SkipName(s);
        const char after = *s;
        if (!after) return nullptr;
        *s++ = '\0';
        const uint32_t node = Keep(name, static_cast<uint32_t>(s - 1 - name));
        if (after == '>') return Opened(name, node, s);
        if (after == '/') return *s == '>' ? s + 1 : nullptr;
        if (!Is(after, SPACE)) return nullptr;
        for (;;) {
            s = SkipSpace(s);
            if (Is(*s, NAME_START)) {
                s = AttributeAt(s, node != NOT_KEPT);
                if (!s) return nullptr;
            } else if (*s == '/') {
                return s[1] == '>' ? s + 2 : nullptr;
            } else if (*s == '>') {
                return Opened(name, node, s + 1);
            } else {
                return nullptr;
            }
        }
    }

    char* Opened(const char* name, uint32_t node, char* s) {
        open_.push_back({name, node, 0});
        return s;
    }

    // A new element under the innermost open one, linked after its last
    // child; elements below the levels kept are not.
    uint32_t Keep(const char* name, uint32_t name_size) {
        Open& parent = open_.back();
        if (open_.size() > levels_) return NOT_KEPT;
        const auto node = static_cast<uint32_t>(nodes_.size());
        const auto attributes = static_cast<uint32_t>(attributes_.size());
        nodes_.push_back({Offset(name), name_size, attributes, 0, 0});
        if (parent.last_child)
            nodes_[parent.last_child].next_sibling = node;
        else
            nodes_[parent.node].first_child = node;
        parent.last_child = node;
        return node;
    }

    // At an attribute's name: name, '=' between optional spaces, quoted text.
    char* AttributeAt(char* s, bool kept) {
        char* name = s;
        s = SkipName(s);
        char after = *s;
        if (!after) return nullptr;
        *s++ = '\0';
        if (Is(after, SPACE)) {
            s = SkipSpace(s);
            after = *s++;
        }
        if (after != '=') return nullptr;
        s = SkipSpace(s);
        const char quote = *s;
        if (quote != '"' && quote != '\'') return nullptr;
        char* text = ++s;
        uint32_t text_size = 0;
        s = kept ? Text(s, quote, text_size) : std::strchr(s, quote);
        if (!s) return nullptr;
        if (!kept) ++s;
        if (Is(*s, NAME_START)) return nullptr;
        if (kept) attributes_.push_back({Offset(name), Offset(text), text_size});
        return s;
    }

    // An attribute's text up to `quote`, resolved and ended in place, and
    // its size up to the first null character; the byte after the quote, or
    // null at the end of the file.
    char* Text(char* s, char quote, uint32_t& size) const {
        char* const text = s;
        s = PlainRun(s);
        if (*s == quote) {
            *s = '\0';
            size = static_cast<uint32_t>(s - text);
            return s + 1;
        }
        // A reference or a space to be changed: the text is written again
        // behind the reading.
        char* out = s;
        for (;;) {
            const char c = *s;
            if (c == quote) {
                *out = '\0';
                size = static_cast<uint32_t>(std::strlen(text));
                return s + 1;
            }
            if (!Is(c, TEXT_STOP)) {
                *out++ = *s++;
            } else if (c == '&') {
                s = Reference(s, out);
            } else if (c == '\0') {
                return nullptr;
            } else if (c == '\'' || c == '"') {
                *out++ = *s++;
            } else {
                // Tabs and line ends are spaces; a CR LF pair is one.
                *out++ = ' ';
                s += (c == '\r' && s[1] == '\n') ? 2 : 1;
            }
        }
    }

    // The first byte from `s` that ends a plain run of text. Every byte that
    // does is below '(': eight bytes at a time are passed over while none
    // is, short of the file's end.
    char* PlainRun(char* s) const {
        constexpr uint64_t ONES = 0x0101010101010101, HIGHS = 0x8080808080808080;
        static_assert('\0' < '(' && '\t' < '(' && '\n' < '(' && '\r' < '(' && '"' < '(' && '&' < '(' && '\'' < '(');
        while (end_ - s >= 8) {
            uint64_t word;
            std::memcpy(&word, s, 8);
            if ((word - ONES * '(') & ~word & HIGHS) break;
            s += 8;
        }
        while (!Is(*s, TEXT_STOP)) ++s;
        return s;
    }

    uint32_t Offset(const char* at) const { return static_cast<uint32_t>(at - bytes_); }

    char* const bytes_;
    const char* const end_;
    std::vector<XmlScan::Node>& nodes_;
    std::vector<XmlScan::Attribute>& attributes_;
    const size_t levels_;
    // The document, then the open elements from the outermost.
    std::vector<Open> open_;
};

// The bytes of the regular file at `path` with a null byte after them, in
// `bytes` when they fit its `capacity`, else in a new buffer; false where
// the file cannot be read whole or is too long for 32-bit offsets.
bool ReadFile(const std::string& path, std::unique_ptr<char[]>& bytes, size_t& capacity, size_t& size) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    bool whole = false;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size < UINT32_MAX) {
        size = static_cast<size_t>(status.st_size);
        if (size + 1 > capacity) {
            bytes.reset();
            capacity = 0;
            bytes = std::make_unique_for_overwrite<char[]>(size + 1);
            capacity = size + 1;
        }
        size_t read = 0;
        while (read < size) {
            const ssize_t got = ::read(file, bytes.get() + read, size - read);
            if (got <= 0) break;
            read += static_cast<size_t>(got);
        }
        bytes[size] = '\0';
        whole = read == size;
    }
    ::close(file);
    return whole;
}

}  // namespace

bool XmlScan::Load(const std::string& path, int levels) {
    nodes_.clear();
    attributes_.clear();
    try {
        size_t size = 0;
        if (!ReadFile(path, bytes_, capacity_, size) || levels < 1) return false;
        // Room for as many elements and attributes as the file could hold
        // ("<a/>", " a=\"\""), so that nothing is moved while the scan goes on.
        nodes_.reserve(size / 4 + 3);
        attributes_.reserve(size / 5 + 1);
        Scanner scanner(bytes_.get(), size, nodes_, attributes_, static_cast<size_t>(levels));
        if (scanner.Document()) return true;
    } catch (const std::bad_alloc&) {
        // Too large to hold here: the full parser says what it can, and the
        // storage is given back.
        *this = XmlScan();
    }
    nodes_.clear();
    attributes_.clear();
    return false;
}
