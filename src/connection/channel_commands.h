#pragma once
// The commands of the match and shop channel (frames 72 to 99) that this
// client decodes, listed once: the constants and the checks both come from
// MJ_CHANNEL_COMMANDS. A new command is one line of the list.
#include "connection/commands.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#define MJ_CHANNEL_COMMANDS(X)       \
    X(CMD_MATCH_SIGNUP, 72)          \
    X(CMD_MATCH_CANCEL, 73)          \
    X(CMD_MATCH_MINE, 74)            \
    X(CMD_MATCH_STATE, 75)           \
    X(CMD_MATCH_PLACE, 77)           \
    X(CMD_MATCH_FINAL, 78)           \
    X(CMD_MATCH_RANKING, 79)         \
    X(CMD_MATCH_LIST, 80)            \
    X(CMD_SERVER_TIME, 81)           \
    X(CMD_MATCH_SCHEDULE, 82)        \
    X(CMD_MATCH_NEXT, 83)            \
    X(CMD_PROP_BAG, 85)              \
    X(CMD_PROP_CHANGE, 86)           \
    X(CMD_MATCH_ENTRANTS, 87)        \
    X(CMD_MATCH_JADE_BASE, 88)       \
    X(CMD_MATCH_CHAMPION, 89)        \
    X(CMD_MATCH_AUTO_SIGNUP, 90)     \
    X(CMD_COINS_CHANGE, 91)          \
    X(CMD_OTHER_COINS, 92)           \
    X(CMD_SMOKE, 93)                 \
    X(CMD_PRIZE_RANK, 94)            \
    X(CMD_ACTIVITY, 95)

#define MJ_CHANNEL_COMMAND_CONSTANT(name, number) inline constexpr uint8_t name = number;
MJ_CHANNEL_COMMANDS(MJ_CHANNEL_COMMAND_CONSTANT)
#undef MJ_CHANNEL_COMMAND_CONSTANT

// Numbers of the channel that carry nothing for the client.
inline constexpr std::array<uint8_t, 6> MATCH_IDLE_COMMANDS{76, 84, 96, 97, 98, 99};

namespace commands_detail {
#define MJ_CHANNEL_COMMAND_NUMBER(name, number) name,
// Every number of the channel the client knows, decoded or idle.
inline constexpr auto kChannel = [] {
    constexpr uint8_t decoded[] = {MJ_CHANNEL_COMMANDS(MJ_CHANNEL_COMMAND_NUMBER)};
    std::array<uint8_t, std::size(decoded) + MATCH_IDLE_COMMANDS.size()> all{};
    size_t at = 0;
    for (const uint8_t command : decoded) all[at++] = command;
    for (const uint8_t command : MATCH_IDLE_COMMANDS) all[at++] = command;
    return all;
}();
#undef MJ_CHANNEL_COMMAND_NUMBER
static_assert(AllDistinct(kChannel), "two commands of the channel share a number");
static_assert(std::ranges::all_of(kChannel, [](int command) { return IsMatchCommand(command); }),
              "a command of the channel lies outside 72 to 99");
static_assert(kChannel.size() == static_cast<size_t>(CMD_MATCH_LAST - CMD_MATCH_FIRST + 1),
              "a number of the channel is neither decoded nor idle");
}  // namespace commands_detail

// Kinds of command 95 (bytes 16-17).
constexpr uint16_t ACTIVITY_JACKPOT = 1;
constexpr uint16_t ACTIVITY_MESSAGE = 5;
constexpr uint16_t ACTIVITY_SCROLL = 6;
constexpr uint16_t ACTIVITY_LOTTERY = 7;
constexpr uint16_t ACTIVITY_WEALTH = 8;
