// Leaving the table and returning to idle, the exit confirmation and the
// notice window.
#include "app/client.h"
#include "connection/commands.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/process.h"

#include <filesystem>

namespace {
// Pictures of the dialog-button table: entry `plain`, and `plain` + 1 while
// the pointer is over the button.
std::function<void(bool)> VosHover(Media& media, Image& button, int plain) {
    return [&media, &button, plain](bool over) {
        media.LoadResPicture(button, media.g_vos_gifs[plain + (over ? 1 : 0)]);
    };
}

constexpr int VOS_CONFIRM = 0;
constexpr int VOS_CANCEL = 2;
constexpr int DIALOG_OPACITY = 200;
}  // namespace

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
    ClearTableControlsToIdle();
    client.panels.ResetToIdle();
    g_other_player_count = 0;
    std::error_code error;
    std::filesystem::remove(client.platform.process.ProgramFolder() + "/info.vr", error);
    g_hand_count = 0;
    g_entered_ok = -1;
    g_timeout_count = 0;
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

// The players' labels, pictures and marks of the table window.
void Connection::ClearTableControlsToIdle() {
    Table& table = client.table;
    for (int i = 0; i < 4; ++i) {
        table.Tou[i]->ClearPicture();
        for (auto* label : {table.Nid[i].get(), table.Cash[i].get(), table.Level[i].get()}) label->SetCaption("");
        table.custom[i].name.clear();
        table.custom[i].seat = 0;
        table.img_vip[i]->SetVisible(false);
    }
    for (auto& ok : table.OK) ok->SetVisible(false);
    for (auto& speak : table.Speak) speak->SetVisible(false);
    table.Words->SetVisible(false);
    table.VR_Image->SetVisible(false);
    for (auto& pi : table.imgPiZi) pi->SetVisible(false);
    table.lbwealth->SetCaption("0");
    table.lbwealth->SetVisible(false);
    table.Imgwealth->SetVisible(false);
    table.lbl_matchtime->SetCaption("");
    table.lbl_matchtime->SetVisible(false);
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

ExitForm::ExitForm(Connection& connection)
    : Form("frmExit"),
      Label1(Widget(), "Label1"),
      Label2(Widget(), "Label2"),
      Label3(Widget(), "Label3"),
      pbCloseMe(Widget(), "pbCloseMe"),
      pbCancel(Widget(), "pbCancel"),
      connection_(connection),
      closeMeMouse_(pbCloseMe, VosHover(connection.client.media, pbCloseMe, VOS_CONFIRM),
                    [this] { pbCloseMe_Click(); }),
      cancelMouse_(pbCancel, VosHover(connection.client.media, pbCancel, VOS_CANCEL), [this] { pbCancel_Click(); }) {
    SetFrameless(true);
    Move(0, 0, 300, 150);
    for (Label* label : {&Label1, &Label2, &Label3}) {
        label->Move(20, 25, 260, 45);
        label->SetAlignment(2);
    }
    Label2.SetTop(55);
    Label1.SetCaption(gbk::FromUtf8("您真的要退出吗？"));
    Label2.SetCaption(gbk::FromUtf8("游戏正在进行，逃跑会扣分！"));
    Label3.SetCaption(gbk::FromUtf8("游戏马上开始，请不要退出，退出会被托管扣分！"));
    Label3.SetVisible(false);
    for (Image* button : {&pbCloseMe, &pbCancel}) button->SetStretch(true);
    pbCloseMe.Move(60, 105, 65, 30);
    pbCancel.Move(175, 105, 65, 30);
    Form_Load();
}

void ExitForm::Form_Load() {
    Client& client = connection_.client;
    SetOpacity(DIALOG_OPACITY);
    client.media.LoadResPicture(pbCloseMe, client.media.g_vos_gifs[VOS_CONFIRM]);
    client.media.LoadResPicture(pbCancel, client.media.g_vos_gifs[VOS_CANCEL]);
    Label2.SetVisible(client.dispatch.g_in_session && !connection_.g_watch_mode);
}

void ExitForm::pbCloseMe_Click() {
    connection_.ConfirmExit();
}

void ExitForm::pbCancel_Click() {
    connection_.UnloadExitForm();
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

OtherExitForm::OtherExitForm(Connection& connection)
    : Form("frmOtherExit"),
      Label1(Widget(), "Label1"),
      imgOK(Widget(), "imgOK"),
      imgCancel(Widget(), "imgCancel"),
      connection_(connection),
      okMouse_(imgOK, {}, [this] { imgOK_Click(); }),
      cancelMouse_(imgCancel, {}, [this] { imgCancel_Click(); }) {
    SetFrameless(true);
    SetCaption(gbk::FromUtf8("退出"));
    Move(0, 0, 319, 180);
    Label1.Move(20, 25, 279, 95);
    Label1.SetAlignment(2);
    Label1.SetFontSize(14.25);
    Label1.SetForeColor(0xC0FFFF);
    for (Image* button : {&imgOK, &imgCancel}) button->SetStretch(true);
    imgOK.Move(70, 135, 70, 30);
    imgCancel.Move(179, 135, 70, 30);
    Form_Load();
}

// The two buttons show the pictures of the window's design.
void OtherExitForm::Form_Load() {
    Media& media = connection_.client.media;
    SetOpacity(DIALOG_OPACITY);
    media.LoadFormPicture(imgOK, "frmOtherExit");
    media.LoadFormPicture(imgCancel, "frmOtherExit");
    connection_.g_leaving = -1;
}

void OtherExitForm::imgOK_Click() {
    connection_.AcceptNotice();
}

void OtherExitForm::imgCancel_Click() {
    connection_.CancelNotice();
}
