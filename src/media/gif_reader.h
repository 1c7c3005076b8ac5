#pragma once
// The block structure of a GIF87a/GIF89a file: one record per image, the
// colour tables, the loop count and the logical screen. The compressed image
// data is only located here; gif_decoder turns it into colour indices.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct GifFrame {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    // Milliseconds: the graphic-control delay times 10; 0 without that block.
    int32_t Delay = 0;
    // 0 the global colour table, n the n-th local table of the file.
    int32_t PaletteIndex = 0;
    // The frame's first column in the frame strip (set by the decoder).
    int32_t StripX = 0;
    uint8_t TransIndex = 0;
    uint8_t HasTransparency = 0;
    // 0 none, 1 leave in place, 2 restore to background, 3 restore to previous.
    uint8_t Disposal = 0;
};

// Where a frame lies in the file: from its image separator up to and
// including its data terminator, never past the end of the data.
struct FrameSpan {
    int32_t SpanLength = 0;
    int32_t SpanStart = 0;
};

// Colours are stored as red × 65536 + green × 256 + blue.
struct GifPalette {
    std::array<uint32_t, 256> Colors{};
    int32_t Count = 0;
};

struct GifIndex {
    // Subscript f - 1 holds frame f.
    std::vector<GifFrame> m_Frames;
    std::vector<FrameSpan> m_FrameSpans;
    // Palette 0 is the global table, 1, 2, ... the local tables in file order.
    std::vector<GifPalette> m_Palettes;
    // The union of the frames' rectangles; the file's own screen size is not read.
    int32_t m_ScreenWidth = 0;
    int32_t m_ScreenHeight = 0;
    // The NETSCAPE2.0 repeat count, 0 when there is none (endless).
    int32_t m_Loops = 0;
};

class GifReader {
public:
    // The frame count is kept in 16 bits; images past this many are not read.
    static constexpr int32_t kMaxFrames = 32767;

    explicit GifReader(const QByteArray& bytes)
        : data_(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())) {}

    // Indexes the file into `index` and returns the frame count. 0 for a bad
    // signature or an image without any colour table; data that ends early
    // keeps every frame whose descriptor was read whole.
    int32_t ParseGifBlocks(GifIndex& index);

private:
    struct EndOfData {};

    uint8_t ReadGifByte();
    uint16_t ReadGifWord();
    void ReadGifBytes(int32_t count);
    void ReadColorTable(GifIndex& index, int32_t p, int32_t s);
    void SkipSubBlocks();
    void ReadExtension(GifIndex& index, GifFrame& pending);
    bool ReadImage(GifIndex& index, GifFrame& pending, bool has_global);
    bool WorkBytesAre(const char* text) const;

    int64_t Size() const { return int64_t(data_.size()); }

    std::span<const uint8_t> data_;
    // 0-based position of the next byte.
    int64_t m_ReadPos = 0;
    std::vector<uint8_t> m_WorkBytes;
    int32_t local_tables_ = 0;
};
