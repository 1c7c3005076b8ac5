// Command 16: the step between two hands. Its kind is Value(3): 0 the
// hand-end question, 1 players left, 2 the next hand agreed, any other
// players short of coins. This file holds what every kind does first and the
// agreed next hand.
//   6        the next hand's dealer (seat bit, low four bits)
//   268-271  the local player's user id, signed 32-bit little-endian
#include "app/client.h"
#include "connection/commands.h"
#include "platform/gbk.h"
#include "session/seat_numbers.h"

void Dispatch::ReceiveContinue(const MsgInfo& info, const FrameReader& frame) {
    StopCountdownAnimation();
    ExitForm& exit = client.connection.LoadExitForm();
    exit.Label1.SetVisible(true);
    exit.Label3.SetCaption("");
    exit.Label3.SetVisible(false);
    switch (info.Value[3]) {
    case CONT_ASK: return ReceiveHandEndQuestion(info, frame);
    case CONT_PLAYERS_LEFT: return ReceivePlayersLeft(info);
    case CONT_NEXT_HAND: return ReceiveNextHand(info, frame);
    default: return ReceiveCoinsLow(info);
    }
}

void Dispatch::ReceiveNextHand(const MsgInfo& info, const FrameReader& frame) {
    const uint8_t dealer = info.seat & 15;
    Table& table = client.table;
    ShowDealerWind(dealer);
    table.MarkDealerSeat(dealer);
    Connection& connection = client.connection;
    BringTableUpForHand();
    for (int p = 1; p <= 3; ++p) connection.SetLastTableName(p, table.custom[p].name);
    g_user_id = static_cast<int32_t>(frame.U32LittleEndian(268));
    table.ImgShuffle->SetVisible(false);
    table.LblShuffle->SetVisible(false);
    client.panels.web.HideShufflePage();
    g_waiting_continue = -1;
    client.rewards.buyPanel.OpenPurchaseWindow();
    if (connection.g_changed_players[0] > 0) {
        Video& video = client.video;
        if (video.g_video_on) {
            video.StartRelink();
            video.Login(table.custom[0].name);
        }
        connection.ForgetChangedPlayers();
    }
}

// Seat index 0 is North, 1 West, 2 South, 3 East.
void Dispatch::ShowDealerWind(uint8_t seat) {
    static const char* const WINDS[] = {"北", "西", "南", "东"};
    client.table.Zhuang->SetCaption(gbk::FromUtf8(WINDS[SeatBitToIndex(seat & 15)]));
}
