#include "platform/list_rows.h"

#include <QListWidget>
#include <cmath>

namespace {
constexpr double PIXELS_PER_POINT = 96.0 / 72.0;
// Our font's Chinese glyphs stand a pixel or two taller than its size.
constexpr int GLYPH_LEADING = 2;
}  // namespace

int DesignRowHeight(const ListBox& list) {
    return static_cast<int>(std::lround(list.FontSize() * PIXELS_PER_POINT)) + GLYPH_LEADING;
}

void ShowDesignRows(ListBox& list) {
    auto* view = qobject_cast<QListWidget*>(list.Widget());
    if (!view) return;
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTextElideMode(Qt::ElideNone);
    view->setUniformItemSizes(true);
    const int row = DesignRowHeight(list);
    view->setGridSize(QSize(static_cast<int>(std::lround(list.Width())), row));
    // Whole rows only: none is cut at the list's foot.
    const int frame = 2 * view->frameWidth();
    list.SetHeight(std::floor((list.Height() - frame) / row) * row + frame);
}
