// The prize count after a box opens: the coin prizes counted up in the
// label, the prize lines, the prize flying to each winner, then the board.
#include "app/client.h"
#include "platform/clock.h"
#include "platform/decimal_text.h"
#include "platform/gbk.h"
#include "platform/text_lines.h"
#include "props/box_plate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t PRIZE_YELLOW = 0x00FFFF;
// The prize count's defaults for timer values that would stop it.
constexpr int DEFAULT_INTERVAL_MS = 50;
// The board waits for the count: it lasts this long at the most. A timer runs
// no faster than every 16 ms.
constexpr int PRIZE_COUNT_MS = 5000;
constexpr int FASTEST_TIMER_MS = 16;

// The pieces between the separators; a double-byte character is never cut.
std::vector<std::string> Pieces(const std::string& gbk) {
    std::vector<std::string> pieces(1);
    for (size_t at = 0; at < gbk.size();) {
        const size_t bytes = gbk::CharBytes(gbk, at);
        if (bytes == 1 && gbk[at] == '|')
            pieces.emplace_back();
        else
            pieces.back().append(gbk, at, bytes);
        at += bytes;
    }
    return pieces;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

}  // namespace

// Within its time the count keeps the plug-in's interval and drops steps; an
// interval longer than the whole time becomes one step of that time.
void Props::StartPrizeCount() {
    const int interval =
        boxes.g_box_timer[0] < 1 ? DEFAULT_INTERVAL_MS : std::min<int>(boxes.g_box_timer[0], PRIZE_COUNT_MS);
    TimerProp.SetInterval(interval);
    g_prize_step = 0;
    g_prize_running = -1;
    g_label_running = 0;
    g_prize_steps = static_cast<int16_t>(
        std::clamp<int>(boxes.g_box_timer[1], 1, PRIZE_COUNT_MS / std::max(interval, FASTEST_TIMER_MS)));
    ShowBaoPrize(-1);
    TimerProp.SetEnabled(true);
}

// -1 lays the label out; 1 to the last step but one count up; the last step
// writes the exact prizes and the prize lines.
void Props::ShowBaoPrize(int16_t step) {
    Label& label = *client.table.LbProp;
    if (step == -1) {
        LayOutPrizeLabel();
    } else if (step < g_prize_steps) {
        std::vector<std::string> lines;
        for (int i = 0; i < 4; ++i) {
            if (g_prop_result_scores[i] == 0) continue;
            lines.push_back(PrizeLine(i, NumberText(std::nearbyint(prize_amount_[i]))));
            prize_amount_[i] += prize_increment_[i];
        }
        label.SetCaption(Joined(lines));
    } else {
        std::vector<std::string> lines;
        for (int i = 0; i < 4; ++i) {
            if (g_prop_result_scores[i] != 0) lines.push_back(PrizeLine(i, NumberText(g_prop_result_scores[i])));
            if (g_prop_result_texts[1][i].empty()) continue;
            for (const std::string& piece : Pieces(g_prop_result_texts[1][i])) lines.push_back(piece);
        }
        for (const std::string& line : lines) client.panels.chat.AddChatHistory(WrapText(line, 44));
        const std::string text = Joined(lines);
        client.media.PushSysLine(text);
        label.SetCaption(text);
        prize_increment_.fill(0);
        prize_amount_.fill(0);
    }
    label.ZOrder(0);
}

void Props::LayOutPrizeLabel() {
    prize_name_width_ = 0;
    for (int i = 0; i < 4; ++i) {
        g_prize_names[i] = g_prop_result_texts[0][i];
        prize_name_width_ = std::max(prize_name_width_, GetTextWidthUnits(g_prize_names[i]));
    }
    prize_increment_.fill(0);
    prize_amount_.fill(0);
    double largest = 0;
    int lines = 0, widest_piece = 0;
    for (int i = 0; i < 4; ++i) {
        if (g_prop_result_scores[i] <= 0) continue;
        largest = std::max(largest, g_prop_result_scores[i]);
        prize_increment_[i] = g_prop_result_scores[i] / g_prize_steps;
        lines += 2;
    }
    for (int i = 0; i < 4; ++i) {
        if (g_prop_result_texts[1][i].empty()) continue;
        g_prop_result_items = Pieces(g_prop_result_texts[1][i]);
        for (const std::string& piece : g_prop_result_items) widest_piece = std::max(widest_piece, GetTextWidthUnits(piece));
        lines += 1;
    }
    prize_length_ = static_cast<int>(NumberText(largest).size());
    const double width = (std::max(prize_length_ + prize_name_width_, widest_piece) + 4) * 14.0;
    Label& label = *client.table.LbProp;
    label.SetCaption("");
    label.Move(boxes.g_box_label_pos[0] - width / 2, boxes.g_box_label_pos[1], width, lines > 2 ? lines * 30 : 50);
    label.SetAlignment(2);
    label.SetForeColor(PRIZE_YELLOW);
    ShowOnPlate(label);
}

std::string Props::PrizeLine(int position, const std::string& amount) const {
    return g_prize_names[position] + PadLeft(amount, prize_length_) + gbk::FromUtf8("金币");
}

// The count is over: the prizes fly, and the board follows.
void Props::FinishPrizeCount() {
    g_prize_running = 0;
    g_prize_step = 0;
    ShowBaoPrize(g_prize_steps);
    ShowGif(false);
    if (Prop_BaoChs[0] != -1) {
        MoveBao(Prop_BaoChs[0], false, 0);
    } else {
        for (int16_t i = 1; i < 4; ++i)
            if (Prop_BaoChs[i] != -1) MoveBao(Prop_BaoChs[i], false, i);
    }
    ShowResult();
    if (!Loaded()) return;
    InitShowNext(false);
    client.platform.clock.SleepSeconds(1);
    client.table.LbProp->SetVisible(false);
}
