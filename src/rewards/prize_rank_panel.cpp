// The prize ranking box: its button opens and closes it, asking the server
// for the list when the client has none yet or the server flagged a change,
// and the rows are written over the box's background as centred texts of
// six columns.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "platform/key_codes.h"
#include "platform/key_events.h"
#include "platform/mouse_events.h"
#include "rewards/bet_pictures.h"
#include "rewards/reward_controls.h"

#include <QDateTime>
#include <cmath>

namespace {

// Each display row takes six consecutive labels, so row r's column k is label (r - 1) * 6 + k.
constexpr int COLUMNS = 6;
constexpr double ROW_POINTS = 10;
// The prize times are shown in the server's wall-clock time, UTC+8.
constexpr int64_t SERVER_UTC_OFFSET = 8 * 3600;

std::string ServerTimeText(uint32_t seconds) {
    // The offset is added to the seconds and the sum read as UTC, so the text shows the server's
    // clock in any local zone: 0 seconds gives 01-01 08:00.
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(int64_t{seconds} + SERVER_UTC_OFFSET, Qt::UTC);
    return moment.toString("MM-dd hh:mm").toStdString();
}

}  // namespace

PrizeRanking::PrizeRanking(Client& client) : client(client) {}
PrizeRanking::~PrizeRanking() = default;

void PrizeRanking::MakeControls(Control& table) {
    Pic_prizesort = MakePanel(client, table, "Pic_prizesort");
    Pic_prizesort->MarkAsPanel();
    bt_prizesort = MakeButton(table, "bt_prizesort");
    Image& button = *bt_prizesort;
    events.push_back(std::make_unique<MouseEvents>(button, nullptr, [this, &button] {
        if (button.Enabled()) bt_prizesort_Click();
    }));
    events.push_back(std::make_unique<KeyEvents>(
        *Pic_prizesort, [this](int16_t key, int16_t) { Pic_prizesort_KeyDown(key); }, nullptr, true));
    events.push_back(std::make_unique<MouseMoves>(
        button, [this, &button](int16_t, int16_t, float, float) { ShowHover(client.media, button, PRIZE_SORT_PICTURES); }));
}

// The pointer over the table's surface: the button's normal picture.
void PrizeRanking::RestoreButtonPicture() {
    if (bt_prizesort) ShowNormal(client.media, *bt_prizesort, PRIZE_SORT_PICTURES);
}

// The box and its button are placed here; what they show is the ranking's.
void PrizeRanking::ResetPrizeRanking() {
    const double sx = client.session.g_scale_x, sy = client.session.g_scale_y;
    // Each width is the distance from one column's centre to the next: from x0 60 the centres fall
    // at 60, 180, 310, 415, 555 and 675.
    g_prize_rank_widths = {120, 130, 105, 140, 120, 90};
    g_prize_rank_x0 = 60;
    g_prize_rank_y0 = 60;
    g_prize_rank_row_h = 20;
    Image& button = *bt_prizesort;
    button.Tag = "0";
    client.media.LoadResPicture(button, PRIZE_SORT_PICTURES.normal);
    // Design pixels times the session's scale factors place the box and the button for the current
    // window size.
    Pic_prizesort->Move(150 * sx, 200 * sy, 720 * sx, 297 * sy);
    Pic_prizesort->SetVisible(false);
    button.SetLeft(930 * sx);
    button.SetTop(622 * sy);
    g_prize_rank_refresh = 0;
    g_prize_rank_first_query = -1;
    // Insertion fills the recent rows from row 1 onward, so emptying them stops at the first empty
    // one.
    for (size_t row = 1; row < g_prize_rank_list.size() && g_prize_rank_list[row].id > 0; ++row)
        EmptyPrizeRankRow(g_prize_rank_list[row]);
    g_prize_rank_top_count = 0;
    for (size_t row = 1; row < g_prize_rank_top.size(); ++row) EmptyPrizeRankRow(g_prize_rank_top[row]);
    bt_prizesort->SetVisible(true);
    bt_prizesort->ZOrder(0);
}

void PrizeRanking::SendPrizeRankQuery(uint32_t value) {
    Frame frame{};
    frame[3] = CMD_PRIZE_RANK;
    // The query value goes little-endian into bytes 16 to 19; every other byte except the command
    // stays 0.
    for (int i = 0; i < 4; ++i) frame[16 + i] = static_cast<uint8_t>(value >> (8 * i));
    client.matches.requests.SendMatchCmd(frame);
}

