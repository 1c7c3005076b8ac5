/*
 * Converts between the game's GBK bytes and UTF-8 or QString through iconv, and walks GBK text one
 * character at a time, where a lead byte from 0x81 to 0xFE and the byte after it form one
 * character. Text that is pure ASCII never reaches iconv and is returned as it is. Each direction
 * keeps one iconv handle per thread, reset at each run, and a sequence it cannot convert becomes
 * U+FFFD when decoding or "?" when encoding, so a conversion does not fail partway. Length, Left,
 * Replace and the lone-lead-byte checks all step with CharBytes, so none of them splits a two-byte
 * character.
 */
#include "platform/gbk.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace gbk {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Bytes of the UTF-8 character at the front of `in`, so that a character with
// no GBK form is skipped whole; a broken sequence is skipped up to its first
// byte that is not a continuation.
size_t Utf8CharBytes(std::string_view in) {
    const auto lead = static_cast<unsigned char>(in[0]);
    // The lead byte sets the expected length: 0xE4 asks for 3 bytes, and an ASCII or stray
    // continuation byte asks for 1.
    const size_t want = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t n = 1;
    while (n < want && n < in.size() && (static_cast<unsigned char>(in[n]) & 0xC0) == 0x80) ++n;
    return n;
}

// One conversion direction; a handle per thread, reset before each use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; at a sequence it cannot convert, appends `replacement`
    // and skips `skip(rest of the input)` bytes.
    template <typename Skip>
    std::string Run(std::string_view in, std::string_view replacement, Skip skip) {
        // Clears any shift state left by an earlier call or an earlier failure on this thread's
        // handle.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(in.size() * 2);
        char buffer[256];
        char* src = const_cast<char*>(in.data());
        size_t src_left = in.size();
        while (src_left > 0) {
            char* dst = buffer;
            size_t dst_left = sizeof buffer;
            const size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
            // Kept at once, before append can change errno.
            const int error = errno;
            out.append(buffer, dst - buffer);
            // E2BIG only means the buffer filled; what was converted is already appended, and the
            // loop goes round again.
            if (rc != static_cast<size_t>(-1) || error == E2BIG) continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end.
            out.append(replacement);
            const size_t n = skip(std::string_view(src, src_left));
            src += n;
            src_left -= n;
        }
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::string ToUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    thread_local Converter converter("UTF-8", "GBK");
    // A GBK sequence that fails is skipped one byte at a time, so a cut-off lead byte at the end
    // yields one U+FFFD.
    return converter.Run(bytes, kReplacementUtf8, [](std::string_view) { return size_t{1}; });
}

std::string FromUtf8(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    thread_local Converter converter("GBK", "UTF-8");
    return converter.Run(utf8, "?", Utf8CharBytes);
}

QString ToQString(std::string_view bytes) {
    const std::string utf8 = ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return FromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

// A lead byte in the last position has no partner and counts as a character of 1 byte.
size_t CharBytes(std::string_view bytes, size_t at) { return IsLeadByte(bytes[at]) && at + 1 < bytes.size() ? 2 : 1; }

bool EndsInLoneLeadByte(std::string_view bytes) {
    size_t last = 0;
    // Walks from the start because a byte from 0x81 to 0xFE can also be a second byte. For
    // "\xC4\xE3", last stays 0 and the result is false; for "a\xC4", last is 1 and the result is
    // true.
    for (size_t at = 0; at < bytes.size(); at += CharBytes(bytes, at)) last = at;
    return !bytes.empty() && last == bytes.size() - 1 && IsLeadByte(bytes[last]);
}

std::string_view WithoutLoneLeadByte(std::string_view bytes) {
    return EndsInLoneLeadByte(bytes) ? bytes.substr(0, bytes.size() - 1) : bytes;
}

std::string Left(std::string_view bytes, int count) {
    size_t end = 0;
    for (int n = 0; n < count && end < bytes.size(); ++n) end += CharBytes(bytes, end);
    return std::string(bytes.substr(0, end));
}

int Length(std::string_view bytes) {
    int count = 0;
    for (size_t i = 0; i < bytes.size(); i += CharBytes(bytes, i)) ++count;
    return count;
}

namespace {

// `needle` stands in `bytes` at `at`, compared character by character.
bool StandsAt(std::string_view bytes, size_t at, std::string_view needle, bool ignore_case) {
    if (bytes.size() - at < needle.size()) return false;
    for (size_t i = 0; i < needle.size();) {
        const size_t size = CharBytes(needle, i);
        const auto fold = [ignore_case](char c) {
            return ignore_case ? std::tolower(static_cast<unsigned char>(c)) : static_cast<unsigned char>(c);
        };
        // One-byte characters may fold case; a two-byte character's bytes must match exactly,
        // since its second byte can look like an ASCII letter.
        if (size == 1 ? fold(bytes[at + i]) != fold(needle[i]) : bytes.substr(at + i, size) != needle.substr(i, size))
            return false;
        i += size;
    }
    return true;
}

}  // namespace

std::string Replace(std::string_view bytes, std::string_view needle, std::string_view by, bool ignore_case) {
    std::string out;
    for (size_t at = 0; at < bytes.size();) {
        // An empty needle never matches, so the text is copied unchanged.
        if (!needle.empty() && StandsAt(bytes, at, needle, ignore_case)) {
            out += by;
            at += needle.size();
        } else {
            const size_t size = CharBytes(bytes, at);
            out += bytes.substr(at, size);
            at += size;
        }
    }
    return out;
}

}  // namespace gbk
