/*
 * Tests the byte ring behind the connection's frame queues: a fixed array of RING_SIZE bytes whose
 * read and write indices live outside it, bound together by RingRef. Store copies bytes one
 * position at a time and stops with failure when write reaches read, so at most RING_SIZE - 1
 * bytes can wait. QueueFrame, HasFrame, TakeFrame and DropPartialTail work in whole 272-byte
 * frames. RingWaiting counts the bytes from read to write modulo the ring size. Since RING_SIZE is
 * 512 frames, one frame slot always stays unused.
 */
#include "connection/rings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// 139,264 bytes is exactly 512 frames of 272 bytes.
constexpr int32_t kLastIndex = RING_SIZE - 1;  // 139,263

// Byte i of the frame is (n + i) mod 256, so frames with different n differ, and both ends can be
// checked: for n = 7 the first byte is 7 and the last is 278 mod 256.
Frame Numbered(int n) {
    Frame frame;
    for (int i = 0; i < FRAME_SIZE; ++i) frame[i] = static_cast<uint8_t>(n + i);
    return frame;
}

class Rings : public testing::Test {
protected:
    bool Store(size_t count, uint8_t value = 0xAB) {
        const std::vector<uint8_t> bytes(count, value);
        return ref.Store(bytes.data(), bytes.size());
    }

    std::unique_ptr<Ring> storage = std::make_unique<Ring>();
    Ring& ring = *storage;
    // RingRef holds references to these plain indices, so tests set them directly and see what
    // each call moves. The declaration order matters because ref must be initialised after ring,
    // read and write.
    int32_t read = 0;
    int32_t write = 0;
    RingRef ref{ring, read, write};
};

TEST_F(Rings, WholeFrameWaitsAt272Bytes) {
    ASSERT_TRUE(Store(FRAME_SIZE - 1));
    EXPECT_FALSE(ref.HasFrame());
    ASSERT_TRUE(Store(1));
    EXPECT_TRUE(ref.HasFrame());
}

// The arguments are read, then write, with an optional ring size. The count is (write - read +
// size) mod size; for example, read 1000 and write 3 on a 1024-byte ring gives 24 + 3 = 27.
TEST_F(Rings, WaitingCountWrapsWithTheIndices) {
    EXPECT_EQ(RingWaiting(0, 0), 0);
    EXPECT_EQ(RingWaiting(kLastIndex, 0), 1);
    EXPECT_EQ(RingWaiting(1, 0), kLastIndex);
    EXPECT_EQ(RingWaiting(100, 372), 272);
    EXPECT_EQ(RingWaiting(1000, 3, 1024), 27);
}

TEST_F(Rings, StoredBytesWrapPastTheLastIndex) {
    read = 1000;
    write = kLastIndex;
    const uint8_t bytes[] = {1, 2, 3};
    ASSERT_TRUE(ref.Store(bytes, 3));
    EXPECT_EQ(ring[kLastIndex], 1);
    EXPECT_EQ(ring[0], 2);
    EXPECT_EQ(ring[1], 3);
    EXPECT_EQ(write, 2);
}

// On an empty ring, RING_SIZE - 1 bytes fit. The next byte is still written and moves write onto
// read, and that is when Store reports failure.
TEST_F(Rings, AcceptsRingSizeLessOneBytesAndOverflowsOnTheNext) {
    ASSERT_TRUE(Store(kLastIndex));
    EXPECT_EQ(ref.Waiting(), kLastIndex);
    EXPECT_FALSE(Store(1));
    EXPECT_EQ(write, read);
}

// Byte by byte: 1 goes to 498, 2 goes to 499, and write then reaches read at 500, so the store
// fails before bytes 3 and 4.
TEST_F(Rings, OverflowStoresNothingAfterTheOverflowingByte) {
    read = 500;
    write = 498;
    const uint8_t bytes[] = {1, 2, 3, 4};
    EXPECT_FALSE(ref.Store(bytes, 4));
    EXPECT_EQ(ring[498], 1);
    EXPECT_EQ(ring[499], 2);
    EXPECT_EQ(ring[500], 0);
    EXPECT_EQ(write, 500);
}

// Block copies against the byte-at-a-time rule, on a small ring: every read
// and write position, every piece size up to past the overflow.
TEST(RingStore, MatchesStoringByteByByteAtEveryPosition) {
    // A ring of 7 bytes keeps the full sweep small: 7 read positions × 7 write positions × 9 piece
    // sizes.
    constexpr int32_t kSize = 7;
    for (int32_t r = 0; r < kSize; ++r) {
        for (int32_t w = 0; w < kSize; ++w) {
            for (size_t count = 0; count <= kSize + 1; ++count) {
                SCOPED_TRACE(testing::Message() << "read " << r << " write " << w << " count " << count);
                std::vector<uint8_t> piece(count);
                for (size_t i = 0; i < count; ++i) piece[i] = static_cast<uint8_t>(10 + i);

                // The model places each byte at write, advances write modulo 7, and stops with
                // failure as soon as write equals read.
                std::array<uint8_t, kSize> expected{};
                int32_t expected_write = w;
                bool expected_ok = true;
                for (uint8_t byte : piece) {
                    expected[expected_write] = byte;
                    expected_write = (expected_write + 1) % kSize;
                    if (expected_write == r) {
                        expected_ok = false;
                        break;
                    }
                }

                std::array<uint8_t, kSize> bytes{};
                int32_t read = r, write = w;
                // Store must never move read.
                EXPECT_EQ(RingRef(bytes, read, write).Store(piece.data(), piece.size()), expected_ok);
                EXPECT_EQ(bytes, expected);
                EXPECT_EQ(write, expected_write);
                EXPECT_EQ(read, r);
            }
        }
    }
}

