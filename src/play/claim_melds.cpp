// The melds of a claim. Another seat's meld is made of the images of its
// first concealed slots and of the claimed discard, laid in a row along its
// side of the table; its other face-down tiles keep their images and places.
// A kong sends the seat's next tile to the wall's tail and keeps the pending
// discard from being laid; a one-tile kong goes to a special column or onto
// the pung it completes.
#include "app/client.h"
#include "connection/commands.h"
#include "play/play_constants.h"
#include "table/placement.h"
#include "table/tile_code.h"

#include <optional>
#include <string>

namespace {

// How far a kong's fourth tile, or a tile added to a pung, stands raised.
constexpr double RAISED = 18;
// A side seat's meld tiles overlap by this much.
constexpr double MELD_OVERLAP = 17;
// The tile a side seat will discard stands apart from its hand by this share
// of a tile's width.
constexpr double DISCARD_APART = 1.3 * 0.5;
// The opposite seat's discard-to-be stands this many meld tile widths along
// its side from the hand's start, a little more than its slot.
constexpr double OPPOSITE_APART = 1.9;

}  // namespace

void Play::CheckClaimedTiles(uint8_t position, int used) const {
    const SeatRecord& r = client.table.custom[position];
    if (r.concealed_count < used)
        throw RuntimeError("claim of " + std::to_string(used) + " tiles from a hand of " +
                           std::to_string(r.concealed_count));
}

// Meld tiles of the left seat step down its side and come to the front, the
// right seat's step up and go to the back, the opposite seat's run leftwards.
void Play::LayMeldTile(uint8_t position, int slot, int16_t entry) {
    Table& table = client.table;
    const SeatRecord& r = table.custom[position];
    const Scale s = TableScale(client);
    const int16_t w = table.g_tile_w[position], h = table.g_tile_h[position];
    const int16_t image = SlotImage(r, slot);
    table.ShowTileImage(image, entry);
    Image& tile = TileImage(image);
    switch (position) {
    case 1:
        tile.Move(r.hand_x - s.X(5) * slot, r.hand_y + slot * (h - s.Y(MELD_OVERLAP)), w, h);
        tile.ZOrder(0);
        break;
    case 2: tile.Move(r.hand_x - slot * w, r.hand_y, w, h); break;
    default:
        tile.Move(r.hand_x - s.X(5) * slot - s.X(10), r.hand_y - slot * (h - s.Y(MELD_OVERLAP)), w, h);
        tile.ZOrder(1);
        break;
    }
}

// The first two concealed tiles and the discard become the meld; the third
// concealed tile moves to the end of the hand, so the hand stays in one run.
// Only a pung's tiles are known as such.
void Play::LaySeatChowOrPung(int16_t action, uint8_t position, const std::array<int16_t, 3>& tiles) {
    CheckClaimedTiles(position, 2);
    Table& table = client.table;
    SeatRecord& r = table.custom[position];
    const int f = r.first_concealed, n = r.concealed_count, m = r.meld_index;
    const int end = HandSlotIndex(f + n);
    r.CopySlot(HandSlotIndex(f), HandSlotIndex(m - 2));
    r.CopySlot(HandSlotIndex(f + 1), HandSlotIndex(m - 1));
    r.SetSlotImage(HandSlotIndex(m), g_last_discard_img);
    if (action == ACT_PENG)
        for (int k = 0; k < 3; ++k) r.MarkSlot(m - 2 + k, SLOT_PUNG, tiles[k]);
    r.CopySlot(HandSlotIndex(f + 2), end);
    r.LayMeld(2);
    for (int k = 0; k < 3; ++k) LayMeldTile(position, m - 2 + k, static_cast<int16_t>(TileEntry(position, tiles[k])));
    const int last = r.first_concealed + r.concealed_count - 1;
    Image& apart = TileImage(SlotImage(r, last));
    const Image& before = TileImage(SlotImage(r, last - 1));
    const Scale s = TableScale(client);
    const int16_t w = table.g_tile_w[position];
    switch (position) {
    case 1: apart.Move(before.Left() - s.X(5), before.Top() + w * DISCARD_APART, apart.Width(), apart.Height()); break;
    case 2: apart.SetLeft(r.hand_x - (last + OPPOSITE_APART) * w); break;
    default: apart.Move(before.Left() - s.X(5), before.Top() - w * DISCARD_APART, apart.Width(), apart.Height()); break;
    }
}

