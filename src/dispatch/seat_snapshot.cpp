// Command 40: one seat of a running hand's snapshot, laid on the table; the
// fourth completes the table (snapshot_completion.cpp).
//   6      the seat's bit (low four bits)
//   7      the seat's number of discards
//   10-11  Value(1): tiles taken at the head of the wall
//   14-15  Value(3): 135 less the tiles taken at the tail
//   16-63  24 pairs (kind, tile); kind & 0xF0: 0x20 open, 0x10 concealed,
//          anything else no tile
// Every tile laid takes the next wall image from the head; the head itself
// moves only once the table is complete.
#include "app/client.h"
#include "connection/commands.h"
#include "platform/runtime_error.h"
#include "table/tile_code.h"

#include <vector>

namespace {

constexpr int SNAPSHOT_PAIRS = 24;
constexpr uint8_t KIND_OPEN = 0x20;
constexpr uint8_t KIND_CONCEALED = 0x10;
// As many as a seat holds concealed; pairs past them are dropped.
constexpr size_t MAX_CONCEALED = 14;
// Entries of a column of the special area: red dragons from 0, wild tiles from 4.
constexpr int SPECIAL_COLUMN = 4;
constexpr int16_t STATE_PUNG = 3;
constexpr int FRONT = 0;
constexpr int BACK = 1;
// Design sizes by position: open and special tiles, then concealed ones.
constexpr double kOpenSizes[4][2] = {{45, 56}, {45, 35}, {34, 40}, {45, 35}};
constexpr double kConcealedSizes[4][2] = {{48, 78}, {35, 66}, {36, 50}, {35, 66}};

bool IsSeatBit(uint8_t seat) { return seat == 1 || seat == 2 || seat == 4 || seat == 8; }

// A tile of the snapshot at its place, in the position's tile size.
void PlaceTile(Table& table, int16_t image, int position, double left, double top) {
    Image& tile = *table.MJ_Image[image];
    tile.Move(left, top, table.g_tile_w[position], table.g_tile_h[position]);
}

int SpecialEntry(int column, int count) {
    if (count >= SPECIAL_COLUMN) throw RuntimeError("special area of a seat full");
    return column * SPECIAL_COLUMN + count;
}

struct SnapshotTiles {
    std::array<int16_t, SNAPSHOT_PAIRS> open{};
    uint8_t open_count = 0;
    std::vector<int16_t> concealed;
    // A pair of a tile kind whose byte is no tile of the game, or a
    // concealed tile past the fourteenth.
    bool rejected = false;
};

SnapshotTiles ReadPairs(const FrameReader& frame) {
    SnapshotTiles tiles;
    for (int j = 0; j < SNAPSHOT_PAIRS; ++j) {
        const uint8_t kind = frame.Byte(16 + 2 * j) & 0xF0;
        const int16_t tile = frame.Byte(17 + 2 * j);
        if (kind != KIND_OPEN && kind != KIND_CONCEALED) continue;
        if (!IsTileCode(tile) || (kind == KIND_CONCEALED && tiles.concealed.size() == MAX_CONCEALED)) {
            tiles.rejected = true;
        } else if (kind == KIND_OPEN) {
            tiles.open[tiles.open_count++] = tile;
        } else {
            tiles.concealed.push_back(tile);
        }
    }
    return tiles;
}

}  // namespace

// Only between a header and the fourth seat frame after it. A position sent
// again replaces what it laid before and counts as a frame all the same.
void Dispatch::ReceiveSnapshotSeat(const MsgInfo& info, const FrameReader& frame) {
    const uint8_t seat = info.seat & 15;
    if (!snapshot_open_ || !IsSeatBit(seat)) return client.LogUnknown("command", CMD_SNAPSHOT_SEAT);
    const int position = client.table.PositionOfSeat(seat);
    const uint8_t position_bit = static_cast<uint8_t>(1 << position);
    if (snapshot_positions_ & position_bit) TakeBackSnapshotSeat(position);
    snapshot_positions_ |= position_bit;
    if (position == 0) Detail[0].hand_visible = 0;
    g_snapshot_b7[position] = frame.Byte(7);
    if (++snapshot_frames_ == 1) {
        g_snapshot_ext = {info.Value[1], info.Value[3]};
        g_snapshot_tmp = 0;
    }
    g_snapshot_ext[0] = std::max(g_snapshot_ext[0], info.Value[1]);
    g_snapshot_ext[1] = std::min(g_snapshot_ext[1], info.Value[3]);
    SnapshotTiles tiles = ReadPairs(frame);
    if (tiles.rejected) client.LogUnknown("frame", CMD_SNAPSHOT_SEAT);
    client.table.SetTileSizes(kOpenSizes);
    LaySpecialTiles(position, tiles.open, tiles.open_count);
    LaySnapshotMelds(position, tiles.open, tiles.open_count);
    LaySnapshotConcealed(position, tiles.concealed);
    RestackSnapshotSeat(position);
    if (snapshot_frames_ == 4) CompleteSnapshot();
}

