#pragma once
// The table with video chat switched on over a fake device: the own camera's
// preview and the three positions' frames on their displays, the tool bars,
// and the opposite player's picture in its pop-out window.
#include <QString>
#include <functional>

class TableClient;

bool VideoTableShot(const QString& path, const std::function<void(TableClient&)>& seat);
