#pragma once
// The betting strip below the table with a bet set, the cigarettes owned and
// the jackpot, and the buy panel open over the table.
#include <QString>
#include <functional>

class QWidget;

bool BettingStripShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
