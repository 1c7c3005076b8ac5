// The melds of a claim on a watched table. The seat's first concealed slots
// and the claimed discard, taken back out of its discarder's row, become the
// meld, laid along the seat's side of the table; the watched seat's melds go
// the same way, by slot and image, whatever its concealed tiles are. A kong
// sends the seat's next tile to the tail; a one-tile kong goes to a special
// column or onto the pung it completes.
#include "app/client.h"
#include "connection/commands.h"
#include "play/play_constants.h"
#include "seats/watched_constants.h"
#include "table/placement.h"
#include "table/tile_code.h"

namespace {

// How far a kong's fourth tile, or a tile added to a pung, stands raised; a
// side seat's meld tiles overlap by the second.
constexpr double RAISED = 18;
constexpr double MELD_OVERLAP = 17;

}  // namespace

void Seats::GiveBackDiscardPlace() {
    Play& play = client.play;
    const uint8_t discarder = play.g_last_discard_pos;
    client.table.custom.at(discarder).MoveNextDiscard(g_last_laid_x, g_last_laid_y);
    if (discarder == 3) play.ForgetRightSeatDiscard();
}

// The side seats' meld tiles lie as in the local game; the watched seat's
// run rightwards, a chow or pung in front, a kong keeping its stacking.
void Seats::PlaceMeldTile(uint8_t position, int slot, int16_t entry, bool kong) {
    if (position != 0) {
        client.play.LayMeldTile(position, slot, entry);
        return;
    }
    Table& table = client.table;
    const SeatRecord& r = table.custom[0];
    const int16_t image = SlotImage(r, slot);
    const int16_t w = table.g_tile_w[0], h = table.g_tile_h[0];
    Image& tile = TileImage(image);
    tile.Move(r.hand_x + slot * (w - TableScale(client).X(2)), r.hand_y, w, h);
    if (!kong) tile.ZOrder(0);
    table.ShowTileImage(image, entry);
}

// The first two concealed tiles and the discard make the meld; the third
// concealed tile moves behind the last one, so the hand stays in one run,
// and a side seat's moved tile goes to the end of its row, where a draw
// would have stood it. Only a pung's tiles are known as such.
void Seats::LayChowOrPung(int16_t action, uint8_t position, const std::array<int16_t, 3>& tiles) {
    GiveBackDiscardPlace();
    Table& table = client.table;
    SeatRecord& r = table.custom[position];
    const int f = r.first_concealed, c = r.concealed_count, m = r.meld_index;
    r.CopySlot(f, m - 2);
    r.CopySlot(f + 1, m - 1);
    r.SetSlotImage(m, client.play.g_last_discard_img);
    if (action == ACT_PENG)
        for (int k = 0; k < 3; ++k) r.MarkSlot(m - 2 + k, SLOT_PUNG, tiles[k]);
    r.CopySlot(f + 2, f + c);
    r.LayMeld(2);
    for (int k = 0; k < 3; ++k) PlaceMeldTile(position, m - 2 + k, static_cast<int16_t>(TileEntry(position, tiles[k])), false);
    if (position == 0) return;
    const int last = r.first_concealed + r.concealed_count - 1;
    Image& moved = TileImage(SlotImage(r, last));
    const Scale s = TableScale(client);
    const double w = RoundToInteger(s.X(HAND_TILE_SIZES[position][0]));
    switch (position) {
    case 1: moved.Move(r.hand_x - s.X(5) * last, r.hand_y + 0.5 * w * last, moved.Width(), moved.Height()); break;
    case 2: moved.SetLeft(r.hand_x - w * last); break;
    default:
        moved.Move(r.hand_x - s.X(5) * (last + 1), r.hand_y - 0.5 * w * (last + 1), moved.Width(), moved.Height());
        break;
    }
}

// The first three concealed tiles make the meld. The fourth is the claimed
// discard of an exposed kong, or the seat's last concealed tile of a
// concealed one, raised over the middle tile. Another seat's concealed kong
// shows four backs; the watched seat's shows its fourth tile face up.
void Seats::LayKong(int16_t action, uint8_t position, const std::array<int16_t, 3>& tiles) {
    Play& play = client.play;
    play.SetClaimMarker(0);
    const bool concealed = action == ACT_CONCEALED_KONG;
    if (!concealed) GiveBackDiscardPlace();
    Table& table = client.table;
    SeatRecord& r = table.custom[position];
    const int f = r.first_concealed, c = r.concealed_count, m = r.meld_index;
    r.CopySlot(f, m);
    r.CopySlot(f + 1, m - 1);
    r.CopySlot(f + 2, m - 2);
    if (concealed) play.SetLastDiscardImage(SlotImage(r, f + c - 1));
    const int16_t fourth_image = play.g_last_discard_img;
    Image& fourth = TileImage(fourth_image);
    fourth.ZOrder(0);
    const int16_t back = static_cast<int16_t>(TileBackEntry(position, TILE_BACK_LYING));
    const int16_t top_face = static_cast<int16_t>(TileEntry(position, tiles[2]));
    for (int k = 0; k < 3; ++k) {
        const int16_t face = position == 0 ? top_face : static_cast<int16_t>(TileEntry(position, tiles[k]));
        PlaceMeldTile(position, m - 2 + k, concealed ? back : face, true);
    }
    const Scale s = TableScale(client);
    const int16_t w = table.g_tile_w[position], h = table.g_tile_h[position];
    const Image& middle = TileImage(SlotImage(r, m - 1));
    if (position == 2)
        fourth.Move(r.hand_x - (m - 1) * w, r.hand_y - s.Y(RAISED), w, h);
    else
        fourth.Move(middle.Left(), (position == 0 ? r.hand_y : middle.Top()) - s.Y(RAISED), w, h);
    if (position == 1 || position == 3) fourth.ZOrder(0);
    table.ShowTileImage(fourth_image, concealed && position != 0 ? back : top_face);
    r.LayMeld(concealed ? 4 : 3);
}

