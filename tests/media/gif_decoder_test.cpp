/*
 * Checks DecodeGifImage, which turns one image block's LZW data into palette indices written row
 * by row at a given stride. Blocks come from the giffix builder, and Decode gives each output row
 * two spare bytes preset to kUntouched, so any write past the image's width changes a sentinel.
 * The tests compare plain and interlaced output with the builder's pixels and with Qt's reader.
 * They also follow how much of a cut block still decodes, and feed bad code sizes and codes to see
 * where decoding stops.
 */
#include "gif_builder.h"
#include "media/gif_decoder.h"
#include "media/gif_reader.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

using namespace giffix;

// Fills the output before decoding; a byte still equal to it was never written.
constexpr uint8_t kUntouched = 0xEE;

// 256 distinct colours, so each pixel index maps to its own colour when Qt reads the same block
// behind a header.
std::vector<QRgb> Ramp() {
    std::vector<QRgb> colors;
    for (int i = 0; i < 256; ++i) colors.push_back(qRgb(i, 255 - i, i / 2));
    return colors;
}

// Views the QByteArray's bytes as the span DecodeGifImage takes.
std::span<const uint8_t> Bytes(const QByteArray& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
}

// The image decoded into rows two bytes wider than it, which must stay untouched.
std::vector<uint8_t> Decode(const QByteArray& span, int width, int height, bool* ok = nullptr) {
    // Stride is width + 2. For example, width 7 gives 9-byte rows whose last two bytes keep the
    // sentinel.
    std::vector<uint8_t> out(size_t((width + 2) * height), kUntouched);
    const bool decoded = DecodeGifImage(Bytes(span), width, height, out.data(), width + 2);
    if (ok) *ok = decoded;
    return out;
}

TEST(GifDecoder, DecodesPlainAndInterlacedImagesInDisplayOrder) {
    // Both layouts at odd sizes. An interlaced height of 4 leaves the second pass without rows,
    // and small heights leave other passes short.
    const struct {
        int width, height;
        bool interlaced;
    } cases[] = {{7, 1, false}, {1, 9, true}, {5, 13, true}, {3, 4, true}, {40, 30, false}, {33, 17, true}};
    for (const auto& c : cases) {
        ImageData image = Pattern(c.width, c.height);
        image.interlaced = c.interlaced;
        const QByteArray block = ImageBlock(image);
        bool ok = false;
        const std::vector<uint8_t> out = Decode(block, c.width, c.height, &ok);
        ASSERT_TRUE(ok);
        // Qt's own reader agrees on the fixture, interlace included (it
        // mis-orders interlaced images of fewer than 5 rows).
        QByteArray file = Header(c.width, c.height, Ramp()) + block + ";";
        QBuffer buffer(&file);
        const QImage qt = QImageReader(&buffer, "gif").read();
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const uint8_t index = image.pixels[size_t(y * c.width + x)];
                EXPECT_EQ(out[size_t(y * (c.width + 2) + x)], index)
                    << c.width << "x" << c.height << " " << x << "," << y;
                // The 3 x 4 interlaced case is checked against the builder only.
                if (c.height >= 5) {
                    EXPECT_EQ(qt.pixel(x, y), Ramp()[index]) << x << "," << y;
                }
            }
            // Both spare bytes of every row must keep the sentinel, so no row spills into its
            // neighbour's padding.
            EXPECT_EQ(out[size_t(y * (c.width + 2) + c.width)], kUntouched);
            EXPECT_EQ(out[size_t(y * (c.width + 2) + c.width + 1)], kUntouched);
        }
    }
}

TEST(GifDecoder, CutDataDecodesAsFarAsItGoes) {
    const ImageData image = Pattern(16, 16);
    const QByteArray block = ImageBlock(image);
    bool ok = false;
    // Cut before the minimum code size: nothing to decode.
    Decode(block.left(10), 16, 16, &ok);
    EXPECT_FALSE(ok);
    // From 11 bytes on, the code-size byte is in, and decoding reports success even when no pixel
    // data follows.
    for (qsizetype n = 11; n <= block.size(); ++n) {
        const std::vector<uint8_t> out = Decode(block.left(n), 16, 16, &ok);
        EXPECT_TRUE(ok) << n;
        // 9-bit codes after the clear code, in the data bytes that arrived.
        const qsizetype data_bytes = std::max<qsizetype>(0, n - 12 - (n > 267 ? 1 : 0));
        // One pixel per 9-bit code, less the leading clear code: 88 bytes give 704 bits, 78 codes
        // and 77 pixels, capped at 256.
        const int decoded = std::min<int>(256, int(std::max<qsizetype>(0, data_bytes * 8 / 9 - 1)));
        for (int i = 0; i < 256; ++i) {
            // Pixel i sits in row i / 16, column i % 16, of 18-byte rows.
            const uint8_t got = out[size_t(i / 16 * 18 + i % 16)];
            // The three pixels around the cut may or may not be out, so they are left unchecked.
            if (i < decoded - 1) {
                EXPECT_EQ(got, image.pixels[size_t(i)]) << n << " " << i;
            } else if (i > decoded + 1) {
                EXPECT_EQ(got, kUntouched) << n << " " << i;
            }
        }
    }
}

TEST(GifDecoder, BadStreamsStopWithoutWritingElsewhere) {
    // A 4 x 4 block of colour 9; byte 10 of the block is the minimum code size.
    QByteArray block = ImageBlock(Solid(0, 0, 4, 4, 9));
    bool ok = true;
    // Minimum code size outside 1 to 8.
    for (char size : {char(0), char(9), char(12)}) {
        QByteArray bad = block;
        bad[10] = size;
        Decode(bad, 4, 4, &ok);
        EXPECT_FALSE(ok) << int(size);
    }
    // Clear, 9, then code 300 while the next free code is 258: decoding stops there.
    QByteArray jump = block.left(11);
    // Three 9-bit codes packed from the low bit up into 27 bits: clear (256), the literal 9, then
    // 300.
    const uint32_t codes = 256u | 9u << 9 | 300u << 18;
    // One 4-byte sub-block carries those bits, followed by the zero terminator.
    jump.append(char(4));
    for (int shift : {0, 8, 16, 24}) jump.append(char(codes >> shift));
    jump.append(char(0));
    const std::vector<uint8_t> out = Decode(jump, 4, 4, &ok);
    // An out-of-range code ends decoding without failing it; only the first pixel is written.
    EXPECT_TRUE(ok);
    EXPECT_EQ(out[0], 9);
    for (size_t i = 1; i < out.size(); ++i) EXPECT_EQ(out[i], kUntouched) << i;
}

}  // namespace
