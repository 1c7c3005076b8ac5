#pragma once
// The game's name, a fixed text of the client (UTF-8).
inline constexpr const char* GAME_NAME = "Tolvane";
