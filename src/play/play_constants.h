#pragma once
// Sizes and pauses of the tile displays. Sizes are design pixels (width,
// height) by screen position: 0 own, 1 left, 2 opposite, 3 right.
#include "table/rule_codes.h"

#include <cstdint>

// A claim bubble shows for 2 s: 40 ticks of the 50 ms main tick.
constexpr int16_t BUBBLE_PERIOD = 40;

// The hand's tiles: the own upright faces, the others' standing backs.
constexpr double HAND_TILE_SIZES[4][2] = {{48, 78}, {35, 66}, {36, 50}, {35, 66}};
// A tile lying face up on a side of the table: a discard in the centre and in
// its discarder's rows, the pi tile on a wall side.
constexpr double LYING_TILE_SIZES[4][2] = {{36, 50}, {48, 35}, {30, 36}, {48, 35}};
// A tile in a special area; another seat's meld and the own claimed meld lie
// in the same sizes.
constexpr double SPECIAL_TILE_SIZES[4][2] = {{45, 60}, {45, 35}, {34, 40}, {45, 35}};
// The hands laid open at the end of a hand: the own tiles upright, the
// others' lying.
constexpr double REVEAL_TILE_SIZES[4][2] = {{48, 60}, {45, 35}, {36, 39}, {45, 35}};
// How far the pi tile is raised above the tail stack's image, by wall side.
constexpr double INDICATOR_RAISE[4] = {22, 20, 16, 20};

// Slots 0..17 of a seat record hold a hand in play.
constexpr int HAND_PLAY_SLOTS = 18;
// Hand slot states of the melds; a tile added to a pung finds it by its state.
constexpr int16_t SLOT_CHOW = 2, SLOT_PUNG = 3, SLOT_EXPOSED_KONG = 4, SLOT_CONCEALED_KONG = 5, SLOT_SINGLE_KONG = 6;
constexpr int WALL_SIDE_TILES = 34;
constexpr int ROW_TILES = 8;
constexpr int COLUMN_TILES = 4;
// A special column rises this far per tile.
constexpr double SPECIAL_STEP = 18;
// How far a kong's fourth tile, or a tile added to a pung, stands raised; a
// side seat's meld tiles overlap by the second.
constexpr double MELD_RAISE = 18;
constexpr double SIDE_MELD_OVERLAP = 17;
// How far another seat's single tile stands apart from its hand.
constexpr double SET_APART = 10;
// The own hand's full size at the end of the deal: the dealer's, the others'.
constexpr int16_t DEALER_HAND = 14;
constexpr int16_t PLAYER_HAND = 13;

// Blocking pauses, seconds: the window thread handles nothing meanwhile.
constexpr double DISCARD_PAUSE = 0.05;  // before a discard is shown
constexpr double LAY_PAUSE = 0.4;       // before a single tile, when a discard is laid
constexpr double DEAL_END_PAUSE = 1.0;  // the own hand face down at the end of the deal

// Voices of discards and claims play at full volume.
constexpr int32_t VOICE_VOLUME = 3000;

// A hand tile under the pointer stands this many pixels higher (not scaled).
constexpr double HOVER_RAISE = 10;