// Every seat's kong sends its next tile to the tail. The own meld was marked
// by its sender; another seat's is laid here.
void Play::ShowKong(int16_t action, uint8_t position, std::array<int16_t, 3>& tiles) {
    g_claim_marker = 0;
    g_skip_discard_move = -1;
    if (action == ACT_EXPOSED_KONG) g_hand_opened[position] = -1;
    if (position != 0) {
        LaySeatKong(action, position, tiles);
        return;
    }
    Table& table = client.table;
    SeatRecord& own = table.custom[0];
    for (int s = own.meld_index - 2; s <= own.meld_index; ++s) {
        Image& tile = TileImage(SlotImage(own, s));
        tile.SetWidth(table.g_tile_w[0]);
        tile.SetHeight(table.g_tile_h[0]);
    }
    if (action == ACT_CONCEALED_KONG) {
        ShowOwnConcealedKong(g_kong_options[0], tiles);
        own.LayMeld(4);
    } else {
        ShowOwnExposedKong(g_kong_options[0], tiles);
        own.LayMeld(3);
    }
}

// The first three concealed tiles make the meld. The fourth is the discard of
// an exposed kong, or the seat's last concealed tile, face down, of a
// concealed one; a concealed kong is recorded so that its face can be shown
// once the hand is won.
void Play::LaySeatKong(int16_t action, uint8_t position, const std::array<int16_t, 3>& tiles) {
    const bool concealed = action == ACT_CONCEALED_KONG;
    CheckClaimedTiles(position, concealed ? 4 : 3);
    Table& table = client.table;
    SeatRecord& r = table.custom[position];
    const int f = r.first_concealed, n = r.concealed_count, m = r.meld_index;
    r.CopySlot(HandSlotIndex(f), HandSlotIndex(m));
    r.CopySlot(HandSlotIndex(f + 1), HandSlotIndex(m - 1));
    r.CopySlot(HandSlotIndex(f + 2), HandSlotIndex(m - 2));
    if (concealed) {
        g_last_discard_img = SlotImage(r, f + n - 1);
        RecordConcealedKong(g_last_discard_img, tiles[2], position);
    }
    Image& fourth = TileImage(g_last_discard_img);
    fourth.ZOrder(0);
    const int16_t w = table.g_tile_w[position], h = table.g_tile_h[position];
    fourth.SetWidth(w);
    fourth.SetHeight(h);
    const int16_t back = static_cast<int16_t>(TileBackEntry(position, TILE_BACK_LYING));
    for (int k = 0; k < 3; ++k)
        LayMeldTile(position, m - 2 + k, concealed ? back : static_cast<int16_t>(TileEntry(position, tiles[k])));
    table.ShowTileImage(g_last_discard_img, concealed ? back : static_cast<int16_t>(TileEntry(position, tiles[2])));
    const Scale s = TableScale(client);
    const Image& middle = TileImage(SlotImage(r, m - 1));
    if (position == 2) {
        fourth.Move(r.hand_x - (m - 1) * w, r.hand_y - s.Y(RAISED), w, h);
    } else {
        fourth.Move(middle.Left(), middle.Top() - s.Y(RAISED), w, h);
        fourth.ZOrder(0);
    }
    r.LayMeld(concealed ? 4 : 3);
}

// The concealed kongs of the other seats, by the image of their fourth tile.
void Play::RecordConcealedKong(int16_t image, int16_t tile, uint8_t position) {
    if (g_hand_tab_count >= g_hand_tab1.size()) throw RuntimeError("concealed kong " + std::to_string(g_hand_tab_count));
    g_hand_tab1[g_hand_tab_count] = image;
    g_hand_tab2[g_hand_tab_count] = tile;
    g_hand_tab3[g_hand_tab_count] = position;
    ++g_hand_tab_count;
}

