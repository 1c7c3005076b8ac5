#pragma once
// Tile codes and their pictures. A code holds the suit as one bit in its high
// nibble (&H10 honours, &H20 bamboo, &H40 characters, &H80 dots) and the face
// in its low nibble: 1..9, or for honours 1..4 the winds East to North and
// 5..7 the red, green and white dragon.
#include <cstdint>

constexpr int16_t TILE_FLAG_DISCARD = 0x4000;
constexpr int16_t TILE_FLAG_CLAIM = 0x2000;
constexpr int16_t TILE_NORTH = 0x14;
constexpr int16_t TILE_RED_DRAGON = 0x15;
// The wall's tiles, which are also the table's tile images.
constexpr int16_t WALL_SIZE = 136;

// Picture entries: 36 per view, 9 per suit. Views 0..3 are the screen
// positions, view 4 the large upright tiles of the own hand. The honour row
// of every view ends with the standing and the lying tile back.
constexpr int TILE_ENTRIES = 180;
constexpr int VIEW_OWN_HAND = 4;
constexpr int TILE_BACK_STANDING = 7;
constexpr int TILE_BACK_LYING = 8;

constexpr int TileSuitBit(int code) { return code / 16 % 16; }
constexpr int TileFace(int code) { return code % 16; }

// One of the 34 tiles of the game.
bool IsTileCode(int code);
// Entry of the tile's picture in `view`, or -1 when the code is no tile.
int TileEntry(int view, int code);
constexpr int TileBackEntry(int view, int back) { return 36 * view + back; }
