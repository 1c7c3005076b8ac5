// Commands 3 and 23: a player sits down, a player is ready.
//
// Command 3: byte 6 the seat bit taken, bytes 16-31 the player's account name
// (kept by the frame reader in g_seat_names by seat index).
// Command 23: Value(3) 1 when the player is ready, bytes 16-31 the name.
#include "dispatch/dispatch.h"

#include "app/client.h"
#include "session/seat_numbers.h"

namespace {
constexpr int16_t READY = 1;
}  // namespace

// The frame reader has kept the name under the seat.
void Dispatch::ReceiveSeatPlayer(const MsgInfo&) {
    Connection& connection = client.connection;
    connection.DropSeatShuffleRequest();
    // From the seating on the table's own frames keep the link busy; match
    // rooms keep the keep-alive.
    if (!client.session.IsWatching() && client.matches.G_MatchType <= 1) connection.TimerKeepAlive.SetEnabled(false);
    HideReadyMarks();
    client.table.ClearDealers();
    ++g_arrival_count;
    g_arrival_counting = -1;
    client.rewards.buyPanel.OpenPurchaseWindow();
    if (g_arrival_count == 4) {
        g_arrival_count = 0;
        ShowStartButtonPressed();
        AssignSeats();
        if (client.props.Loaded())
            for (int16_t position = 1; position < 4; ++position) client.props.ClearUser(position);
    }
    g_seats_assigned = true;
}

// The highest seat index carrying the local name is the local player's; with
// none, the seats stay as they were.
void Dispatch::AssignSeats() {
    Table& table = client.table;
    const auto& names = client.connection.g_seat_names;
    for (int own = 3; own >= 0; --own) {
        if (names[own] != table.custom[0].name) continue;
        for (int position = 0; position < 4; ++position) {
            const int seat = (own + 4 - position) % 4;
            table.SeatPlayer(position, SeatIndexToBit(static_cast<uint8_t>(seat)), names[seat]);
        }
        return;
    }
}

void Dispatch::ReceivePlayerReady(const MsgInfo& info, const FrameReader& frame) {
    if (info.Value[3] == READY) ShowReadyMark(frame.Text(16, 32));
    PrepareWhenOthersReady();
}

// The local player's own mark plays no part: the three others ready after a
// hand was dealt clear the table for the next.
void Dispatch::PrepareWhenOthersReady() {
    const auto& marks = client.table.OK;
    if (marks[1]->Visible() && marks[2]->Visible() && marks[3]->Visible() && client.session.AnyHandDealt())
        PrepareTableForNextHand();
}

// Every labelled position seating that name shows its mark.
void Dispatch::ShowReadyMark(const std::string& name) {
    Table& table = client.table;
    for (int position = 0; position < 4; ++position) {
        if (table.Nid[position]->Caption().empty() || table.custom[position].name != name) continue;
        table.OK[position]->SetVisible(true);
        table.OK[position]->ZOrder(0);
    }
}

void Dispatch::HideReadyMarks() {
    for (auto& mark : client.table.OK) mark->SetVisible(false);
}

void Dispatch::ShowStartButtonPressed() {
    client.media.LoadResPicture(*client.table.AnNiu[2], client.media.g_toolbar_gifs[6]);
    client.play.BlockStartButton();
}

void Dispatch::PrepareTableForNextHand() {
    ShowStartButtonPressed();
    ClearTableForHand();
}

void Dispatch::ClearTableForHand() {
    Table& table = client.table;
    table.ClearTable();
    table.ResetTableForNewHand();
    table.ResetSeatRecords();
    g_table_prepared = -1;
}
