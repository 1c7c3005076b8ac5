// Command 20: one player at the table. The first half finds the player's
// screen position and account name and serves the plug-in, the seat numbers
// and the video; the second shows the record (player_labels.cpp) and the last
// step runs the seat draw once the four have arrived (seat_draw.cpp).
//   6        whom the frame describes (low four bits): 15 the local player's
//            own record, 1/2/4/8 a seated player's seat bit, 0 a player
//            without a seat
//   16-233   the player record (player_detail.cpp)
//   168-183  account name
//   208      1: the player is ready
//   234-237  wealth multiplier, 32-bit little-endian
//   238      1: the table doubles by the dice points
//   240      1: a player's coins are capped
//   255      0: the props plug-in may run at this table
#include "app/client.h"
#include "connection/commands.h"
#include "session/seat_numbers.h"

namespace {

constexpr uint8_t OWN_RECORD = 15;
constexpr uint8_t NO_SEAT = 0;

// Any other nibble would land on position 0 and overwrite the local name.
bool NamesAPlayer(uint8_t seat) {
    switch (seat) {
    case NO_SEAT:
    case 1:
    case 2:
    case 4:
    case 8:
    case OWN_RECORD: return true;
    default: return false;
    }
}

int FirstEmptyNickname(const Table& table) {
    for (int k = 1; k <= 3; ++k)
        if (table.Nid[k]->Caption().empty()) return k;
    return 1;
}

}  // namespace

void Dispatch::ReceivePlayerInfo(const MsgInfo& info, const FrameReader& frame) {
    const uint8_t seat = info.seat & 15;
    if (!NamesAPlayer(seat)) return client.LogUnknown("frame", CMD_PLAYER_INFO);
    Props& props = client.props;
    if (frame.Byte(255) == 0 && props.Prop_swicth == 1) {
        if (props.Prop_GameDllState == 0) props.InitPropPlugin();
    } else {
        props.SwitchOff();
    }
    Connection& connection = client.connection;
    connection.ClearLeaving();
    if (client.session.IsWatching() && !HoldWatchedFrame(frame)) return;
    if (client.panels.shuffle.SeatShuffleActive()) client.panels.shuffle.StopSeatShuffle();
    client.panels.web.HideShufflePage();
    const std::string account_name = frame.Text(168, 184);
    if (g_arrival_counting == -1) ++g_arrival_count;

    int player_pos = 0;
    Table& table = client.table;
    if (seat == OWN_RECORD) {
        client.play.UnblockStartButton();
    } else if (seat == NO_SEAT) {
        player_pos = PlaceUnseatedPlayer(account_name);
    } else {
        if (props.Loaded())
            for (int16_t k = 1; k <= 3; ++k) props.rec_state(MJTABLE_PROPS_STATE_SEAT, true, k);
        ResetRemoteVideo();
        if (seat == table.custom[0].seat) {
            ReceiveOwnSeatRecord(frame);
            return SeatDrawWhenAllArrived();
        }
        player_pos = table.PositionOfSeat(seat);
    }
    table.SetPlayerName(player_pos, account_name);
    if (player_pos == 0) StartOwnVideo();
    ShowPlayerRecord(player_pos, frame);
    SeatDrawWhenAllArrived();
}

// A player without a seat takes the first position whose nickname label is
// empty, position 1 when none is or when nobody else has been counted yet.
int Dispatch::PlaceUnseatedPlayer(const std::string& account_name) {
    Connection& connection = client.connection;
    Table& table = client.table;
    const int position = connection.g_other_player_count < 1 ? 1 : FirstEmptyNickname(table);
    table.SetPlayerName(position, account_name);
    NoticeChangedPlayer(position);
    LinkVideoPeer(position);
    if (connection.CountOtherPlayer() == 3 && !client.session.AnyHandDealt()) BringTableWindowUp();
    return position;
}

// The frame naming the local player's own seat: the plug-in learns the record
// the own frame left, and the wealth multiplier is read; the record itself is
// not parsed again.
void Dispatch::ReceiveOwnSeatRecord(const FrameReader& frame) {
    if (client.props.Loaded() && Detail[0].ucoin > 0) NoticePluginOfPlayer(0);
    ReadWealthMultiplier(frame, 0);
}

void Dispatch::NoticePluginOfPlayer(int position) {
    Props& props = client.props;
    const PlayerDetail& detail = Detail[position];
    const SeatRecord& seat = client.table.custom[position];
    const uint8_t seat_bit = seat.seat != 0 ? seat.seat : SeatIndexToBit(static_cast<uint8_t>(position));
    if (!props.SetUserinfo(detail.username, seat.name, seat_bit, static_cast<int16_t>(position), detail.member != 0,
                           detail.sex, detail.title, detail.avatar))
        props.SwitchOff();
    props.HideSeatPicture(position);
}

// A hand to follow: the table comes up over the hall, unless F1's automatic
// play sent it down.
void Dispatch::BringTableUpForHand() {
    if (client.mainForm.State() != Form::Normal && !client.session.IsAutoPlay()) BringTableWindowUp();
}

void Dispatch::BringTableWindowUp() {
    MainForm& form = client.mainForm;
    form.SetState(Form::Normal);
    client.connection.hall.MinimizeHallWindow();
    form.SetFocus();
}
