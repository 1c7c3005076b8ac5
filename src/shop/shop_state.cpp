// The shop's tables, prices, bet cap and held purchase frames.
#include "shop/shop_state.h"

#include "connection/commands.h"
#include "platform/number_text.h"
#include "table/shop_numbers.h"

#include <algorithm>

namespace {

// Used by GetItemPrice only when the item list has no row for cigarettes; the network side picks
// one of them, and any other side gives 0.
constexpr int64_t NORTH_PRICE = 300, SOUTH_PRICE = 200;
// The cap for room kind 0 or an empty room table; a row matching the kind still replaces it.
constexpr int64_t CAP_WITHOUT_ROWS = 99;
// Room kind = whole part of roominfo / 65536, mod 256: roominfo 196608 gives 3. C++ % keeps the
// dividend's sign, so a negative whole part gives a kind of 0 or below.
constexpr double ROOM_KIND_UNIT = 65536;
constexpr int64_t ROOM_KINDS = 256;
constexpr char OTHER_ROOMS[] = "other";

// Rows 1 to `count` of a table, as far as the table reaches (row 0 is never
// used).
template <typename Row>
std::pair<typename std::vector<Row>::const_iterator, typename std::vector<Row>::const_iterator> Rows(
    const std::vector<Row>& table, int64_t count) {
    // Skips row 0 only when it exists, so an empty table gives first == end.
    const auto first = table.begin() + std::min<size_t>(1, table.size());
    // A count past the table stops at its end and a negative one gives no rows: with a table of
    // size 4 and a count of 5, rows 1 to 3 are returned.
    return {first, first + std::clamp<int64_t>(count, 0, table.end() - first)};
}

}  // namespace

void ShopState::SetItems(std::vector<MatchItem> items) {
    g_item_table = std::move(items);
    // The vector brings its own empty row 0, so the count is its size less one.
    g_item_count = static_cast<int16_t>(g_item_table.size() - 1);
}

void ShopState::SetRoomChips(std::vector<RoomChip> chips) {
    g_room_chip = std::move(chips);
    g_room_chip_count = static_cast<int16_t>(g_room_chip.size() - 1);
    // The cached cap came from the old rows and is dropped.
    ForgetBetCap();
}

void ShopState::ForgetItems() {
    g_item_count = 0;
    // Keeps the empty row 0 that the row scans start past.
    g_item_table.assign(1, {});
    g_owned_items.assign(1, {});
}

int16_t ShopState::FindItemRow(int32_t code) const {
    // Checking both the count and the size keeps a count larger than the table from indexing past
    // it.
    for (int16_t row = 1; row <= g_item_count && row < static_cast<int>(g_item_table.size()); ++row)
        if (g_item_table[row].ItemCode == code) return row;
    return 0;
}

// Row 0 counts here: an id of 0 finds the empty row, which no caller shows.
int ShopState::FindItemIndex(uint32_t id) const {
    // With only row 0, an id of 0 would match the empty row, so nothing is found.
    if (g_item_table.size() <= 1) return -1;
    for (size_t i = 0; i < g_item_table.size(); ++i)
        if (static_cast<uint32_t>(g_item_table[i].ItemCode) == id) return static_cast<int>(i);
    return -1;
}

const MatchItem* ShopState::ItemAtRow(int row) const {
    const bool listed = row > 0 && row <= g_item_count && row < static_cast<int>(g_item_table.size());
    return listed ? &g_item_table[row] : nullptr;
}

int64_t ShopState::GetItemPrice(int32_t item) const {
    if (const MatchItem* listed = ItemAtRow(FindItemRow(item))) return listed->ItemPrice;
    if (item != ITEM_CIGARETTE) return 0;
    // Only cigarettes have a fallback price.
    return g_net_direction == NORTH ? NORTH_PRICE : g_net_direction == SOUTH ? SOUTH_PRICE : 0;
}

