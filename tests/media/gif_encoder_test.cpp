/*
 * Checks EncodeGifFrame, which writes a whole single-frame GIF from palette indices, a palette and
 * an optional transparent index. Two tiny files are compared byte for byte. The generated cases
 * from Pictures are then read back through Qt and through GifReader with DecodeGifImage, to show
 * the pixels survive and every data sub-block but the last is full. They are also read with the
 * interlace flag set, to show stored rows land on their pass rows without writing past the row
 * width. Palette builds the GifPalette for each case.
 */
#include "gif_builder.h"
#include "media/gif_decoder.h"
#include "media/gif_encoder.h"
#include "media/gif_reader.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// Each entry c gets red c, green 255 - c and blue 3c mod 256 as 0xRRGGBB. For example, c = 2 gives
// 0x02FD06.
GifPalette Palette(int count) {
    GifPalette palette;
    palette.Count = count;
    for (int c = 0; c < count; ++c)
        palette.Colors[size_t(c)] = uint32_t(c) << 16 | uint32_t(255 - c) << 8 | uint32_t(c * 3 % 256);
    return palette;
}

// Upper-case hex with spaces, so a failure shows a readable byte list.
QByteArray Hex(const QByteArray& bytes) { return bytes.toHex(' ').toUpper(); }

TEST(GifEncoder, OnePixelFileIsByteExact) {
    GifPalette palette = Palette(2);
    palette.Colors = {0x102030, 0x405060};
    const uint8_t pixel = 0;
    // Arguments are pixels, width, row stride, height, palette and the optional transparent index.
    const QByteArray gif = EncodeGifFrame(&pixel, 1, 1, 1, palette, std::nullopt);
    // 799 bytes: 13 of header, 768 of colour table and 18 from the image descriptor to the
    // trailer.
    ASSERT_EQ(gif.size(), 799);
    EXPECT_EQ(gif.left(13), QByteArray("GIF89a\x01\x00\x01\x00\x87\x00\x00", 13));
    EXPECT_EQ(Hex(gif.mid(13, 6)), "10 20 30 40 50 60");
    // Only the two given colours are set; the other 762 table bytes are zero.
    EXPECT_EQ(gif.mid(19, 762), QByteArray(762, '\0'));
    EXPECT_EQ(Hex(gif.mid(781)), "2C 00 00 00 00 01 00 01 00 00 08 04 00 01 04 04 00 3B");
}

TEST(GifEncoder, TransparentRunUsesItsOwnString) {
    const uint8_t pixels[4] = {5, 5, 5, 5};
    const QByteArray gif = EncodeGifFrame(pixels, 4, 4, 1, Palette(16), uint8_t(5));
    // With a transparent index, an 8-byte control block comes before the descriptor, moving it
    // from offset 781 to 789.
    EXPECT_EQ(Hex(gif.mid(781, 8)), "21 F9 04 01 00 00 05 00");
    EXPECT_EQ(Hex(gif.mid(789)), "2C 00 00 00 00 04 00 01 00 00 08 06 00 0B 08 2C 10 10 00 3B");
    // Sixteen colours still declare 256 entries; the rest are black.
    EXPECT_EQ(uint8_t(gif[10]), 0x87);
    EXPECT_EQ(gif.mid(13 + 48, 768 - 48), QByteArray(768 - 48, '\0'));
}

// One encoder case, with width * height indices row by row, each below colors.
struct Picture {
    const char* name;
    int width, height, colors;
    std::optional<uint8_t> transparent;
    std::vector<uint8_t> pixels;
};

