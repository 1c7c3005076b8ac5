#pragma once
// The indices of the table's button arrays: the action buttons Operation(0..4)
// and the toolbar's AnNiu(0..8).
#include <cstdint>

constexpr int BUTTON_CHOW = 0, BUTTON_PUNG = 1, BUTTON_KONG = 2, BUTTON_WIN = 3, BUTTON_PASS = 4;

enum : int16_t {
    TOOL_SEND_CHAT,
    TOOL_CHAT_HISTORY,
    TOOL_START,
    TOOL_SOUND,
    TOOL_MINIMISE,
    TOOL_HAND_RESULT,
    TOOL_ALL_RESULTS,
    TOOL_RULES,
    TOOL_EXIT,
};
