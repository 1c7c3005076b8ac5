#include "connection/rings.h"

#include <algorithm>
#include <cstring>

namespace {

// One frame fewer than the ring: a 512th would make write reach read.
constexpr int32_t kMaxQueued = (RING_SIZE / FRAME_SIZE - 1) * FRAME_SIZE;

int32_t Advance(int32_t index, int32_t by) { return (index + by) % RING_SIZE; }

}  // namespace

int32_t RingWaiting(int32_t read, int32_t write) { return (write - read + RING_SIZE) % RING_SIZE; }

bool RingStore(Ring& ring, int32_t& write, int32_t read, const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        ring[write] = data[i];
        write = Advance(write, 1);
        if (write == read) return false;
    }
    return true;
}

bool RingQueueFrame(Ring& ring, int32_t& write, int32_t read, const Frame& frame) {
    if (RingWaiting(read, write) >= kMaxQueued) return false;
    const size_t head = std::min<size_t>(FRAME_SIZE, RING_SIZE - write);
    std::memcpy(ring.data() + write, frame.data(), head);
    std::memcpy(ring.data(), frame.data() + head, FRAME_SIZE - head);
    write = Advance(write, FRAME_SIZE);
    return true;
}

Frame RingTakeFrame(const Ring& ring, int32_t& read) {
    Frame frame;
    const size_t head = std::min<size_t>(FRAME_SIZE, RING_SIZE - read);
    std::memcpy(frame.data(), ring.data() + read, head);
    std::memcpy(frame.data() + head, ring.data(), FRAME_SIZE - head);
    read = Advance(read, FRAME_SIZE);
    return frame;
}

void RingDropPartialTail(int32_t read, int32_t& write) {
    write = (write - RingWaiting(read, write) % FRAME_SIZE + RING_SIZE) % RING_SIZE;
}
