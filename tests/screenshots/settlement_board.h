#pragma once
// The settlement board of a won hand.
#include <QString>
#include <QWidget>
#include <functional>

class TableClient;

// Fills the board of the hand 阿强 won; the board stays hidden.
void FillWonHandBoard(TableClient& tc);
// Saves the board to `path` with `save`.
bool SettlementBoardShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
