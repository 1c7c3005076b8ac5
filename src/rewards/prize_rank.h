#pragma once
// The prize ranking's rows: the recent prize winners the server lists, and
// the pinned rows that keep notable ones on show. The server's numbers are
// unsigned, and kept so.
#include <cstdint>
#include <string>
#include <vector>

struct PrizeRankRecord {
    uint32_t id = 0;  // 0 marks an empty row
    std::string name;
    uint32_t time = 0;
    std::string award;
    uint16_t cigarettes = 0;
    uint32_t coins = 0;
    uint8_t item_count = 0;
    std::vector<uint16_t> item_ids;
    std::vector<uint32_t> item_counts;
    uint8_t category = 0;
};

// A row emptied for a new table: no id and no items; the other fields stay.
inline void EmptyPrizeRankRow(PrizeRankRecord& row) {
    row.id = 0;
    row.item_count = 0;
    row.item_ids.clear();
    row.item_counts.clear();
}

// Category of a record that is never pinned.
constexpr uint8_t NEVER_PINNED = 255;
