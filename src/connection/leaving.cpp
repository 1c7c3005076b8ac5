// Leaving the table and returning to idle, the exit confirmation and the
// notice window.
#include "app/client.h"
#include "connection/commands.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/process.h"

#include <filesystem>

void Connection::StopMainTickSwitches() {
    g_send_pending = g_data_arrived = g_login_pending = g_blink_on = false;
    g_link_watch_on = g_turn_countdown_on = g_start_countdown_on = false;
    client.play.StopClaimBubble();
    g_link_watch_ticks = 0;
    TimerBong.SetEnabled(false);
    TimerKeepAlive.SetEnabled(false);
}

// The leave frame goes straight to the socket, without the echo tag.
void Connection::LeaveTable() {
    Frame leave{};
    leave[3] = CMD_CONTINUE;
    leave[6] = client.table.custom[0].seat;
    client.video.LeaveVideoPeers();
    client.table.LeaveOtherSeats();
    if (Winsock1.State() == TcpLink::StateConnected) Winsock1.SendData(leave.data(), leave.size());
    StopMainTickSwitches();
    client.platform.clock.WaitSeconds(g_table_active2 ? 0.8 : 0.4);
    g_reconnect_allowed = 0;
    client.panels.shuffle.StopSeatShuffle();
}

// Back to idle, in this order: the dispatcher and play first leave the hand,
// the main tick and the link stop, then every subsystem clears its own state.
// The window and the process stay.
void Connection::ResetToIdle() {
    client.dispatch.ResetToIdle();
    client.play.ResetToIdle();
    StopMainTickSwitches();
    for (auto& line : client.table.Sysmsg) line->Clear();
    g_settling = 0;
    CloseLinkToIdle();
    client.table.ResetToIdle();
    client.settlement.ResetToIdle();
    client.panels.ResetToIdle();
    client.panels.rules.HideRules();
    g_other_player_count = 0;
    std::error_code error;
    std::filesystem::remove(client.platform.process.ProgramFolder() + "/info.vr", error);
    client.session.ClearHandCount();
    g_entered_ok = -1;
    client.session.ClearTimeouts();
    client.mainForm.SetState(Form::Minimized);
    client.props.ResetToIdle();
    client.matches.ResetToIdle();
    client.rewards.ResetToIdle();
}

// No attempt to connect outlives the table: the reconnection and a proxy
// handshake stop with the socket.
void Connection::CloseLinkToIdle() {
    UnloadReconnectWindow();
    TimerProxy.SetEnabled(false);
    Winsock1.Close();
    g_logged_in = 0;
    while (Winsock1.State() == TcpLink::StateConnected) client.platform.clock.WaitSeconds(0);
}

void Connection::ClearTableToIdle() {
    ResetToIdle();
    client.table.ResetSeatRecords();
    client.table.ResetTableForNewHand();
}

// The table window gives way to the hall; without a hall the process ends.
void Connection::ReturnToHall() {
    if (!hall.HallWindowExists()) client.platform.process.End(0);
    client.mainForm.SetState(Form::Minimized);
    hall.RestoreHallWindow();
}

// --- the exit confirmation -------------------------------------------------

ExitForm& Connection::LoadExitForm() {
    if (!frmExit) frmExit = std::make_unique<ExitForm>(*this);
    return *frmExit;
}

void Connection::UnloadExitForm() {
    frmExit.reset();
}

void Connection::ConfirmExit() {
    client.matches.SetLeavingByExitDialog(true);
    if (client.props.Prop_GameDllState > 0) {
        client.props.UpdataMyProp(false);
        client.platform.clock.WaitSeconds(0.25);
    }
    LeaveTable();
    if (Winsock1.State() == TcpLink::StateConnected) {
        g_link_watch_on = false;
        g_link_watch_ticks = 0;
    }
    ClearTableToIdle();
    UnloadExitForm();
    UnloadReconnectWindow();
    ReturnToHall();
    client.dispatch.StopCountdownAnimation();
}

// --- the notice window -------------------------------------------------------

void Connection::ShowOtherExit(const std::string& text) {
    if (!frmOtherExit) frmOtherExit = std::make_unique<OtherExitForm>(*this);
    frmOtherExit->Label1.SetCaption(text);
    frmOtherExit->CentreOver(client.mainForm);
    frmOtherExit->SetTopmost(true);
    frmOtherExit->Show();
}

void Connection::UnloadOtherExit() {
    frmOtherExit.reset();
}

void Connection::AcceptNotice() {
    ClearTableToIdle();
    UnloadOtherExit();
    ReturnToHall();
}

// The table window stays; the start button later leads back to the hall.
void Connection::CancelNotice() {
    g_leaving = -1;
    client.dispatch.LeaveSession();
    g_link_watch_on = false;
    UnloadOtherExit();
}