// 138,992 is RING_SIZE - 272, so the frame fills the last slot exactly, write wraps to 0, and
// ring[0] is left untouched.
TEST_F(Rings, FrameQueuedAtTheLastSlotEndsTheRing) {
    read = 1000;
    write = RING_SIZE - FRAME_SIZE;  // 138,992
    ASSERT_TRUE(ref.QueueFrame(Numbered(7)));
    EXPECT_EQ(write, 0);
    EXPECT_EQ(ring[138992], 7);
    EXPECT_EQ(ring[kLastIndex], static_cast<uint8_t>(7 + 271));
    EXPECT_EQ(ring[0], 0);
}

TEST_F(Rings, QueuesFramesInOrderAcrossTheEnd) {
    // Two frames fit before the end of the ring and the other two wrap. Read finishes at 2 × 272 =
    // 544.
    read = write = RING_SIZE - 2 * FRAME_SIZE;
    for (int n = 0; n < 4; ++n) ASSERT_TRUE(ref.QueueFrame(Numbered(n)));
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(ref.HasFrame());
        EXPECT_EQ(ref.TakeFrame(), Numbered(n));
    }
    EXPECT_EQ(read, write);
    EXPECT_EQ(read, 2 * FRAME_SIZE);
}

// Peek(2) looks at the byte two past read and wraps to index 0. Take copies three bytes and leaves
// out[3] unchanged, and read moves from 139,262 to 1.
TEST_F(Rings, TakenBytesWrapPastTheLastIndex) {
    read = kLastIndex - 1;
    write = 3;
    ring[kLastIndex - 1] = 1;
    ring[kLastIndex] = 2;
    ring[0] = 3;
    EXPECT_EQ(ref.Peek(2), 3);
    uint8_t out[4] = {0, 0, 0, 9};
    ref.Take(out, 3);
    EXPECT_EQ((std::vector<uint8_t>(out, out + 4)), (std::vector<uint8_t>{1, 2, 3, 9}));
    EXPECT_EQ(read, 1);
}

TEST_F(Rings, Refuses512thUnsentFrameAndKeepsTheRing) {
    read = write = 10 * FRAME_SIZE;
    // 511 frames take 138,992 bytes, leaving 272 free. A 512th frame would fill the ring
    // completely, which the one-byte gap rule forbids.
    for (int n = 0; n < 511; ++n) ASSERT_TRUE(ref.QueueFrame(Numbered(n))) << n;
    const auto before = std::make_unique<Ring>(ring);
    const int32_t write_before = write;

    // Unlike Store, a refused QueueFrame writes nothing, so the ring still equals the copy taken
    // before the call.
    EXPECT_FALSE(ref.QueueFrame(Numbered(511)));
    EXPECT_EQ(write, write_before);
    EXPECT_EQ(ring, *before);

    // Every queued frame is still there, in order.
    for (int n = 0; n < 511; ++n) ASSERT_EQ(ref.TakeFrame(), Numbered(n)) << n;
    EXPECT_EQ(read, write);
}

// DropPartialTail moves write back to the last whole-frame boundary counted from read. For
// example, 2 × 272 + 100 waiting bytes keep 544, and 139,263 keep 511 frames, which is 138,992
// bytes.
TEST_F(Rings, DropPartialTailKeepsWholeFrames) {
    struct Case {
        int32_t read, waiting, kept;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{0, 100, 0}, Case{0, 2 * FRAME_SIZE + 100, 2 * FRAME_SIZE},
                          Case{0, 3 * FRAME_SIZE, 3 * FRAME_SIZE},
                          // The partial frame lies across the end of the ring.
                          Case{RING_SIZE - FRAME_SIZE, FRAME_SIZE + 5, FRAME_SIZE},
                          Case{FRAME_SIZE, kLastIndex, kLastIndex - (FRAME_SIZE - 1)}}) {
        SCOPED_TRACE(testing::Message() << "read " << c.read << " waiting " << c.waiting);
        read = c.read;
        // Write is derived modulo RING_SIZE, so the cases starting near the end place write past
        // the wrap.
        write = (c.read + c.waiting) % RING_SIZE;
        ref.DropPartialTail();
        EXPECT_EQ(write, (c.read + c.kept) % RING_SIZE);
    }
}

}  // namespace
