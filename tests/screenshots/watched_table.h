#pragma once
// A watched table rebuilt from the server's snapshot.
#include <QString>
#include <QWidget>
#include <functional>

// Saves the table after the recorded snapshot to `path` with `save`.
bool WatchedTableShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