void Dispatch::ResetSnapshot(bool open) {
    snapshot_open_ = open;
    snapshot_frames_ = 0;
    snapshot_positions_ = 0;
    for (auto& images : snapshot_images_) images.clear();
    snapshot_free_.clear();
}

// The images stay in the snapshot's part of the wall, so the tiles laid after
// them never run further into the wall than the frames need.
void Dispatch::TakeBackSnapshotSeat(int position) {
    std::vector<int16_t>& images = snapshot_images_[position];
    for (const int16_t image : images) client.table.MJ_Image[image]->SetVisible(false);
    snapshot_free_.insert(snapshot_free_.end(), images.begin(), images.end());
    images.clear();
    client.table.custom[position].ClearHand(position);
}

int16_t Dispatch::TakeSnapshotImage() {
    if (!snapshot_free_.empty()) {
        const int16_t image = snapshot_free_.front();
        snapshot_free_.erase(snapshot_free_.begin());
        return image;
    }
    const auto image = static_cast<int16_t>((g_wall_start + g_snapshot_tmp) % WALL_SIZE);
    ++g_snapshot_tmp;
    return image;
}

int16_t Dispatch::TakeSeatImage(int position) {
    const int16_t image = TakeSnapshotImage();
    snapshot_images_[position].push_back(image);
    return image;
}

// Red dragons (under every rule, even when the wild tile is one) and wild
// tiles leave the open list for the seat's special area, stacked 18 pixels
// a tile.
void Dispatch::LaySpecialTiles(int position, std::array<int16_t, 24>& open, uint8_t& count) {
    Table& table = client.table;
    SeatRecord& seat = table.custom[position];
    const double x = seat.hand_x, y = seat.hand_y;
    const double w = table.g_tile_w[position], h = table.g_tile_h[position];
    for (int o = 0; o < count;) {
        const int16_t tile = open[o];
        const bool red = tile == TILE_RED_DRAGON;
        if (!red && tile != g_wild_tile) {
            ++o;
            continue;
        }
        const Laid column = red ? Laid::Red : Laid::Wild;
        const int c = seat.LaidCount(column);
        const int16_t image = TakeSeatImage(position);
        client.play.g_special_imgs[position][SpecialEntry(red ? 0 : 1, c)] = image;
        seat.CountLaid(column);
        const double rise = 18.0 * c;
        if (red) {
            PlaceTile(table, image, position, position == 3 ? x - 10 : x, y - rise);
            table.ShowTileImage(image, static_cast<int16_t>(36 * position + 4));
        } else {
            const double left[4] = {x + w - 2, x - 5, x - w, x - 15};
            const double top[4] = {y - rise, y + (h - 17) - rise, y - rise, y - (h - 17) - rise};
            PlaceTile(table, image, position, left[position], top[position]);
            table.ShowTileImage(image, static_cast<int16_t>(TileEntry(position, tile)));
        }
        // The left seat's first red dragon lies under everything, later ones
        // over it; its wild tiles lie under.
        const bool back = position == 1 && (!red || c == 0);
        Image& shown = *table.MJ_Image[image];
        shown.ZOrder(back ? BACK : FRONT);
        shown.SetVisible(true);
        std::copy(open.begin() + o + 1, open.begin() + count, open.begin() + o);
        --count;
    }
}

