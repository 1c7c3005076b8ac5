#pragma once
// Every command number of the game protocol (frame byte 3), listed once: the
// enum and the duplicate check both come from MJ_COMMANDS. A new command is
// one line of the list; its frame layout is documented beside its handler.
#include <array>
#include <cstddef>
#include <cstdint>

#define MJ_COMMANDS(X)              \
    X(CMD_DEAL, 1)                  \
    X(CMD_DISCARD, 2)               \
    X(CMD_SEAT_PLAYER, 3)           \
    X(CMD_HAND_START, 4)            \
    X(CMD_DRAW, 5)                  \
    X(CMD_PROMPT, 6)                \
    X(CMD_ACTION, 7)                \
    X(CMD_SETTLE, 9)                \
    X(CMD_ANIMATION, 13)            \
    X(CMD_WILD_TILE, 14)            \
    X(CMD_REVEAL_TILES, 15)         \
    X(CMD_CONTINUE, 16)             \
    X(CMD_SCORE_DETAIL, 17)         \
    X(CMD_LOGIN, 18)                \
    X(CMD_CHAT, 19)                 \
    X(CMD_PLAYER_INFO, 20)          \
    X(CMD_PLAYER_LEFT, 21)          \
    X(CMD_SERVER_CLOSE, 22)         \
    X(CMD_PLAYER_READY, 23)         \
    X(CMD_KEEPALIVE, 24)            \
    X(CMD_RECONNECT, 28)            \
    X(CMD_RECONNECT_STATE, 29)      \
    X(CMD_SNAPSHOT_SEAT, 40)        \
    X(CMD_SNAPSHOT_HEADER, 41)      \
    X(CMD_PROP_MSG, 44)             \
    X(CMD_PROP_USE, 45)             \
    X(CMD_PROP_SCORE, 46)

#define MJ_COMMAND_ENUM(name, number) name = number,
enum : int16_t { MJ_COMMANDS(MJ_COMMAND_ENUM) };
#undef MJ_COMMAND_ENUM

namespace commands_detail {
#define MJ_COMMAND_NUMBER(name, number) name,
inline constexpr int16_t kAll[] = {MJ_COMMANDS(MJ_COMMAND_NUMBER)};
#undef MJ_COMMAND_NUMBER
template <typename Numbers>
constexpr bool AllDistinct(const Numbers& numbers) {
    for (size_t i = 0; i < std::size(numbers); ++i)
        for (size_t j = i + 1; j < std::size(numbers); ++j)
            if (numbers[i] == numbers[j]) return false;
    return true;
}
static_assert(AllDistinct(kAll), "two commands share a number");
}  // namespace commands_detail

// The match and shop channel: frames 71 to 99 keep the echo tag, and the
// match decoder takes 72 to 99 (channel_commands.h lists them). No command of
// the list above lies there.
constexpr int16_t CMD_CHANNEL_FIRST = 71;
constexpr int16_t CMD_MATCH_FIRST = 72;
constexpr int16_t CMD_MATCH_LAST = 99;
constexpr bool IsChannelCommand(int command) { return command >= CMD_CHANNEL_FIRST && command <= CMD_MATCH_LAST; }
constexpr bool IsMatchCommand(int command) { return command >= CMD_MATCH_FIRST && command <= CMD_MATCH_LAST; }
namespace commands_detail {
constexpr bool NoneInChannel() {
    for (const int16_t command : kAll)
        if (IsChannelCommand(command)) return false;
    return true;
}
static_assert(NoneInChannel(), "a listed command lies in the match and shop channel");
}  // namespace commands_detail

// Sub-codes and values carried in frames.
enum : int16_t {
    CONT_READY = 1,       // command 16, Value(3): the player is ready
    CHAT_KIND_TEXT = 0,
    CHAT_KIND_PHRASE1 = 1,
    CHAT_KIND_PHRASE2 = 2,
    CHAT_KIND_EMOTICON = 3,
    LOGIN_OK = 1,
    LOGIN_START_FAILED = 2,
    RECONNECT_OK = 1,     // command 29, byte 15: the game goes on
    // command 7, Value(0): the claim, or the pass
    ACT_PASS = 1,
    ACT_CHI = 4,
    ACT_PENG = 8,
    ACT_EXPOSED_KONG = 16,
    ACT_CONCEALED_KONG = 32,
    ACT_SINGLE_KONG = 64,
    ACT_HU = 128,
    PROP_SUB_SMOKE = 129,
    PROP_SUB_SMOKE_SHOW = 386,
};

// Command 16 from the server, Value(3): its kind.
enum : int16_t {
    CONT_ASK = 0,           // the hand is over; go on?
    CONT_PLAYERS_LEFT = 1,  // the table breaks up
    CONT_NEXT_HAND = 2,     // the next hand is agreed
};
