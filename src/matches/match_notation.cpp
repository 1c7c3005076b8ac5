// The fee and prize notations of the match list file.
#include "matches/match_notation.h"

#include "connection/number_text.h"
#include "matches/spaces.h"
#include "platform/gbk.h"

namespace {

// The pieces of `text` between the `separator` bytes. A separator byte that is
// the second byte of a double-byte character does not split.
std::vector<std::string> SplitGbk(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (size_t at = 0; at < text.size();) {
        const size_t bytes = gbk::CharBytes(text, at);
        if (bytes == 1 && text[at] == separator)
            parts.emplace_back();
        else
            parts.back().append(text, at, bytes);
        at += bytes;
    }
    return parts;
}

// `part` after the text so far, joined by "+".
void Append(std::string& text, const std::string& part) {
    if (!text.empty()) text += '+';
    text += part;
}

const std::string& Coins() {
    static const std::string text = gbk::FromUtf8("金币");
    return text;
}

void AddReward(const std::string& key, const std::string& value, const ListItems& items,
               std::array<std::string, 3>& row) {
    static const std::string jade = gbk::FromUtf8("翡翠奖励×");
    if (LeadingNumber(value) <= 0) return;
    if (key == "g") return Append(row[1], value + Coins());
    if (LeadingNumber(key) == 1) {
        Append(row[1], jade + value);
        row[2] = value;
        return;
    }
    if (const MatchItem* item = items.Find(key)) Append(row[1], value + item->ItemUnit + item->ItemName);
}

// Fills `row` from one place; false when the walk ends at it.
bool ReadPlace(const std::string& place, const ListItems& items, std::array<std::string, 3>& row) {
    static const std::string before = gbk::FromUtf8("第");
    static const std::string after = gbk::FromUtf8("名");
    const std::string text = TrimSpaces(place);
    if (text.empty()) return false;
    const std::vector<std::string> pieces = SplitGbk(text, ';');
    if (pieces.size() < 2 || pieces[0].empty()) return false;
    row[0] = before + pieces[0] + after;
    row[1].clear();
    if (pieces[1].empty()) return false;
    for (size_t k = 1; k < pieces.size(); ++k) {
        const std::vector<std::string> pair = SplitGbk(pieces[k], ':');
        if (pair.size() != 2) break;
        AddReward(pair[0], pair[1], items, row);
    }
    return true;
}

}  // namespace

const MatchItem* ListItems::Find(const std::string& key) const {
    const double code = LeadingNumber(key);
    for (size_t i = 1; i <= static_cast<size_t>(std::max<int16_t>(count, 0)) && i < table.size(); ++i)
        if (table[i].ItemCode == code) return &table[i];
    return nullptr;
}

std::string FeeText(const std::string& notation, const ListItems& items) {
    std::string fee;
    for (const std::string& part : SplitGbk(notation, ';')) {
        const std::string text = TrimSpaces(part);
        if (text.empty()) break;
        const std::vector<std::string> pair = SplitGbk(text, ':');
        if (pair.size() != 2) break;
        if (pair[0] == "g")
            Append(fee, pair[1] + Coins());
        else if (const MatchItem* item = items.Find(pair[0]))
            Append(fee, pair[1] + item->ItemName);
    }
    return fee;
}

PrizeTable PrizeTableOf(const std::string& notation, const ListItems& items) {
    const std::vector<std::string> places = SplitGbk(notation, '|');
    PrizeTable table(places.size());
    for (size_t j = 0; j < places.size(); ++j)
        if (!ReadPlace(places[j], items, table[j])) break;
    return table;
}
