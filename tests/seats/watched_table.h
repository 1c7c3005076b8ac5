#pragma once
// A watched table laid out for a new hand, the watched player at seat index
// 2, every seat with a voice, and the watched seat's hand dealt through the
// watched draw display.
#include "../play/play_table.h"

#include "connection/commands.h"

#include <string>
#include <vector>

class WatchedTable : public PlayTable {
protected:
    explicit WatchedTable(QSize screen = QSize(1024, 768)) : PlayTable(screen) {
        tc.client().session.g_watch_mode = -1;
        dispatch().g_pi_wall_pos = 130;
        GiveSeatsVoices();
    }

    void DealTo(int position, std::array<int16_t, 4> tiles = "1b 2b 3b 4b"_tiles) {
        seats().ShowDraw(Bit(position), 4, tiles);
    }
    void DrawTo(int position, int16_t tile = "9b"_tile) {
        std::array<int16_t, 4> tiles{0, 0, 0, tile};
        seats().ShowDraw(Bit(position), 1, tiles);
    }
    // `held` tiles in the seat's hand: deal steps, then single tiles.
    void HandOf(int position, int held) {
        for (int k = 0; k + 4 <= held; k += 4) DealTo(position);
        for (int k = held / 4 * 4; k < held; ++k) DrawTo(position);
    }
    void Discard(int position, int16_t tile) { seats().ShowDiscard(Bit(position), tile); }
    void Claim(int position, int16_t action, std::array<int16_t, 3> tiles = "1b 2b 3b"_tiles) {
        seats().ShowClaim(action, Bit(position), tiles);
    }
    // The table has been completed by a snapshot: the pauses run.
    void SnapshotApplied() { dispatch().g_watch_seat_bit = -1; }

    // Seconds the client blocked in the call.
    template <typename Call>
    double Blocked(Call call) {
        const double before = tc.clock.slept;
        call();
        return tc.clock.slept - before;
    }

    Seats& seats() { return tc.client().seats; }
    SeatRecord& Seat(int position) { return table().custom[position]; }
};
