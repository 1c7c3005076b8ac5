// The match list file: its items, room bet caps and match types read into
// the match tables. A file the reader cannot take leaves the match features
// off; it never ends the client.
#include "app/client.h"
#include "matches/match_notation.h"
#include "platform/number_text.h"
#include "platform/xml_doc.h"

#include <algorithm>
#include <string_view>

namespace {

// An element or attribute the file lists is missing, or a number does not
// fit its field: the whole list is unusable.
struct UnusableList {};

std::string_view View(const XmlElement& element, const char* name) {
    const auto text = element.AttributeView(name);
    if (!text) throw UnusableList{};
    return *text;
}

std::string Text(const XmlElement& element, const char* name) { return std::string(View(element, name)); }

// `value` to the nearest whole number (halves to even); it must fit T.
template <typename T>
T Fitting(double value) {
    const auto whole = NearestWhole<T>(value, OutOfRange::Reject);
    if (!whole) throw UnusableList{};
    return *whole;
}

// The number the attribute's text begins with.
int32_t Number(const XmlElement& element, const char* name) {
    return Fitting<int32_t>(LeadingNumber(View(element, name)));
}

// A table's row count `n`: a 16-bit count, never negative.
int Count(const XmlElement& element) {
    const int16_t count = Fitting<int16_t>(LeadingNumber(View(element, "n")));
    if (count < 0) throw UnusableList{};
    return count;
}

// The row number a child's name gives: `prefix` followed by 1 to `count`
// written plainly ("g12"), or 0.
int RowNumber(std::string_view name, std::string_view prefix, int count) {
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name[prefix.size()] == '0') return 0;
    int row = 0;
    for (const char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') return 0;
        row = row * 10 + (c - '0');
        if (row > count) return 0;
    }
    return row;
}

// Rows 1 to `count` of a section, each its first child named `prefix` and
// the row number, as a lookup by name would find it; no element where none
// is. One pass over the children, however many rows the count claims.
std::vector<XmlElement> Rows(const XmlElement& section, std::string_view prefix, int count) {
    std::vector<XmlElement> rows(static_cast<size_t>(count) + 1);
    for (XmlElement child = section.FirstChild(); child; child = child.NextSibling()) {
        const int row = RowNumber(child.NameView(), prefix, count);
        if (row > 0 && !rows[row]) rows[row] = child;
    }
    return rows;
}

// Every row the count names must be there.
std::vector<XmlElement> ListedRows(const XmlElement& section, std::string_view prefix) {
    std::vector<XmlElement> rows = Rows(section, prefix, Count(section));
    if (std::any_of(rows.begin() + 1, rows.end(), [](const XmlElement& row) { return !row; })) throw UnusableList{};
    return rows;
}

// The picture of an item's icon by its code.
int16_t ItemIcon(int32_t code) {
    static constexpr int16_t FIRST_EIGHT[] = {568, 569, 567, 576, 577, 578, 570, 571};
    if (code >= 1 && code <= 8) return FIRST_EIGHT[code - 1];
    if (code >= 9 && code <= 20) return static_cast<int16_t>(code + 867);
    return 786;
}

MatchItem ReadItem(const XmlElement& element, bool north) {
    MatchItem item;
    item.ItemCode = Number(element, "id");
    item.ItemName = Text(element, "na");
    item.ItemDes = Text(element, "des");
    item.ItemUnit = Text(element, "un");
    item.ItemPrice = Number(element, north ? "pricenorth" : "price");
    item.ItemIcon = ItemIcon(item.ItemCode);
    return item;
}

std::vector<MatchItem> ReadItems(const XmlElement& element, bool north) {
    const std::vector<XmlElement> rows = ListedRows(element, "g");
    std::vector<MatchItem> items(rows.size());
    for (size_t i = 1; i < rows.size(); ++i) items[i] = ReadItem(rows[i], north);
    return items;
}

// A missing row of the bet caps stays empty.
std::vector<RoomChip> ReadRoomChips(const XmlElement& element) {
    const std::vector<XmlElement> rows = Rows(element, "roomchipnum", Count(element));
    std::vector<RoomChip> chips(rows.size());
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i]) chips[i] = {Text(rows[i], "id"), Number(rows[i], "num")};
    return chips;
}

// The match kind is the attribute's whole text as a 16-bit number.
int16_t Kind(const XmlElement& element) {
    const auto kind = ToInt16(View(element, "mtype"));
    if (!kind) throw UnusableList{};
    return *kind;
}

MatchTypeRecord ReadMatchType(const XmlElement& element, const ListItems& items) {
    MatchTypeRecord type;
    type.TypeId = Number(element, "id");
    type.TypeName = Text(element, "na");
    type.TypeRoom = Text(element, "rm");
    type.TypeKind = Kind(element);
    type.TypeEx = Text(element, "ex");
    type.TypeFee = FeeText(type.TypeEx, items);
    type.MaxUser = Number(element, "ut");
    type.MinUser = Number(element, "utl");
    type.TypeDes = Text(element, "des");
    type.TypeRule = Text(element, "rl");
    type.TypePz = Text(element, "pz");
    if (type.TypePz.empty()) throw UnusableList{};
    type.TypePrize = PrizeTableOf(type.TypePz, items);
    return type;
}

std::vector<MatchTypeRecord> ReadMatchTypes(const XmlElement& element, const ListItems& items) {
    const std::vector<XmlElement> rows = ListedRows(element, "m");
    std::vector<MatchTypeRecord> types(rows.size());
    for (size_t i = 1; i < rows.size(); ++i) types[i] = ReadMatchType(rows[i], items);
    return types;
}

}  // namespace

// The items and bet caps are taken as each is read; a list without either
// keeps the old ones. The match types come last and decide the result.
bool Matches::GetAllMatch() {
    AllMatchNum = 0;
    AllMatch.assign(1, {});
    if (MatchFileName.find_first_not_of(' ') == std::string::npos) return false;
    XmlDoc doc;
    if (!doc.Load(MatchListPath(MatchFileName))) return false;
    const XmlElement root = doc.Root();
    if (!root) return false;
    try {
        if (const XmlElement items = root.Child("item")) {
            client.shop.SetItems(ReadItems(items, client.shop.IsNorthSide()));
        }
        if (const XmlElement chips = root.Child("room_chip")) {
            client.shop.SetRoomChips(ReadRoomChips(chips));
        }
        const XmlElement info = root.Child("matchinfo");
        if (!info) return false;
        std::vector<MatchTypeRecord> types = ReadMatchTypes(info, ListItems{client.shop.g_item_table, client.shop.g_item_count});
        if (types.size() == 1) return false;
        AllMatch = std::move(types);
        AllMatchNum = static_cast<int16_t>(AllMatch.size() - 1);
        return true;
    } catch (const UnusableList&) {
        return false;
    }
}
