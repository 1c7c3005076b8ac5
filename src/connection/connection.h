#pragma once
// Connection and transport: start-up and shutdown, the hall's command line,
// the socket and its events, the 50 ms main tick, login and keep-alive, the
// game hall's messages, leaving the table, the SOCKS5 proxy and the
// reconnection. The rings live in the frame link, the handshake's bytes in
// Socks5Handshake; this class drives both from the socket.
#include "connection/exit_form.h"
#include "connection/frame.h"
#include "connection/frame_link.h"
#include "connection/other_exit_form.h"
#include "connection/reconnect_form.h"
#include "connection/socks5.h"
#include "platform/tcp_link.h"
#include "platform/timer.h"

#include <QString>
#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

class Client;
struct PlayerDetail;

enum : int16_t { PROXY_NONE = 0, PROXY_SOCKS5 = 5 };
// The whole proxy handshake, from the connect to the CONNECT answer.
constexpr int PROXY_TIME_LIMIT_MS = 10000;

class Connection {
public:
    explicit Connection(Client& client);

    // --- start-up and shutdown -------------------------------------------
    void MainForm_Load();
    void MainForm_Resize();
    void MainForm_Unload();
    static bool Is_File_Exist(const std::string& path, const std::string& name);

    // --- command line ----------------------------------------------------
    // An empty line ends the process after its message box; a malformed one
    // raises RuntimeError.
    void ParseCommandLine();

    // --- frames -----------------------------------------------------------
    void SendGameMessage(MsgInfo& msg);
    void QueueRawPacket(Frame& frame);
    // The frame link's reader, then the seat name of a command 3.
    void ReadPacket();

    // --- socket events, login, keep-alive --------------------------------
    void Winsock1_Connect();
    void Winsock1_DataArrival(int bytes_total);
    void Winsock1_Close();
    void Winsock1_Error();
    // Bytes from the socket into the frame link or the proxy handshake.
    void StoreReceivedBytes(const uint8_t* data, size_t size);
    void TimerKeepAlive_Timer();
    void BuildLoginFrame();
    void ReceiveLoginReply();
    void ReceiveServerClose();

    // --- main tick -------------------------------------------------------
    void TimerBong_Timer();

    // --- game hall -------------------------------------------------------
    void PostToHall(uint32_t message);
    void RestoreHallWindow();
    void MinimizeHallWindow();
    bool HallWindowExists();
    // The hall's orders.
    int32_t WindowProc(uint32_t message);

    // --- leaving ---------------------------------------------------------
    void LeaveTable();
    void ResetToIdle();
    ExitForm& LoadExitForm();
    void UnloadExitForm();
    // The exit dialog's confirmation.
    void ConfirmExit();
    void ShowOtherExit(const std::string& text);
    void UnloadOtherExit();
    // The notice window's OK and Cancel.
    void AcceptNotice();
    void CancelNotice();

    // --- SOCKS5 proxy --------------------------------------------------------
    void ConnectViaProxy();
    void TimerProxy_Timer();

    // --- reconnection --------------------------------------------------------
    void LoadReconnectWindow();
    void UnloadReconnectWindow();
    void ReconnectServer(Frame& frame);
    void ReceiveReconnectState();

    Client& client;

    TcpLink Winsock1;
    FrameLink link;
    Socks5Handshake socks5;
    Timer TimerBong;
    Timer TimerKeepAlive;
    Timer TimerShuffle;
    Timer TimerProxy{[this] { TimerProxy_Timer(); }, PROXY_TIME_LIMIT_MS};
    std::unique_ptr<ExitForm> frmExit;
    std::unique_ptr<OtherExitForm> frmOtherExit;
    std::unique_ptr<ReconnectForm> frmReconnect;

    // Command line.
    std::string g_launch_user;
    std::string g_launch_key;
    std::string g_server_host;
    int16_t g_server_port = 0;
    int16_t g_proxy_type = 0;
    std::string g_proxy_host;
    int16_t g_proxy_port = 0;
    std::string g_proxy_user;
    uint8_t g_proxy_user_len = 0;
    std::string g_proxy_password;
    uint8_t g_proxy_password_len = 0;
    int16_t g_alt_mode = 0;
    std::string g_hall_title;
    std::string g_alt_caption;
    int16_t g_launch_field15 = 0;
    int16_t g_watch_mode = 0;

