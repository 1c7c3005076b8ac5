#include "media/gif_decoder.h"

#include <array>

namespace {

constexpr size_t kDescriptorBytes = 10;
constexpr int kMaxCodes = 4096;
constexpr int kMaxCodeWidth = 12;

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

// Display rows in the order the image stores them.
std::vector<int32_t> RowOrder(int32_t height, bool interlaced) {
    std::vector<int32_t> rows;
    rows.reserve(height);
    if (!interlaced) {
        for (int32_t y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    constexpr std::array<std::pair<int32_t, int32_t>, 4> kPasses{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [first, step] : kPasses)
        for (int32_t y = first; y < height; y += step) rows.push_back(y);
    return rows;
}

// Places decoded indices, one after the other, into the destination rows.
class PixelSink {
public:
    PixelSink(int32_t width, int32_t height, bool interlaced, uint8_t* dest, ptrdiff_t stride)
        : rows_(RowOrder(height, interlaced)), width_(width), dest_(dest), stride_(stride),
          total_(int64_t(width) * height) {}

    bool Full() const { return at_ >= total_; }
    void Put(uint8_t index) {
        if (Full()) return;
        const int32_t row = rows_[size_t(at_ / width_)];
        dest_[row * stride_ + at_ % width_] = index;
        ++at_;
    }

private:
    std::vector<int32_t> rows_;
    int32_t width_;
    uint8_t* dest_;
    ptrdiff_t stride_;
    int64_t total_;
    int64_t at_ = 0;
};

void DecodeLzw(const std::vector<uint8_t>& data, int min_size, PixelSink& sink) {
    const int clear = 1 << min_size;
    const int end = clear + 1;
    std::array<uint16_t, kMaxCodes> prefix{};
    std::array<uint8_t, kMaxCodes> suffix{};
    std::array<uint8_t, kMaxCodes + 1> stack{};
    for (int c = 0; c < clear; ++c) suffix[c] = uint8_t(c);
    CodeReader codes(data);
    int width = min_size + 1;
    int next = clear + 2;
    int old = -1;
    uint8_t first = 0;
    while (!sink.Full()) {
        const int code = codes.Next(width);
        if (code < 0 || code == end) return;
        if (code == clear) {
            width = min_size + 1;
            next = clear + 2;
            old = -1;
            continue;
        }
        if (old < 0) {
            if (code > clear) return;  // a string before any was defined
            first = uint8_t(code);
            sink.Put(first);
            old = code;
            continue;
        }
        if (code > next) return;
        size_t depth = 0;
        int walk = code;
        if (code == next) {  // the string being defined: old's string and its own first index
            stack[depth++] = first;
            walk = old;
        }
        while (walk > clear) {
            stack[depth++] = suffix[walk];
            walk = prefix[walk];
        }
        first = uint8_t(walk);
        stack[depth++] = first;
        while (depth > 0) sink.Put(stack[--depth]);
        if (next < kMaxCodes) {
            prefix[next] = uint16_t(old);
            suffix[next] = first;
            ++next;
            if (next == 1 << width && width < kMaxCodeWidth) ++width;
        }
        old = code;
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
