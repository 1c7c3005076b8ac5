// The settlement board of a won hand: the four records of command 17 and the
// amounts of command 9 become the detail and final lists of Score, a new row
// of Hero, the players' new figures and the next hand's countdown. The client
// only adds the server's amounts up, applies their sign, divides the shown
// subtotal by the multipliers and formats.
#include "app/client.h"
#include "platform/clock.h"
#include "platform/decimal_text.h"
#include "platform/gbk.h"
#include "settlement/result_boards.h"
#include "settlement/round_result.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FIRST_ROBBED_KONG = 64;
constexpr const char* kSeparator = "--------------------";

std::string Utf8(const char* text) { return gbk::FromUtf8(text); }

// 2 to the power of the streak, written out in full whatever its size.
std::string StreakPower(int streak) { return NumberText(std::ldexp(1.0, streak)); }

}  // namespace

std::string Settlement::Currency(int position) const {
    const bool coins = !g_result_received.at(position) || (g_round_result[position][1] & 0xFF) == 1;
    return Utf8(coins ? "金币" : "金条");
}

int Settlement::FirstLoser() const {
    for (int p = 0; p < 4; ++p)
        if (g_hand_score[p] < 0) return p;
    return 4;
}

std::string Settlement::NameLine(int position) const {
    const PlayerDetail& detail = client.dispatch.Detail.at(position);
    return "[" + detail.title + "]" + detail.username;
}

ListBox& Settlement::State(int list) { return *Score().State.at(list); }

void Settlement::ShowRoundResult() {
    const auto& seats = client.table.custom;
    const bool all_zero = std::all_of(seats.begin(), seats.end(), [](const auto& s) { return s.hand_score == 0; });
    for (int p = 0; p < 4; ++p) {
        g_hand_score[p] = HandScore(g_round_result[p]);
        g_running_total[p] += g_hand_score[p];
        const std::string level = LevelText(g_round_result[p]);
        client.dispatch.SetPlayerLevel(p, level);
        client.table.Level[p]->SetCaption(level);
    }
    AddHandRow();
    int winner = client.play.g_winner_pos;
    if (winner < 0 || winner > 3) {
        winner = -1;
        for (int p = 0; p < 4; ++p)
            if (g_hand_score[p] > 0) winner = p;
        if (winner >= 0) client.play.SetWinnerPos(static_cast<int16_t>(winner));
    }
    std::array<int, 4> lines{};
    int most = -1;
    for (int p = 0; p < 4; ++p) {
        AddHeadLines(p, winner);
        SettlePlayerRecord(p);
        lines[p] = State(p).ListCount();
        most = std::max(most, lines[p]);
    }
    for (int p = 0; p < 4; ++p) {
        for (int k = lines[p]; k <= most; ++k) State(p).AddItem("");
        State(p).AddItem("====================");
    }
    for (int p = 0; p < 4; ++p) AddTotalLines(p, all_zero);
    if (winner >= 0 && (g_round_result[winner][2] & 0xFF) >= FIRST_ROBBED_KONG) {
        State(winner).AddItem(Utf8("   杠进"));
        if (FirstLoser() < 4) State(FirstLoser()).AddItem(Utf8("   杠出"));
    }
    for (int p = 0; p < 4; ++p) {
        if (g_round_result[p][38] == 16) State(p).AddItem(Utf8("   金币封顶"));
        lines[p] = State(p).ListCount();
        most = std::max(most, lines[p]);
    }
    for (int p = 0; p < 4; ++p)
        for (int k = lines[p]; k <= most; ++k) State(p).AddItem("");
    if (g_result_flag == -1) AddResultText(winner);
    for (int p = 0; p < 4; ++p) {
        State(p).AddItem(Utf8("最终分：") + NumberText(g_hand_score[p]) + Currency(p));
        State(p).SetForeColor(0);
        AddPluginLines(p, true);
        ShowFinalScore(p, Currency(p));
        // The filler lines once more, inside the list (kept as the board
        // has always shown them).
        for (int k = 0; k <= most - lines[p]; ++k) State(p).AddItem("", std::min(lines[p] - 1 + k, State(p).ListCount()));
    }
    ShowScorePlayers();
    if (client.mainForm.State() != Form::Minimized) {
        CentreOverTable(Score());
        client.rewards.ScheduleScoreBoard(static_cast<int64_t>(client.platform.clock.TickCount()));
    }
    client.connection.ClearReadyPressed();
    client.dispatch.LeaveSession();
    client.rewards.jadeTasks.HideJadeTaskPanel();
    client.connection.EndSettlement();
    client.dispatch.InviteNextHand(client.session.IsFastMode() ? 3 : 15);
    SaveScoreList(client.session.g_hand_count);
    client.props.FinishShowEnd();
}

