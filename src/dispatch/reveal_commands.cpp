// Command 15: at the end of a hand, up to four concealed tiles of one seat;
// the hand's first one also names tiles of the wall, which the local player
// may turn over by clicking them once the hand is won.
//   6      the revealed seat's seat bit (low four bits)
//   8-15   Value(0..3): its tiles, the first revealed in Value(3)
//   16-20  five wall tiles, 0 for none: the tail, the next tail position,
//          then the head and the positions after it
#include "app/client.h"

namespace {
constexpr int TAIL_TILES_AT = 16;
}  // namespace

void Dispatch::ReceiveRevealTiles(const MsgInfo& info, const FrameReader& frame) {
    client.play.RevealHandTiles(info.seat & 15, info.Value);
    if (g_tail_count != 0) return;
    RecordTailTiles(frame);
}

// The places follow the count of tiles named, not where the zero bytes stand;
// the entries past the count keep theirs.
void Dispatch::RecordTailTiles(const FrameReader& frame) {
    constexpr int WALL = 136;
    g_tail_count = 0;
    for (size_t k = 0; k < g_tail_tiles.size(); ++k) {
        g_tail_tiles[k] = frame.Byte(TAIL_TILES_AT + static_cast<int>(k));
        if (g_tail_tiles[k] != 0) ++g_tail_count;
    }
    g_tail_pos[0] = g_wall_end;
    g_tail_pos[1] = static_cast<int16_t>(g_wall_end % 2 == 0 ? (g_wall_end + 1) % WALL : (g_wall_end - 3 + WALL) % WALL);
    for (int k = 2; k < g_tail_count; ++k) g_tail_pos[k] = static_cast<int16_t>((g_wall_start + k - 2) % WALL);
}
