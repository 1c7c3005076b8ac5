// The melds of a claim. A seat's meld is made of the images of its first
// concealed slots and of the claimed discard, laid in a row along its side of
// the table; its other face-down tiles keep their images and places. A
// watched table's bottom seat goes the same way, by slot and image, whatever
// its concealed tiles are.
#include "play/seat_display.h"

#include "app/client.h"
#include "connection/commands.h"
#include "play/play_constants.h"
#include "table/placement.h"
#include "table/tile_code.h"

#include <string>

namespace {

// The tile a side seat will discard stands apart from its hand by this share
// of a tile's width.
constexpr double DISCARD_APART = 1.3 * 0.5;
// The opposite seat's discard-to-be stands this many meld tile widths along
// its side from the hand's start, a little more than its slot.
constexpr double OPPOSITE_APART = 1.9;

}  // namespace

// A hand in play keeps to its eighteen slots; a watched table's snapshot may
// have laid tiles in the spare ones.
int SeatDisplay::SlotIndex(int index) const {
    const int held = view == TableView::Local ? HAND_PLAY_SLOTS : HAND_SLOTS;
    if (index < 0 || index >= held) throw RuntimeError("hand slot " + std::to_string(index));
    return index;
}

// The local game has dealt every hand it shows; a watched table may show a
// hand it saw only in part.
void SeatDisplay::CheckClaimedTiles(uint8_t position, int used) const {
    const SeatRecord& r = client.table.custom[position];
    if (view == TableView::Local && r.concealed_count < used)
        throw RuntimeError("claim of " + std::to_string(used) + " tiles from a hand of " +
                           std::to_string(r.concealed_count));
}

// Meld tiles of the left seat step down its side and come to the front, the
// right seat's step up and go to the back, the opposite seat's run leftwards;
// a watched bottom seat's run rightwards, a chow or pung in front, a kong
// keeping its stacking.
void SeatDisplay::LayMeldTile(uint8_t position, int slot, int16_t entry, bool kong) {
    Table& table = client.table;
    const SeatRecord& r = table.custom[position];
    const Scale s = TableScale(client);
    const int16_t w = table.g_tile_w[position], h = table.g_tile_h[position];
    const int16_t image = table.SlotImage(r, SlotIndex(slot));
    table.ShowTileImage(image, entry);
    Image& tile = table.TileImage(image);
    switch (position) {
    case 0:
        tile.Move(r.hand_x + slot * (w - s.X(2)), r.hand_y, w, h);
        if (!kong) tile.ZOrder(0);
        break;
    case 1:
        tile.Move(r.hand_x - s.X(5) * slot, r.hand_y + slot * (h - s.Y(SIDE_MELD_OVERLAP)), w, h);
        tile.ZOrder(0);
        break;
    case 2: tile.Move(r.hand_x - slot * w, r.hand_y, w, h); break;
    default:
        tile.Move(r.hand_x - s.X(5) * slot - s.X(10), r.hand_y - slot * (h - s.Y(SIDE_MELD_OVERLAP)), w, h);
        tile.ZOrder(1);
        break;
    }
}

void SeatDisplay::LayChowOrPung(int16_t action, uint8_t position, const std::array<int16_t, 3>& tiles) {
    CheckClaimedTiles(position, 2);
    SeatRecord& r = client.table.custom[position];
    const int f = r.first_concealed, n = r.concealed_count, m = r.meld_index;
    const int end = SlotIndex(f + n);
    r.CopySlot(SlotIndex(f), SlotIndex(m - 2));
    r.CopySlot(SlotIndex(f + 1), SlotIndex(m - 1));
    r.SetSlotImage(SlotIndex(m), client.play.g_last_discard_img);
    if (action == ACT_PENG)
        for (int k = 0; k < 3; ++k) r.MarkSlot(m - 2 + k, SLOT_PUNG, tiles[k]);
    r.CopySlot(SlotIndex(f + 2), end);
    r.LayMeld(2);
    for (int k = 0; k < 3; ++k)
        LayMeldTile(position, m - 2 + k, static_cast<int16_t>(TileEntry(position, tiles[k])), false);
    if (position == 0) return;
    if (view == TableView::Local)
        SetLastTileApart(position);
    else
        MoveLastTileToRowEnd(position);
}

void SeatDisplay::SetLastTileApart(uint8_t position) {
    Table& table = client.table;
    const SeatRecord& r = table.custom[position];
    const int last = r.first_concealed + r.concealed_count - 1;
    Image& apart = table.TileImage(table.SlotImage(r, SlotIndex(last)));
    const Image& before = table.TileImage(table.SlotImage(r, SlotIndex(last - 1)));
    const Scale s = TableScale(client);
    const int16_t w = table.g_tile_w[position];
    switch (position) {
    case 1: apart.Move(before.Left() - s.X(5), before.Top() + w * DISCARD_APART, apart.Width(), apart.Height()); break;
    case 2: apart.SetLeft(r.hand_x - (last + OPPOSITE_APART) * w); break;
    default: apart.Move(before.Left() - s.X(5), before.Top() - w * DISCARD_APART, apart.Width(), apart.Height()); break;
    }
}

