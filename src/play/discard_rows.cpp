// The discard waiting in the centre is laid when the next tiles leave the
// wall: into its discarder's rows, or into a column of the special area
// beside the discarder's hand (red dragons or pi tiles, wild tiles, second pi
// tiles), each column rising by a fixed step per tile.
#include "app/client.h"
#include "play/play_constants.h"
#include "play/seat_display.h"
#include "table/placement.h"
#include "table/tile_code.h"

#include <string>

void Play::LayLastDiscard(uint8_t seat, int16_t count) {
    client.table.SetTileSizes(SPECIAL_TILE_SIZES);
    if (g_skip_discard_move == 0 && g_last_discard_img >= 0 && g_last_discard > 0) {
        if (count == 1) Pause(LAY_PAUSE);
        Table& table = client.table;
        const uint8_t position = g_last_discard_pos;
        if (position > 3) throw RuntimeError("seat position " + std::to_string(position));
        const int16_t image = g_last_discard_img;
        Image& tile = table.TileImage(image);
        tile.SetHeight(table.g_tile_h[position]);
        tile.SetWidth(table.g_tile_w[position]);
        table.SetTileSize(0, HAND_TILE_SIZES);
        SeatRecord& discarder = table.custom[position];
        if (client.dispatch.g_rule_variant == RULE_RED_DRAGON && g_last_discard == TILE_RED_DRAGON &&
            discarder.red_laid == 0)
            discarder.KeepFirstRed(image);
        // The own discard lies in the centre until the right seat, next in
        // turn, draws; a claim by another seat takes it from there.
        if (position != 0 || seat == table.custom[3].seat) {
            if (const auto column = ColumnOf(g_last_discard))
                LayInSpecialArea(position, image, *column);
            else
                LayInRow(position, image);
        }
        table.TileImage(client.dispatch.g_pi_wall_pos).ZOrder(0);
        g_last_discard = 0;
        table.ImgJadeExch->ZOrder(0);
    }
    g_skip_discard_move = 0;
}

// The first rule that applies wins: a red dragon that is also the wild tile
// goes with the red dragons, a second pi tile that is also the wild tile with
// the second pi tiles.
std::optional<Laid> Play::ColumnOf(int16_t tile) const {
    const Dispatch& d = client.dispatch;
    if (d.g_rule_variant == RULE_RED_DRAGON && tile == TILE_RED_DRAGON) return Laid::Red;
    if (d.g_rule_variant == RULE_PI && tile == d.g_pi_tile2) return Laid::Pi2;
    if (tile == d.g_wild_tile) return Laid::Wild;
    if (d.g_rule_variant == RULE_PI && tile == d.g_pi_tile) return Laid::Pi;
    return std::nullopt;
}

void Play::StackSpecial(uint8_t position, Laid column, int first, int end, int z) {
    SeatDisplay display(client, TableView::Local);
    for (int j = first; j < end; ++j) display.ColumnImage(position, column, j).ZOrder(z);
}

void Play::LayInSpecialArea(uint8_t position, int16_t image, Laid column) {
    SeatDisplay(client, TableView::Local).PutInColumn(position, image, column, g_last_discard);
    client.table.TileImage(image).ZOrder(position == 1 ? 1 : 0);
    if (position == 0 && (column == Laid::Red || column == Laid::Pi2)) g_discard_lock = 0;
    if (position == 1 || position == 3) RestackSideArea(position);
}

void Play::LayInRow(uint8_t position, int16_t image) {
    client.table.SetTileSize(position, LYING_TILE_SIZES);
    PutInDiscardRow(position, image);
    BlinkLastDiscard();
}

// The bottom and right seats' row tiles lie behind the others, the left and
// opposite seats' in front.
void Play::PutInDiscardRow(uint8_t position, int16_t image) {
    Table& table = client.table;
    const SeatRecord& r = table.custom.at(position);
    Image& tile = table.TileImage(image);
    tile.Move(r.next_discard_x, r.next_discard_y, table.g_tile_w[position], table.g_tile_h[position]);
    tile.ZOrder(position == 1 || position == 2 ? 0 : 1);
    if (position == 3) StackRightSeatDiscard(image);
    AdvanceDiscardPlace(position);
}

