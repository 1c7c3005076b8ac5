#pragma once
// The settlement board of a won hand.
#include <QString>
#include <QWidget>
#include <functional>

// Saves the board to `path` with `save`.
bool SettlementBoardShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
