// Reconnection after a lost link: the hidden reconnection window makes the
// attempts, the server's command 29 decides whether the game goes on.
#include "app/client.h"
#include "connection/commands.h"
#include "platform/gbk.h"
#include "platform/little_endian.h"
#include "platform/notifier.h"
#include "platform/process.h"

namespace {
// Attempts 1 to 2001 are made; the tick after the last one gives up.
constexpr int16_t RECONNECT_ATTEMPTS = 2001;
}  // namespace

// Loading a window that is already loaded does nothing, so attempts under way
// are not restarted.
void Connection::LoadReconnectWindow() {
    if (!frmReconnect) frmReconnect = std::make_unique<ReconnectForm>(*this);
}

void Connection::UnloadReconnectWindow() {
    frmReconnect.reset();
}

// Makes the login frame a reconnect frame, for good, and opens the link
// again: the direct route lets the main tick send the frame once connected,
// the proxy route sends it after the proxy's connect reply.
//   3        28 (CMD_RECONNECT)
//   260-261  the echo tag
//   268-271  g_user_id, little-endian
void Connection::ReconnectServer(Frame& frame) {
    ShowSysLines("正在重新连接服务器...", "");
    frame[3] = CMD_RECONNECT;
    link.StampEchoTag(frame);
    const auto id = static_cast<uint32_t>(client.dispatch.g_user_id);
    WriteLittleEndian(frame.data() + 268, id);
    g_direct_socket = -1;
    // An attempt still connecting is abandoned.
    TimerProxy.SetEnabled(false);
    Winsock1.Close();
    if (g_proxy_type == PROXY_NONE) {
        Winsock1.Connect();
        g_login_pending = true;
        g_login_ticks = 0;
    } else if (g_proxy_type == PROXY_SOCKS5) {
        g_login_pending = false;
        ConnectViaProxy();
    }
}

// Command 29: byte 15 is RECONNECT_OK or a refusal. It leaves the echo tag
// and g_logged_in as they are.
void Connection::ReceiveReconnectState(const FrameReader& frame) {
    if (frame.Byte(15) != RECONNECT_OK) {
        if (client.props.Prop_GameDllState > 0) client.props.ExitPropPlugin(0);
        client.platform.notifier.MsgBox(gbk::FromUtf8("重连服务器失败，退出后请重新入座！"), "");
        hall.EndWithReason("reconnection refused: result " + std::to_string(frame.Byte(15)), 0);
    }
    ShowSysLines("正在重连服务器，请等待...！", "");
    g_table_active = -1;
    g_table_active2 = -1;
    // Frames queued while the link was down go out now.
    g_send_pending = true;
    client.dispatch.StopCountdownAnimation();
    if (client.props.Prop_GameDllState > 0) client.props.rec_state(MJTABLE_PROPS_STATE_LINK, true);
}

ReconnectForm::ReconnectForm(Connection& connection)
    : Form("frmReconnect"),
      Label1(Widget(), "Label1"),
      lblCount(Widget(), "lblCount"),
      imgOK(Widget(), "imgOK"),
      imgCancel(Widget(), "imgCancel"),
      TimerReconnect([this] { TimerReconnect_Timer(); }, 1000),
      TimerCount([this] { TimerCount_Timer(); }, 3000),
      connection_(connection) {
    SetFrameless(true);
    Move(0, 0, 300, 150);
    Label1.Move(20, 20, 260, 25);
    Label1.SetCaption(gbk::FromUtf8("与服务器的连接已断开！"));
    lblCount.Move(20, 55, 260, 25);
    imgOK.Move(60, 105, 65, 30);
    imgCancel.Move(175, 105, 65, 30);
    Media& media = connection.client.media;
    media.LoadResPicture(imgOK, media.g_vos_gifs[0]);
    media.LoadResPicture(imgCancel, media.g_vos_gifs[2]);
    Form_Load();
}

void ReconnectForm::Form_Load() {
    connection_.g_reconnect_attempts = 0;
    connection_.g_reconnect_countdown = 1;
    ShowCountdown();
    TimerReconnect.SetEnabled(true);
    TimerCount.SetEnabled(false);
}

void ReconnectForm::ShowCountdown() {
    lblCount.SetCaption(std::to_string(connection_.g_reconnect_countdown) + gbk::FromUtf8(" 秒后自动重连"));
}

// With the start value 1 the attempts begin at the first tick, so the first
// attempt comes 4 s after the loss was noticed.
void ReconnectForm::TimerReconnect_Timer() {
    --connection_.g_reconnect_countdown;
    ShowCountdown();
    if (connection_.g_reconnect_countdown > 0) return;
    TimerReconnect.SetEnabled(false);
    connection_.g_reconnect_countdown = 1;
    ShowCountdown();
    TimerCount.SetEnabled(true);
    Hide();
}

void ReconnectForm::TimerCount_Timer() {
    Connection& connection = connection_;
    if (connection.Winsock1.State() == TcpLink::StateConnected) {
        // The server's command 29 decides from here; this window is done.
        TimerCount.SetEnabled(false);
        connection.UnloadReconnectWindow();
        return;
    }
    if (connection.g_reconnect_attempts < RECONNECT_ATTEMPTS) {
        ++connection.g_reconnect_attempts;
        connection.ReconnectServer(connection.g_login_frame);
        return;
    }
    connection.client.platform.notifier.MsgBox(gbk::FromUtf8("重连失败，请检查您的网络！"), "");
    connection.hall.EndWithReason("no reconnection after " + std::to_string(RECONNECT_ATTEMPTS) + " attempts", 0);
}