int64_t ShopState::GetOwnedItemCount(int32_t item) const {
    const auto [first, last] = Rows(g_owned_items, static_cast<int64_t>(g_owned_items.size()));
    const auto row = std::find_if(first, last, [item](const OwnedItem& own) { return own.OwnCode == item; });
    return row == last ? 0 : row->OwnCount;
}

int64_t ShopState::RoomKind(double roominfo) { return shop::WholeValue(roominfo / ROOM_KIND_UNIT) % ROOM_KINDS; }

// A negative kind (no room sends one) takes the "other" row. A cap below 0
// counts as 0: a bet is never cut below nothing.
void ShopState::CalcMaxBet(int64_t kind) {
    g_bet_cap = 0;
    g_bet_cap_kind = kind;
    const auto [first, last] = Rows(g_room_chip, g_room_chip_count);
    // Kind 5 with a row for 5 whose ChipMax is 1: the cap becomes 1, which counts as unset, so the
    // "other" row's ChipMax replaces it.
    if (kind == 0 || first == last) g_bet_cap = CAP_WITHOUT_ROWS;
    if (kind >= 0) {
        const auto row = std::find_if(first, last, [&](const RoomChip& r) { return LeadingNumber(r.ChipRoom) == kind; });
        if (row != last) g_bet_cap = row->ChipMax;
    }
    if (g_bet_cap <= 1) {
        const auto other = std::find_if(first, last, [](const RoomChip& r) { return r.ChipRoom == OTHER_ROOMS; });
        if (other != last) g_bet_cap = other->ChipMax;
    }
    g_bet_cap = std::max<int64_t>(g_bet_cap, 0);
}

// The item bag may come before the own record: a cap worked out for no room
// kind must not stay once the record names the room.
int64_t ShopState::BetCap(int64_t kind) {
    // A cap 0 or 1 is worked out again on every call.
    if (kind != g_bet_cap_kind) g_bet_cap = 0;
    if (g_bet_cap <= 1) CalcMaxBet(kind);
    return g_bet_cap;
}

void ShopState::HoldPurchaseFrames() {
    // A zero byte 3 marks a slot empty for TakeHeldFrames.
    g_hold_deferred = g_hold_deferred2 = true;
    g_deferred_frame1.fill(0);
    g_deferred_frame2.fill(0);
}

void ShopState::ForgetHeldFrames() {
    g_hold_deferred = g_hold_deferred2 = false;
    g_deferred_frame1.fill(0);
    g_deferred_frame2.fill(0);
}

bool ShopState::HoldFrame(const Frame& frame, bool in_session) {
    if (frame[3] != CMD_PROP_USE) return false;
    // Big-endian bytes 8 and 9 divided by 8: 0x04, 0x08 gives 1032 / 8 = 129.
    const int sub = ((frame[8] << 8) | frame[9]) / 8;
    if (g_hold_deferred && sub == PROP_SUB_SMOKE) {
        // The hold ends on capture, so only the first matching frame is held; later ones are sent.
        g_hold_deferred = false;
        g_deferred_frame1 = frame;
        return true;
    }
    if (!in_session && g_hold_deferred2 && sub == PROP_SUB_SMOKE_SHOW) {
        g_hold_deferred2 = false;
        g_deferred_frame2 = frame;
        return true;
    }
    return false;
}

std::vector<Frame> ShopState::TakeHeldFrames(uint8_t seat) {
    std::vector<Frame> due;
    const std::pair<Frame*, bool> held[] = {{&g_deferred_frame1, g_hold_deferred},
                                            {&g_deferred_frame2, g_hold_deferred2}};
    for (auto [frame, holding] : held) {
        // Skips an empty slot and one whose hold is still set.
        if ((*frame)[3] == 0 || holding) continue;
        (*frame)[6] = seat;
        due.push_back(*frame);
        (*frame)[3] = 0;
    }
    // Only the purchase hold ends; the show hold stays as it was.
    g_hold_deferred = false;
    return due;
}
