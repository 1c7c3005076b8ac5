#pragma once
// The indices of the table's button arrays: the action buttons Operation(0..4)
// and the toolbar's AnNiu(0..8); what a turn prompt offers on the first.
#include <cstdint>

constexpr int BUTTON_CHOW = 0, BUTTON_PUNG = 1, BUTTON_KONG = 2, BUTTON_WIN = 3, BUTTON_PASS = 4;

// An action button's state while the prompt offers it (g_action_button_state).
constexpr int16_t OFFERED = 2;
// The win offered (g_hu_prompt): 1 a real one; a false win 2 alone, 3 beside
// a chow, pung or kong.
constexpr int16_t HU_REAL = 1, HU_FALSE_ALONE = 2, HU_FALSE_BESIDE = 3;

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
