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
    g_link_watch_on = g_turn_countdown_on = g_start_countdown_on = g_bubble_on = false;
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
    Table& table = client.table;
    for (int p = 1; p <= 3; ++p) {
        for (Control* video : std::initializer_list<Control*>{table.PicLocal[p].get(), table.ImgShow[p].get(),
                                                              table.ImgKuang[p].get(), table.vshow[p].get()})
            if (video) video->SetVisible(false);
        table.custom[p].name.clear();
    }
    if (Winsock1.State() == TcpLink::StateConnected) Winsock1.SendData(leave.data(), leave.size());
    StopMainTickSwitches();
    client.platform.clock.WaitSeconds(g_table_active2 ? 0.8 : 0.4);
    g_reconnect_allowed = 0;
    StopSeatShuffle();
}

void Connection::StopSeatShuffle() {
    client.table.LblShuffle->SetVisible(false);
    client.table.ImgShuffle->SetVisible(false);
    TimerShuffle.SetEnabled(false);
    g_shuffle_on = 0;
    g_shuffle_shown = 0;
    client.panels.HideShufflePage();
}

void Connection::ResetToIdle() {
    Dispatch& dispatch = client.dispatch;
    Table& table = client.table;
    dispatch.g_in_session = 0;
    client.play.g_toolbar_state[2] = -1;
    StopMainTickSwitches();
    for (auto& line : table.Sysmsg) line->Clear();
    g_settling = 0;
    // No attempt to connect outlives the table: the reconnection and a proxy
    // handshake stop with the socket.
    UnloadReconnectWindow();
    TimerProxy.SetEnabled(false);
    Winsock1.Close();
    g_logged_in = 0;
    while (Winsock1.State() == TcpLink::StateConnected) client.platform.clock.WaitSeconds(0);
    for (int i = 0; i < 4; ++i) {
        table.Tou[i]->ClearPicture();
        for (auto* label : {table.Nid[i].get(), table.Cash[i].get(), table.Level[i].get()}) label->SetCaption("");
        table.custom[i].name.clear();
        table.custom[i].seat = 0;
        ClearPlayerDetail(dispatch.Detail[i]);
        table.img_vip[i]->SetVisible(false);
        dispatch.g_vip_anim[i] = 0;
        dispatch.g_vip_shown[i] = 0;
    }
    if (dispatch.g_vip_any == -1) dispatch.g_vip_any = 0;
    for (auto& ok : table.OK) ok->SetVisible(false);
    for (auto& speak : table.Speak) speak->SetVisible(false);
    table.Words->SetVisible(false);
    client.panels.Text1->Clear();
    g_other_player_count = 0;
    client.rewards.g_start_buy_flg = 0;
    client.rewards.g_can_buy_flg = 0;
    client.rewards.g_buy_smoke_num = 0;
    table.VR_Image->SetVisible(false);
    for (auto& pi : table.imgPiZi) pi->SetVisible(false);
    std::error_code error;
    std::filesystem::remove(client.platform.process.ProgramFolder() + "/info.vr", error);
    g_hand_count = 0;
    g_entered_ok = -1;
    g_timeout_count = 0;
    dispatch.g_table_prepared = 0;
    client.mainForm.SetState(Form::Minimized);
    client.panels.UnloadSpeechBubbles();
    dispatch.g_seats_assigned = false;
    if (client.props.Prop_GameDllState > 0) client.props.ExitPropPlugin(0);
    client.panels.Chat->SetText("");
    table.lbwealth->SetCaption("0");
    table.lbwealth->SetVisible(false);
    table.Imgwealth->SetVisible(false);
    for (auto& mult : dispatch.g_seat_wealth_mult) mult = 0;
    client.matches.HideMatchPanels();
    client.rewards.InitSmokeBetPanel();
    table.lbl_matchtime->SetCaption("");
    table.lbl_matchtime->SetVisible(false);
    client.rewards.InitJadeTask();
}

// The account, the title, the voice fields and the user id stay.
void Connection::ClearPlayerDetail(PlayerDetail& detail) {
    PlayerDetail cleared;
    cleared.account = detail.account;
    cleared.title = detail.title;
    cleared.voice_group = detail.voice_group;
    cleared.voice_set = detail.voice_set;
    cleared.voice_tone = detail.voice_tone;
    cleared.uid = detail.uid;
    detail = cleared;
}

void Connection::ClearTableToIdle() {
    client.dispatch.g_table_prepared = 0;
    ResetToIdle();
    client.table.ResetSeatRecords();
    client.table.ResetTableForNewHand();
}

// The table window gives way to the hall; without a hall the process ends.
void Connection::ReturnToHall() {
    if (!HallWindowExists()) client.platform.process.End(0);
    client.mainForm.SetState(Form::Minimized);
    RestoreHallWindow();
}

void Connection::StopCountdownAnimation() {
    client.dispatch.g_countdown_anim_on = 0;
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
    client.matches.g_match_flags[0] = -1;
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
    StopCountdownAnimation();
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
    client.dispatch.g_in_session = 0;
    g_link_watch_on = false;
    UnloadOtherExit();
}
