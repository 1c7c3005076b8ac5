#pragma once
// The membership panel over the table, opened from a badge, and the prize
// exchange window on its first page.
#include <QString>
#include <functional>

class QWidget;

bool MembershipPanelShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
bool PrizeCatalogueShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
