#pragma once
// The receive and send rings: 512 frames of 272 bytes each. An index moves by
// one (or 272) modulo the ring size; a ring is empty when write equals read,
// so it holds at most RING_SIZE - 1 waiting bytes. Frames never straddle the
// end since the size is a multiple of the frame size.
#include "connection/frame.h"

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int32_t RING_SIZE = 0x22000;
static_assert(RING_SIZE == 512 * FRAME_SIZE);
using Ring = std::array<uint8_t, RING_SIZE>;

int32_t RingWaiting(int32_t read, int32_t write);
inline bool RingHasFrame(int32_t read, int32_t write) { return RingWaiting(read, write) >= FRAME_SIZE; }

// Stores bytes at `write`, advancing it. Returns false at the byte that makes
// write equal read (overflow); nothing after it is stored.
bool RingStore(Ring& ring, int32_t& write, int32_t read, const uint8_t* data, size_t size);

// Appends a whole frame unless 511 frames already wait (then false, and the
// ring is unchanged): an unsent frame is never overwritten.
bool RingQueueFrame(Ring& ring, int32_t& write, int32_t read, const Frame& frame);

// The frame at `read`, which then moves past it.
Frame RingTakeFrame(const Ring& ring, int32_t& read);

// Moves `write` back to the last frame boundary, dropping a partial frame.
void RingDropPartialTail(int32_t read, int32_t& write);
