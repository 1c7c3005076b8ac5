// The fan breakdown of one seat's hand in a detail list of the board: the
// hand type with the list owner's fan, then one line per kind of extra fan
// the seat's record carries. Every number comes from the server.
#include "app/client.h"
#include "platform/decimal_text.h"
#include "platform/gbk.h"
#include "settlement/round_result.h"
#include "table/rule_codes.h"

#include <array>

namespace {

// By hand-type code, the text of its type line (UTF-8); empty for none. A
// code is a base type 1..9 plus a family offset of 16 (杠开), 32 (海捞), 48
// (全求人) or 64 (抢杠); 64 alone is the robbed kong without a type.
const char* HandTypeText(int code) {
    static const std::array<std::array<const char*, 10>, 5> kTypes = {{
        {"", "   屁胡：   ", "   碰碰胡： ", "   清一色： ", "   风一色： ", "   将一色： ", "   清一色碰碰胡： ",
         "   风一色碰碰胡： ", "", "   将一色碰碰胡： "},
        {"", "   杠开：   ", "   杠开碰碰胡： ", "   杠开清一色： ", "   杠开风一色： ", "   杠开将一色： ",
         "   杠开清一色碰碰胡：", "   杠开风一色碰碰胡：", "", "   杠开将一色碰碰胡："},
        {"", "   海捞：   ", "   海捞碰碰胡：", "   海捞清一色：", "   海捞风一色：", "   海捞将一色：",
         "   海捞清一色碰碰胡：", "   海捞风一色碰碰胡：", "", "   海捞将一色碰碰胡："},
        {"", "   全求人： ", "   全求人碰碰胡：", "   全求人清一色：", "   全求人风一色：", "   全求人将一色：",
         "   全求人清一色碰碰胡：", "   全求人风一色碰碰胡：", "", "   全求人将一色碰碰胡："},
        {"   抢杠：", "   抢杠屁胡：", "   抢杠碰碰胡：", "   抢杠清一色：", "   抢杠风一色：", "   抢杠将一色：",
         "   抢杠清一色碰碰胡：", "   抢杠风一色碰碰胡：", "", "   抢杠将一色碰碰胡："},
    }};
    const int family = code / 16;
    const int base = code % 16;
    if (family > 4 || base > 9) return "";
    return kTypes[family][base];
}

}  // namespace

void Settlement::AddFanDetailLines(int list, int seat) {
    ListBox& lines = State(list);
    const int16_t(&record)[41] = g_round_result[seat];
    const int rule = client.dispatch.g_rule_variant;
    const auto add = [&lines](const std::string& utf8) { lines.AddItem(gbk::FromUtf8(utf8)); };
    const auto fan = [&record](int field) { return NumberText(record[field]) + " 番"; };
    const int code = record[2];
    const uint8_t bars = static_cast<uint8_t>(record[0] & 0xFF);
    if (code == FALSE_WIN) {
        if (rule == RULE_RED_DRAGON) add("   诈胡：总分小于" + NumberText(24 * bars));
        if (rule == RULE_PI) add(" 诈胡：有玩家分数小于" + NumberText(16 * bars));
        add("");
    } else if (const std::string type = HandTypeText(code); !type.empty()) {
        add(type + NumberText(client.dispatch.g_hand_fan.at(list)));
        add("");
    }
    if (record[3] != 0 && rule == RULE_RED_DRAGON) add("   红中杠： " + fan(3));
    if (record[3] != 0 && rule == RULE_PI) add("   Varro皮杠： " + fan(3));
    if (record[4] != 0) add("   Varro杠： " + fan(4));
    if (record[5] != 0) add("   明杠：   " + fan(5));
    if (record[6] != 0) add("   暗杠：   " + fan(6));
    if (record[7] != 0) add("   硬胡：   1 番");
    if (record[8] != 0) {
        // Only a plain win by discard names the discarder's fan; with no
        // winner known the line goes without it.
        const int winner = client.play.g_winner_pos;
        const bool plain_win = winner >= 0 && winner < 4 && g_round_result[winner][2] == 1;
        add(plain_win ? "   点炮：   1 番" : "   点炮");
    }
    if (record[9] != 0) add("   开口：   " + fan(9));
    if (record[10] != 0) add("   包胡");
    if (record[11] != 0) add("   庄家：   1 番");
    if (record[12] != 0 && record[8] == 0) add("   自摸：   1 番");
}
