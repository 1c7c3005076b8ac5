#pragma once
// The match list panel open over the table: a page of runs, one finished
// run's result card, and the detail of a run the player can sign up for.
#include <QString>
#include <functional>

class QWidget;
class TableClient;

bool MatchListShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);

// The ranking panel open on a running match, its first page of places.
bool RankingPanelShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
