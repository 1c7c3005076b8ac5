// Leaving the table and returning to idle.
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
    for (int p = 1; p <= 3; ++p) client.table.custom[p].name.clear();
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
    Winsock1.Close();
    g_logged_in = 0;
    while (Winsock1.State() == TcpLink::StateConnected) client.platform.clock.WaitSeconds(0);
    for (int i = 0; i < 4; ++i) {
        table.Tou[i]->ClearPicture();
        table.custom[i].name.clear();
        table.custom[i].seat = 0;
        ClearPlayerDetail(dispatch.Detail[i]);
        table.img_vip[i]->SetVisible(false);
        dispatch.g_vip_anim[i] = 0;
        dispatch.g_vip_shown[i] = 0;
    }
    if (dispatch.g_vip_any == -1) dispatch.g_vip_any = 0;
    for (auto& speak : table.Speak) speak->SetVisible(false);
    table.Words->SetVisible(false);
    client.panels.Text1->Clear();
    g_other_player_count = 0;
    client.rewards.g_start_buy_flg = 0;
    client.rewards.g_can_buy_flg = 0;
    client.rewards.g_buy_smoke_num = 0;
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
    for (auto& mult : dispatch.g_seat_wealth_mult) mult = 0;
    client.matches.HideMatchPanels();
    client.rewards.InitSmokeBetPanel();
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

void Connection::ShowOtherExit(const std::string& text) {
    frmOtherExit->Label1.SetCaption(text);
    frmOtherExit->CentreOver(client.mainForm);
    frmOtherExit->SetTopmost(true);
    frmOtherExit->Show();
}

void Connection::UnloadOtherExit() {
    frmOtherExit->Hide();
}
