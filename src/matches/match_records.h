#pragma once
// The records of the match tables. Every table keeps rows 1 to its count;
// row 0 exists and stays empty. Texts are GBK bytes, as the list file and the
// server give them.
#include "shop/shop_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Prizes by place, rows 0 to n: column 0 the place text ("第" place "名"),
// column 1 the reward text, column 2 the jade factor as text (empty when the
// place has no jade).
using PrizeTable = std::vector<std::array<std::string, 3>>;

// One line of a ranking.
struct RankEntry {
    std::string Nick;
    int32_t Points = 0;
};

// One match as the server's schedule describes it: its current run and its
// next run, each named by a start text.
struct MatchRecord {
    int32_t CId = 0;
    int16_t JadeBase = 0;
    int16_t CLastFlg = 0;
    std::string EndStratTime;
    PrizeTable EndPrize;
    int32_t EndSignNum = 0;
    std::string LStratTime;
    std::string LChampPrize;
    std::string LChampName;
    std::string StratTime;
    // The same start in the server's seconds, as the channel carries it: the
    // texts may name only a time of day.
    int32_t StratSecs = 0;
    int32_t Duration = 0;
    std::string StrDuration;
    uint8_t SignFlg = 0;
    int32_t SignNum = 0;
    PrizeTable Prize;
    std::string NextTime;
    int32_t NextSecs = 0;
    int32_t NextDuration = 0;
    std::string NextStrDuration;
    int32_t NextSignNum = 0;
    int16_t TypeIdx = 0;
    uint8_t CMstate = 0;
    int32_t LeftTime = 0;
    double MyScore = 0;
    int16_t match_sort = 0;
    std::vector<RankEntry> SortList;  // rows 1 to n
    uint64_t ActTick = 0;
    int16_t CMType = 0;
};

// One match type of the list file.
struct MatchTypeRecord {
    int32_t TypeId = 0;
    std::string TypeName;
    std::string TypeEx;
    std::string TypeFee;
    int32_t MinUser = 0;
    int32_t MaxUser = 0;
    std::string TypeDes;
    std::string TypeRule;
    std::string TypePz;
    PrizeTable TypePrize;
    int16_t TypeKind = 0;
    std::string TypeRoom;
};
