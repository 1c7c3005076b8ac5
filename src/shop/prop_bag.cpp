// Commands 85 and 86 of the match channel: the items (props) the player owns.
//   85: 16 kinds n (0 to 42); kind k: 17+6k item code (2 bytes, unsigned),
//       19+6k count owned
//   86: 16-17 item code (unsigned), 18-21 the new count (0: none left)
// The owned items keep the server's order of command 85; command 86 edits a
// row in place, removes it at 0 or appends a new code at the end.
#include "app/client.h"
#include "connection/match_numbers.h"

#include <algorithm>

namespace {
constexpr int KINDS_AT = 16;
constexpr int FIRST_KIND_AT = 17;
constexpr int KIND_BYTES = 6;
constexpr int COUNT_OFFSET = 2;
// Forty-two kinds fill the frame to offset 268.
constexpr int MAX_KINDS = 42;
constexpr int CHANGE_CODE_AT = 16;
constexpr int CHANGE_COUNT_AT = 18;

int32_t ItemCode(const FrameReader& frame, int at) { return frame.Byte(at) | frame.Byte(at + 1) << 8; }
}  // namespace

void ShopState::TakePropBag(const FrameReader& frame) {
    const int kinds = frame.Byte(KINDS_AT);
    if (kinds > MAX_KINDS) throw RuntimeError("match frame: " + std::to_string(kinds) + " item kinds");
    g_owned_items.assign(kinds + 1, OwnedItem{});
    for (int k = 0; k < kinds; ++k) {
        const int at = FIRST_KIND_AT + KIND_BYTES * k;
        OwnedItem& row = g_owned_items[k + 1];
        row.OwnCode = ItemCode(frame, at);
        row.OwnCount = MatchLong(frame, at + COUNT_OFFSET);
        row.OwnIdx = FindItemRow(row.OwnCode);
    }
}

int32_t ShopState::TakePropChange(const FrameReader& frame) {
    const int32_t code = ItemCode(frame, CHANGE_CODE_AT);
    const int32_t count = MatchLong(frame, CHANGE_COUNT_AT);
    // Row 0 is never used.
    const auto held = std::find_if(g_owned_items.begin() + std::min<size_t>(1, g_owned_items.size()), g_owned_items.end(),
                                   [code](const OwnedItem& own) { return own.OwnCode == code; });
    if (held != g_owned_items.end()) {
        held->OwnCount = count;
        if (count == 0) g_owned_items.erase(held);
    } else if (count > 0) {
        g_owned_items.push_back({code, count, FindItemRow(code)});
    }
    return code;
}

void Shop::ReceivePropBag(const FrameReader& frame) {
    TakePropBag(frame);
    client.table.ShowBankButton();
    client.props.goods.RefreshGoods();
    client.rewards.betStrip.ReceiveOwnedBag();
}

void Shop::ReceivePropChange(const FrameReader& frame) {
    const int64_t cigarettes_before = GetOwnedItemCount(ITEM_CIGARETTE);
    const int32_t code = TakePropChange(frame);
    client.props.goods.RefreshGoods();
    if (code == ITEM_CIGARETTE) client.rewards.betStrip.ReceiveCigaretteChange(cigarettes_before);
}
