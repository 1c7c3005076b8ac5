#pragma once
// The table in mid-hand, reached through the dispatcher.
#include "../table/table_client.h"
#include "fake_hall.h"

#include <QString>
#include <QWidget>
#include <functional>

// A client whose table holds the recorded hand at its last prompt, which
// offers a kong: the tiles, the wall and the prompt's buttons that any panel
// opened over the table must stand in front of.
struct DealtTable {
    DealtTable() = default;
    explicit DealtTable(QSize screen) : tc(screen) {}
    // Made before the client: it points the runtime folder at its own.
    FakeHall hall;
    TableClient tc;
    // False, with the reason printed, when the recording could not be played.
    bool Deal();
};

// Saves the table at the recorded hand's last prompt to `path` with `save`.
bool MidHandShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
