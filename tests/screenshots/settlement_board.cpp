// The board after 阿强 won 96 on alice's discard: a capped plain win, the
// stakes doubled by the dice, a two-tile wild streak.
#include "settlement_board.h"

#include "../table/table_client.h"

#include "platform/gbk.h"
#include "settlement/result_boards.h"

namespace {

// Writes one seat's result row. The score's magnitude goes in as eight little-endian bytes at 13
// to 20, and its sign at 21 (2 negative, 1 otherwise). The given fields are applied last, so they
// override. For -48: record[13] = 48, 14 to 20 stay 0, record[21] = 2.
void Record(int16_t (&record)[41], int64_t score, std::initializer_list<std::pair<int, int16_t>> fields) {
    record[0] = 5;
    record[1] = 1;
    const uint64_t magnitude = static_cast<uint64_t>(score < 0 ? -score : score);
    for (int k = 13; k <= 20; ++k) record[k] = static_cast<int16_t>((magnitude >> (8 * (k - 13))) & 255);
    record[21] = score < 0 ? 2 : 1;
    for (const auto& [k, v] : fields) record[k] = v;
}

}  // namespace

void FillWonHandBoard(TableClient& tc) {
    Client& client = tc.client();
    Settlement& settlement = client.settlement;
    static const char* const kNames[] = {"alice", "阿强", "小梅", "老王"};
    static const char* const kTitles[] = {"雀圣", "雀侠", "新手", "雀王"};
    // The four amounts sum to zero: seat 1 wins 96, seat 0 pays 48 and each of the others pays 24.
    const double amounts[] = {-48, 96, -24, -24};
    for (int p = 0; p < 4; ++p) {
        PlayerDetail& detail = client.dispatch.Detail[p];
        detail.username = gbk::FromUtf8(kNames[p]);
        detail.title = gbk::FromUtf8(kTitles[p]);
        detail.ucoin = 12800 - 2100 * p;
        // Avatar indices go 1, 4, 7, 10.
        settlement.ShowPlayerInResults(p, detail.username, 3 * p + 1);
        client.table.custom[p].hand_score = amounts[p];
        client.dispatch.g_hand_fan[p] = p == 1 ? 4 : 2;
        settlement.EmptySeatLists(p);
    }
    Record(settlement.g_round_result[0], -48, {{8, 1}, {9, 2}, {11, 1}});
    Record(settlement.g_round_result[1], 96, {{2, 1}, {5, 1}, {7, 1}, {38, 1}});
    Record(settlement.g_round_result[2], -24, {});
    Record(settlement.g_round_result[3], -24, {{12, 1}});
    client.dispatch.g_rule_variant = 2;
    client.dispatch.g_settle_kind = 1;
    client.dispatch.g_dice_doubling = 1;
    client.dispatch.g_wild_streak = 2;
    client.table.lblDifen->SetCaption("2");
    client.session.g_hand_count = 1;
    settlement.g_result_text = gbk::FromUtf8("恭喜阿强");
    settlement.g_result_flag = -1;
    // The board is built only after every record, flag and count above is set; MarkWinnerName then
    // picks out seat 1.
    settlement.ShowRoundResult();
    settlement.MarkWinnerName(1);
}

// Shows the form before grabbing it, since FillWonHandBoard leaves the board hidden.
bool SettlementBoardShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    TableClient tc;
    FillWonHandBoard(tc);
    ScoreForm& score = tc.client().settlement.Score();
    score.Show();
    return save(score.Widget(), path);
}