// The moved tile stands where a draw would have stood it, by the hand's tile
// width.
void SeatDisplay::MoveLastTileToRowEnd(uint8_t position) {
    Table& table = client.table;
    const SeatRecord& r = table.custom[position];
    const int last = r.first_concealed + r.concealed_count - 1;
    Image& moved = table.TileImage(table.SlotImage(r, SlotIndex(last)));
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

// Another seat's concealed kong shows four backs; a watched bottom seat's
// shows its fourth tile face up, and an exposed kong's three in the face of
// the claimed tile.
void SeatDisplay::LayKong(int16_t action, uint8_t position, const std::array<int16_t, 3>& tiles) {
    const bool concealed = action == ACT_CONCEALED_KONG;
    CheckClaimedTiles(position, concealed ? 4 : 3);
    Table& table = client.table;
    Play& play = client.play;
    SeatRecord& r = table.custom[position];
    const int f = r.first_concealed, n = r.concealed_count, m = r.meld_index;
    r.CopySlot(SlotIndex(f), SlotIndex(m));
    r.CopySlot(SlotIndex(f + 1), SlotIndex(m - 1));
    r.CopySlot(SlotIndex(f + 2), SlotIndex(m - 2));
    if (concealed) play.SetLastDiscardImage(table.SlotImage(r, SlotIndex(f + n - 1)));
    const int16_t fourth_image = play.g_last_discard_img;
    Image& fourth = table.TileImage(fourth_image);
    fourth.ZOrder(0);
    const int16_t back = static_cast<int16_t>(TileBackEntry(position, TILE_BACK_LYING));
    const int16_t top_face = static_cast<int16_t>(TileEntry(position, tiles[2]));
    for (int k = 0; k < 3; ++k) {
        const int16_t face = position == 0 ? top_face : static_cast<int16_t>(TileEntry(position, tiles[k]));
        LayMeldTile(position, m - 2 + k, concealed ? back : face, true);
    }
    const Scale s = TableScale(client);
    const int16_t w = table.g_tile_w[position], h = table.g_tile_h[position];
    const Image& middle = table.TileImage(table.SlotImage(r, SlotIndex(m - 1)));
    if (position == 2)
        fourth.Move(r.hand_x - (m - 1) * w, r.hand_y - s.Y(MELD_RAISE), w, h);
    else
        fourth.Move(middle.Left(), (position == 0 ? r.hand_y : middle.Top()) - s.Y(MELD_RAISE), w, h);
    if (position == 1 || position == 3) fourth.ZOrder(0);
    table.ShowTileImage(fourth_image, concealed && position != 0 ? back : top_face);
    r.LayMeld(concealed ? 4 : 3);
}

// Another seat's konged tile is its last concealed tile; the local player's
// was parked by its sender, and the own meld display closes the hand up over
// it. Slot 0 keeps the seat's first red dragon. In the local view the konged
// tile becomes the last discard, so that a win on it finds it.
void SeatDisplay::LaySingleKong(uint8_t position, int16_t tile) {
    Table& table = client.table;
    Play& play = client.play;
    SeatRecord& r = table.custom[position];
    const int parked = SlotIndex(r.meld_index - 2);
    const bool own = view == TableView::Local && position == 0;
    if (!own) {
        CheckClaimedTiles(position, 1);
        r.CopySlot(SlotIndex(r.first_concealed + r.concealed_count - 1), parked);
        r.DropLastConcealed();
    }
    const int16_t image = table.SlotImage(r, parked);
    if (view == TableView::Local && !own) {
        play.SetLastDiscardImage(image);
        play.SetLastDiscardTile(tile);
    }
    Image& konged = table.TileImage(image);
    konged.ZOrder(0);
    konged.SetWidth(table.g_tile_w[position]);
    konged.SetHeight(table.g_tile_h[position]);
    const auto column = KongColumnOf(tile);
    if (column == Laid::Red && r.red_laid == 0) r.CopySlot(parked, 0);
    if (own) {
        play.ShowOwnAddedKong(play.g_kong_options[0]);
        // The own columns stand by the hand's tile size.
        table.SetTileSize(0, HAND_TILE_SIZES);
        r.DropLastConcealed();
    }
    if (column) {
        PutInColumn(position, image, *column, tile);
        if (position == 1) konged.ZOrder(1);
        if (position == 3) konged.ZOrder(0);
    } else {
        LayOnPung(position, image, tile);
    }
    if (!own) konged.SetVisible(true);
}
