// What the boards of a won and of a drawn hand both end with: the hand's
// row in Hero, the props plug-in's lines and amounts, each position's final
// score and figures, and the "continue" prompt.
#include "app/client.h"
#include "platform/colors.h"
#include "platform/decimal_text.h"
#include "platform/gbk.h"
#include "platform/text_lines.h"
#include "settlement/result_boards.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace {

constexpr size_t COLOUR_DIGITS = 8;

std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, '|');) pieces.push_back(piece);
    if (!text.empty() && text.back() == '|') pieces.emplace_back();
    return pieces;
}

// The colour a piece ends in: eight decimal digits of at most 16777215.
std::optional<uint32_t> PieceColour(const std::string& piece) {
    if (piece.size() < COLOUR_DIGITS) return std::nullopt;
    const std::string digits = piece.substr(piece.size() - COLOUR_DIGITS);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const long value = std::stol(digits);
    if (value > MAX_COLOUR) return std::nullopt;
    return static_cast<uint32_t>(value);
}

}  // namespace

void Settlement::AddHandRow() {
    Hero().Num->AddItem(PadLeft(std::to_string(client.session.g_hand_count), 12));
}

// The plug-in's lines for the board and its extra amount. On the board of a
// won hand a line ending in a colour gives the list that colour and is shown
// without it; a line ending otherwise is shown whole.
void Settlement::AddPluginLines(int position, bool take_colour) {
    Props& props = client.props;
    const std::string names = props.g_prop_result_names.at(position);
    if (names.empty()) return;
    ListBox& list = State(position);
    list.AddItem("");
    for (std::string piece : Pieces(names)) {
        if (const auto colour = take_colour ? PieceColour(piece) : std::nullopt) {
            list.SetForeColor(*colour);
            piece.resize(piece.size() - COLOUR_DIGITS);
        }
        list.AddItem(piece);
    }
    list.AddItem("");
    const double extra = props.g_prop_result_scores.at(position);
    g_hand_score[position] += extra;
    client.dispatch.SetPlayerCoins(position, client.dispatch.Detail.at(position).ucoin + extra);
    g_running_total[position] += extra;
    props.TakeResult(position);
}

void Settlement::ShowFinalScore(int position, const std::string& currency) {
    const std::string score = NumberText(g_hand_score[position]);
    client.table.Cash[position]->SetCaption(NumberText(client.dispatch.Detail.at(position).ucoin) + currency);
    State(position + 4).AddItem(gbk::FromUtf8("最终分：") + score + currency);
    HeroForm& hero = Hero();
    hero.Grade[position]->AddItem(PadLeft(score, 9) + currency);
    hero.sumScore[position]->SetCaption(NumberText(g_running_total[position]) + currency);
}
