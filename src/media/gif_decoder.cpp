#include "media/gif_decoder.h"

#include "media/media_constants.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <sys/mman.h>
#include <vector>

namespace {

constexpr size_t kDescriptorBytes = 10;
constexpr int kMaxCodeWidth = 12;
constexpr uintptr_t kHugePage = uintptr_t(2) << 20;

// The data sub-blocks joined into one run of bytes, cut at the end of the span.
std::vector<uint8_t> JoinSubBlocks(std::span<const uint8_t> span, size_t at) {
    std::vector<uint8_t> data;
    while (at < span.size() && span[at] != 0) {
        const size_t n = std::min<size_t>(span[at], span.size() - at - 1);
        data.insert(data.end(), span.begin() + at + 1, span.begin() + at + 1 + n);
        at += size_t(span[at]) + 1;
    }
    return data;
}

// Codes of a given width, least significant bit first.
class CodeReader {
public:
    explicit CodeReader(const std::vector<uint8_t>& data) : data_(data) {}

    // -1 when the data holds no whole code more.
    int Next(int width) {
        while (count_ < width) {
            if (at_ >= data_.size()) return -1;
            bits_ |= uint32_t(data_[at_++]) << count_;
            count_ += 8;
        }
        const int code = int(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        count_ -= width;
        return code;
    }

private:
    const std::vector<uint8_t>& data_;
    size_t at_ = 0;
    uint32_t bits_ = 0;
    int count_ = 0;
};

// Takes decoded indices in the order the image stores them and puts them in
// their rows, which follow the four passes of an interlaced image.
class PixelSink {
public:
    PixelSink(int32_t width, int32_t height, bool interlaced, uint8_t* dest, ptrdiff_t stride)
        : width_(width), height_(height), dest_(dest), stride_(stride), step_(interlaced ? 8 : 1),
          pass_(interlaced ? 0 : 3), row_(dest) {}

    bool Full() const { return row_ == nullptr; }

    // Room for a string of n indices in the current row, when it fits there;
    // nullptr otherwise.
    uint8_t* Reserve(int n) {
        if (width_ - x_ < n) return nullptr;
        uint8_t* at = row_ + x_;
        x_ += n;
        if (x_ == width_) NextRow();
        return at;
    }

    // A string crossing rows, in display order.
    void Put(const uint8_t* indices, int n) {
        while (n > 0 && row_) {
            const int count = std::min(n, width_ - x_);
            std::copy_n(indices, count, row_ + x_);
            indices += count;
            n -= count;
            x_ += count;
            if (x_ == width_) NextRow();
        }
    }

private:
    void NextRow() {
        x_ = 0;
        y_ += step_;
        // Interlaced passes start at rows 4, 2 and 1, stepping 8, 4 and 2.
        while (y_ >= height_ && pass_ < 3) {
            ++pass_;
            step_ = 16 >> pass_;
            y_ = step_ / 2;
        }
        row_ = y_ < height_ ? dest_ + y_ * stride_ : nullptr;
    }

