#include "app/client.h"

#include <algorithm>
#include <ranges>

int64_t Rewards::GetOwnedItemCount(int32_t item) const {
    // Row 0 of the owned items is never used.
    const auto rows = client.matches.g_owned_items | std::views::drop(1);
    const auto row = std::ranges::find(rows, item, &OwnedItem::OwnCode);
    return row == rows.end() ? 0 : row->OwnCount;
}
