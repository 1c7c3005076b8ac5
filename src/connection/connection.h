#pragma once
// Connection and transport. Who owns what:
//   Connection       start-up and shutdown (startup.cpp), the hall's command
//                    line, the socket and its events, the 50 ms main tick
//                    (main_tick.cpp), login and keep-alive, leaving and
//                    returning to idle (leaving.cpp), the SOCKS5 proxy and the
//                    reconnection;
//   FrameLink        `link`: both rings and the echo tag (frame_link.cpp);
//   Socks5Handshake  `socks5`: the proxy handshake's bytes (socks5.cpp);
//   HallChannel      `hall`: the game hall's window and orders (hall.cpp);
//   TickCounter      a main-tick counter with its step's period.
// Other subsystems reach these through `client.connection`.
#include "connection/exit_form.h"
#include "connection/frame.h"
#include "connection/frame_link.h"
#include "connection/hall_channel.h"
#include "connection/other_exit_form.h"
#include "connection/reconnect_form.h"
#include "connection/socks5.h"
#include "connection/tick_counter.h"
#include "platform/tcp_link.h"
#include "platform/timer.h"

#include <QString>
#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

class Client;

enum : int16_t { PROXY_NONE = 0, PROXY_SOCKS5 = 5 };
// The whole proxy handshake, from the connect to the CONNECT answer.
constexpr int PROXY_TIME_LIMIT_MS = 10000;

