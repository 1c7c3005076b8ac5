#include "media/gif_reader.h"

#include "platform/little_endian.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr uint8_t kExtension = 0x21;
constexpr uint8_t kImage = 0x2C;
constexpr uint8_t kApplicationLabel = 0xFF;
constexpr uint8_t kGraphicControlLabel = 0xF9;

bool SameLetters(const std::vector<uint8_t>& bytes, const char* text) {
    const size_t n = std::strlen(text);
    if (bytes.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(bytes[i]) != std::tolower(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

}  // namespace

int32_t GifReader::ParseGifBlocks(GifIndex& index) {
    index = GifIndex{};
    m_ReadPos = 0;
    local_tables_ = 0;
    // The signature in any letter case; the version must be one of the two.
    ReadGifBytes(6);
    if (!WorkBytesAre("gif89a") && !WorkBytesAre("gif87a")) return 0;
    try {
        // The file's screen size, background index and aspect ratio are not used.
        m_ReadPos = 10;
        const uint8_t packed = ReadGifByte();
        m_ReadPos = 13;
        const bool has_global = packed & 0x80;
        if (has_global) ReadColorTable(index, 0, (packed & 7) + 1);
        GifFrame pending;
        while (int32_t(index.m_Frames.size()) < kMaxFrames) {
            const uint8_t b = ReadGifByte();
            if (b == 0) continue;
            if (b == kExtension)
                ReadExtension(index, pending);
            else if (b == kImage) {
                if (!ReadImage(index, pending, has_global)) return 0;
            } else
                break;  // the trailer, or anything that is no block
        }
    } catch (const EndOfData&) {
        // Data cut short: the frames completed so far stay.
    }
    return int32_t(index.m_Frames.size());
}

void GifReader::ReadExtension(GifIndex& index, GifFrame& pending) {
    const int64_t introducer = m_ReadPos - 1;
    const uint8_t label = ReadGifByte();
    if (label == kApplicationLabel) {
        ReadGifBytes(ReadGifByte());
        if (WorkBytesAre("NETSCAPE2.0")) {
            // Sub-block 1 of 3 bytes: its number, then the loop count.
            if (ReadGifByte() == 3) {
                ReadGifByte();
                index.m_Loops = ReadGifWord();
            } else {
                --m_ReadPos;
            }
        }
    } else if (label == kGraphicControlLabel) {
        // A second block before the image replaces the first.
        pending = GifFrame{};
        ReadGifByte();  // block size
        const uint8_t packed = ReadGifByte();
        uint8_t disposal = (packed >> 2) & 7;
        // Nothing to restore before the first frame; 4 to 7 are undefined.
        if (disposal > 3 || (disposal == 3 && index.m_Frames.empty())) disposal = 0;
        pending.Disposal = disposal;
        pending.Delay = int32_t(ReadGifWord()) * 10;
        pending.HasTransparency = packed & 1;
        if (pending.HasTransparency)
            pending.TransIndex = ReadGifByte();
        else
            m_ReadPos = introducer + 7;  // the block terminator
    }
    SkipSubBlocks();
}

bool GifReader::ReadImage(GifIndex& index, GifFrame& pending, bool has_global) {
    const int64_t start = m_ReadPos - 1;
    GifFrame frame = pending;
    frame.Left = ReadGifWord();
    frame.Top = ReadGifWord();
    frame.Width = ReadGifWord();
    frame.Height = ReadGifWord();
    const uint8_t packed = ReadGifByte();
    if (packed & 0x80) {
        frame.PaletteIndex = local_tables_ + 1;
        ReadColorTable(index, frame.PaletteIndex, (packed & 7) + 1);
        local_tables_ = frame.PaletteIndex;
    } else if (!has_global) {
        return false;
    }
    ReadGifByte();  // the minimum code size, read again by the decoder
    SkipSubBlocks();
    // A cut file leaves the skip past the end: the span stops at the last byte.
    const int64_t end = std::min<int64_t>(m_ReadPos, Size());
    index.m_FrameSpans.push_back({int32_t(end - start), int32_t(start)});
    index.m_Frames.push_back(frame);
    index.m_ScreenWidth = std::max(index.m_ScreenWidth, frame.Left + frame.Width);
    index.m_ScreenHeight = std::max(index.m_ScreenHeight, frame.Top + frame.Height);
    // A graphic control block applies to the one image that follows it.
    pending = GifFrame{};
    return true;
}

uint8_t GifReader::ReadGifByte() {
    if (m_ReadPos >= Size()) throw EndOfData{};
    return data_[m_ReadPos++];
}

uint16_t GifReader::ReadGifWord() {
    if (m_ReadPos + 1 >= Size()) throw EndOfData{};
    const uint16_t word = ReadLittleEndian<uint16_t>(data_.data() + m_ReadPos);
    m_ReadPos += 2;
    return word;
}

// Too few bytes left: zeros, and the position stays, so no text matches.
void GifReader::ReadGifBytes(int32_t count) {
    m_WorkBytes.assign(count, 0);
    if (Size() - m_ReadPos < count) return;
    std::memcpy(m_WorkBytes.data(), data_.data() + m_ReadPos, count);
    m_ReadPos += count;
}

// The table must be followed by at least one byte: a file that ends with a
// colour table holds no image anyway.
void GifReader::ReadColorTable(GifIndex& index, int32_t p, int32_t s) {
    if (int32_t(index.m_Palettes.size()) <= p) index.m_Palettes.resize(p + 1);
    const int32_t n = 1 << s;
    if (m_ReadPos + 3 * n >= Size()) throw EndOfData{};
    GifPalette& palette = index.m_Palettes[p];
    for (int32_t c = 0; c < n; ++c) {
        const uint8_t* rgb = data_.data() + m_ReadPos;
        palette.Colors[c] = uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
        m_ReadPos += 3;
    }
    palette.Count = n;
}

void GifReader::SkipSubBlocks() {
    while (m_ReadPos < Size() && data_[m_ReadPos] != 0) m_ReadPos += data_[m_ReadPos] + 1;
    ++m_ReadPos;
}

bool GifReader::WorkBytesAre(const char* text) const { return SameLetters(m_WorkBytes, text); }