// The seat's last concealed tile carries the konged tile into the free first
// slot of its next meld, which the next claim overwrites. Placed, it shows
// its face; a tile that fits no column and no pung stays in the hand row.
void Seats::LaySingleKong(uint8_t position, int16_t tile) {
    client.play.SetClaimMarker(0);
    Table& table = client.table;
    SeatRecord& r = table.custom[position];
    const int parked = r.meld_index - 2;
    r.CopySlot(r.first_concealed + r.concealed_count - 1, parked);
    const int16_t image = SlotImage(r, parked);
    Image& konged = TileImage(image);
    konged.ZOrder(0);
    konged.Move(konged.Left(), konged.Top(), table.g_tile_w[position], table.g_tile_h[position]);
    r.DropLastConcealed();
    // Slot 0 keeps the seat's first red dragon.
    if (tile == TILE_RED_DRAGON && r.red_laid == 0) r.CopySlot(parked, 0);
    if (PlaceSingleKong(position, konged, image, tile))
        table.ShowTileImage(image, static_cast<int16_t>(TileEntry(position, tile)));
}

// The red dragon whatever the rule, then the pi tiles under the pi rule, the
// wild tile, and last a pung of the tile.
bool Seats::PlaceSingleKong(uint8_t position, Image& konged, int16_t image, int16_t tile) {
    const Dispatch& d = client.dispatch;
    if (TileSuitBit(tile) == 1 && TileFace(tile) == 5)
        PlaceInColumn(position, konged, image, Laid::Red);
    else if (d.g_rule_variant == RULE_PI && tile == d.g_pi_tile2)
        PlaceInColumn(position, konged, image, Laid::Pi2);
    else if (d.g_rule_variant == RULE_PI && tile == d.g_pi_tile)
        PlaceInColumn(position, konged, image, Laid::Pi);
    else if (tile == d.g_wild_tile)
        PlaceInColumn(position, konged, image, Laid::Wild);
    else
        return PlaceOnPung(position, konged, tile);
    return true;
}

// Each column rises by a fixed step per tile. The opposite seat's columns are
// laid and counted but not listed. On the left the lower tiles of a column
// cover the upper ones, on the right the upper ones the lower ones.
void Seats::PlaceInColumn(uint8_t position, Image& konged, int16_t image, Laid column) {
    Table& table = client.table;
    SeatRecord& r = table.custom[position];
    const Scale s = TableScale(client);
    const int16_t w = table.g_tile_w[position], h = table.g_tile_h[position];
    const int n = r.LaidCount(column);
    const double x = r.hand_x, y = r.hand_y - s.Y(RAISED) * n;
    double left = x, top = y;
    int first_entry = COLUMN_RED;
    switch (column) {
    case Laid::Wild:
        first_entry = COLUMN_WILD;
        // The bottom seat's 2 pixels and the right seat's 17 are not scaled.
        if (position == 0) left = x + w - 2;
        if (position == 1) left = x - s.X(5), top = y + h - s.Y(MELD_OVERLAP);
        if (position == 2) left = x - w;
        if (position == 3) left = x - s.X(15), top = y - (h - MELD_OVERLAP);
        break;
    case Laid::Pi2:
        first_entry = COLUMN_PI2;
        if (position == 0) left = x - (w - s.X(5));
        if (position == 1) left = x + 0.84 * w;
        if (position == 2) left = x + w;
        if (position == 3) left = x - s.X(10) - 0.84 * w;
        break;
    default:
        if (position == 3) left = x - s.X(10);
        break;
    }
    konged.SetLeft(left);
    konged.SetTop(top);
    if (position != 2) client.play.RecordSpecialImage(position, first_entry + n, image);
    r.CountLaid(column);
    if (position == 1) konged.ZOrder(1);
    if (position == 3) konged.ZOrder(0);
}

// The seat's melds are searched by their first slots, the watched seat's
// from slot 1, the others' from slot 2; the tile stands raised over the
// first matching pung's middle tile.
bool Seats::PlaceOnPung(uint8_t position, Image& konged, int16_t tile) {
    const SeatRecord& r = client.table.custom[position];
    const Scale s = TableScale(client);
    const int16_t w = client.table.g_tile_w[position], h = client.table.g_tile_h[position];
    const double x = r.hand_x, y = r.hand_y, step = h - s.Y(MELD_OVERLAP);
    for (int j = position == 0 ? 1 : 2; j <= r.meld_index - 5; j += 3) {
        const HandSlot& first = r.SlotAt(j);
        if (first.state != SLOT_PUNG || first.tile != tile) continue;
        const int middle = j + 1;
        switch (position) {
        case 0: konged.SetLeft(x + middle * (w - s.X(2))), konged.SetTop(y - s.Y(RAISED)); break;
        case 1: konged.SetLeft(x - s.X(5) * middle), konged.SetTop(y + middle * step - s.Y(MELD_OVERLAP)); break;
        case 2: konged.SetLeft(x - middle * w), konged.SetTop(y - s.Y(RAISED)); break;
        default:
            konged.SetLeft(TileImage(SlotImage(r, middle)).Left());
            konged.SetTop(y - middle * step - s.Y(MELD_OVERLAP));
            break;
        }
        return true;
    }
    return false;
}