// Sorted, three equal tiles in a row mark their slots as a pung; the fourth
// of a kong lies on the middle one of the three and its slot is taken again
// by the next open tile.
void Dispatch::LaySnapshotMelds(int position, std::array<int16_t, 24>& open, uint8_t count) {
    Table& table = client.table;
    SeatRecord& seat = table.custom[position];
    seat.first_concealed = static_cast<int16_t>(seat.first_concealed + count);
    client.seats.SortTiles(open, count);
    for (int o = 0; o + 2 < count; ++o) {
        if (open[o] != open[o + 1] || open[o] != open[o + 2]) continue;
        for (int k = seat.meld_index + o; k < seat.meld_index + o + 3; ++k) {
            HandSlot marked = seat.SlotAt(k);
            marked.state = STATE_PUNG;
            seat.SetSlot(k, marked);
        }
    }
    const double x = seat.hand_x, y = seat.hand_y;
    const double w = table.g_tile_w[position], h = table.g_tile_h[position];
    for (int o = 0; o < count; ++o) {
        const int k = seat.meld_index;
        const int16_t image = TakeSeatImage(position);
        HandSlot laid = seat.SlotAt(k);
        laid.image = image;
        laid.tile = open[o];
        seat.SetSlot(k, laid);
        const double left[4] = {x + (w - 2) * (k - 2), x - 5 * k + 10, x - w * (k - 2), x - 5.0 * k};
        const double top[4] = {y, y + (h - 17) * (k - 2), y, y - (h - 17) * (k - 2)};
        PlaceTile(table, image, position, left[position], top[position]);
        table.ShowTileImage(image, static_cast<int16_t>(TileEntry(position, open[o])));
        Image& shown = *table.MJ_Image[image];
        if (position != 2) shown.ZOrder(position == 3 ? BACK : FRONT);
        shown.SetVisible(true);
        if (o >= 3 && open[o] == open[o - 3]) {
            const Image& middle = *table.MJ_Image[(image + WALL_SIZE - 2) % WALL_SIZE];
            shown.SetLeft(middle.Left());
            shown.SetTop(middle.Top() - 17);
            shown.ZOrder(FRONT);
        } else {
            seat.meld_index = static_cast<int16_t>(k + 1);
        }
    }
}

// Concealed tiles stand face down, whatever the frame says they are.
void Dispatch::LaySnapshotConcealed(int position, const std::vector<int16_t>& concealed) {
    Table& table = client.table;
    SeatRecord& seat = table.custom[position];
    if (!concealed.empty()) table.SetTileSizes(kConcealedSizes);
    const double x = seat.hand_x, y = seat.hand_y;
    const double w = table.g_tile_w[position];
    for (const int16_t tile : concealed) {
        const int s = seat.GrowHand(1);
        const int16_t image = TakeSeatImage(position);
        HandSlot held = seat.SlotAt(s);
        held.image = image;
        held.tile = tile;
        seat.SetSlot(s, held);
        const double left[4] = {x + s * w, x - 5.0 * s, x - s * w, x - 5.0 * (s + 1)};
        const double top[4] = {y, y + s * w / 2, y, y - (s + 1) * w / 2};
        PlaceTile(table, image, position, left[position], top[position]);
        Image& shown = *table.MJ_Image[image];
        shown.SetVisible(true);
        table.ShowTileImage(image, static_cast<int16_t>(TileBackEntry(position, TILE_BACK_STANDING)));
        if (position == 1 || position == 3) shown.ZOrder(position == 3 ? BACK : FRONT);
    }
}

// The side seats' tiles overlap: their order in depth is set once the seat
// is laid.
void Dispatch::RestackSnapshotSeat(int position) {
    if (position != 1 && position != 3) return;
    Table& table = client.table;
    const SeatRecord& seat = table.custom[position];
    const auto& special = client.play.g_special_imgs[position];
    auto stack = [&table](int16_t image, int z) { table.MJ_Image.at(image)->ZOrder(z); };
    const int red = seat.LaidCount(Laid::Red), wild = seat.LaidCount(Laid::Wild);
    const int first = seat.first_concealed, end = first + seat.concealed_count;
    if (position == 1) {
        for (int s = first; s < end; ++s) stack(seat.SlotAt(s).image, FRONT);
        if (seat.slot[1].image != -1) stack(seat.slot[1].image, BACK);
        for (int k = 1; k < wild; ++k) stack(special[SPECIAL_COLUMN + k], FRONT);
        if (seat.slot[0].image != -1) {
            for (int k = 0; k < red; ++k) stack(special[k], BACK);
            for (int k = wild; k < red; ++k) stack(special[k], FRONT);
        }
        return;
    }
    for (int s = first; s < end; ++s) stack(seat.SlotAt(s).image, BACK);
    for (int k = 0; k < wild; ++k) stack(special[SPECIAL_COLUMN + k], FRONT);
    for (int k = 0; k < red; ++k) stack(special[k], FRONT);
}
