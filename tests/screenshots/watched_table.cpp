// The watched-table picture: the snapshot of a scripted running hand
// (watched_table.bin, written by record_watched_table.py: its header, the
// four players and the four seats) goes through the client's receiving
// routines and its dispatcher, the client watching the player of id 7002.
#include "watched_table.h"

#include "fake_hall.h"
#include "replay.h"

namespace {
constexpr double kWatchedPlayer = 7002;
}  // namespace

bool WatchedTableShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    // Made before the client: it points the runtime folder at its own.
    FakeHall hall;
    TableClient tc;
    Connection& c = tc.client().connection;
    c.TimerBong.SetEnabled(false);
    // As the watch line leaves it.
    c.client.session.g_watch_mode = -1;
    tc.client().dispatch.SetWatchedPlayer(kWatchedPlayer);
    if (!ReplayRecording(tc, MJ_WATCHED_TABLE, [](const uint8_t*) {})) return false;
    return save(tc.client().mainForm.Pic1.Widget(), path);
}
