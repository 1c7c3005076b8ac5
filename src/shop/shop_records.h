#pragma once
// The records of the shop's tables. Every table keeps rows 1 to its count;
// row 0 exists and stays empty. Texts are GBK bytes, as the list file gives
// them.
#include <cstdint>
#include <string>

// One item (prop) of the list file; code 3 is cigarettes.
struct MatchItem {
    int32_t ItemCode = 0;
    std::string ItemName;
    std::string ItemDes;
    int16_t ItemIcon = 0;
    int32_t ItemPrice = 0;
    std::string ItemUnit;
};

// One room kind's cigarette bet cap of the list file.
struct RoomChip {
    std::string ChipRoom;
    int32_t ChipMax = 0;
};

// One kind of item the player owns.
struct OwnedItem {
    int32_t OwnCode = 0;
    int32_t OwnCount = 0;
    int16_t OwnIdx = 0;
};
