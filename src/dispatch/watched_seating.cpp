// A watched table's players: command 20 frames are held until the fourth
// arrives, then seated together around the watched player, whose id the
// command line gave, each with the voice tone of the seat draw. The snapshot
// header's dealer and values place the wall.
#include "app/client.h"
#include "connection/commands.h"

namespace {

constexpr int COMMAND_BYTE = 3;
constexpr int SEAT_BYTE = 6;

}  // namespace

// Only the return to idle frees the slots, so a frame past the fourth is
// dropped.
bool Dispatch::HoldWatchedFrame(const FrameReader& frame) {
    for (size_t slot = 0; slot < g_watch_frames.size(); ++slot) {
        if (g_watch_frames[slot][COMMAND_BYTE] != 0) continue;
        g_watch_frames[slot] = frame.Bytes();
        if (slot + 1 < g_watch_frames.size()) return false;
        SeatWatchedTable();
        return true;
    }
    client.LogUnknown("frame", CMD_PLAYER_INFO);
    return false;
}

void Dispatch::SeatWatchedTable() {
    std::array<PlayerDetail, 4> records;
    for (size_t i = 0; i < records.size(); ++i) {
        ParsePlayerDetail(records[i], FrameReader(g_watch_frames[i]));
        SetVoiceTone(records[i]);
    }
    SeatAroundWatchedPlayer(records);
    PlaceWatchedWall();
    for (int position = 0; position < 4; ++position) ShowSeatLabels(position);
}

// The next seat in bit order after s is s * 2 (1 after 8): it sits on the
// right, the one after it opposite, the one before on the left.
void Dispatch::SeatAroundWatchedPlayer(const std::array<PlayerDetail, 4>& records) {
    Table& table = client.table;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].uid != Detail[0].uid) continue;
        table.SeatPlayer(0, g_watch_frames[i][SEAT_BYTE] & 15, records[i].account);
        table.ShowWindCompass();
        Detail[0] = records[i];
        const int s0 = table.custom[0].seat;
        for (size_t k = 0; k < records.size(); ++k) {
            const uint8_t b = g_watch_frames[k][SEAT_BYTE] &= 15;
            const bool at_position[4] = {false, (b == 8 && s0 == 1) || s0 == b * 2, s0 == b * 4 || b == s0 * 4,
                                         (b == 1 && s0 == 8) || b == s0 * 2};
            for (int q = 3; q >= 1; --q) {
                if (!at_position[q]) continue;
                table.SeatPlayer(q, b, records[k].account);
                Detail[q] = records[k];
            }
        }
        return;
    }
}

// The dealer's position counts the sides as a hand start does, with the
// first value alone as the first roll and the second as the stacks past it.
void Dispatch::PlaceWatchedWall() {
    Table& table = client.table;
    for (int i = 0; i < 4; ++i) {
        if (table.custom[i].seat != g_snapshot_dealer) continue;
        table.MarkDealer(i);
        PlaceWallFromDice(i, {g_snapshot_dice[0], 0, 0, g_snapshot_dice[1]});
        return;
    }
}
