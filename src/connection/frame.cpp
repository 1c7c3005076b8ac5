/*
 * Packs and unpacks the 272-byte frame. ParseHeader reads a received frame's command, seat, tag
 * and four values. BuildHeader writes them big-endian into a zeroed frame, and WriteChatPayload
 * then fills command 19's text and name. Every FrameReader read first passes CheckRange, which
 * throws RuntimeError for any span outside the frame.
 */
#include "connection/frame.h"

#include "connection/commands.h"
#include "platform/gbk.h"
#include "platform/little_endian.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kValuesAt = 8;
constexpr int kChatTextAt = 16;
constexpr size_t kChatTextMax = 200;  // bytes 16-215; byte 216 stays zero
constexpr int kChatCharsMax = 100;
constexpr int kChatNameAt = 217;
constexpr size_t kChatNameMax = 16;  // bytes 217-232

void WriteBytes(Frame& frame, int at, const std::string& bytes, size_t max) {
    std::memcpy(frame.data() + at, bytes.data(), std::min(bytes.size(), max));
}

// Bytes from..end-1 must lie in the frame; 64-bit so that no sum overflows.
[[noreturn]] void ReadOutside(int64_t from, int64_t end) {
    throw RuntimeError("frame read outside the frame: " + std::to_string(from) + ".." + std::to_string(end - 1));
}

// Inline, with the error's text built out of line: every read of every
// frame passes here.
inline void CheckRange(int64_t from, int64_t end) {
    // Byte(271) checks 271..272 and passes; Byte(272) checks 272..273, whose end exceeds 272, so
    // it throws.
    if (from < 0 || end > FRAME_SIZE || from > end) [[unlikely]]
        ReadOutside(from, end);
}

}  // namespace

MsgInfo ParseHeader(const Frame& frame) {
    MsgInfo msg;
    msg.cmd = frame[3];
    msg.b5 = frame[5];
    msg.seat = frame[6] & 15;
    msg.tag = frame[7];
    for (int i = 0; i < 4; ++i) {
        // For command 17, bytes 0xFF 0x38 give -200; for any other command only 0x38 counts,
        // giving 56.
        const uint8_t hi = frame[kValuesAt + 2 * i];
        const uint8_t lo = frame[kValuesAt + 2 * i + 1];
        // Only the score detail carries whole signed words; elsewhere the
        // high byte is dropped, not combined.
        msg.Value[i] = msg.cmd == CMD_SCORE_DETAIL ? static_cast<int16_t>(hi << 8 | lo) : lo;
    }
    return msg;
}

Frame BuildHeader(const MsgInfo& msg) {
    Frame frame{};
    // Cast to 16 bits so that byte 3 holds the low byte ParseHeader reads back, e.g. command 16
    // goes out as 0x00 0x10.
    const auto cmd = static_cast<uint16_t>(msg.cmd);
    frame[2] = cmd >> 8;
    frame[3] = cmd & 255;
    frame[5] = msg.b5;
    frame[6] = msg.seat;
    frame[7] = msg.tag;
    for (int i = 0; i < 4; ++i) {
        // Negative values go out in two's complement, e.g. -1 as 0xFF 0xFF.
        const auto value = static_cast<uint16_t>(msg.Value[i]);
        frame[kValuesAt + 2 * i] = value >> 8;
        frame[kValuesAt + 2 * i + 1] = value & 255;
    }
    return frame;
}

void WriteChatPayload(Frame& frame, const std::string& text, const std::string& name) {
    // The text is cut to 100 characters first, then to 200 bytes, so it never reaches byte 216.
    WriteBytes(frame, kChatTextAt, gbk::Left(text, kChatCharsMax), kChatTextMax);
    // The chat kind is Value(0), read back big-endian from bytes 8-9.
    const auto kind = static_cast<int16_t>(frame[kValuesAt] << 8 | frame[kValuesAt + 1]);
    if (kind == CHAT_KIND_PHRASE1 || kind == CHAT_KIND_PHRASE2 || kind == CHAT_KIND_EMOTICON)
        WriteBytes(frame, kChatNameAt, name, kChatNameMax);
}

uint8_t FrameReader::Byte(int index) const {
    CheckRange(index, index + int64_t{1});
    return frame_[index];
}

std::string FrameReader::Text(int from, int end) const {
    CheckRange(from, end);
    const auto first = frame_.begin() + from;
    // An empty string when byte `from` is already zero.
    return std::string(first, std::find(first, frame_.begin() + end, uint8_t{0}));
}

uint32_t FrameReader::U32BigEndian(int index) const {
    CheckRange(index, index + int64_t{4});
    uint32_t value = 0;
    // Bytes 0x00 0x00 0x01 0x02 give 258.
    for (int i = 0; i < 4; ++i) value = value << 8 | frame_[index + i];
    return value;
}

uint32_t FrameReader::U32LittleEndian(int index) const {
    CheckRange(index, index + int64_t{4});
    return ReadLittleEndian<uint32_t>(frame_.data() + index);
}

uint64_t FrameReader::U64LittleEndian(int index) const {
    CheckRange(index, index + int64_t{8});
    return ReadLittleEndian<uint64_t>(frame_.data() + index);
}
