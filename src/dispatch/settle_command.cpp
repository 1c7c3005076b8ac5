// Command 9: one seat's settlement of the hand. Four of them end the hand;
// they share their count with the score details that may follow.
//   6        the seat settled (seat bit, low four bits)
//   10-11    Value(1): 0 negates the first amount
//   14-15    Value(3): the seat's fan, a signed byte
//   16-23    the first amount, 64-bit two's complement, little-endian
//   30       kind: 1 the first amount, 2 both; any other leaves both
//   31       kind 2: 0 negates the second amount
//   32-39    the second amount, as the first
#include "app/client.h"
#include "platform/gbk.h"

namespace {
constexpr int KIND_AT = 30;
constexpr int16_t KIND_ONE_AMOUNT = 1;
constexpr int16_t KIND_TWO_AMOUNTS = 2;

double Amount(const FrameReader& frame, int at, bool negate) {
    const double amount = static_cast<double>(static_cast<int64_t>(frame.U64LittleEndian(at)));
    return negate ? -amount : amount;
}
}  // namespace

void Dispatch::ReceiveSettle(const MsgInfo& info, const FrameReader& frame) {
    // The props frames of the next hand start are held over the settlement.
    client.shop.HoldPurchaseFrames();
    client.connection.BeginSettlement();
    const int position = client.table.PositionOfSeat(info.seat & 15);
    g_hand_running = 0;
    client.settlement.EmptySeatLists(position);
    g_hand_fan[position] = static_cast<int8_t>(info.Value[3] & 255);
    g_settle_kind = frame.Byte(KIND_AT);
    SeatRecord& record = client.table.custom[position];
    if (g_settle_kind == KIND_ONE_AMOUNT || g_settle_kind == KIND_TWO_AMOUNTS)
        record.hand_score = Amount(frame, 16, info.Value[1] == 0);
    if (g_settle_kind == KIND_TWO_AMOUNTS) record.hand_score2 = Amount(frame, 32, frame.Byte(31) == 0);
    if (CountSettleFrame()) EndSettlement();
}

void Dispatch::EndSettlement() {
    Connection& connection = client.connection;
    if (client.matches.G_MatchType > 1) connection.TimerKeepAlive.SetEnabled(true);
    client.matches.ClearSettleFlag();
    client.rewards.CloseHandBets();
    const auto& seats = client.table.custom;
    if (std::all_of(seats.begin(), seats.end(), [](const SeatRecord& seat) { return seat.hand_score == 0; }))
        ShowDrawnHand();
    if (client.session.IsAutoPlay()) {
        client.mainForm.SetState(Form::Normal);
        connection.hall.RestoreHallWindow();
        client.mainForm.SetFocus();
        client.session.StopAutoPlay();
    }
}

// Nobody won: the drawn hand's board, or the plug-in's show of the hand's
// end, which asks for that board afterwards.
void Dispatch::ShowDrawnHand() {
    client.settlement.ShowScorePlayers();
    client.connection.EndSettlement();
    if (client.props.Loaded())
        client.props.HandOverHandEnd(true);
    else
        client.settlement.ShowDrawHandResult();
}

void Dispatch::InviteNextHand(int16_t seconds) {
    auto& lines = client.table.Sysmsg;
    lines[0]->Clear();
    lines[0]->AddItem(gbk::FromUtf8("请点击【继续】按钮继续游戏！"));
    client.play.UnblockStartButton();
    SetTablePrepared(false);
    lines[1]->Clear();
    lines[1]->AddItem(gbk::FromUtf8("游戏将在15秒内开始"));
    if (!client.session.IsWatching()) client.connection.StartStartCountdown(seconds);
}
