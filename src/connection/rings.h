#pragma once
// Byte rings: storage and two indices that their owner keeps under its own
// names. An index moves modulo the ring size; a ring is empty when write
// equals read, so it holds at most size - 1 waiting bytes. The frame rings
// hold 512 frames of 272 bytes; frames never straddle their end since the
// size is a multiple of the frame size.
#include "connection/frame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

constexpr int32_t RING_SIZE = 0x22000;
static_assert(RING_SIZE == 512 * FRAME_SIZE);
using Ring = std::array<uint8_t, RING_SIZE>;

// The number of waiting bytes of a ring of `size` bytes with these indices.
inline int32_t RingWaiting(int32_t read, int32_t write, int32_t size = RING_SIZE) {
    return (write - read + size) % size;
}

// One ring seen through its owner's storage and indices. Every copy in or out
// is at most two block copies, split at the end of the storage.
class RingRef {
public:
    RingRef(std::span<uint8_t> bytes, int32_t& read, int32_t& write) : bytes_(bytes), read_(read), write_(write) {}

    int32_t Waiting() const { return RingWaiting(read_, write_, Size()); }
    bool HasFrame() const { return Waiting() >= FRAME_SIZE; }
    // The waiting byte `k` places after the read index.
    uint8_t Peek(int32_t k) const;

    // Stores bytes at the write index. Returns false at the byte that makes
    // write equal read (overflow); nothing after it is stored.
    bool Store(const uint8_t* data, size_t size);
    // Appends a whole frame unless it would fill the ring (then false, and
    // the ring is unchanged): a frame waiting to go out is never overwritten.
    bool QueueFrame(const Frame& frame);
    // The frame at the read index, which then moves past it.
    Frame TakeFrame();
    // `count` waiting bytes from the read index on, which then moves past them.
    void Take(uint8_t* out, int32_t count);
    void Skip(int32_t count) { read_ = Advance(read_, count); }
    // Moves write back to the last frame boundary, dropping a partial frame.
    void DropPartialTail();

private:
    int32_t Size() const { return static_cast<int32_t>(bytes_.size()); }
    int32_t Advance(int32_t index, int32_t by) const { return (index + by) % Size(); }

    std::span<uint8_t> bytes_;
    int32_t& read_;
    int32_t& write_;
};
