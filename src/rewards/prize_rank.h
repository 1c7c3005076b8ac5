#pragma once
// The prize ranking's rows: the recent prize winners the server lists, and
// the pinned rows that keep notable ones on show.
#include <cstdint>
#include <string>
#include <vector>

struct PrizeRankRecord {
    int32_t id = 0;  // 0 marks an empty row
    std::string name;
    int32_t time = 0;
    std::string award;
    int16_t cigarettes = 0;
    int32_t coins = 0;
    uint8_t item_count = 0;
    std::vector<int32_t> item_ids;
    std::vector<int32_t> item_counts;
    uint8_t category = 0;
};

// A row emptied for a new table: no id and no items; the other fields stay.
inline void EmptyPrizeRankRow(PrizeRankRecord& row) {
    row.id = 0;
    row.item_count = 0;
    row.item_ids.clear();
    row.item_counts.clear();
}