    // Frames.
    MsgInfo info;
    Frame Msg{};
    std::string g_chat_out;
    Frame g_login_frame{};
    std::array<std::string, 4> g_seat_names;
    int16_t g_chat_blink = 0;
    int16_t g_direct_socket = -1;

    // Main tick switches and counters.
    bool g_login_pending = false, g_send_pending = false, g_data_arrived = false, g_blink_on = false,
         g_link_watch_on = false, g_turn_countdown_on = false, g_start_countdown_on = false,
         g_bubble_on = false;
    int16_t g_login_ticks = 0, g_send_ticks = 0, g_recv_ticks = 0, g_blink_ticks = 0,
            g_link_watch_ticks = 0, g_turn_countdown_ticks = 0, g_start_countdown_ticks = 0,
            g_bubble_ticks = 0;
    int32_t g_no_frame_count = 0;
    int16_t g_blink_count = 0;
    int16_t g_countdown_left = 0;
    int16_t g_countdown_secs = 8;
    double g_turn_tick_time = 0;
    double g_start_tick_time = 0;
    int16_t g_my_turn = 0;
    int16_t g_turn_state = 0;
    int16_t g_auto_play = 0;
    int16_t g_timeout_count = 0;
    int16_t g_timeouts_before_auto = 0;
    int16_t g_bubble_var = 0;

    // Props frames held back while a settlement is received.
    Frame g_deferred_frame1{};
    Frame g_deferred_frame2{};
    bool g_hold_deferred = false;
    bool g_hold_deferred2 = false;

    // Start-up and link state.
    float g_scale_x = 1.0f;
    float g_scale_y = 1.0f;
    int16_t g_fast_mode = 0;
    int16_t g_settling = 0;
    int16_t g_entered_ok = -1;
    int16_t g_web_state = 0;
    int16_t g_logged_in = 0;
    int16_t g_reconnect_allowed = 0;
    int16_t g_table_active = 0;
    int16_t g_table_active2 = 0;
    int16_t g_leaving = 0;
    int16_t g_reconnect_attempts = 0;
    int16_t g_reconnect_countdown = 0;
    std::array<std::string, 3> g_last_table_names;
    std::array<int16_t, 1> g_changed_players{};
    std::array<int16_t, 2> g_continue_flags{};
    int16_t g_shuffle_step = 0, g_shuffle_on = 0, g_shuffle_shown = 0;
    std::array<std::string, 4> g_shuffle_texts;
    int16_t g_other_player_count = 0;
    int16_t g_hand_dealt = 0;
    int16_t g_ready_pressed = 0;
    int16_t g_init_busy = 0;
    int16_t g_hand_count = 0;
    int16_t g_blink_prev_img = -1;
    std::string g_ad_url;

private:
    void RunStartUp();
    void FitWindowToScreen();
    void ChooseScale();
    void ShowRoomText(const QString& room);
    void ReadVideoSetting();
    void ConnectAtStartUp();
    void ConnectDirect();
    void WireSocketEvents();
    void QueueFrame(Frame& frame);
    void SendLoginFrame();
    void AcceptLogin(const FrameReader& frame);
    void ShowSysLines(const char* line0, const char* line1);
    void ModuleTicks();
    void LoginStep();
    void SendStep();
    void SendOrHoldFrame(const Frame& frame);
    void ReceiveStep();
    void ReceiveFrame();
    void LinkWatchdog();
    void BlinkStep();
    void BlinkDiscard();
    void FlashChatButton();
    bool SecondPassed(double& last);
    void ShowCountdownValue();
    void HideCountdown();
    void TurnCountdownStep();
    void TurnTimedOut();
    void StartCountdownStep();
    void StartCountdownEnded();
    void StartSeatShuffle();
    void LinkCheckStep();
    void LinkLost();
    void BubbleStep();
    void EmoticonResetStep();
    void BadgeStep();
    void SendHallCommand(uint32_t command);
    void LeaveAtHallsRequest();
    void ReconnectAtHallsOrder();
    void StopMainTickSwitches();
    void StopSeatShuffle();
    static void ClearPlayerDetail(PlayerDetail& detail);
    void ClearTableToIdle();
    void ReturnToHall();
    void StopCountdownAnimation();
    void StartProxyHandshake();
    void ProxyBytesArrived(const uint8_t* data, size_t size);
    void ProxyConnectFailed();
    void ProxyOpened(const std::vector<uint8_t>& rest);
    void RefuseProxy(const char* text);
};
