// The fee and prize notations of the match list file, read in place: a list
// of a megabyte holds tens of thousands of pieces.
#include "matches/match_notation.h"

#include "platform/gbk.h"
#include "platform/number_text.h"
#include "platform/spaces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The pieces of a text between `separator` bytes, in order. A separator
// byte that is the second byte of a double-byte character does not split.
class Pieces {
public:
    Pieces(std::string_view text, char separator) : text_(text), separator_(separator) {}

    // The next piece; false after the last.
    bool Next(std::string_view& piece) {
        if (done_) return false;
        const size_t start = at_;
        at_ = SeparatorFrom(start);
        piece = text_.substr(start, at_ - start);
        done_ = at_ == text_.size();
        ++at_;
        return true;
    }

private:
    // No second byte of a double-byte character lies below 0x40, so such a
    // separator is found without walking the characters.
    static constexpr unsigned char LOWEST_SECOND_BYTE = 0x40;

    // The first separator from `at` that begins a character, or the end.
    size_t SeparatorFrom(size_t at) const {
        const size_t size = text_.size();
        if (static_cast<unsigned char>(separator_) < LOWEST_SECOND_BYTE) {
            while (at < size && text_[at] != separator_) ++at;
            return at;
        }
        while (at < size && text_[at] != separator_) at += gbk::IsLeadByte(text_[at]) && at + 1 < size ? 2 : 1;
        return at;
    }

    std::string_view text_;
    char separator_;
    size_t at_ = 0;
    bool done_ = false;
};

// A key and a value separated by ":", exactly two pieces; none otherwise.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view text) {
    Pieces pieces(text, ':');
    std::string_view key, value, more;
    pieces.Next(key);
    if (!pieces.Next(value) || pieces.Next(more)) return std::nullopt;
    return std::pair{key, value};
}

// The pieces after the text so far, joined to it by "+".
void Append(std::string& text, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    if (!text.empty()) text += '+';
    text.append(a).append(b).append(c);
}

const std::string& Coins() {
    static const std::string text = gbk::FromUtf8("金币");
    return text;
}

void AddReward(std::string_view key, std::string_view value, const ListItems& items, std::array<std::string, 3>& row) {
    static const std::string jade = gbk::FromUtf8("翡翠奖励×");
    if (LeadingNumber(value) <= 0) return;
    if (key == "g") return Append(row[1], value, Coins());
    const double code = LeadingNumber(key);
    if (code == 1) {
        Append(row[1], jade, value);
        row[2] = value;
        return;
    }
    if (const MatchItem* item = items.Find(code)) Append(row[1], value, item->ItemUnit, item->ItemName);
}

// Fills `row` from one place; false when the walk ends at it.
bool ReadPlace(std::string_view place, const ListItems& items, std::array<std::string, 3>& row) {
    static const std::string before = gbk::FromUtf8("第");
    static const std::string after = gbk::FromUtf8("名");
    Pieces pieces(TrimSpaces(place), ';');
    std::string_view rank, reward;
    pieces.Next(rank);
    if (!pieces.Next(reward) || rank.empty()) return false;
    row[0].append(before).append(rank).append(after);
    if (reward.empty()) return false;
    // A place's reward text runs to about twice its notation: room for it
    // in one allocation, mostly.
    constexpr size_t REWARD_GROWTH = 2;
    row[1].reserve(REWARD_GROWTH * place.size());
    do {
        const auto pair = KeyValue(reward);
        if (!pair) break;
        AddReward(pair->first, pair->second, items, row);
    } while (pieces.Next(reward));
    return true;
}

}  // namespace

// Codes below this many per row go to the index: lists number their items
// from 1, mostly without gaps.
constexpr size_t SMALL_CODES_PER_ROW = 2;
constexpr size_t SMALL_CODES_FEWEST = 64;

ListItems::ListItems(const std::vector<MatchItem>& table, int16_t count) {
    const size_t rows = table.empty() ? 0 : std::min(static_cast<size_t>(std::max<int16_t>(count, 0)), table.size() - 1);
    by_small_code_.assign(SMALL_CODES_PER_ROW * rows + SMALL_CODES_FEWEST, nullptr);
    for (size_t i = 1; i <= rows; ++i) {
        const int32_t code = table[i].ItemCode;
        if (code >= 0 && static_cast<size_t>(code) < by_small_code_.size()) {
            if (!by_small_code_[code]) by_small_code_[code] = &table[i];
        } else {
            by_code_.try_emplace(code, &table[i]);
        }
    }
}

const MatchItem* ListItems::Find(std::string_view key) const { return Find(LeadingNumber(key)); }

// Codes are whole numbers: a key that reads as anything else names no item.
const MatchItem* ListItems::Find(double code) const {
    if (!(code >= std::numeric_limits<int32_t>::min() && code <= std::numeric_limits<int32_t>::max()) ||
        code != std::trunc(code))
        return nullptr;
    if (code >= 0 && code < static_cast<double>(by_small_code_.size())) return by_small_code_[static_cast<size_t>(code)];
    const auto found = by_code_.find(static_cast<int32_t>(code));
    return found == by_code_.end() ? nullptr : found->second;
}

std::string FeeText(std::string_view notation, const ListItems& items) {
    std::string fee;
    Pieces parts(notation, ';');
    for (std::string_view part; parts.Next(part);) {
        const std::string_view text = TrimSpaces(part);
        if (text.empty()) break;
        const auto pair = KeyValue(text);
        if (!pair) break;
        if (pair->first == "g")
            Append(fee, pair->second, Coins());
        else if (const MatchItem* item = items.Find(pair->first))
            Append(fee, pair->second, item->ItemName);
    }
    return fee;
}

// One pass over the places: after the walk ends, the rest only count rows.
// Every "|" byte makes room for a row (one inside a character too many).
PrizeTable PrizeTableOf(std::string_view notation, const ListItems& items) {
    PrizeTable table;
    table.reserve(static_cast<size_t>(std::count(notation.begin(), notation.end(), '|')) + 1);
    Pieces places(notation, '|');
    bool walking = true;
    for (std::string_view place; places.Next(place);) {
        std::array<std::string, 3>& row = table.emplace_back();
        if (walking) walking = ReadPlace(place, items, row);
    }
    return table;
}

std::array<std::string, 3> FirstPrizeOf(std::string_view notation, const ListItems& items) {
    std::array<std::string, 3> row;
    Pieces places(notation, '|');
    std::string_view place;
    places.Next(place);
    ReadPlace(place, items, row);
    return row;
}
