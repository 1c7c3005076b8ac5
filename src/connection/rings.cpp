/*
 * Copies bytes and whole frames into and out of a ring through the owner's indices. Store and Take
 * each split at most once, at the storage's end. Peek, Skip and the index moves all advance modulo
 * the ring size, and the frame calls build on Store and Take.
 */
#include "connection/rings.h"

#include <algorithm>
#include <cstring>

uint8_t RingRef::Peek(int32_t k) const { return bytes_[Advance(read_, k)]; }

bool RingRef::Store(const uint8_t* data, size_t size) {
    if (size == 0) return true;
    // The byte that lands on the read index is stored, and is the last.
    const int32_t room = Size() - Waiting();
    // room counts one byte too many: storing all of it wraps write onto read, so the ring reads as
    // empty.
    const auto count = static_cast<int32_t>(std::min<size_t>(size, room));
    const int32_t head = std::min(count, Size() - write_);
    std::memcpy(bytes_.data() + write_, data, head);
    std::memcpy(bytes_.data(), data + head, count - head);
    write_ = Advance(write_, count);
    return count < room;
}

bool RingRef::QueueFrame(const Frame& frame) {
    // One free byte is kept, so the Store below always returns true.
    if (Size() - 1 - Waiting() < FRAME_SIZE) return false;
    return Store(frame.data(), frame.size());
}

void RingRef::Take(uint8_t* out, int32_t count) {
    if (count == 0) return;
    const int32_t head = std::min(count, Size() - read_);
    std::memcpy(out, bytes_.data() + read_, head);
    std::memcpy(out + head, bytes_.data(), count - head);
    read_ = Advance(read_, count);
}

Frame RingRef::TakeFrame() {
    Frame frame;
    Take(frame.data(), FRAME_SIZE);
    return frame;
}

void RingRef::DropPartialTail() {
    // Example: 300 waiting with frames of 272 moves write back 28; adding Size() keeps the value
    // non-negative before the modulo.
    write_ = (write_ - Waiting() % FRAME_SIZE + Size()) % Size();
}
