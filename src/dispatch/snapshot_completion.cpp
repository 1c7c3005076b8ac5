// The fourth seat snapshot completes the watched table: the seats took their
// images from the head on, the pi tile and the discards take the next ones,
// and only then does the head move past the tiles gone. The table then comes
// up over the hall.
#include "app/client.h"
#include "table/tile_code.h"

namespace {

constexpr int SIDE_POSITIONS = 34;

// A wall position lies face down on its side.
void ShowWallTile(Table& table, int position) {
    table.MJ_Image[position]->SetVisible(true);
    table.ShowTileImage(static_cast<int16_t>(position),
                        static_cast<int16_t>(TileBackEntry(position / SIDE_POSITIONS, TILE_BACK_LYING)));
}

}  // namespace

void Dispatch::CompleteSnapshot() {
    // The players' arrivals count afresh after a snapshot.
    g_arrival_count = 0;
    snapshot_open_ = false;
    ShowWildTile();
    // The tail mark is 135 less the tiles taken at the tail; walked from the
    // upper tile before the head, an odd mark ends on an upper tile.
    const int mark = g_snapshot_ext[1];
    const bool upper = mark % 2 == 1;
    g_wall_end = static_cast<int16_t>((g_wall_end + mark + (upper ? 1 : 3)) % WALL_SIZE);
    const auto head = static_cast<int16_t>((g_wall_start + g_snapshot_ext[0]) % WALL_SIZE);
    ShowRestOfWall(head);
    Table& table = client.table;
    if (upper)
        ShowWallTile(table, (g_wall_end + 1) % WALL_SIZE);
    else
        table.MJ_Image[(g_wall_end + WALL_SIZE - 1) % WALL_SIZE]->SetVisible(false);
    const int16_t pi_image = TakeSnapshotImage();
    client.seats.ShowIndicatorTile(pi_image);
    g_pi_wall_pos = pi_image;
    client.seats.LaySnapshotDiscards();
    g_wall_start = head;
    g_watch_seat_bit = -1;
    // The window was created minimised, and a watcher who joins mid-hand gets
    // no next-hand notice to restore it.
    BringTableUpForHand();
}

// From the new head to the tail, round the end of the wall when it must.
void Dispatch::ShowRestOfWall(int16_t head) {
    Table& table = client.table;
    const int last = head <= g_wall_end ? g_wall_end : g_wall_end + WALL_SIZE;
    for (int q = head; q <= last; ++q) ShowWallTile(table, q % WALL_SIZE);
}
