/*
 * Checks GifReader::ParseGifBlocks, which walks a GIF's blocks and fills a GifIndex with frames,
 * colour tables, loop count, screen size and each image block's byte span. It returns the frame
 * count. Files are put together from giffix pieces, so each test sets which blocks appear and in
 * what order. The tests cover how control blocks attach to frames, signature checks, tolerated
 * layouts, images with no colour table, files cut at every length, and the stored animations.
 */
#include "gif_builder.h"
#include "media/gif_reader.h"
#include "media/pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace giffix;

const std::vector<QRgb> kFour = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)};

// Returns the frame count; 0 when the file is rejected.
int32_t Parse(const QByteArray& bytes, GifIndex& index) { return GifReader(bytes).ParseGifBlocks(index); }

TEST(GifReader, IndexesFramesTablesLoopsAndTheScreen) {
    ImageData first = Solid(5, 5, 10, 10, 1);
    first.local = {qRgb(1, 2, 3), qRgb(4, 5, 6)};
    ImageData third = Solid(0, 0, 3, 2, 0);
    third.local = kFour;
    // The descriptor says 200 × 200; the frames make 15 × 15.
    const QByteArray bytes = Header(200, 200, kFour) + Netscape(3, "netscape2.0") +
                             Gce(7, 3) + ImageBlock(first) +           // restore-to-previous on frame 1 is 0
                             ImageBlock(Solid(0, 0, 4, 4, 2)) +       // no control block
                             Gce(0xFFFF, 3, 2) + ImageBlock(third) +  // delay read unsigned
                             Gce(1, 6) + ImageBlock(Solid(1, 1, 2, 2, 3)) + ";";
    GifIndex index;
    // Four images, though only three follow a control block.
    ASSERT_EQ(Parse(bytes, index), 4);
    // The screen comes from the furthest frame edge, not the descriptor: the first frame at 5,5,
    // 10 wide, ends at 15.
    EXPECT_EQ(index.m_ScreenWidth, 15);
    EXPECT_EQ(index.m_ScreenHeight, 15);
    EXPECT_EQ(index.m_Loops, 3);
    // Delay is ten times the control block's value: 7 gives 70, 0xFFFF gives 655350 and 1 gives
    // 10. Disposal 6 in the last block reads as 0. PaletteIndex 0 is the global table and 1 and 2
    // are the local ones in file order.
    const struct {
        int left, top, width, height, delay, palette, disposal, transparency, trans_index;
    } expected[] = {{5, 5, 10, 10, 70, 1, 0, 0, 0},
                    {0, 0, 4, 4, 0, 0, 0, 0, 0},
                    {0, 0, 3, 2, 655350, 2, 3, 1, 2},
                    {1, 1, 2, 2, 10, 0, 0, 0, 0}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const GifFrame& f = index.m_Frames[i];
        const auto& e = expected[i];
        EXPECT_EQ(std::tuple(f.Left, f.Top, f.Width, f.Height), std::tuple(e.left, e.top, e.width, e.height)) << i;
        EXPECT_EQ(f.Delay, e.delay) << i;
        EXPECT_EQ(f.PaletteIndex, e.palette) << i;
        EXPECT_EQ(f.Disposal, e.disposal) << i;
        EXPECT_EQ(f.HasTransparency, e.transparency) << i;
        EXPECT_EQ(f.TransIndex, e.trans_index) << i;
    }
    // The global table first, then one entry for each local table.
    ASSERT_EQ(index.m_Palettes.size(), 3u);
    EXPECT_EQ(index.m_Palettes[0].Count, 4);
    EXPECT_EQ(index.m_Palettes[1].Count, 2);
    // Colours are packed 0xRRGGBB, so qRgb(4, 5, 6) reads 0x040506.
    EXPECT_EQ(index.m_Palettes[1].Colors[1], 0x040506u);
    // Each span runs from the image separator to the data terminator.
    for (size_t i = 0; i < 4; ++i) {
        const FrameSpan& span = index.m_FrameSpans[i];
        EXPECT_EQ(bytes[span.SpanStart], ',') << i;
        EXPECT_EQ(bytes[span.SpanStart + span.SpanLength - 1], '\0') << i;
    }
}

TEST(GifReader, SignatureInAnyCaseButOnlyTheTwoVersions) {
    const QByteArray body = ImageBlock(Solid(0, 0, 2, 2, 1)) + ";";
    // A rejected signature gives 0 frames.
    const struct {
        const char* signature;
        int frames;
    } cases[] = {{"GIF89a", 1}, {"gif87a", 1}, {"Gif89A", 1}, {"GIF88a", 0}, {"PNG89a", 0}};
    for (const auto& c : cases) {
        GifIndex index;
        EXPECT_EQ(Parse(Header(2, 2, kFour, c.signature) + body, index), c.frames) << c.signature;
    }
    GifIndex index;
    // Input too short for a signature, and empty input, give no frames.
    EXPECT_EQ(Parse("GIF89", index), 0);
    EXPECT_EQ(Parse("", index), 0);
}

