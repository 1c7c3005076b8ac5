// Start-up, minimise/restore and shutdown of the table window.
#include "app/client.h"
#include "media/ini_file.h"
#include "platform/gbk.h"
#include "platform/notifier.h"
#include "platform/number_text.h"
#include "platform/process.h"
#include "platform/runtime_error.h"
#include "platform/window_design.h"

#include <filesystem>

void Connection::MainForm_Load() {
    try {
        RunStartUp();
    } catch (const RuntimeError& error) {
        // Any RuntimeError from the start-up ends through the hall, including the one
        // ReadVideoSetting throws for a setting that is not a number.
        hall.EndOnError(error);
    }
}

// The start-up, in this order: each subsystem resets its own state; the
// scale is chosen before the picture tables and the layout, which depend on
// it; the command line comes before the login frame and the connection it
// describes; the hall's orders are taken last.
void Connection::RunStartUp() {
    link.ResetNetBuffers();
    RefuseSecondCopy();
    ResetStartUpState();
    client.panels.StartUp();
    FitWindowToScreen();
    ChooseScale();
    client.video.StartUp();
    client.media.StartUp();
    client.panels.shuffle.StopSeatShuffle();
    client.dispatch.StartUp();
    PrepareTableLayout();
    client.play.StartUp();
    client.matches.StartUp();
    client.rewards.StartUp();
    ParseCommandLine();
    ReadVideoSetting();
    ShowConnecting();
    BuildLoginFrame();
    ConnectAtStartUp();
    ShowTableWindow();
    client.table.InitTablePanels();
    client.rewards.jadeTasks.InitJadeTask();
    TakeSeatZero();
    hall.TakeOrders();
}

// A second copy ends; the hall's title is not known yet, so the restore
// does nothing.
void Connection::RefuseSecondCopy() {
    if (!client.platform.process.PrevInstance()) return;
    client.platform.notifier.MsgBox(gbk::FromUtf8("KelmorVarro皮麻将游戏已经运行！"), gbk::FromUtf8("警告"));
    hall.EndWithReason("another copy is running", 0);
}

void Connection::ResetStartUpState() {
    client.session.StartUp();
    g_settling = 0;
    g_entered_ok = -1;
    g_send_pending = g_data_arrived = g_login_pending = g_blink_on = false;
    g_link_watch_on = g_turn_countdown_on = g_start_countdown_on = false;
    client.play.StopClaimBubble();
    g_link_watch_ticks = 0;
    g_logged_in = 0;
    g_reconnect_allowed = 0;
    g_last_table_names.fill("");
    g_changed_players[0] = 0;
    client.panels.shuffle.StartUp();
    g_no_frame_count = 0;
    client.panels.chat.StopChatFlash();
    g_other_player_count = 0;
    g_ready_pressed = 0;
    client.play.ForgetBlinkedTile();
    g_alt_mode = 0;
}

void Connection::PrepareTableLayout() {
    // -1 while the resource ids and the layout are built, 0 after; if either throws, it stays -1
    // as the error goes up to MainForm_Load.
    g_init_busy = -1;
    client.media.InitResourceIds();
    client.table.InitTableLayout();
    g_init_busy = 0;
}

void Connection::ShowConnecting() {
    ListBox& line0 = *client.table.Sysmsg[0];
    line0.Clear();
    line0.AddItem(gbk::FromUtf8("正在连接服务器..."));
    TimerBong.SetEnabled(false);
    // Nonzero sends every arriving byte to the link rather than to the proxy handshake;
    // ShowConnecting runs before ConnectAtStartUp, so a direct connection is assumed unless the
    // proxy path changes it.
    g_direct_socket = -1;
}

// The window is created minimised and stays so until the player or the next
// hand restores it. Its design pictures are decoded, its frame painted and
// its betting strip made now, as it is first shown, so that the connection
// has started before that work.
void Connection::ShowTableWindow() {
    client.table.LoadWindowDesignPictures();
    client.panels.frame.ShowWindowSkin();
    client.rewards.InitSmokeBetPanel();
    client.mainForm.SetState(Form::Minimized);
    client.mainForm.Show();
    if (g_alt_mode) {
        client.mainForm.SetCaption(g_alt_caption);
        client.session.UseFastMode();
    } else {
        // The hall title is set here only outside the alternate mode, which shows its own caption
        // instead.
        g_hall_title = "Revizuz";
    }
}

void Connection::TakeSeatZero() {
    client.table.TakeSeatZero();
    g_table_active2 = 0;
    g_leaving = 0;
    if (client.session.IsWatching()) client.session.ClearHandCount();
}

