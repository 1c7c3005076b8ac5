#pragma once
// The table in mid-hand, reached through the dispatcher.
#include <QString>
#include <QWidget>
#include <functional>

// Saves the table at the recorded hand's last prompt to `path` with `save`.
bool MidHandShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
