#pragma once
// The server's command 95, the activity notices, as a frame.
#include "connection/channel_commands.h"
#include "connection/frame.h"

#include <array>
#include <cstdint>
#include <string>

// A command 95 frame of `kind` with its text (kinds 7 and 8 from byte 19).
inline Frame ActivityFrame(uint16_t kind, const std::string& text, std::array<uint8_t, 3> rgb = {}) {
    Frame f{};
    f[3] = CMD_ACTIVITY;
    f[9] = rgb[0], f[10] = rgb[1], f[11] = rgb[2];
    f[16] = kind & 255, f[17] = kind >> 8;
    const size_t from = kind == ACTIVITY_LOTTERY || kind == ACTIVITY_WEALTH ? 19 : 18;
    for (size_t i = 0; i < text.size() && from + i < f.size(); ++i) f[from + i] = static_cast<uint8_t>(text[i]);
    return f;
}

// A hand's rewards: the lottery prize and the jade reward's text.
inline Frame HandRewardsFrame(int64_t prize, const std::string& jade_text) {
    return ActivityFrame(ACTIVITY_LOTTERY, "0;" + std::to_string(prize) + ";0;" + jade_text);
}
