#pragma once
// The treasure boxes after a won hand: the local player's five closed boxes
// and the pick prompt counting down over the table.
#include <QString>
#include <functional>

class QWidget;

bool TreasureBoxesShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
