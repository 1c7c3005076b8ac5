// The match list file: its items, room bet caps and match types read into
// the match tables. A file the reader cannot take leaves the match features
// off; it never ends the client.
#include "app/client.h"
#include "connection/number_text.h"
#include "matches/match_notation.h"
#include "platform/xml_doc.h"

#include <QString>
#include <cmath>
#include <limits>

namespace {

// An element or attribute the file lists is missing, or a number does not
// fit its field: the whole list is unusable.
struct UnusableList {};

std::string Text(const XmlElement& element, const char* name) {
    auto text = element.Attribute(name);
    if (!text) throw UnusableList{};
    return std::move(*text);
}

// `value` to the nearest whole number (halves to even); it must fit T.
template <typename T>
T Fitting(double value) {
    const double whole = std::nearbyint(value);
    if (!(whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max())) throw UnusableList{};
    return static_cast<T>(whole);
}

// The number the attribute's text begins with.
int32_t Number(const XmlElement& element, const char* name) {
    return Fitting<int32_t>(LeadingNumber(Text(element, name)));
}

// A table's row count `n`: a 16-bit count, never negative.
int16_t Count(const XmlElement& element) {
    const int16_t count = Fitting<int16_t>(LeadingNumber(Text(element, "n")));
    if (count < 0) throw UnusableList{};
    return count;
}

// The child named `name` followed by the row number.
XmlElement Row(const XmlElement& parent, const char* name, int16_t row) {
    return parent.Child(name + std::to_string(row));
}

XmlElement ListedRow(const XmlElement& parent, const char* name, int16_t row) {
    const XmlElement element = Row(parent, name, row);
    if (!element) throw UnusableList{};
    return element;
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
    const int16_t count = Count(element);
    std::vector<MatchItem> items(1);
    for (int16_t i = 1; i <= count; ++i) items.push_back(ReadItem(ListedRow(element, "g", i), north));
    return items;
}

// A missing row of the bet caps stays empty.
std::vector<RoomChip> ReadRoomChips(const XmlElement& element) {
    const int16_t count = Count(element);
    std::vector<RoomChip> chips(count + 1);
    for (int16_t i = 1; i <= count; ++i)
        if (const XmlElement chip = Row(element, "roomchipnum", i))
            chips[i] = {Text(chip, "id"), Number(chip, "num")};
    return chips;
}

// The match kind is the attribute's whole text as a 16-bit number.
int16_t Kind(const XmlElement& element) {
    const std::string text = Text(element, "mtype");
    const auto kind = ToInt16(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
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
    const int16_t count = Count(element);
    std::vector<MatchTypeRecord> types(1);
    for (int16_t i = 1; i <= count; ++i) types.push_back(ReadMatchType(ListedRow(element, "m", i), items));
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
            g_item_table = ReadItems(items, client.rewards.g_net_direction == 2);
            g_item_count = static_cast<int16_t>(g_item_table.size() - 1);
        }
        if (const XmlElement chips = root.Child("room_chip")) {
            g_room_chip = ReadRoomChips(chips);
            g_room_chip_count = static_cast<int16_t>(g_room_chip.size() - 1);
            client.rewards.ForgetBetCap();
        }
        const XmlElement info = root.Child("matchinfo");
        if (!info) return false;
        std::vector<MatchTypeRecord> types = ReadMatchTypes(info, ListItems{g_item_table, g_item_count});
        if (types.size() == 1) return false;
        AllMatch = std::move(types);
        AllMatchNum = static_cast<int16_t>(AllMatch.size() - 1);
        return true;
    } catch (const UnusableList&) {
        return false;
    }
}
