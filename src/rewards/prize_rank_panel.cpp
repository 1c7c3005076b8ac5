// The prize ranking box: its button opens and closes it, asking the server
// for the list when the client has none yet or the server flagged a change,
// and the rows are written over the box's background as centred texts of
// six columns.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "platform/key_codes.h"

#include <QDateTime>
#include <cmath>

namespace {

constexpr int COLUMNS = 6;
constexpr double ROW_POINTS = 10;
// The prize times are shown in the server's wall-clock time, UTC+8.
constexpr int64_t SERVER_UTC_OFFSET = 8 * 3600;

std::string ServerTimeText(uint32_t seconds) {
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(int64_t{seconds} + SERVER_UTC_OFFSET, Qt::UTC);
    return moment.toString("MM-dd hh:mm").toStdString();
}

}  // namespace

void Rewards::SendPrizeRankQuery(uint32_t value) {
    Frame frame{};
    frame[3] = CMD_PRIZE_RANK;
    for (int i = 0; i < 4; ++i) frame[16 + i] = static_cast<uint8_t>(value >> (8 * i));
    client.matches.SendMatchCmd(frame);
}

void Rewards::bt_prizesort_Click() {
    PictureBox& panel = *controls.Pic_prizesort;
    if (panel.Visible()) {
        panel.SetVisible(false);
        return;
    }
    if (g_prize_rank_first_query) {
        SendPrizeRankQuery(0);
        g_prize_rank_first_query = 0;
    } else if (g_prize_rank_refresh || g_prize_rank_list[1].id == 0) {
        SendPrizeRankQuery(g_prize_rank_list[1].id);
    }
    g_prize_rank_refresh = 0;
    DrawPrizeRankList();
    panel.SetVisible(true);
    panel.ZOrder(0);
}

void Rewards::Pic_prizesort_KeyDown(int16_t key) {
    if (key == KEY_ESC && controls.Pic_prizesort->Visible()) controls.Pic_prizesort->SetVisible(false);
}

std::string Rewards::FormatPrizeItems(const PrizeRankRecord& rec) const {
    std::string text;
    for (size_t k = 0; k < rec.item_ids.size(); ++k) {
        const int at = client.shop.FindItemIndex(rec.item_ids[k]);
        if (at <= 0) continue;
        const MatchItem& item = client.shop.g_item_table[at];
        text += item.ItemName + std::to_string(rec.item_counts[k]) + item.ItemUnit + " ";
    }
    return text;
}

// The last pinned-row count of display rows show the pinned rows, as far as
// the recent rows reach.
const PrizeRankRecord& Rewards::PrizeRankRowShown(int r) const {
    const int pinned_from = static_cast<int>(g_prize_rank_list.size()) - g_prize_rank_top_count;
    return r >= pinned_from ? g_prize_rank_top[r - pinned_from + 1] : g_prize_rank_list[r];
}

void Rewards::DrawPrizeRankList() {
    RewardControls& c = controls;
    const int rows = static_cast<int>(g_prize_rank_list.size()) - 1;
    while (c.lb_prizerank.size() < size_t(rows * COLUMNS)) {
        auto label = std::make_unique<Label>(c.Pic_prizesort->Widget(),
                                             ArrayName("lb_prizerank", int(c.lb_prizerank.size())));
        label->SetTransparent(true);
        label->SetAutoSize(true);
        label->SetFontSize(ROW_POINTS);
        c.lb_prizerank.push_back(std::move(label));
    }
    for (auto& label : c.lb_prizerank) {
        label->SetCaption("");
        label->SetVisible(false);
    }
    for (int r = 1; r <= rows && g_prize_rank_list[r].id > 0; ++r) {
        const PrizeRankRecord& rec = PrizeRankRowShown(r);
        const std::string texts[COLUMNS] = {ServerTimeText(rec.time), rec.name,          rec.award,
                                            std::to_string(rec.coins), FormatPrizeItems(rec),
                                            std::to_string(rec.cigarettes)};
        const uint32_t color = Matches::g_rank_colors[std::min(r, 4) - 1];
        const double top = g_prize_rank_y0 + g_prize_rank_row_h * (r + 1) + (g_prize_rank_row_h - 28) / 2.0 + 3;
        double centre = g_prize_rank_x0;
        for (int k = 0; k < COLUMNS; ++k) {
            if (k > 0) centre += g_prize_rank_widths[k - 1];
            Label& label = *c.lb_prizerank[(r - 1) * COLUMNS + k];
            label.SetForeColor(color);
            label.SetCaption(texts[k]);
            label.SetLeft(centre - std::floor(label.Width()) / 2);
            label.SetTop(top);
            label.SetVisible(true);
        }
    }
}
