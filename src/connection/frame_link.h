#pragma once
// The frame link: the receive ring the socket's bytes go into, the send ring
// the client's frames wait in, and the echo tag that every queued frame
// carries. It knows no socket: the socket's events store bytes here, the main
// tick takes and sends one frame per step.
#include "connection/frame.h"
#include "connection/rings.h"

#include <array>
#include <cstddef>
#include <cstdint>

class FrameLink {
public:
    // Empties both rings and the parked frames; the rings' old bytes stay in
    // place and are never read.
    void ResetNetBuffers();

    // --- receive ring ----------------------------------------------------
    // Bytes from the socket, in any split. False on overflow (the ring would
    // hold 139,264 bytes); nothing after the overflowing byte is stored.
    bool StoreReceivedBytes(const uint8_t* data, size_t size);
    int32_t RecvWaiting() const;
    bool HasFrame() const;
    // Copies the frame at the read index into `msg`, parses its header into
    // `info` and moves the read index past it. Only when HasFrame().
    void ReadPacket(Frame& msg, MsgInfo& info);
    // Puts the frame read last back at the head of the ring, to be read again.
    void UnreadPacket();
    // On a new connection: a partial frame of the broken stream would
    // misalign every later frame; whole frames stay waiting.
    void DropPartialFrame();
    // A received frame set aside, so that the frames behind it are read on;
    // up to four, taken back in order. False, with nothing parked, when four
    // wait already.
    bool ParkFrame(const Frame& frame);
    bool HasParkedFrame() const { return parked_count_ > 0; }
    Frame TakeParkedFrame();

    // --- send ring -------------------------------------------------------
    // Appends the frame as it is, bytes 260-261 included (StampEchoTag
    // first for a tagged frame). A frame that finds 511 frames still unsent
    // is dropped (false).
    bool QueueUntaggedFrame(const Frame& frame);
    int32_t SendWaiting() const;
    bool HasFrameToSend() const;
    Frame TakeFrameToSend();

    // --- echo tag --------------------------------------------------------
    void StampEchoTag(Frame& frame) const;
    // Bytes 260-261 of a received frame become the tag.
    void KeepEchoTag(const Frame& frame);

    Ring g_recv_ring{};
    int32_t g_recv_read = 0;
    int32_t g_recv_write = 0;
    Ring g_send_ring{};
    int32_t g_send_read = 0;
    int32_t g_send_write = 0;
    // Never reset: a reconnect frame carries the tag of the last frame received.
    std::array<uint8_t, 2> g_echo_tag{};

private:
    static constexpr size_t PARKED_FRAMES = 4;
    std::array<Frame, PARKED_FRAMES> parked_{};
    size_t parked_count_ = 0;
    RingRef Recv() { return {g_recv_ring, g_recv_read, g_recv_write}; }
    RingRef Send() { return {g_send_ring, g_send_read, g_send_write}; }
};