// The konged tile waits in the first slot of the seat's next meld: another
// seat's is its last concealed tile, the own one was put there by its sender.
void Play::ShowSingleKong(uint8_t position, const std::array<int16_t, 3>& tiles) {
    g_claim_marker = 0;
    g_skip_discard_move = -1;
    Table& table = client.table;
    SeatRecord& r = table.custom[position];
    const int parked = HandSlotIndex(r.meld_index - 2);
    const int16_t tile = tiles[2];
    if (position != 0) {
        CheckClaimedTiles(position, 1);
        r.CopySlot(HandSlotIndex(r.first_concealed + r.concealed_count - 1), parked);
        TileImage(SlotImage(r, parked)).SetVisible(false);
        g_last_discard_img = r.slot[parked].image;
        g_last_discard = tile;
        r.DropLastConcealed();
    }
    const int16_t image = SlotImage(r, parked);
    Image& konged = TileImage(image);
    konged.ZOrder(0);
    konged.SetWidth(table.g_tile_w[position]);
    konged.SetHeight(table.g_tile_h[position]);
    const Dispatch& d = client.dispatch;
    if (d.g_rule_variant == RULE_RED_DRAGON && tile == TILE_RED_DRAGON && r.red_laid == 0) r.CopySlot(parked, 0);
    if (position == 0) {
        ShowOwnAddedKong(g_kong_options[0]);
        // The own columns stand by the hand's tile size.
        SetTileSize(0, HAND_TILE_SIZES);
        r.DropLastConcealed();
    }
    if (const auto column = KongColumnOf(tile)) {
        PutInSpecialColumn(position, image, *column, tile);
        if (position == 1) konged.ZOrder(1);
        if (position == 3) konged.ZOrder(0);
    } else {
        LayOnPung(position, image, tile);
    }
    if (position != 0) konged.SetVisible(true);
}

// A konged tile tests the pi tiles before the wild tile, unlike a discard.
std::optional<Laid> Play::KongColumnOf(int16_t tile) const {
    const Dispatch& d = client.dispatch;
    if (d.g_rule_variant == RULE_RED_DRAGON && tile == TILE_RED_DRAGON) return Laid::Red;
    if (d.g_rule_variant == RULE_PI && tile == d.g_pi_tile2) return Laid::Pi2;
    if (d.g_rule_variant == RULE_PI && tile == d.g_pi_tile) return Laid::Pi;
    if (tile == d.g_wild_tile) return Laid::Wild;
    return std::nullopt;
}

// The tile added to a pung stands raised over its middle tile. Without such a
// pung the tile stays where it is, as it was.
void Play::LayOnPung(uint8_t position, int16_t image, int16_t tile) {
    Table& table = client.table;
    const SeatRecord& r = table.custom[position];
    for (int i = position == 0 ? 1 : 2; i <= r.meld_index - 5; i += 3) {
        const HandSlot& start = r.SlotAt(HandSlotIndex(i));
        if (start.tile != tile || start.state != SLOT_PUNG) continue;
        table.ShowTileImage(image, static_cast<int16_t>(TileEntry(position, tile)));
        const Scale s = TableScale(client);
        const int middle = i + 1;
        const int16_t h = table.g_tile_h[position], w = table.g_tile_w[position];
        const double step = h - s.Y(MELD_OVERLAP);
        Image& added = TileImage(image);
        switch (position) {
        case 0:
            added.SetLeft(TileImage(SlotImage(r, middle)).Left());
            added.SetTop(r.hand_y - s.Y(RAISED) + h / 4.0);
            break;
        case 1:
            added.SetLeft(r.hand_x - s.X(5) * middle);
            added.SetTop(r.hand_y + step * middle - s.Y(MELD_OVERLAP));
            break;
        case 2:
            added.SetLeft(r.hand_x - w * middle);
            added.SetTop(r.hand_y - s.Y(RAISED));
            break;
        default:
            added.SetLeft(TileImage(SlotImage(r, middle)).Left());
            added.SetTop(r.hand_y - step * middle - s.Y(MELD_OVERLAP));
            break;
        }
        return;
    }
}
