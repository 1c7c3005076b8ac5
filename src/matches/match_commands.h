#pragma once
// The commands of the match channel this client decodes, and their kinds.
#include <array>
#include <cstdint>

constexpr uint8_t CMD_MATCH_SIGNUP = 72;
constexpr uint8_t CMD_MATCH_CANCEL = 73;
constexpr uint8_t CMD_MATCH_MINE = 74;
constexpr uint8_t CMD_MATCH_STATE = 75;
constexpr uint8_t CMD_MATCH_PLACE = 77;
constexpr uint8_t CMD_MATCH_FINAL = 78;
constexpr uint8_t CMD_MATCH_RANKING = 79;
constexpr uint8_t CMD_MATCH_LIST = 80;
constexpr uint8_t CMD_SERVER_TIME = 81;
constexpr uint8_t CMD_MATCH_SCHEDULE = 82;
constexpr uint8_t CMD_MATCH_NEXT = 83;
constexpr uint8_t CMD_PROP_BAG = 85;
constexpr uint8_t CMD_PROP_CHANGE = 86;
constexpr uint8_t CMD_MATCH_ENTRANTS = 87;
constexpr uint8_t CMD_MATCH_JADE_BASE = 88;
constexpr uint8_t CMD_MATCH_CHAMPION = 89;
constexpr uint8_t CMD_MATCH_AUTO_SIGNUP = 90;
constexpr uint8_t CMD_COINS_CHANGE = 91;
constexpr uint8_t CMD_OTHER_COINS = 92;
constexpr uint8_t CMD_SMOKE = 93;
constexpr uint8_t CMD_PRIZE_RANK = 94;
constexpr uint8_t CMD_ACTIVITY = 95;
// Numbers of the channel that carry nothing for the client.
constexpr std::array<uint8_t, 6> MATCH_IDLE_COMMANDS{76, 84, 96, 97, 98, 99};

// Kinds of command 95 (bytes 16-17).
constexpr uint16_t ACTIVITY_JACKPOT = 1;
constexpr uint16_t ACTIVITY_MESSAGE = 5;
constexpr uint16_t ACTIVITY_SCROLL = 6;
constexpr uint16_t ACTIVITY_LOTTERY = 7;
constexpr uint16_t ACTIVITY_WEALTH = 8;