// Rows of eight, each new row nearer the centre. The side seats' rows are
// columns drifting 5 pixels (not scaled) per tile; a new column starts 40
// pixels (not scaled) on from where the last one ended.
void Play::AdvanceDiscardPlace(uint8_t position) {
    Table& table = client.table;
    SeatRecord& r = table.custom.at(position);
    const Scale s = TableScale(client);
    const int w = table.g_tile_w[position], h = table.g_tile_h[position];
    const int step = RoundToInteger(h - s.Y(17));
    if (w == 0 || step == 0) throw RuntimeError("discard row of no tile size");
    int x = r.next_discard_x, y = r.next_discard_y;
    const int rx = r.discard_x, ry = r.discard_y;
    switch (position) {
    case 0:
        x += w;
        if ((x - rx) / w == ROW_TILES) x = rx, y = RoundToInteger(y - h + s.Y(18));
        break;
    case 1:
        y = RoundToInteger(y + h - s.Y(17));
        x -= 5;
        if ((y - ry) / step == ROW_TILES) y = ry, x = RoundToInteger(x + 40 + w - s.X(5));
        break;
    case 2:
        x -= w;
        if ((rx - x) / w == ROW_TILES) x = rx, y = RoundToInteger(y + h - s.Y(14));
        break;
    default:
        y = RoundToInteger(y - h + s.Y(17));
        x -= 5;
        if ((ry - y) / step == ROW_TILES) y = ry, x = RoundToInteger(x + 40 - w + s.X(5));
        break;
    }
    r.MoveNextDiscard(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// Only 24 row tiles are kept; a later one is laid but not listed.
void Play::StackRightSeatDiscard(int16_t image) {
    const int listed = static_cast<int>(g_side_discards.size());
    if (g_side_discard_count >= 0 && g_side_discard_count < listed) g_side_discards[g_side_discard_count] = image;
    const int c = ++g_side_discard_count;
    auto to_front = [&](int from, int down_to) {
        for (int e = std::min(from, listed - 1); e >= down_to; --e) client.table.TileImage(g_side_discards[e]).ZOrder(0);
    };
    if (c <= ROW_TILES) {
        to_front(c - 1, 0);
    } else if (c <= 2 * ROW_TILES) {
        to_front(c - 1, ROW_TILES);
    } else {
        to_front(2 * ROW_TILES - 1, ROW_TILES);
        to_front(c - 1, 2 * ROW_TILES);
    }
}

void Play::RestackSideArea(uint8_t position) {
    if (position == 1)
        RestackLeftSeat();
    else if (position == 3)
        RestackRightSeat();
}

// On the left the lower tiles of a column cover the upper ones.
void Play::RestackLeftSeat() {
    Table& table = client.table;
    const SeatRecord& r = table.custom[1];
    const int16_t rule = client.dispatch.g_rule_variant;
    if (rule == RULE_RED_DRAGON) {
        if (r.slot[1].image >= 0) table.TileImage(r.slot[1].image).ZOrder(1);
        StackSpecial(1, Laid::Wild, 1, r.wild_laid, 0);
        if (r.slot[0].image >= 0) {
            StackSpecial(1, Laid::Red, 0, r.red_laid, 1);
            StackSpecial(1, Laid::Red, r.wild_laid, r.red_laid, 0);
        }
    } else if (rule == RULE_PI) {
        if (r.pi_laid > 0) {
            StackSpecial(1, Laid::Pi, 0, 1, 1);
            StackSpecial(1, Laid::Pi, 1, r.pi_laid, 0);
        }
        StackSpecial(1, Laid::Pi2, 0, r.pi2_laid, 0);
        if (r.wild_laid > 0) {
            StackSpecial(1, Laid::Wild, 0, r.wild_laid, 0);
            // A meld laid: the first wild and pi tiles go behind it.
            if (r.meld_index > 5) {
                StackSpecial(1, Laid::Wild, 0, 1, 1);
                if (r.pi_laid > 0) StackSpecial(1, Laid::Pi, 0, 1, 1);
            }
        }
    }
    StackSideHand(1);
}

// On the right the upper tiles of a column cover the lower ones.
void Play::RestackRightSeat() {
    Table& table = client.table;
    const SeatRecord& r = table.custom[3];
    const int16_t rule = client.dispatch.g_rule_variant;
    StackSpecial(3, Laid::Wild, 0, r.wild_laid, 0);
    if (rule == RULE_RED_DRAGON) StackSpecial(3, Laid::Red, 0, r.red_laid, 0);
    if (rule == RULE_PI) {
        StackSpecial(3, Laid::Pi, 0, r.pi_laid, 0);
        StackSpecial(3, Laid::Pi2, 0, r.pi2_laid, 0);
    }
    StackSideHand(3);
}

// The left seat's tiles come to the front in slot order, the right seat's go
// to the back; the bubble and the claim word stay above them.
void Play::StackSideHand(uint8_t position) {
    Table& table = client.table;
    const SeatRecord& r = table.custom[position];
    for (int k = 0; k < r.concealed_count; ++k)
        table.TileImage(SlotImage(r, r.first_concealed + k)).ZOrder(position == 1 ? 0 : 1);
    Image& bubble = *table.Speak[position - 1];
    if (bubble.Visible()) {
        bubble.ZOrder(0);
        table.Words->ZOrder(0);
    }
}
