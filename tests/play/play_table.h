#pragma once
// A table laid out for a new hand as its start does, the local player at
// seat index 2, so that no screen position equals its seat index.
#include "../table/table_client.h"

#include "session/seat_numbers.h"
#include "table/tile_code.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// Picture id of a tile picture entry.
constexpr int Pic(int entry) { return 201 + entry; }

class PlayTable : public ::testing::Test {
protected:
    explicit PlayTable(QSize screen = QSize(1024, 768)) : tc(screen) { StartHand(10); }

    void StartHand(int16_t head) {
        Table& t = table();
        t.ClearTable();
        t.ResetSeatRecords();
        t.ResetTableForNewHand();
        t.ShowWall();
        for (int p = 0; p < 4; ++p) t.custom[p].seat = SeatIndexToBit(static_cast<uint8_t>((2 - p) & 3));
        dispatch().g_wall_start = head;
        dispatch().g_wall_end = static_cast<int16_t>((head + 134) % 136);
    }

    uint8_t Bit(int position) { return table().custom[position].seat; }
    // A deal step of four for the seat at `position`.
    void Deal(int position, std::array<int16_t, 4> tiles = {}) { play().ReceiveTiles(Bit(position), 4, tiles); }
    void Draw(int position, int16_t tile = 0) {
        std::array<int16_t, 4> tiles{0, 0, 0, tile};
        play().ReceiveTiles(Bit(position), 1, tiles);
    }
    const HandSlot& Slot(int position, int k) { return table().custom[position].slot[k]; }
    Image& Tile(int image) { return *table().MJ_Image[image]; }
    Image& SlotTile(int position, int k) { return Tile(Slot(position, k).image); }
    std::vector<int16_t> Images(int position, int first, int last) {
        std::vector<int16_t> images;
        for (int k = first; k <= last; ++k) images.push_back(Slot(position, k).image);
        return images;
    }
    // Every seat speaks: voice set 10, 20, 30, 40 by position, a man's tone.
    void GiveSeatsVoices() {
        for (int p = 0; p < 4; ++p) {
            PlayerDetail& voice = dispatch().Detail[p];
            voice.voice_group = "27";
            voice.voice_set = std::to_string(10 * (p + 1));
            voice.sex = 1;
            voice.voice_tone = 3;
        }
    }
    std::string Voice(int position, const std::string& suffix) {
        return tc.client().media.g_voice_dir + "v27" + std::to_string(10 * (position + 1)) + "13" + suffix;
    }
    std::vector<std::string> Played() {
        std::vector<std::string> files;
        for (const auto& p : tc.t.sound.played) files.push_back(p.file);
        return files;
    }
    std::vector<int16_t> Codes(int position) {
        const SeatRecord& r = table().custom[position];
        std::vector<int16_t> codes;
        for (int k = 0; k < r.concealed_count; ++k) codes.push_back(r.slot[r.first_concealed + k].tile);
        return codes;
    }
    // True when the image lies in front of every other tile image.
    bool InFrontOfTiles(int image) {
        for (int i = 0; i < 136; ++i)
            if (i != image && StackIndex(Tile(i)) > StackIndex(Tile(image))) return false;
        return true;
    }
    bool BehindTiles(int image) {
        for (int i = 0; i < 136; ++i)
            if (i != image && StackIndex(Tile(i)) < StackIndex(Tile(image))) return false;
        return true;
    }
    // Where a tile of size w x h lands when centred by its former size.
    Box Centre(double old_w, double old_h, double w, double h) {
        const PictureBox& surface = tc.client().mainForm.Pic1;
        return {(surface.Width() - old_w) / 2, (surface.Height() - old_h) / 2, w, h};
    }

    Table& table() { return tc.table(); }
    Dispatch& dispatch() { return tc.client().dispatch; }
    Play& play() { return tc.client().play; }

    TableClient tc;
};
