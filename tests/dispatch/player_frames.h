/*
 * Builds command-20 frames from a Player whose defaults fill every field. Seat, sex, ready and vip
 * are written as single bytes, texts at fixed offsets, and coins, uid and wealth low byte first.
 * Level and title go out as GBK; the other texts go out as given.
 */
#pragma once
// Command 20 frames describing one player, as a game server sends them.
#include "connected_client.h"
#include "connection/commands.h"
#include "platform/gbk.h"

#include <cstring>
#include <string>

struct Player {
    uint8_t seat = 15;
    std::string account = "me";
    std::string nickname = "nick";
    std::string avatar = "m1";
    uint8_t sex = 1;
    uint64_t coins = 0;
    uint8_t vip = 0;
    int32_t wealth = 0;
    uint8_t ready = 0;
    std::string title = "t";
    std::string level = "lv";
    uint64_t uid = 0;
};

// Copies only the given bytes, so a text longer than its field runs into the next field.
inline void Put(Frame& frame, int at, const std::string& bytes) {
    std::memcpy(&frame[at], bytes.data(), bytes.size());
}

inline void PutLittleEndian(Frame& frame, int at, int width, uint64_t value) {
    for (int i = 0; i < width; ++i) frame[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline Frame PlayerFrame(const Player& p) {
    Frame frame = MakeFrame(CMD_PLAYER_INFO, {{6, p.seat}, {64, p.sex}, {208, p.ready}, {209, p.vip}});
    Put(frame, 16, p.nickname);
    Put(frame, 48, p.avatar);
    PutLittleEndian(frame, 96, 8, p.coins);
    Put(frame, 112, gbk::FromUtf8(p.level));
    Put(frame, 168, p.account);
    Put(frame, 184, gbk::FromUtf8(p.title));
    PutLittleEndian(frame, 226, 8, p.uid);
    // Wealth is written as its 32-bit two's-complement pattern, so -1 goes out as FF FF FF FF.
    PutLittleEndian(frame, 234, 4, static_cast<uint32_t>(p.wealth));
    return frame;
}
