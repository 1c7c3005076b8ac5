#pragma once
// Window message numbers exchanged with the game hall.
#include <cstdint>

enum : uint32_t {
    // hall to client
    WM_HALL_QUERY = 1125,
    WM_HALL_CLOSE_REQUEST = 771,
    WM_HALL_FORCE_LEAVE = 1024,
    WM_HALL_RECONNECT = 22,
    // client to hall
    WM_GAME_IN_HAND = 1125,
    WM_GAME_LOGIN_PENDING = 1126,
    WM_GAME_IDLE = 1024,
    WM_GAME_CONNECTED = 771,
    WM_GAME_NOT_LOGGED_IN = 22,
    WM_GAME_HAND_START = 1127,
};