// Periods of the main tick's steps, in 50 ms ticks.
constexpr int16_t LOGIN_PERIOD = 4;         // the login is tried every 200 ms
constexpr int16_t SEND_PERIOD = 1;          // one frame out per tick
constexpr int16_t RECEIVE_PERIOD = 2;       // every tick while frames wait
constexpr int16_t BLINK_PERIOD = 8;         // the discard and chat button blink
constexpr int16_t LINK_CHECK_PERIOD = 40;   // the socket is checked every 2 s
constexpr int16_t COUNTDOWN_PERIOD = 20;    // the countdowns follow the clock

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
    void SendGameMessage(const MsgInfo& msg);
    // Command 16 with Value(3) = 1 from the own seat bit `seat`: the player is
    // ready for the coming hand.
    void SendReadyFrame(uint8_t seat);
    void QueueRawPacket(Frame& frame);
    // The match channel's frames go out as their builder left them: no echo
    // tag is stamped. A full ring drops the frame, as for every other.
    void QueueUntaggedFrame(const Frame& frame);
    // The frame link's reader, then the seat name of a command 3.
    void ReadPacket();
    // The frame read last, as its handlers take it.
    FrameReader Received() const;

    // --- socket events, login, keep-alive --------------------------------
    void Winsock1_Connect();
    void Winsock1_DataArrival(int bytes_total);
    void Winsock1_Close();
    void Winsock1_Error();
    // Bytes from the socket into the frame link or the proxy handshake.
    void StoreReceivedBytes(const uint8_t* data, size_t size);
    void TimerKeepAlive_Timer();
    void BuildLoginFrame();
    void ReceiveLoginReply(const FrameReader& frame);
    void ReceiveServerClose(const FrameReader& frame);

    // --- main tick -------------------------------------------------------
    void TimerBong_Timer();
    // A hand starts: no settlement, a hand dealt and counted, the plug-in's
    // seats due for a reset at the next departure, no seat shuffle asked, no
    // leaving (the leave dialog goes) and the last discard blinks again.
    void OpenHand();
    // A player sat down: a seat shuffle asked before is void.
    void DropSeatShuffleRequest() { g_continue_flags[0] = 0; }
    // The server asked for a seat shuffle when the player continues.
    bool SeatShuffleAsked() const { return g_continue_flags[0] != 0; }
    // The names of command 3 are forgotten between hands.
    void ClearSeatNames() {
        for (auto& name : g_seat_names) name.clear();
    }

    // --- the hall's orders (HallChannel::WindowProc) ----------------------
    void LeaveAtHallsRequest();
    void ReconnectAtHallsOrder();

    // --- leaving ---------------------------------------------------------
    void LeaveTable();
    // Every subsystem back to idle, in one order (leaving.cpp).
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

    // --- the players at the table (commands 16 and 20) ---------------------
    void ClearLeaving() { g_leaving = 0; }
    int16_t CountOtherPlayer() { return ++g_other_player_count; }
    // A position holds another player than at the last agreed hand.
    int16_t CountChangedPlayer() { return ++g_changed_players[0]; }
    void ForgetChangedPlayers() { g_changed_players[0] = 0; }
    // Position 1 to 3's account name when the hand was agreed.
    void SetLastTableName(int position, const std::string& name) { g_last_table_names.at(position - 1) = name; }

    // --- SOCKS5 proxy --------------------------------------------------------
    void ConnectViaProxy();
    void TimerProxy_Timer();

    // --- reconnection --------------------------------------------------------
    void LoadReconnectWindow();
    void UnloadReconnectWindow();
    void ReconnectServer(Frame& frame);
    void ReceiveReconnectState(const FrameReader& frame);

    Client& client;

    TcpLink Winsock1;
    FrameLink link;
    Socks5Handshake socks5;
    Timer TimerBong;
    Timer TimerKeepAlive;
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
    // Field 15, the props plug-in's parameter, kept for its initialisation.
    int16_t g_launch_field15 = 0;

    // Frames.
    MsgInfo info;
    std::string g_chat_out;
    Frame g_login_frame{};
    std::array<std::string, 4> g_seat_names;
    int16_t g_direct_socket = -1;

    // Main tick switches and counters.
    bool g_login_pending = false, g_send_pending = false, g_data_arrived = false, g_blink_on = false,
         g_link_watch_on = false, g_turn_countdown_on = false, g_start_countdown_on = false;
    TickCounter g_login_ticks{LOGIN_PERIOD};
    TickCounter g_send_ticks{SEND_PERIOD};
    TickCounter g_recv_ticks{RECEIVE_PERIOD};
    TickCounter g_blink_ticks{BLINK_PERIOD};
    TickCounter g_link_watch_ticks{LINK_CHECK_PERIOD};
    TickCounter g_turn_countdown_ticks{COUNTDOWN_PERIOD};
    TickCounter g_start_countdown_ticks{COUNTDOWN_PERIOD};
    int32_t g_no_frame_count = 0;
    double g_turn_tick_time = 0;
    double g_start_tick_time = 0;
    // The turn countdown. Stopped, it is hidden and back at its start value;
    // started, it counts `seconds` down for the local seat's prompt or for
    // another seat's (the caller places and shows it).
    void StopTurnCountdown();
    void StartTurnCountdown(int16_t seconds, bool my_turn);
    // Stopped as StopTurnCountdown does, its current second started over.
    void StopTurnCountdownFully() {
        StopTurnCountdown();
        g_turn_countdown_ticks = 0;
    }
    // The start button: the player is ready and the start countdown stops.
    void PressReady();
    // The table broke up: back to idle and to the hall, no leave command sent.
    void LeaveBrokenTable() {
        ClearTableToIdle();
        ReturnToHall();
    }
    // The chat line the next command 19 carries.
    void SetChatOut(std::string line) { g_chat_out = std::move(line); }
    // The start countdown runs from `seconds`, its digits green over the
    // clock, both in front.
    void StartStartCountdown(int16_t seconds);
    // A settlement frame arrived: player-left frames wait until the
    // settlement ends.
    void BeginSettlement() { g_settling = -1; }
    void EndSettlement() { g_settling = 0; }
    // --- the table's break-up and departures (commands 16 and 21) --------
    void StopStartCountdown() { g_start_countdown_on = false; }
    // While set, the start button leads back to the hall.
    void MarkLeaving() { g_leaving = -1; }
    int16_t UncountOtherPlayer() { return --g_other_player_count; }
    void ClearReadyPressed() { g_ready_pressed = 0; }
    // The server asked for a seat shuffle when the player continues.
    void AskSeatShuffle() { g_continue_flags[0] = -1; }
    // The first departure of a hand resets the plug-in's seats; true once.
    bool TakePluginSeatReset();
    // The link ends for good: no login, reconnection, link check or main
    // tick, the start countdown stopped and the socket closed.
    void DropLinkForGood() {
        g_login_pending = false;
        g_reconnect_allowed = 0;
        g_link_watch_on = false;
        TimerBong.SetEnabled(false);
        Winsock1.Close();
        g_start_countdown_on = false;
    }

    // Start-up and link state.
    int16_t g_settling = 0;
    int16_t g_entered_ok = -1;
    // Set (-1) while a login is awaited: from the login frame's sending (or
    // the hall's reconnect order) until the server's reply. Not "logged in".
    int16_t g_logged_in = 0;
    int16_t g_reconnect_allowed = 0;
    int16_t g_table_active = 0;
    // Set once a reconnection was accepted: leaving then waits 0.8 s, not 0.4.
    int16_t g_table_active2 = 0;
    int16_t g_leaving = 0;
    int16_t g_reconnect_attempts = 0;
    int16_t g_reconnect_countdown = 0;
    std::array<std::string, 3> g_last_table_names;
    std::array<int16_t, 1> g_changed_players{};
    std::array<int16_t, 2> g_continue_flags{};
    int16_t g_other_player_count = 0;
    int16_t g_ready_pressed = 0;
    int16_t g_init_busy = 0;
    std::string g_ad_url;

    // Declared after g_hall_title, which it reads at every lookup.
    HallChannel hall{client, g_hall_title};

private:
    // The frame read last; only the frame reader's routines (frames_io.cpp)
    // touch it, every handler is handed a FrameReader of it.
    Frame Msg{};
    void RunStartUp();
    void RefuseSecondCopy();
    void ResetStartUpState();
    void PrepareTableLayout();
    void ShowConnecting();
    void ShowTableWindow();
    void TakeSeatZero();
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
    // The first parked frame becomes the frame read last.
    void ReadParkedPacket();
    // A player-left frame parked during the settlement, dispatched once it ended.
    void DispatchParkedFrame();
    // A parked frame is read once no settlement is being shown.
    bool ParkedFrameDue() const { return !g_settling && link.HasParkedFrame(); }
    void DispatchReceived();
    void LinkWatchdog();
    void BlinkStep();
    bool SecondPassed(double& last);
    void TurnCountdownStep();
    void TurnTimedOut();
    void StartCountdownStep();
    void StartCountdownEnded();
    void LinkCheckStep();
    void LinkLost();
    void StopMainTickSwitches();
    void CloseLinkToIdle();
    void ClearTableToIdle();
    void ReturnToHall();
    void StartProxyHandshake();
    void ProxyBytesArrived(const uint8_t* data, size_t size);
    void ProxyConnectFailed();
    void ProxyOpened(const std::vector<uint8_t>& rest);
    void RefuseProxy(const char* text);
};