void Connection::FitWindowToScreen() {
    const QSize screen = client.platform.process.ScreenSize();
    MainForm& form = client.mainForm;
    // A screen taller than 768 gets a window of fixed height, with Pic1 inset 300 twips at the top
    // and 120 at the bottom (420 in all); the skin is drawn again after each dimension is fitted.
    if (screen.height() > 768) {
        form.SetTop(0);
        form.SetHeight(11940.0 / TWIPS);
        client.panels.frame.DrawWindowSkin();
        form.Pic1.SetTop(300.0 / TWIPS);
        form.Pic1.SetHeight(form.Height() - 420.0 / TWIPS);
    } else {
        form.SetTop(0);
        form.SetHeight(screen.height());
        form.Pic1.SetTop(0);
        form.Pic1.SetHeight(form.Height());
    }
    if (screen.width() > 1024) {
        form.SetLeft(0);
        form.SetWidth(15600.0 / TWIPS);
        client.panels.frame.DrawWindowSkin();
        // Pic1 is inset 120 twips on each side, which is why 240 comes off the width.
        form.Pic1.SetLeft(120.0 / TWIPS);
        form.Pic1.SetWidth(form.Width() - 240.0 / TWIPS);
    } else {
        form.SetLeft(0);
        form.SetWidth(screen.width());
        form.Pic1.SetLeft(0);
        form.Pic1.SetWidth(form.Width());
    }
}

void Connection::ChooseScale() {
    const QSize screen = client.platform.process.ScreenSize();
    // These tests use >= and FitWindowToScreen uses >: a 1024 by 768 screen gets the full layout
    // in a window that fills the screen with no inset.
    if (screen.height() >= 768 && screen.width() >= 1024) {
        client.session.UseFullLayout();
        return;
    }
    client.session.UseSmallLayout();
    // Pic1 shows Pic2's picture from the window's first showing on.
    MainForm& form = client.mainForm;
    form.Pic1.ClearPicture();
    form.Pic1.ZOrder(1);
    Table& table = client.table;
    table.Host->SetLeft(6);
    // g_scale_y is read only after UseSmallLayout has run; the lefts are fixed and only the tops
    // scale.
    table.Host->SetTop(193 * client.session.g_scale_y);
    table.Zhuang->SetLeft(45);
    table.Zhuang->SetTop(193 * client.session.g_scale_y);
    table.Sysmsg[0]->SetFontSize(8);
    table.Sysmsg[1]->SetFontSize(8);
}

void Connection::ReadVideoSetting() {
    const std::string folder = client.platform.process.ProgramFolder();
    classIniFile ini;
    ini.INIFileName = folder + "/vidiosetting.ini";
    ini.log = &client.platform.log;
    // The folder is scanned for the exact file name. A missing file is created with video on, and
    // a present file must hold a number.
    if (Is_File_Exist(folder, "vidiosetting.ini")) {
        const auto value = ParseNumber(gbk::ToQString(ini.GetIniKey("vidiosetting", "vidiovalue")));
        if (!value) throw RuntimeError("vidiosetting.ini: vidiovalue is not a number");
        client.video.SetVideoOn(*value != 0);
    } else {
        ini.WriteIniKey("vidiosetting", "vidiovalue", "1");
        client.video.SetVideoOn(true);
    }
    // The client always runs without video, whatever the file says.
    client.video.SetVideoOn(false);
}

void Connection::ConnectAtStartUp() {
    // Any other proxy type starts no connection here.
    if (g_proxy_type == PROXY_NONE) {
        ConnectDirect();
    } else if (g_proxy_type == PROXY_SOCKS5) {
        g_login_pending = false;
        ConnectViaProxy();
    }
}

void Connection::ConnectDirect() {
    Winsock1.RemoteHost = g_server_host;
    Winsock1.RemotePort = static_cast<uint16_t>(g_server_port);
    Winsock1.Connect();
    // ShowConnecting turned TimerBong off; it restarts only once the connect is under way, with
    // the login tick count at 0.
    TimerBong.SetEnabled(true);
    g_login_pending = true;
    g_login_ticks = 0;
}

bool Connection::Is_File_Exist(const std::string& path, const std::string& name) {
    std::error_code error;
    // The error_code overload turns an unopenable folder into an empty loop and so false; only
    // regular files count, and the name must match exactly, case included.
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        if (entry.is_regular_file(error) && entry.path().filename().string() == name) return true;
    }
    return false;
}

void Connection::MainForm_Resize() {
    Form& form = client.mainForm;
    // Minimising only hides the transient pictures; none of the restore steps below run.
    if (form.State() == Form::Minimized) {
        client.play.HideZhahu();
        client.panels.bubbles->HideAll();
        client.table.HideBombAnimation();
        return;
    }
    // Setting topmost and then clearing it brings the window to the front without leaving it above
    // other windows.
    form.SetTopmost(true);
    form.SetTopmost(false);
    client.session.TakeBackFromAutoPlay();
    hall.MinimizeHallWindow();
    client.session.ClearTimeouts();
    if (client.props.Prop_GameDllState > 0) client.props.FixBuffPos();
    if (client.session.AnyHandCounted()) client.panels.bubbles->ResetAfterRestore();
}

void Connection::MainForm_Unload() {
    // The hall's orders stop first, so none arrive during the teardown; the process ends only
    // after video, sound, bubbles and the prop plugin are closed.
    hall.StopOrders();
    client.video.CloseAllPeers();
    if (client.media.g_sound_on) client.media.StopSound();
    client.video.Shutdown();
    client.panels.bubbles->UnloadAll();
    if (client.props.Prop_GameDllState > 0) client.props.ExitPropPlugin(1);
    client.platform.process.End(0);
}
