/*
 * Counts an owned item by scanning the match state's owned-item rows for its code.
 */
#include "app/client.h"

#include <algorithm>

int64_t Rewards::GetOwnedItemCount(int32_t item) const {
    // Row 0 of the owned items is never used.
    const std::vector<OwnedItem>& owned = client.matches.g_owned_items;
    // The min keeps the search start at end() when the list is empty; the first row with a
    // matching code gives the count.
    const auto row = std::find_if(owned.begin() + std::min<size_t>(1, owned.size()), owned.end(),
                                  [item](const OwnedItem& own) { return own.OwnCode == item; });
    return row == owned.end() ? 0 : row->OwnCount;
}
