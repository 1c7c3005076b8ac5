#pragma once
// The 272-byte frame exchanged with the game server, in both directions.
//   0-1   spare (0)
//   2-3   command, big-endian when sent; byte 3 alone when received
//   4     spare (0)
//   5     b5, carried through, never interpreted
//   6     seat (SeatBit); received: low four bits
//   7     prompt tag (commands 2 and 7 send g_prompt_tag)
//   8-15  Value(0..3), big-endian 16-bit when sent; received: the low byte,
//         except command 17 whose words are signed 16-bit
//   16-259 payload of the command (command 19: text 16-215, name 217-232,
//          plug-in mark 236-239)
//   260-261 echo tag
//   262-271 payload tail
#include <array>
#include <cstdint>
#include <string>

constexpr int FRAME_SIZE = 272;
using Frame = std::array<uint8_t, FRAME_SIZE>;

struct MsgInfo {
    int16_t cmd = 0;
    uint8_t b5 = 0;  // byte 5, carried through, never interpreted
    uint8_t seat = 0;
    uint8_t tag = 0;
    std::array<int16_t, 4> Value{};
};

// Header of a received frame.
MsgInfo ParseHeader(const Frame& frame);

// Header and values of a frame to send (bytes 16-271 zero).
Frame BuildHeader(const MsgInfo& msg);

// Command 19 payload: the first 100 characters of `text` (GBK) from byte 16,
// the sender's account name from byte 217 for kinds 1 to 3.
void WriteChatPayload(Frame& frame, const std::string& text, const std::string& name);

// Reads of a received frame; any index outside the frame raises RuntimeError.
class FrameReader {
public:
    explicit FrameReader(const Frame& frame) : frame_(frame) {}
    uint8_t Byte(int index) const;
    // Bytes from `from` while below `end`, stopping at the first zero byte.
    std::string Text(int from, int end) const;
    uint32_t U32BigEndian(int index) const;
    uint32_t U32LittleEndian(int index) const;
    uint64_t U64LittleEndian(int index) const;
    // The whole frame, to keep a copy of it or hand it on unread.
    const Frame& Bytes() const { return frame_; }

private:
    const Frame& frame_;
};
