#pragma once
// The list file's compact notations of entry fees and prizes, made into the
// texts the match panels show. Texts are GBK bytes.
#include "matches/match_records.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The items of the list: rows 1 to `count` of `table`, found by code. The
// table must outlive it and stay as it was.
class ListItems {
public:
    ListItems(const std::vector<MatchItem>& table, int16_t count);
    // The first item whose code is the number `key` begins with, or none.
    const MatchItem* Find(std::string_view key) const;
    // The first item of the code, or none.
    const MatchItem* Find(double code) const;

private:
    // Each code's first row: the small codes, which lists use, by index; the
    // rest by hash.
    std::vector<const MatchItem*> by_small_code_;
    std::unordered_map<int32_t, const MatchItem*> by_code_;
};

// "g:500;3:2" → "500金币+2香烟" (item 3 named 香烟): "g" is coins, any other
// key an item code. The walk ends at the first part that is empty or not one
// key:value pair; an item code no item has adds nothing.
std::string FeeText(std::string_view notation, const ListItems& items);

// One row per place of "rank;key:value;...|...": the place text, the
// rewards ("g" coins, key 1 the jade factor, else an item code) and the jade
// factor. Rewards of 0 or less and unknown items are left out; a pair that is
// not key:value ends its place; an empty place, one with no rank or only a
// rank ends the walk, leaving the later rows empty.
PrizeTable PrizeTableOf(std::string_view notation, const ListItems& items);
// The first row PrizeTableOf would make, alone.
std::array<std::string, 3> FirstPrizeOf(std::string_view notation, const ListItems& items);
