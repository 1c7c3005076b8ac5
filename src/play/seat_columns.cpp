// Where a tile laid aside goes: the special columns beside a seat's hand (red
// dragons or pi tiles, wild tiles, second pi tiles), each rising by a fixed
// step per tile, which discards and one-tile kongs fill alike; or, for a tile
// added to a pung, over the pung's middle tile.
#include "play/seat_display.h"

#include "app/client.h"
#include "play/play_constants.h"
#include "table/placement.h"
#include "table/tile_code.h"

#include <string>

// The red dragon has its column only under the red-dragon rule; under any
// other rule it is konged alone only onto its pung. A konged tile tests the
// pi tiles before the wild tile, unlike a discard.
std::optional<Laid> SeatDisplay::KongColumnOf(int16_t tile) const {
    const Dispatch& d = client.dispatch;
    if (client.play.IsRedDragonKong(tile)) return Laid::Red;
    if (d.g_rule_variant == RULE_PI && tile == d.g_pi_tile2) return Laid::Pi2;
    if (d.g_rule_variant == RULE_PI && tile == d.g_pi_tile) return Laid::Pi;
    if (tile == d.g_wild_tile) return Laid::Wild;
    return std::nullopt;
}

int SeatDisplay::ColumnEntry(Laid column, int n) {
    if (n < 0 || n >= COLUMN_TILES) throw RuntimeError("special tile " + std::to_string(n));
    switch (column) {
    case Laid::Wild: return COLUMN_TILES + n;
    case Laid::Pi2: return 2 * COLUMN_TILES + n;
    default: return n;
    }
}

Image& SeatDisplay::ColumnImage(uint8_t position, Laid column, int n) {
    if (position > 3) throw RuntimeError("seat position " + std::to_string(position));
    return client.table.TileImage(client.play.g_special_imgs[position][ColumnEntry(column, n)]);
}

// The bottom seat's columns stand on either side of its red-dragon column,
// in its tile's width; the side seats' columns follow their side of the
// table. The local bottom seat's columns stand a quarter tile lower; a watched
// table's bottom wild column stands 2 pixels short of a tile's width and its
// right wild column rises by 17 pixels, neither scaled.
std::pair<double, double> SeatDisplay::ColumnPlace(uint8_t position, Laid column, int n) const {
    const Table& table = client.table;
    const Scale s = TableScale(client);
    const SeatRecord& r = table.custom[position];
    const bool watched = view == TableView::Watched;
    const double hx = r.hand_x;
    double top = r.hand_y - s.Y(SPECIAL_STEP) * n;
    const int16_t w = table.g_tile_w[position], h = table.g_tile_h[position];
    if (position == 0 && !watched) top += h / 4.0;
    const bool wild = column == Laid::Wild, pi2 = column == Laid::Pi2;
    switch (position) {
    case 0:
        if (wild) return {hx + w - (watched ? 2 : s.X(5)), top};
        if (pi2) return {hx - (w - s.X(5)), top};
        return {hx, top};
    case 1:
        if (wild) return {hx - s.X(5), top + h - s.Y(SIDE_MELD_OVERLAP)};
        if (pi2) return {hx + 0.84 * w, top};
        return {hx, top};
    case 2:
        if (wild) return {hx - w, top};
        if (pi2) return {hx + w, top};
        return {hx, top};
    default:
        if (wild) return {hx - s.X(15), top - (h - (watched ? SIDE_MELD_OVERLAP : s.Y(SIDE_MELD_OVERLAP)))};
        if (pi2) return {hx - s.X(10) - 0.84 * w, top};
        return {hx - s.X(10), top};
    }
}

// A watched table lays and counts the opposite seat's column tiles but does
// not list them.
void SeatDisplay::PutInColumn(uint8_t position, int16_t image, Laid column, int16_t tile) {
    Table& table = client.table;
    SeatRecord& r = table.custom[position];
    const int n = r.LaidCount(column);
    const auto [left, top] = ColumnPlace(position, column, n);
    Image& laid = table.TileImage(image);
    laid.Move(left, top, laid.Width(), laid.Height());
    if (view == TableView::Local || position != 2) client.play.RecordSpecialImage(position, ColumnEntry(column, n), image);
    r.CountLaid(column);
    table.ShowTileImage(image, static_cast<int16_t>(TileEntry(position, tile)));
}

// The seat's melds are searched by their first slots, the bottom seat's from
// slot 1, the others' from slot 2. The local bottom seat's added tile stands
// by its middle tile a quarter tile lower; a watched one's at the middle
// tile's place in the row.
void SeatDisplay::LayOnPung(uint8_t position, int16_t image, int16_t tile) {
    Table& table = client.table;
    const SeatRecord& r = table.custom[position];
    for (int i = position == 0 ? 1 : 2; i <= r.meld_index - 5; i += 3) {
        const HandSlot& start = r.SlotAt(SlotIndex(i));
        if (start.tile != tile || start.state != SLOT_PUNG) continue;
        table.ShowTileImage(image, static_cast<int16_t>(TileEntry(position, tile)));
        const Scale s = TableScale(client);
        const int middle = i + 1;
        const int16_t h = table.g_tile_h[position], w = table.g_tile_w[position];
        const double x = r.hand_x, y = r.hand_y, step = h - s.Y(SIDE_MELD_OVERLAP);
        auto middle_left = [&] { return table.TileImage(table.SlotImage(r, SlotIndex(middle))).Left(); };
        Image& added = table.TileImage(image);
        switch (position) {
        case 0:
            if (view == TableView::Local) {
                added.SetLeft(middle_left());
                added.SetTop(y - s.Y(MELD_RAISE) + h / 4.0);
            } else {
                added.SetLeft(x + middle * (w - s.X(2)));
                added.SetTop(y - s.Y(MELD_RAISE));
            }
            break;
        case 1:
            added.SetLeft(x - s.X(5) * middle);
            added.SetTop(y + step * middle - s.Y(SIDE_MELD_OVERLAP));
            break;
        case 2:
            added.SetLeft(x - w * middle);
            added.SetTop(y - s.Y(MELD_RAISE));
            break;
        default:
            added.SetLeft(middle_left());
            added.SetTop(y - step * middle - s.Y(SIDE_MELD_OVERLAP));
            break;
        }
        return;
    }
}
