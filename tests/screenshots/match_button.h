#pragma once
// The match button at the table's left edge over a dealt table, at both
// table sizes, with every line it turns through beside it.
#include <QString>

bool MatchButtonShots(const QString& folder);
