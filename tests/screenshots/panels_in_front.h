#pragma once
// The match list open over a dealt table: a page whose finished run's result
// card lies over the two rows after it, and the buy panel opened by 买 over
// the list, in front of it.
#include <QString>
#include <functional>

class QWidget;

bool ResultCardShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
bool BuyOverMatchListShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
