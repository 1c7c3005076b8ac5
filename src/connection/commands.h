#pragma once
// Every command number of the game protocol (frame byte 3), listed once.
#include <array>
#include <cstddef>
#include <cstdint>

enum : int16_t {
    CMD_DEAL = 1,
    CMD_DISCARD = 2,
    CMD_SEAT_PLAYER = 3,
    CMD_HAND_START = 4,
    CMD_DRAW = 5,
    CMD_PROMPT = 6,
    CMD_ACTION = 7,
    CMD_SETTLE = 9,
    CMD_ANIMATION = 13,
    CMD_WILD_TILE = 14,
    CMD_REVEAL_TILES = 15,
    CMD_CONTINUE = 16,
    CMD_SCORE_DETAIL = 17,
    CMD_LOGIN = 18,
    CMD_CHAT = 19,
    CMD_PLAYER_INFO = 20,
    CMD_PLAYER_LEFT = 21,
    CMD_SERVER_CLOSE = 22,
    CMD_PLAYER_READY = 23,
    CMD_KEEPALIVE = 24,
    CMD_RECONNECT = 28,
    CMD_RECONNECT_STATE = 29,
    CMD_SNAPSHOT_SEAT = 40,
    CMD_SNAPSHOT_HEADER = 41,
    CMD_PROP_MSG = 44,
    CMD_PROP_USE = 45,
    CMD_PROP_SCORE = 46,
};

namespace commands_detail {
constexpr std::array<int16_t, 27> kAll = {
    CMD_DEAL, CMD_DISCARD, CMD_SEAT_PLAYER, CMD_HAND_START, CMD_DRAW, CMD_PROMPT, CMD_ACTION,
    CMD_SETTLE, CMD_ANIMATION, CMD_WILD_TILE, CMD_REVEAL_TILES, CMD_CONTINUE, CMD_SCORE_DETAIL,
    CMD_LOGIN, CMD_CHAT, CMD_PLAYER_INFO, CMD_PLAYER_LEFT, CMD_SERVER_CLOSE, CMD_PLAYER_READY,
    CMD_KEEPALIVE, CMD_RECONNECT, CMD_RECONNECT_STATE, CMD_SNAPSHOT_SEAT, CMD_SNAPSHOT_HEADER,
    CMD_PROP_MSG, CMD_PROP_USE, CMD_PROP_SCORE};
constexpr bool AllDistinct() {
    for (size_t i = 0; i < kAll.size(); ++i)
        for (size_t j = i + 1; j < kAll.size(); ++j)
            if (kAll[i] == kAll[j]) return false;
    return true;
}
static_assert(AllDistinct(), "two commands share a number");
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
    PROP_SUB_SMOKE = 129,
    PROP_SUB_SMOKE_SHOW = 386,
};