void PrizeRanking::bt_prizesort_Click() {
    PictureBox& panel = *Pic_prizesort;
    if (panel.Visible()) {
        panel.SetVisible(false);
        return;
    }
    // The first opening after a reset asks with 0; later openings ask with row 1's id, the highest
    // held, only when the server flagged a change or no rows arrived.
    if (g_prize_rank_first_query) {
        SendPrizeRankQuery(0);
        g_prize_rank_first_query = 0;
    } else if (g_prize_rank_refresh || g_prize_rank_list[1].id == 0) {
        SendPrizeRankQuery(g_prize_rank_list[1].id);
    }
    // The flag is cleared whether or not a query went out; rows that arrive later are drawn by the
    // list parser.
    g_prize_rank_refresh = 0;
    DrawPrizeRankList();
    panel.SetVisible(true);
}

void PrizeRanking::Pic_prizesort_KeyDown(int16_t key) {
    if (key == KEY_ESC && Pic_prizesort->Visible()) Pic_prizesort->SetVisible(false);
}

std::string PrizeRanking::FormatPrizeItems(const PrizeRankRecord& rec) const {
    std::string text;
    for (size_t k = 0; k < rec.item_ids.size(); ++k) {
        const int at = client.shop.FindItemIndex(rec.item_ids[k]);
        // Items the item table lacks, reported as an index of 0 or below, are left out of the
        // text.
        if (at <= 0) continue;
        const MatchItem& item = client.shop.g_item_table[at];
        text += item.ItemName + std::to_string(rec.item_counts[k]) + item.ItemUnit + " ";
    }
    return text;
}

// The last pinned-row count of display rows show the pinned rows, as far as
// the recent rows reach.
const PrizeRankRecord& PrizeRanking::PrizeRankRowShown(int r) const {
    // With 2 pinned rows, pinned_from is 8: display rows 8 and 9 show pinned rows 1 and 2.
    const int pinned_from = static_cast<int>(g_prize_rank_list.size()) - g_prize_rank_top_count;
    return r >= pinned_from ? g_prize_rank_top[r - pinned_from + 1] : g_prize_rank_list[r];
}

void PrizeRanking::DrawPrizeRankList() {
    const int rows = static_cast<int>(g_prize_rank_list.size()) - 1;
    while (lb_prizerank.size() < size_t(rows * COLUMNS)) {
        auto label = std::make_unique<Label>(Pic_prizesort->Widget(),
                                             ArrayName("lb_prizerank", int(lb_prizerank.size())));
        label->SetTransparent(true);
        label->SetAutoSize(true);
        label->SetFontSize(ROW_POINTS);
        lb_prizerank.push_back(std::move(label));
    }
    // Every label is cleared and hidden first, so rows emptied since the last drawing leave no
    // text behind.
    for (auto& label : lb_prizerank) {
        label->SetCaption("");
        label->SetVisible(false);
    }
    // Drawing stops at the first empty recent row, so a pinned row shows only where a recent row
    // also exists.
    for (int r = 1; r <= rows && g_prize_rank_list[r].id > 0; ++r) {
        const PrizeRankRecord& rec = PrizeRankRowShown(r);
        const std::string texts[COLUMNS] = {ServerTimeText(rec.time), rec.name,          rec.award,
                                            std::to_string(rec.coins), FormatPrizeItems(rec),
                                            std::to_string(rec.cigarettes)};
        // Rows 1 to 3 get their own colours; row 4 and every row below it share the fourth.
        const uint32_t color = Matches::g_rank_colors[std::min(r, 4) - 1];
        // The first row sits two row heights below y0, shifted by the height's difference from 28:
        // with y0 60 and height 20, row 1's top is 60 + 40 - 4 + 3 = 99.
        const double top = g_prize_rank_y0 + g_prize_rank_row_h * (r + 1) + (g_prize_rank_row_h - 28) / 2.0 + 3;
        double centre = g_prize_rank_x0;
        for (int k = 0; k < COLUMNS; ++k) {
            if (k > 0) centre += g_prize_rank_widths[k - 1];
            Label& label = *lb_prizerank[(r - 1) * COLUMNS + k];
            label.SetForeColor(color);
            label.SetCaption(texts[k]);
            // The caption is set before placing, because the auto-sized width it produces is what
            // centres the label on its column.
            label.SetLeft(centre - std::floor(label.Width()) / 2);
            label.SetTop(top);
            label.SetVisible(true);
        }
    }
}