    int32_t width_;
    int32_t height_;
    uint8_t* dest_;
    ptrdiff_t stride_;
    int32_t step_;
    int pass_;
    int32_t y_ = 0;
    int32_t x_ = 0;
    uint8_t* row_;
};

// Copies n bytes between places that do not overlap. Strings are mostly
// short: fixed-size moves that may cover a byte twice, within the n bytes,
// cost less than a call.
inline void CopyString(uint8_t* to, const uint8_t* from, size_t n) {
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) std::memcpy(to + i, from + i, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n >= 2) {
        std::memcpy(to, from, 2);
        std::memcpy(to + n - 2, from + n - 2, 2);
    } else if (n == 1) {
        *to = *from;
    }
}

// Each code's string is known by its last index, its prefix code and its
// length, and, once it has been written whole within one row, by that place:
// it is then copied from there, else walked from its end back. Either way it
// goes straight into its row when it fits there.
void DecodeLzw(const std::vector<uint8_t>& data, int min_size, PixelSink& sink) {
    const int clear = 1 << min_size;
    const int end = clear + 1;
    std::array<uint16_t, kMaxCodes> prefix;
    std::array<uint8_t, kMaxCodes> suffix;
    std::array<uint16_t, kMaxCodes> length;
    std::array<const uint8_t*, kMaxCodes> source;
    std::array<uint8_t, kMaxCodes + 1> string;
    for (int c = 0; c < clear; ++c) {
        suffix[size_t(c)] = uint8_t(c);
        length[size_t(c)] = 1;
        source[size_t(c)] = nullptr;
    }
    CodeReader codes(data);
    int width = min_size + 1;
    int next = clear + 2;
    int old = -1;
    const uint8_t* old_at = nullptr;
    while (!sink.Full()) {
        const int code = codes.Next(width);
        if (code < 0 || code == end) return;
        if (code == clear) {
            width = min_size + 1;
            next = clear + 2;
            old = -1;
            continue;
        }
        // Past the table, or a string before any was defined.
        if (code > next || (old < 0 && code > clear)) return;
        // The code being defined stands for old's string and its own first index.
        const bool defining = code == next;
        const int known = defining ? old : code;
        const int n = length[size_t(known)] + (defining ? 1 : 0);
        uint8_t* const out = sink.Reserve(n);
        uint8_t* const at = out ? out : string.data();
        if (out && source[size_t(known)]) {
            CopyString(at, source[size_t(known)], length[size_t(known)]);
        } else {
            int i = length[size_t(known)];
            for (int walk = known; i > 0; walk = prefix[size_t(walk)]) at[--i] = suffix[size_t(walk)];
        }
        if (defining) at[n - 1] = at[0];
        if (!out) sink.Put(at, n);
        if (old >= 0 && next < kMaxCodes) {
            prefix[size_t(next)] = uint16_t(old);
            suffix[size_t(next)] = at[0];
            length[size_t(next)] = uint16_t(length[size_t(old)] + 1);
            // Old's string and this first index lie side by side when both went into one row.
            source[size_t(next)] = old_at && out == old_at + length[size_t(old)] ? old_at : nullptr;
            ++next;
            if (next == 1 << width && width < kMaxCodeWidth) ++width;
        }
        old = code;
        old_at = out;
    }
}

}  // namespace

bool DecodeGifImage(std::span<const uint8_t> span, int32_t width, int32_t height, uint8_t* dest, ptrdiff_t stride) {
    if (span.size() < kDescriptorBytes) return false;
    const uint8_t packed = span[9];
    const bool interlaced = packed & 0x40;
    size_t at = kDescriptorBytes;
    if (packed & 0x80) at += 3 * (size_t(1) << ((packed & 7) + 1));
    if (at >= span.size()) return false;
    const int min_size = span[at];
    if (min_size < 1 || min_size > 8) return false;
    if (width <= 0 || height <= 0) return true;
    PixelSink sink(width, height, interlaced, dest, stride);
    DecodeLzw(JoinSubBlocks(span, at + 1), min_size, sink);
    return true;
}

GifStrip::GifStrip(int32_t width, int32_t height)
    : bits_(static_cast<uint8_t*>(std::calloc(size_t(width) * size_t(height), 1))) {
    if (!bits_) return;
    Width = width;
    Height = height;
    // A large strip is written once from end to end: in huge pages it costs
    // one fault per 2 MiB instead of one per 4 KiB. Only a hint.
    const size_t size = size_t(width) * size_t(height);
    if (size >= kHugePage) {
        const auto first = (reinterpret_cast<uintptr_t>(bits_.get()) + kHugePage - 1) & ~(kHugePage - 1);
        const auto last = (reinterpret_cast<uintptr_t>(bits_.get()) + size) & ~(kHugePage - 1);
        if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
}
