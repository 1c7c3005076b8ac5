#pragma once
// Numbers of a match frame, little-endian. A 32-bit field is a Long that must
// lie in 0 to 2,147,483,647 (its last byte below 0x80); a 16-bit field is read
// unsigned into an Integer, so it must not pass 32,767. A field past its limit
// raises RuntimeError before it is read: the handler stops there, what it
// stored from the frame's earlier fields stays, and the dispatcher's error
// path takes over.
#include "connection/frame.h"
#include "platform/runtime_error.h"

#include <cstdint>
#include <string>

// Where the match id and the run's start stand in the frames that name a run.
constexpr int MATCH_ID_AT = 16;
constexpr int RUN_START_AT = 20;

inline int32_t MatchLong(const FrameReader& frame, int at) {
    if (frame.Byte(at + 3) >= 0x80) throw RuntimeError("match frame: 32-bit field at " + std::to_string(at));
    return static_cast<int32_t>(frame.U32LittleEndian(at));
}

inline int16_t MatchInteger(const FrameReader& frame, int at) {
    const int value = frame.Byte(at) | frame.Byte(at + 1) << 8;
    if (value > INT16_MAX) throw RuntimeError("match frame: 16-bit field at " + std::to_string(at));
    return static_cast<int16_t>(value);
}
