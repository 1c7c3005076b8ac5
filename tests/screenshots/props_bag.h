#pragma once
// The props bag window open on its first page of two: cigarettes in three
// stacks, jade and six other props.
#include <QString>
#include <functional>

class QWidget;

bool PropsBagShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save);
