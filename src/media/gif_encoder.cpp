#include "media/gif_encoder.h"

#include "media/media_constants.h"
#include "platform/little_endian.h"

#include <array>
#include <vector>

namespace {

constexpr int kClearCode = 256;
constexpr int kEndCode = 257;
constexpr int kFirstFreeCode = 258;
constexpr int kHashSize = 5003;
// 2^(8 - the doublings of kHashSize that reach 65536).
constexpr int kHashShift = 4;
constexpr int kFullBlock = 254;

void AppendWord(QByteArray& out, int32_t v) {
    char word[2];
    WriteLittleEndian(word, uint16_t(v));
    out.append(word, 2);
}

// Codes into data sub-blocks, least significant bit first. A full sub-block
// carries 254 data bytes.
class CodePacker {
public:
    explicit CodePacker(QByteArray& out) : out_(out) {}

    void PackCodeBits(int code, int width) {
        accumulator_ |= uint32_t(code) << bit_count_;
        for (bit_count_ += width; bit_count_ >= 8; bit_count_ -= 8, accumulator_ >>= 8) {
            block_[block_pos_] = uint8_t(accumulator_);
            if (block_pos_ == kFullBlock) {
                WriteBlock(kFullBlock);
                block_pos_ = 0;
            }
            ++block_pos_;
        }
    }

    // The last bits and the last, partly filled, sub-block; the terminator is the caller's.
    void Flush() {
        if (bit_count_ != 0) block_[block_pos_++] = uint8_t(accumulator_);
        bit_count_ = 0;
        if (block_pos_ > 1) WriteBlock(block_pos_ - 1);
        block_pos_ = 1;
    }

private:
    void WriteBlock(int data) {
        block_[0] = uint8_t(data);
        out_.append(reinterpret_cast<const char*>(block_.data()), data + 1);
    }

    QByteArray& out_;
    // Entry 0 takes the size byte, entries 1 to 254 the data.
    std::array<uint8_t, kFullBlock + 1> block_{};
    int block_pos_ = 1;
    uint32_t accumulator_ = 0;
    int bit_count_ = 0;
};

// The string table as an open-addressing hash of (index, prefix code) keys.
class StringTable {
public:
    StringTable() : keys_(kHashSize, -1), codes_(kHashSize, 0) {}

    void Clear() { std::fill(keys_.begin(), keys_.end(), -1); }

    // The code of prefix + c, or -1; `slot` is where a new entry goes.
    int Find(int prefix, int c, int& slot) const {
        const int32_t key = c * kMaxCodes + prefix;
        int i = (c << kHashShift) ^ prefix;
        if (keys_[i] == key) return codes_[i];
        if (keys_[i] >= 0) {
            const int displacement = i == 0 ? 1 : kHashSize - i;
            do {
                i -= displacement;
                if (i < 0) i += kHashSize;
                if (keys_[i] == key) return codes_[i];
            } while (keys_[i] > 0);
        }
        slot = i;
        return -1;
    }

    void Add(int slot, int prefix, int c, int code) {
        keys_[slot] = c * kMaxCodes + prefix;
        codes_[slot] = code;
    }

private:
    std::vector<int32_t> keys_;
    std::vector<int32_t> codes_;
};

void Compress(const uint8_t* pixels, ptrdiff_t stride, int32_t width, int32_t height, CodePacker& packer) {
    StringTable table;
    int code_width = 9;
    int largest = (1 << code_width) - 1;
    int next = kFirstFreeCode;
    packer.PackCodeBits(kClearCode, code_width);
    if (width <= 0 || height <= 0) {
        packer.PackCodeBits(kEndCode, code_width);
        packer.Flush();
        return;
    }
    int prefix = pixels[0];
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = pixels + y * stride;
        for (int32_t x = y == 0 ? 1 : 0; x < width; ++x) {
            const int c = row[x];
            int slot = 0;
            if (const int code = table.Find(prefix, c, slot); code >= 0) {
                prefix = code;
                continue;
            }
            packer.PackCodeBits(prefix, code_width);
            table.Add(slot, prefix, c, next);
            prefix = c;
            if (next > largest) {
                if (next == kMaxCodes) {
                    // The table is full: start afresh.
                    packer.PackCodeBits(kClearCode, code_width);
                    table.Clear();
                    code_width = 9;
                    next = kFirstFreeCode - 1;
                } else {
                    ++code_width;
                }
                largest = (1 << code_width) - 1;
            }
            ++next;
        }
    }
    packer.PackCodeBits(prefix, code_width);
    packer.PackCodeBits(kEndCode, code_width);
    packer.Flush();
}

}  // namespace

QByteArray EncodeGifFrame(const uint8_t* pixels, ptrdiff_t stride, int32_t width, int32_t height,
                          const GifPalette& palette, std::optional<uint8_t> transparent) {
    QByteArray out;
    out.reserve(int(int64_t(width) * height) + 800);
    out.append("GIF89a");
    AppendWord(out, width);
    AppendWord(out, height);
    // A global table of 256 entries, colour resolution 0, not sorted; no
    // background index or aspect ratio.
    out.append(char(0x87)).append(char(0)).append(char(0));
    for (int c = 0; c < 256; ++c) {
        const uint32_t rgb = c < palette.Count ? palette.Colors[c] : 0;
        out.append(char(rgb >> 16)).append(char(rgb >> 8)).append(char(rgb));
    }
    if (transparent) {
        // Graphic control: transparency only, no delay, no disposal.
        out.append("\x21\xF9\x04\x01\x00\x00", 6).append(char(*transparent)).append(char(0));
    }
    // Image descriptor at (0, 0), no local table, not interlaced; minimum code size 8.
    out.append(char(0x2C));
    AppendWord(out, 0);
    AppendWord(out, 0);
    AppendWord(out, width);
    AppendWord(out, height);
    out.append(char(0)).append(char(8));
    CodePacker packer(out);
    Compress(pixels, stride, width, height, packer);
    out.append(char(0)).append(';');
    return out;
}
