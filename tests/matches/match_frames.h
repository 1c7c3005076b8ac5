#pragma once
// Frames of the match channel for the tests: a command with little-endian
// numbers and GBK texts written at their offsets.
#include "connection/frame.h"
#include "platform/gbk.h"

#include <algorithm>
#include <cstdint>
#include <string>

class MatchFrame {
public:
    explicit MatchFrame(uint8_t command) { frame_[3] = command; }
    MatchFrame& U8(int at, uint8_t value) {
        frame_.at(at) = value;
        return *this;
    }
    MatchFrame& U16(int at, uint16_t value) { return Bytes(at, value, 2); }
    MatchFrame& U32(int at, uint32_t value) { return Bytes(at, value, 4); }
    // UTF-8 written as GBK, without its zero byte.
    MatchFrame& Text(int at, const std::string& utf8) {
        const std::string bytes = gbk::FromUtf8(utf8);
        std::copy(bytes.begin(), bytes.end(), frame_.begin() + at);
        return *this;
    }
    const Frame& frame() const { return frame_; }
    operator const Frame&() const { return frame_; }

private:
    MatchFrame& Bytes(int at, uint32_t value, int count) {
        for (int i = 0; i < count; ++i) frame_.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
        return *this;
    }
    Frame frame_{};
};

// Seconds since midnight of 1970-01-01: the start text "hh:mm:ss" of a time
// of day.
constexpr uint32_t At(int hours, int minutes = 0, int seconds = 0) { return hours * 3600 + minutes * 60 + seconds; }