std::vector<Picture> Pictures() {
    // A fixed seed, so the noise picture is the same on every run.
    std::mt19937 random(7);
    // Fills pixels row by row from pixel(x, y), truncated to a byte.
    auto make = [&](const char* name, int w, int h, int colors, std::optional<uint8_t> transparent, auto pixel) {
        Picture p{name, w, h, colors, transparent, {}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p.pixels.push_back(uint8_t(pixel(x, y)));
        return p;
    };
    return {
        make("single", 1, 1, 2, std::nullopt, [](int, int) { return 1; }),
        make("odd width", 3, 5, 4, std::nullopt, [](int x, int y) { return (x + y) % 4; }),
        // Enough distinct strings to fill the table: clear codes at width 12.
        make("noise", 97, 61, 256, std::nullopt, [&](int, int) { return random() % 256; }),
        make("long runs", 640, 4, 2, std::nullopt, [](int x, int y) { return (x / 100 + y) % 2; }),
        make("transparent", 50, 50, 16, uint8_t(3), [](int x, int y) { return (x * y) % 16; }),
    };
}

// Qt's reader and ours see the encoder's file as the pixels it was given.
TEST(GifEncoder, OutputDecodesToTheSamePixelsWithQtAndOurReader) {
    for (const Picture& p : Pictures()) {
        const GifPalette palette = Palette(p.colors);
        // The stride equals the width, so the rows are packed.
        QByteArray gif = EncodeGifFrame(p.pixels.data(), p.width, p.width, p.height, palette, p.transparent);

        QBuffer buffer(&gif);
        // Converted to ARGB32, so transparent pixels can be told by an alpha of 0.
        const QImage qt = QImageReader(&buffer, "gif").read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(qt.size(), QSize(p.width, p.height)) << p.name;

        GifIndex index;
        // Exactly one frame; its span is the image block DecodeGifImage takes.
        ASSERT_EQ(GifReader(gif).ParseGifBlocks(index), 1) << p.name;
        const FrameSpan& span = index.m_FrameSpans[0];
        std::vector<uint8_t> ours(p.pixels.size(), 0xEE);
        ASSERT_TRUE(DecodeGifImage({reinterpret_cast<const uint8_t*>(gif.constData()) + span.SpanStart,
                                    size_t(span.SpanLength)},
                                   p.width, p.height, ours.data(), p.width));
        EXPECT_EQ(ours, p.pixels) << p.name;

        int wrong = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const uint8_t k = p.pixels[size_t(y * p.width + x)];
                // A transparent pixel is expected as 0, any other as its palette colour made
                // opaque.
                const QRgb expected = p.transparent == k ? 0u : 0xFF000000 | palette.Colors[k];
                // Any fully transparent Qt pixel counts as 0, whatever its colour bits.
                const QRgb got = qAlpha(qt.pixel(x, y)) == 0 ? 0u : qt.pixel(x, y);
                wrong += got != expected;
            }
        EXPECT_EQ(wrong, 0) << p.name;

        // Every data sub-block but the last is full at 254 bytes.
        qsizetype at = span.SpanStart + 11;
        std::vector<int> sizes;
        // Walks the sub-blocks by their length bytes until the zero terminator.
        while (uint8_t(gif[at]) != 0) {
            sizes.push_back(uint8_t(gif[at]));
            at += uint8_t(gif[at]) + 1;
        }
        for (size_t i = 0; i + 1 < sizes.size(); ++i) EXPECT_EQ(sizes[i], 254) << p.name;
        // The terminator must be followed only by the trailer.
        EXPECT_EQ(gif.mid(at), QByteArray("\0;", 2)) << p.name;
    }
}

// The same data marked interlaced, decoded into wider rows: each stored row
// lands on its pass's row and nothing beside the image is written, whatever
// the strings the compressor made.
TEST(GifEncoder, OutputReadAsInterlacedFillsThePassRowsOnly) {
    // Spare bytes after each row, which must stay 0xEE.
    constexpr int kGap = 3;
    for (const Picture& p : Pictures()) {
        QByteArray gif = EncodeGifFrame(p.pixels.data(), p.width, p.width, p.height, Palette(p.colors), p.transparent);
        GifIndex index;
        ASSERT_EQ(GifReader(gif).ParseGifBlocks(index), 1) << p.name;
        const FrameSpan& span = index.m_FrameSpans[0];
        // Byte 9 of the descriptor holds the flags; setting 0x40 marks the image interlaced
        // without touching its data.
        gif[span.SpanStart + 9] = char(gif[span.SpanStart + 9] | 0x40);
        const int stride = p.width + kGap;
        std::vector<uint8_t> out(size_t(stride * p.height), 0xEE);
        ASSERT_TRUE(DecodeGifImage({reinterpret_cast<const uint8_t*>(gif.constData()) + span.SpanStart,
                                    size_t(span.SpanLength)},
                                   p.width, p.height, out.data(), stride));
        // rows[k] is the display row on which stored row k lands in interlaced order.
        const std::vector<int> rows = giffix::StoredRows(p.height, true);
        for (int k = 0; k < p.height; ++k) {
            const uint8_t* row = out.data() + rows[size_t(k)] * stride;
            ASSERT_TRUE(std::equal(row, row + p.width, p.pixels.begin() + k * p.width)) << p.name << " row " << k;
            // Exactly kGap bytes after each row still hold 0xEE.
            EXPECT_EQ(std::count(row + p.width, row + stride, 0xEE), kGap) << p.name << " row " << k;
        }
    }
}

}  // namespace
