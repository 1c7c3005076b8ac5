// The match list file: its items, room bet caps and match types read into
// the match tables. A file the reader cannot take leaves the match features
// off; it never ends the client.
//
// The rows are read by one set of routines from either XML reader: the
// one-pass scan of the file's bytes, or the full parser's tree where the scan
// does not vouch for the file.
#include "matches/match_list_file.h"

#include "app/client.h"
#include "matches/match_notation.h"
#include "platform/number_text.h"
#include "platform/xml_doc.h"
#include "platform/xml_scan.h"

#include <array>
#include <string_view>

namespace {

// An element or attribute the file lists is missing, or a number does not
// fit its field: the whole list is unusable.
struct UnusableList {};

// `name` (null-terminated) is `wanted`.
bool NameIs(const char* name, std::string_view wanted) {
    for (const char c : wanted)
        if (*name++ != c) return false;
    return *name == '\0';
}

// The texts of a row's fields named `names`, each the first attribute of its
// name, found in one walk over the attributes. Every field must be there.
// Rows mostly list their fields in the order asked for: the name after the
// last one found is tried first.
template <size_t N, typename Element>
std::array<std::string_view, N> Fields(const Element& element, const std::array<std::string_view, N>& names) {
    std::array<std::string_view, N> texts;
    std::array<bool, N> found{};
    size_t missing = N, next = 0;
    const auto take = [&](size_t i, const char* name, std::string_view text) {
        if (found[i] || !NameIs(name, names[i])) return false;
        texts[i] = text;
        found[i] = true;
        --missing;
        next = i + 1;
        return true;
    };
    element.EachAttribute([&](const char* name, std::string_view text) {
        if (next < N && take(next, name, text)) return;
        for (size_t i = 0; i < N; ++i)
            if (take(i, name, text)) return;
    });
    if (missing > 0) throw UnusableList{};
    return texts;
}

// `value` to the nearest whole number (halves to even); it must fit T.
template <typename T>
T Fitting(double value) {
    const auto whole = NearestWhole<T>(value, OutOfRange::Reject);
    if (!whole) throw UnusableList{};
    return *whole;
}

// Up to nine digits always fit a 32-bit number.
constexpr size_t PLAIN_DIGITS = 9;

// The number the text begins with. Plain digits, nearly every number of a
// list, are read without the general scan.
int32_t Number(std::string_view text) {
    if (!text.empty() && text.size() <= PLAIN_DIGITS) {
        int32_t value = 0;
        for (const char c : text) {
            if (c < '0' || c > '9') return Fitting<int32_t>(LeadingNumber(text));
            value = value * 10 + (c - '0');
        }
        return value;
    }
    return Fitting<int32_t>(LeadingNumber(text));
}

// A table's row count `n`: a 16-bit count, never negative.
template <typename Element>
int Count(const Element& element) {
    const int16_t count = Fitting<int16_t>(LeadingNumber(Fields<1>(element, {"n"})[0]));
    if (count < 0) throw UnusableList{};
    return count;
}

// The row number a child's name gives: `prefix` followed by 1 to `count`
// written plainly ("g12"), or 0.
int RowNumber(std::string_view name, std::string_view prefix, int count) {
    if (name.size() <= prefix.size() || name[prefix.size()] == '0' || !name.starts_with(prefix)) return 0;
    int row = 0;
    for (const char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') return 0;
        row = row * 10 + (c - '0');
        if (row > count) return 0;
    }
    return row;
}

// Rows 1 to the section's count, each read by `read` from the first child
// named `prefix` and the row number, as a lookup by name would find it, into
// its place. One pass over the children, however many rows the count claims;
// a row no child has stays empty, or makes the list unusable when
// `every_row`. The rows are read over those of `rows`, an earlier table no
// longer in use, keeping their texts' storage: `read` writes every field.
template <typename Row, typename Element, typename Read>
std::vector<Row> ReadRows(const Element& section, std::string_view prefix, bool every_row, Read read,
                          std::vector<Row> rows = {}) {
    const int count = Count(section);
    const size_t size = static_cast<size_t>(count) + 1;
    if (rows.size() > size) rows.resize(size);
    if (rows.empty())
        rows.emplace_back();
    else
        rows[0] = Row{};
    rows.reserve(size);
    std::vector<bool> found(size);
    int missing = count;
    for (Element child = section.FirstChild(); child && missing > 0; child = child.NextSibling()) {
        const int row = RowNumber(child.NameView(), prefix, count);
        if (row == 0 || found[row]) continue;
        found[row] = true;
        --missing;
        // Rows usually stand in order, and each new one is then made at the
        // end.
        if (static_cast<size_t>(row) == rows.size())
            read(child, rows.emplace_back());
        else {
            if (static_cast<size_t>(row) > rows.size()) rows.resize(static_cast<size_t>(row) + 1);
            read(child, rows[row]);
        }
    }
    if (missing > 0) {
        if (every_row) throw UnusableList{};
        for (size_t row = 1; row < rows.size(); ++row)
            if (!found[row]) rows[row] = Row{};
    }
    rows.resize(size);
    return rows;
}

// The picture of an item's icon by its code.
int16_t ItemIcon(int32_t code) {
    static constexpr int16_t FIRST_EIGHT[] = {568, 569, 567, 576, 577, 578, 570, 571};
    if (code >= 1 && code <= 8) return FIRST_EIGHT[code - 1];
    if (code >= 9 && code <= 20) return static_cast<int16_t>(code + 867);
    return 786;
}

template <typename Element>
void ReadItem(const Element& element, bool north, MatchItem& item) {
    const auto [id, name, des, unit, price] =
        Fields<5>(element, {"id", "na", "des", "un", north ? "pricenorth" : "price"});
    item.ItemCode = Number(id);
    item.ItemName = name;
    item.ItemDes = des;
    item.ItemUnit = unit;
    item.ItemPrice = Number(price);
    item.ItemIcon = ItemIcon(item.ItemCode);
}

template <typename Element>
std::vector<MatchItem> ReadItems(const Element& element, bool north) {
    return ReadRows<MatchItem>(element, "g", true,
                               [north](const Element& row, MatchItem& item) { ReadItem(row, north, item); });
}

// A missing row of the bet caps stays empty.
template <typename Element>
std::vector<RoomChip> ReadRoomChips(const Element& element) {
    return ReadRows<RoomChip>(element, "roomchipnum", false, [](const Element& row, RoomChip& chip) {
        const auto [id, num] = Fields<2>(row, {"id", "num"});
        chip.ChipRoom = id;
        chip.ChipMax = Number(num);
    });
}

// The match kind is the attribute's whole text as a 16-bit number.
int16_t Kind(std::string_view text) {
    const auto kind = ToInt16(text);
    if (!kind) throw UnusableList{};
    return *kind;
}

// The prize table is made from the notation when a run first needs it: a
// type's notation may list tens of thousands of places.
template <typename Element>
void ReadMatchType(const Element& element, const ListItems& items, MatchTypeRecord& type) {
    const auto [id, name, room, kind, ex, most, least, des, rule, prizes] =
        Fields<10>(element, {"id", "na", "rm", "mtype", "ex", "ut", "utl", "des", "rl", "pz"});
    type.TypeId = Number(id);
    type.TypeName = name;
    type.TypeRoom = room;
    type.TypeKind = Kind(kind);
    type.TypeEx = ex;
    type.TypeFee = FeeText(type.TypeEx, items);
    type.MaxUser = Number(most);
    type.MinUser = Number(least);
    type.TypeDes = des;
    type.TypeRule = rule;
    if (prizes.empty()) throw UnusableList{};
    type.TypePz = prizes;
    type.TypePrize.clear();
}

template <typename Element>
std::vector<MatchTypeRecord> ReadMatchTypes(const Element& element, const ListItems& items,
                                            std::vector<MatchTypeRecord> storage) {
    return ReadRows<MatchTypeRecord>(
        element, "m", true, [&items](const Element& row, MatchTypeRecord& type) { ReadMatchType(row, items, type); },
        std::move(storage));
}

// The tables under the root, in the order they are taken: a section that
// fails ends the reading.
template <typename Element>
MatchListTables ReadTables(const Element& root, bool north, const std::vector<MatchItem>& items_before,
                           int16_t item_count_before, std::vector<MatchTypeRecord> types_storage) {
    MatchListTables tables;
    try {
        if (const Element items = root.Child("item")) tables.items = ReadItems(items, north);
        if (const Element chips = root.Child("room_chip")) tables.room_chips = ReadRoomChips(chips);
        const Element info = root.Child("matchinfo");
        if (!info) return tables;
        const ListItems fee_items = tables.items ? ListItems(*tables.items, static_cast<int16_t>(tables.items->size() - 1))
                                                 : ListItems(items_before, item_count_before);
        tables.types = ReadMatchTypes(info, fee_items, std::move(types_storage));
    } catch (const UnusableList&) {
        // The tables read before stand; the failing one and those after it
        // are missing.
    }
    return tables;
}

// The root and the two levels of sections and rows below it are all the
// reader looks at.
constexpr int LIST_LEVELS = 3;

}  // namespace

