/*
 * Implements the frame link over two byte rings, each addressed by a read and a write index.
 * Beside them sit a four-slot queue of parked frames and the two echo-tag bytes, which are copied
 * from received frames into queued ones.
 */
#include "connection/frame_link.h"

#include <algorithm>

void FrameLink::ResetNetBuffers() {
    g_recv_read = g_recv_write = g_send_read = g_send_write = 0;
    parked_count_ = 0;
}

bool FrameLink::StoreReceivedBytes(const uint8_t* data, size_t size) { return Recv().Store(data, size); }

int32_t FrameLink::RecvWaiting() const { return RingWaiting(g_recv_read, g_recv_write); }

bool FrameLink::HasFrame() const { return RecvWaiting() >= FRAME_SIZE; }

// Taken straight into the caller's frame: every keep-alive comes this way.
void FrameLink::ReadPacket(Frame& msg, MsgInfo& info) {
    Recv().Take(msg.data(), FRAME_SIZE);
    info = ParseHeader(msg);
}

void FrameLink::UnreadPacket() {
    // Adding RING_SIZE keeps the result non-negative when the read index lies below 272, e.g. 0
    // becomes RING_SIZE - 272.
    g_recv_read = (g_recv_read - FRAME_SIZE + RING_SIZE) % RING_SIZE;
}

void FrameLink::DropPartialFrame() { Recv().DropPartialTail(); }

bool FrameLink::ParkFrame(const Frame& frame) {
    if (parked_count_ == PARKED_FRAMES) return false;
    parked_[parked_count_++] = frame;
    return true;
}

Frame FrameLink::TakeParkedFrame() {
    const Frame first = parked_.front();
    // The remaining parked frames shift one slot forward, so the oldest always sits at index 0.
    std::move(parked_.begin() + 1, parked_.begin() + parked_count_, parked_.begin());
    --parked_count_;
    return first;
}

bool FrameLink::QueueUntaggedFrame(const Frame& frame) { return Send().QueueFrame(frame); }

int32_t FrameLink::SendWaiting() const { return RingWaiting(g_send_read, g_send_write); }

bool FrameLink::HasFrameToSend() const { return SendWaiting() >= FRAME_SIZE; }

Frame FrameLink::TakeFrameToSend() { return Send().TakeFrame(); }

void FrameLink::StampEchoTag(Frame& frame) const {
    frame[260] = g_echo_tag[0];
    frame[261] = g_echo_tag[1];
}

void FrameLink::KeepEchoTag(const Frame& frame) { g_echo_tag = {frame[260], frame[261]}; }