// The coins before the hand, the room bars, the wild streak and the fan
// blocks; a win by robbing a kong marks the kong taken and given.
void Settlement::AddHeadLines(int position, int winner) {
    ListBox& list = State(position);
    const int16_t(&record)[41] = g_round_result[position];
    list.AddItem(Utf8("   初始：") + NumberText(client.dispatch.Detail.at(position).ucoin));
    list.AddItem(" -------------------  ");
    list.AddItem("");
    list.AddItem(Utf8("   房间条数： ") + NumberText(record[0]));
    if (const int streak = client.dispatch.g_wild_streak; streak > 0)
        list.AddItem(Utf8("   连Varro  ×") + StreakPower(streak & 0xFF));
    AddFanBlocks(position, winner);
    if ((record[2] & 0xFF) >= FIRST_ROBBED_KONG) {
        list.AddItem(Utf8("   杠进"));
        if (FirstLoser() < 4) State(FirstLoser()).AddItem(Utf8("   杠出"));
    }
}

// Another seat's fan lines (the winner's, or the robbed seat's when a kong
// was robbed), then the list owner's own. With no winner known each list
// shows only its owner's.
void Settlement::AddFanBlocks(int position, int winner) {
    ListBox& list = State(position);
    const auto block = [&](int seat) {
        list.AddItem(kSeparator);
        list.AddItem(NameLine(seat));
        AddFanDetailLines(position, seat);
    };
    if (winner < 0) return block(position);
    int other = winner;
    if ((g_round_result[winner][2] & 0xFF) >= FIRST_ROBBED_KONG) other = FirstLoser();
    if (other == position || other > 3) return;
    block(other);
    block(position);
}

// Coins floor at 0 and points at 1; a hand score of 0 counts as won only
// when the command 9 amount was positive.
void Settlement::SettlePlayerRecord(int position) {
    Dispatch& dispatch = client.dispatch;
    const PlayerDetail& detail = dispatch.Detail.at(position);
    const double score = g_hand_score[position];
    dispatch.SetPlayerCoins(position, std::max(0.0, detail.ucoin + score));
    const bool won = score > 0 || (score == 0 && client.table.custom[position].hand_score > 0);
    dispatch.CountPlayerHand(position, won);
    const double points = detail.score + score;
    dispatch.SetPlayerPoints(position, points < 0 ? 1 : points);
}

// The subtotal before the multipliers, the cap, the multipliers and the total.
void Settlement::AddTotalLines(int position, bool all_zero) {
    ListBox& list = State(position);
    const Dispatch& dispatch = client.dispatch;
    const SeatRecord& seat = client.table.custom[position];
    const double amount = dispatch.g_settle_kind == 1 ? seat.hand_score : seat.hand_score2;
    const std::string& dice = client.table.lblDifen->Caption();
    const long long wealth = WholeNumber(dispatch.g_wealth_caption);
    const long long doubling = WholeNumber(dice);
    const bool wealth_on = !all_zero && wealth != 0 && dispatch.g_wealth_mult != 0;
    const bool dice_on = !all_zero && doubling != 0 && dispatch.g_dice_doubling != 0;
    double divisor = 0;
    if (wealth_on && dice_on)
        divisor = static_cast<double>(wealth) * static_cast<double>(doubling);
    else if (wealth_on)
        divisor = static_cast<double>(wealth);
    else if (dice_on)
        divisor = static_cast<double>(doubling);
    if (divisor != 0) list.AddItem(Utf8("小计:") + NumberText(std::nearbyint(amount / divisor)) + Utf8("金币"));
    switch (g_round_result[position][38]) {
    case 1: list.AddItem(Utf8("   封顶")); break;
    case 2: list.AddItem(Utf8("   金顶")); break;
    case 4: list.AddItem(Utf8("   光明顶")); break;
    case 8: list.AddItem(Utf8("   哈顶")); break;
    default: break;
    }
    if (dispatch.g_dice_doubling != 0 && !all_zero) list.AddItem(Utf8("骰子加倍 ×") + dice);
    if (dispatch.g_wealth_mult != 0 && !all_zero) list.AddItem(Utf8("财富加倍 ×") + dispatch.g_wealth_caption);
    if (Currency(position) == Utf8("金币"))
        list.AddItem(Utf8("总分：") + NumberText(seat.hand_score) + Utf8("金币"));
    else
        list.AddItem(Utf8("总分： ") + NumberText(seat.hand_score) + Utf8("金条"));
    list.AddItem("");
}

// A false win shows the text in every list but the claimant's; a win in the
// winner's list alone, with a blank line in the others.
void Settlement::AddResultText(int winner) {
    const bool false_win = winner < 0 || g_round_result[winner][2] == FALSE_WIN;
    for (int p = 0; p < 4; ++p) {
        if (false_win && p != winner) State(p).AddItem(g_result_text);
        if (!false_win) State(p).AddItem(p == winner ? g_result_text : std::string());
    }
}
