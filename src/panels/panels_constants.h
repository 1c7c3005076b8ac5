#pragma once
// Constants of the table panels and chat.
#include <cstdint>

// The chat gate: the least time between two lines sent by the Enter key.
constexpr int CHAT_GATE_MS = 800;
// The chat history is cleared before its next line, or at the next key in the
// chat box, once it holds more.
constexpr int CHAT_HISTORY_CAP = 100;
