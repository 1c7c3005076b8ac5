#pragma once
// What the two XML readers keep of a file, and the match list tables read
// from it, as texts: tests and fuzz targets compare the scan with the full
// parser whole, and a difference shows where it is.
#include "matches/match_list_file.h"

#include <string>

namespace list_file_texts {

// A text with its length first, so that no text can pass for two.
inline std::string Counted(std::string_view text) { return std::to_string(text.size()) + ":" + std::string(text); }

}  // namespace list_file_texts

// `element` and its descendants down to `levels` levels (1: the element
// alone): names, then attributes in the file's order.
template <typename Element>
std::string TreeText(const Element& element, int levels) {
    using list_file_texts::Counted;
    if (!element) return "-";
    std::string text = "<" + Counted(element.NameView());
    element.EachAttribute([&text](const char* name, std::string_view value) {
        text += " " + Counted(name) + "=" + Counted(value);
    });
    text += ">";
    if (levels > 1)
        for (Element child = element.FirstChild(); child; child = child.NextSibling())
            text += TreeText(child, levels - 1);
    return text + "</>";
}

// Every field of the tables, missing tables marked.
inline std::string TablesText(const MatchListTables& tables) {
    using list_file_texts::Counted;
    std::string text;
    const auto rows = [&text](const char* what, const auto& table, const auto& row) {
        text += what;
        if (!table) {
            text += " missing\n";
            return;
        }
        text += " " + std::to_string(table->size()) + "\n";
        for (const auto& record : *table) text += "  " + row(record) + "\n";
    };
    rows("items", tables.items, [](const MatchItem& i) {
        return std::to_string(i.ItemCode) + " " + Counted(i.ItemName) + " " + Counted(i.ItemDes) + " " +
               std::to_string(i.ItemIcon) + " " + std::to_string(i.ItemPrice) + " " + Counted(i.ItemUnit);
    });
    rows("room_chips", tables.room_chips,
         [](const RoomChip& c) { return Counted(c.ChipRoom) + " " + std::to_string(c.ChipMax); });
    rows("types", tables.types, [](const MatchTypeRecord& t) {
        return std::to_string(t.TypeId) + " " + Counted(t.TypeName) + " " + Counted(t.TypeEx) + " " +
               Counted(t.TypeFee) + " " + std::to_string(t.MinUser) + " " + std::to_string(t.MaxUser) + " " +
               Counted(t.TypeDes) + " " + Counted(t.TypeRule) + " " + Counted(t.TypePz) + " " +
               std::to_string(t.TypePrize.size()) + " " + std::to_string(t.TypeKind) + " " + Counted(t.TypeRoom);
    });
    return text;
}
