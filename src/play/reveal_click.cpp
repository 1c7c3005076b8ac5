// After a won hand the local player may click the tiles that stayed hidden:
// a face-down tile of a concealed kong turns face up where it lies, and a
// wall tile the server revealed turns face up and leaves the wall for a row
// near the top of the table, the wall's images closing the gap behind it.
// Each step that fails leaves the table as it was for that step, and the
// next one runs.
#include "app/client.h"
#include "play/play_constants.h"
#include "platform/runtime_error.h"
#include "table/placement.h"
#include "table/tile_code.h"

#include <algorithm>

namespace {

constexpr int WALL_TILES = 136;
// The far side of the table, where the images of a stack overlap.
constexpr int FAR_SIDE = 2;
// The row of revealed wall tiles, design pixels: its first place and each
// tile's size.
constexpr double REVEALED_LEFT = 400;
constexpr double REVEALED_TOP = 340;
constexpr double REVEALED_W = 45;
constexpr double REVEALED_H = 60;

template <typename Step>
void SkipOnError(Step step) {
    try {
        step();
    } catch (const RuntimeError&) {
    }
}

int Prev(int i) { return (i - 1 + WALL_TILES) % WALL_TILES; }
int Next(int i) { return (i + 1 + WALL_TILES) % WALL_TILES; }
bool OnFarSide(int i) { return i / WALL_SIDE_TILES == FAR_SIDE; }

}  // namespace

void Play::RevealClickedTile(int16_t index) {
    if (g_winner_pos < 0 || g_winner_pos > 3) return;
    if (TurnConcealedKongTile(index)) return;
    Dispatch& dispatch = client.dispatch;
    const int listed = std::min<int>(dispatch.g_tail_count, static_cast<int>(dispatch.g_tail_pos.size()));
    const auto end = dispatch.g_tail_pos.begin() + listed;
    const auto found = std::find(dispatch.g_tail_pos.begin(), end, index);
    if (found == end) return;
    const int k = static_cast<int>(found - dispatch.g_tail_pos.begin());
    SkipOnError([&] { CloseWallGap(index, k); });
    const int16_t code = dispatch.g_tail_tiles[k];
    SkipOnError([&] { client.table.ShowTileImage(index, static_cast<int16_t>(TileEntry(0, code))); });
    SkipOnError([&] {
        const Scale s = TableScale(client);
        client.table.TileImage(index).Move(s.X(REVEALED_LEFT + REVEALED_W * k), s.Y(REVEALED_TOP), s.X(REVEALED_W),
                              s.Y(REVEALED_H));
    });
    dispatch.MarkTailTileShown(k);
}

// The picture is that of the view of the position the kong lies at.
bool Play::TurnConcealedKongTile(int16_t index) {
    const int listed = std::min<int>(g_hand_tab_count, static_cast<int>(g_hand_tab1.size()));
    for (int k = 0; k < listed; ++k) {
        if (g_hand_tab1[k] != index) continue;
        SkipOnError([&] {
            client.table.ShowTileImage(index, static_cast<int16_t>(TileEntry(g_hand_tab3[k], g_hand_tab2[k])));
        });
        g_hand_tab1[k] = -1;
        return true;
    }
    return false;
}

// Entries 0 and 1 lie at the tail end, where the pi tile turned up on the
// wall fills the gap; entries from 2 lie at the drawing end, where the image
// before the clicked one takes its place. On the far side the image that
// moves goes behind the stack it joins.
void Play::CloseWallGap(int16_t index, int entry) {
    const Dispatch& dispatch = client.dispatch;
    const int tail = dispatch.g_wall_end, pi = dispatch.g_pi_wall_pos;
    const bool tail_odd = tail % 2 != 0, index_odd = index % 2 != 0;
    if (entry >= 2) {
        if (index_odd) CloseHeadGap(index, entry);
        return;
    }
    if (!index_odd) {
        if (!tail_odd) TakePlace(pi, tail);
        return;
    }
    if (tail_odd) {
        TakePlace(pi, tail);
        if (OnFarSide(tail)) client.table.TileImage(pi).ZOrder(1);
    } else if (dispatch.g_tail_pos[0] > 0) {
        TakePlace(pi, tail);
        TakePlace(tail, Next(tail));
        if (OnFarSide(tail)) client.table.TileImage(tail).ZOrder(1);
    } else {
        TakePlace(pi, index);
        if (OnFarSide(index)) client.table.TileImage(pi).ZOrder(1);
    }
}

void Play::CloseHeadGap(int16_t index, int entry) {
    const Dispatch& dispatch = client.dispatch;
    if (dispatch.g_wall_start == index || dispatch.g_tail_pos[entry - 1] <= 0) return;
    const int before = Prev(index);
    TakePlace(before, index);
    if (OnFarSide(index)) client.table.TileImage(before).ZOrder(1);
}

void Play::TakePlace(int mover, int place) {
    const Image& target = client.table.TileImage(place);
    Image& moved = client.table.TileImage(mover);
    moved.Move(target.Left(), target.Top(), moved.Width(), moved.Height());
}