TEST(GifReader, BlockStructureAsTheFormatAllows) {
    GifIndex index;
    const QByteArray image = ImageBlock(Solid(0, 0, 2, 2, 1));
    // Zero bytes between blocks are passed over; the second of two control
    // blocks applies; a control block before the trailer belongs to nothing.
    ASSERT_EQ(Parse(Header(2, 2, kFour) + QByteArray(3, '\0') + Gce(5, 1) + Gce(9, 2, 3) + image + Gce(4, 1) + ";",
                    index),
              1);
    // Delay 90, disposal 2 and index 3 all come from the second control block, Gce(9, 2, 3).
    EXPECT_EQ(index.m_Frames[0].Delay, 90);
    EXPECT_EQ(index.m_Frames[0].Disposal, 2);
    EXPECT_EQ(index.m_Frames[0].TransIndex, 3);
    // A byte that starts no block ends the file; the missing trailer is no fault.
    EXPECT_EQ(Parse(Header(2, 2, kFour) + image + "\x99" + image, index), 1);
    // Two images with no trailer both count.
    EXPECT_EQ(Parse(Header(2, 2, kFour) + image + image, index), 2);
    // A comment and another application's block are skipped; a NETSCAPE block
    // without the 3-byte sub-block gives no loop count.
    QByteArray netscape_short("\x21\xFF\x0BNETSCAPE2.0\x02\x01\x05\x00", 18);
    // Earlier a lower-case netscape2.0 gave a loop count, so the name is matched without case.
    // ANIMEXTS1.0 with the same layout still gives none.
    EXPECT_EQ(Parse(Header(2, 2, kFour) + "\x21\xFE\x02hi" + QByteArray(1, '\0') + Netscape(7, "ANIMEXTS1.0") +
                        netscape_short + image,
                    index),
              1);
    EXPECT_EQ(index.m_Loops, 0);
    EXPECT_EQ(Parse(Header(2, 2, kFour) + Netscape(0xFFFF) + image, index), 1);
    // The loop count is read unsigned, up to 65535.
    EXPECT_EQ(index.m_Loops, 65535);
}

TEST(GifReader, AnImageWithoutAnyColourTableFailsTheFile) {
    ImageData local = Solid(0, 0, 2, 2, 1);
    local.local = kFour;
    GifIndex index;
    // With no global table, an image that carries its own table still parses.
    EXPECT_EQ(Parse(Header(2, 2, {}) + ImageBlock(local) + ";", index), 1);
    // A later image with no table at all makes the parse return 0, dropping the valid frame before
    // it too.
    EXPECT_EQ(Parse(Header(2, 2, {}) + ImageBlock(local) + ImageBlock(Solid(0, 0, 2, 2, 1)) + ";", index), 0);
}

TEST(GifReader, CutFileKeepsWhatWasWholeAndSpansStopAtTheEnd) {
    ImageData local = Solid(0, 0, 30, 20, 1);
    local.local = kFour;
    const QByteArray whole = Header(30, 20, kFour) + Gce(3, 1) + ImageBlock(Solid(0, 0, 30, 20, 2)) + Gce(3, 1, 0) +
                             ImageBlock(local) + ";";
    GifIndex full;
    ASSERT_EQ(Parse(whole, full), 2);
    // The full parse's second span marks where the second image block starts.
    const FrameSpan last = full.m_FrameSpans[1];
    int32_t previous = 0;
    // Parses every prefix, from 0 bytes to the whole file.
    for (qsizetype n = 0; n <= whole.size(); ++n) {
        GifIndex index;
        const QByteArray cut = whole.left(n);
        const int32_t count = Parse(cut, index);
        // The frame count never falls as more bytes arrive.
        EXPECT_GE(count, previous) << n;
        previous = count;
        for (const FrameSpan& span : index.m_FrameSpans) EXPECT_LE(span.SpanStart + span.SpanLength, n) << n;
        // The second frame counts once its minimum code size byte is in.
        const qsizetype code_size_at = last.SpanStart + 10 + 12;
        EXPECT_EQ(count == 2, n > code_size_at) << n;
    }
}

TEST(GifReader, GeneratedAnimationsHaveTheirFramesAndDelays) {
    const PictureSource pictures;
    // Ids 420 and 668 to 685: each set shares a frame count, a square screen size and a delay, and
    // none loops.
    const struct {
        int first, last, frames, size, delay;
    } sets[] = {{420, 420, 12, 150, 90}, {668, 685, 8, 65, 100}};
    for (const auto& set : sets)
        for (int id = set.first; id <= set.last; ++id) {
            GifIndex index;
            ASSERT_EQ(Parse(pictures.Bytes(id), index), set.frames) << id;
            EXPECT_EQ(index.m_ScreenWidth, set.size) << id;
            EXPECT_EQ(index.m_ScreenHeight, set.size) << id;
            EXPECT_EQ(index.m_Loops, 0) << id;
            for (const GifFrame& f : index.m_Frames) EXPECT_EQ(f.Delay, set.delay) << id;
        }
}

}  // namespace
