#pragma once
// The four seat records by screen position (0 the local player, 1 left,
// 2 opposite, 3 right).
#include <array>
#include <cstdint>
#include <string>

struct HandSlot {
    int16_t state = 0;  // 0/1 concealed, 2 chow, 3 pung, 4 exposed kong, 5 concealed kong, 6 one-tile kong
    int16_t tile = 0;
    int16_t image = 0;
};

// Slots 0..17 keep their meaning; 18..23 take snapshot tiles that need them.
constexpr int HAND_SLOTS = 24;

struct SeatRecord {
    std::string name;
    double hand_score = 0;
    // The second amount of command 9's settlement frame, not a second score
    // of the hand: the per-hand seat reset keeps it, unlike hand_score.
    double hand_score2 = 0;
    uint8_t seat = 0;
    int16_t dealer = 0;
    int16_t discard_x = 0, discard_y = 0;
    int16_t next_discard_x = 0, next_discard_y = 0;
    int16_t hand_x = 0, hand_y = 0;
    std::array<HandSlot, HAND_SLOTS> slot{};
    int16_t meld_index = 0;
    int16_t first_concealed = 0;
    int16_t concealed_count = 0;
    int16_t wild_count = 0;
    int16_t spare2 = 0;
    int16_t pi_count = 0;
    int16_t pi2_count = 0;
    int16_t red_laid = 0;
    int16_t wild_laid = 0;
    int16_t pi_laid = 0;
    int16_t pi2_laid = 0;
};