MatchListTables ReadMatchListFile(const std::string& path, bool north, const std::vector<MatchItem>& items_before,
                                  int16_t item_count_before, ListXml xml) {
    XmlScan scan;
    return ReadMatchListFile(path, north, items_before, item_count_before, scan, {}, xml);
}

MatchListTables ReadMatchListFile(const std::string& path, bool north, const std::vector<MatchItem>& items_before,
                                  int16_t item_count_before, XmlScan& scan, std::vector<MatchTypeRecord> types_storage,
                                  ListXml xml) {
    if (xml == ListXml::Scan && scan.Load(path, LIST_LEVELS))
        return ReadTables(scan.Root(), north, items_before, item_count_before, std::move(types_storage));
    XmlDoc doc;
    if (!doc.Load(path) || !doc.Root()) return {};
    return ReadTables(doc.Root(), north, items_before, item_count_before, std::move(types_storage));
}

// The items and bet caps are taken as each is read; a list without either
// keeps the old ones. The match types come last and decide the result; the
// old ones are read over.
bool MatchListFetch::GetAllMatch() {
    std::vector<MatchTypeRecord> old_types = book.TakeMatchTypes();
    if (MatchFileName.find_first_not_of(' ') == std::string::npos) return false;
    MatchListTables tables = ReadMatchListFile(MatchListPath(MatchFileName), client.shop.IsNorthSide(),
                                               client.shop.g_item_table, client.shop.g_item_count, list_scan,
                                               std::move(old_types));
    if (tables.items) client.shop.SetItems(std::move(*tables.items));
    if (tables.room_chips) {
        client.shop.SetRoomChips(std::move(*tables.room_chips));
        client.shop.RecheckBetCap();
    }
    if (!tables.types || tables.types->size() == 1) return false;
    book.SetMatchTypes(std::move(*tables.types));
    return true;
}
