// Command 16 of the two kinds that break the table up. Neither sends a leave
// command: the socket is closed before the table is left.
//   6        players left: the seat bits still at the table;
//            coins too low: the seat bits with enough coins
//   10-11    Value(1), coins too low: seat bits; the local player's bit
//            chooses the notice's advice
#include "app/client.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "session/seat_numbers.h"

namespace {
constexpr uint8_t ALL_SEATS = 15;
}  // namespace

void Dispatch::ReceivePlayersLeft(const MsgInfo& info) {
    if ((info.seat & ALL_SEATS) == ALL_SEATS) return;
    const auto leavers = static_cast<uint8_t>((ALL_SEATS - info.seat) & ALL_SEATS);
    Connection& connection = client.connection;
    connection.StopStartCountdown();
    client.rewards.EndRewardSequence();
    LeaveSession();
    connection.MarkLeaving();
    client.rewards.buyPanel.ClosePurchaseWindow();
    // The highest leaver is the local player: the process ends, the hall
    // window stays as it is.
    if (client.table.PositionOfSeat(leavers) == 0) {
        if (client.props.Loaded()) client.props.ExitPropPlugin(0);
        connection.Winsock1.Close();
        connection.MainForm_Unload();
    }
    LeaveAfterOthersLeft(leavers);
    EndWatching();
}

void Dispatch::LeaveAfterOthersLeft(uint8_t leavers) {
    Connection& connection = client.connection;
    Table& table = client.table;
    SetTablePrepared(false);
    std::string names;
    for (uint8_t bit = 1; bit <= 8; bit *= 2) {
        if (!(leavers & bit)) continue;
        names += Detail[client.table.PositionOfSeat(bit)].username + ",";
        connection.UncountOtherPlayer();
    }
    for (int position = 1; position <= 3; ++position) ClearLeftPosition(position);
    for (auto& line : table.Sysmsg) line->Clear();
    table.Sysmsg[0]->AddItem(names + gbk::FromUtf8("退出了游戏！ ") + ClockText());
    table.Sysmsg[1]->AddItem(names + gbk::FromUtf8("请退出重新开始游戏."));
    client.settlement.ShowHero();
    connection.ShowOtherExit(gbk::FromUtf8("玩家") + names + gbk::FromUtf8("退出了游戏！游戏结束！"));
    connection.Winsock1.Close();
    connection.LeaveTable();
}

void Dispatch::ReceiveCoinsLow(const MsgInfo& info) {
    Connection& connection = client.connection;
    Table& table = client.table;
    LeaveSession();
    client.rewards.buyPanel.ClosePurchaseWindow();
    client.panels.shuffle.StopSeatShuffle();
    const auto lacking = static_cast<uint8_t>(ALL_SEATS - (info.seat & ALL_SEATS));
    const std::string comma = gbk::FromUtf8("，");
    std::string names;
    for (uint8_t index = 0; index < 4; ++index) {
        const uint8_t bit = SeatIndexToBit(index);
        if ((lacking & bit) && bit != table.custom[0].seat) names += Detail[client.table.PositionOfSeat(bit)].username + comma;
    }
    if (!names.empty()) names = gbk::FromUtf8("玩家") + names.substr(0, names.size() - comma.size());
    std::string local;
    if (lacking & table.custom[0].seat) local = (names.empty() ? "" : comma) + table.custom[0].name;
    table.Sysmsg[0]->Clear();
    table.Sysmsg[0]->AddItem(names + local + gbk::FromUtf8("金币不够，退出游戏！"));
    connection.StopStartCountdown();
    client.rewards.EndRewardSequence();
    if (client.mainForm.State() != Form::Minimized)
        client.rewards.ScheduleScoreBoard(static_cast<int64_t>(client.platform.clock.TickCount()));
    if (!local.empty()) LeaveForLowCoins(info);
    connection.StopStartCountdown();
    LeaveSession();
    SetTablePrepared(false);
    EndWatching();
}

// The local player lacks coins: the other places are emptied and the table
// left.
void Dispatch::LeaveForLowCoins(const MsgInfo& info) {
    Connection& connection = client.connection;
    connection.MarkLeaving();
    const bool room_too_dear = (info.Value[1] & client.table.custom[0].seat) != 0;
    connection.ShowOtherExit(gbk::FromUtf8(room_too_dear ? "您的金币不够，请更换房间或充值后继续游戏！"
                                                         : "您的金币不够，请领取低保或充值后继续游戏！"));
    client.props.ExitAfterShowEnd();
    connection.DropLinkForGood();
    for (int position = 1; position <= 3; ++position) {
        VacateSeat(position);
        if (ShowRemainingWealth(position)) SizeWealthLabelAfterBreakUp();
    }
    connection.TimerKeepAlive.SetEnabled(false);
    connection.LeaveTable();
}

// The label keeps its place; its font follows the number it shows.
void Dispatch::SizeWealthLabelAfterBreakUp() {
    Label& label = *client.table.lbwealth;
    const bool large = MinPositiveOfFour(g_seat_wealth_mult) > 99;
    if (client.session.IsSmallLayout())
        label.SetFontSize(large ? 11 : 15);
    else
        label.SetFontSize(large ? 12 : 16);
}
