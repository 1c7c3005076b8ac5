#pragma once
// Tiles as a player names them, for test tables: a face and a suit letter
// for the suits (1b..9b bamboo, 1c..9c characters, 1d..9d dots), the winds
// E S W N and the dragons Rd Gd Wd. "5d"_tile is one tile code (a typo does
// not compile); "1b 2b 3b E Rd"_tiles a list of them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tile_notation {

constexpr std::string_view kHonours[] = {"E", "S", "W", "N", "Rd", "Gd", "Wd"};
constexpr std::string_view kSuitLetters = "bcd";
constexpr int kSuitBits[] = {0x20, 0x40, 0x80};

// The code of one tile's name, or 0 when the name is no tile.
constexpr int16_t Parse(std::string_view name) {
    for (int k = 0; k < 7; ++k)
        if (name == kHonours[k]) return static_cast<int16_t>(0x11 + k);
    if (name.size() != 2 || name[0] < '1' || name[0] > '9') return 0;
    const size_t suit = kSuitLetters.find(name[1]);
    if (suit == std::string_view::npos) return 0;
    return static_cast<int16_t>(kSuitBits[suit] + name[0] - '0');
}

}  // namespace tile_notation

consteval int16_t operator""_tile(const char* text, std::size_t size) {
    const int16_t code = tile_notation::Parse({text, size});
    if (code == 0) throw "not a tile name";
    return code;
}

// A list of tiles; it also fills a std::array of the same length.
struct TileList : std::vector<int16_t> {
    using std::vector<int16_t>::vector;
    template <std::size_t N>
    operator std::array<int16_t, N>() const {
        if (size() != N) throw std::length_error("a list of " + std::to_string(size()) + " tiles for " +
                                                 std::to_string(N) + " places");
        std::array<int16_t, N> out{};
        for (std::size_t k = 0; k < N; ++k) out[k] = (*this)[k];
        return out;
    }
};

inline TileList operator""_tiles(const char* text, std::size_t size) {
    TileList tiles;
    std::string_view rest(text, size);
    while (!rest.empty()) {
        const size_t start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        const std::string_view name = rest.substr(0, rest.find(' '));
        const int16_t code = tile_notation::Parse(name);
        if (code == 0) throw std::invalid_argument("not a tile name: " + std::string(name));
        tiles.push_back(code);
        rest.remove_prefix(name.size());
    }
    return tiles;
}

// The name of a tile code, or the code in hex when it is no tile: for
// failure messages.
inline std::string TileName(int code) {
    if (code >= 0x11 && code <= 0x17) return std::string(tile_notation::kHonours[code - 0x11]);
    const int face = code % 16;
    for (int k = 0; k < 3; ++k)
        if (code / 16 * 16 == tile_notation::kSuitBits[k] && face >= 1 && face <= 9)
            return std::string{static_cast<char>('0' + face), tile_notation::kSuitLetters[k]};
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(code));
    return hex;
}
