// Messages with the game hall.
#include "app/client.h"
#include "connection/hall_messages.h"
#include "platform/event_log.h"
#include "platform/hall_link.h"
#include "platform/process.h"

bool Connection::HallWindowExists() {
    return !HallLink::IsBlankTitle(g_hall_title) && client.platform.hall.Exists(g_hall_title);
}

void Connection::PostToHall(uint32_t message) {
    if (HallLink::IsBlankTitle(g_hall_title)) return;
    if (client.platform.hall.Post(g_hall_title, message))
        client.platform.log.Write({"hall-post", std::to_string(message)});
}

void Connection::RestoreHallWindow() {
    SendHallCommand(HallLink::SC_RESTORE);
}

void Connection::MinimizeHallWindow() {
    SendHallCommand(HallLink::SC_MINIMIZE);
}

// A blank title does nothing; a title that names no hall ends the process.
void Connection::SendHallCommand(uint32_t command) {
    if (HallLink::IsBlankTitle(g_hall_title)) return;
    if (!client.platform.hall.Exists(g_hall_title)) client.platform.process.End(0);
    client.platform.log.Write({"hall-sys", command == HallLink::SC_RESTORE ? "restore" : "minimise"});
    client.platform.hall.SysCommand(g_hall_title, command);
}

int32_t Connection::WindowProc(uint32_t message) {
    switch (message) {
    case WM_HALL_QUERY:
        if (HallWindowExists()) PostToHall(client.dispatch.g_in_session ? WM_GAME_IN_HAND : WM_GAME_IDLE);
        break;
    case WM_HALL_CLOSE_REQUEST:
        if (!HallWindowExists()) break;
        if (g_logged_in)
            PostToHall(WM_GAME_LOGIN_PENDING);
        else if (client.dispatch.g_in_session)
            PostToHall(WM_GAME_IN_HAND);
        else
            LeaveAtHallsRequest();
        break;
    case WM_HALL_FORCE_LEAVE:
        LeaveAtHallsRequest();
        break;
    case WM_HALL_RECONNECT:
        ReconnectAtHallsOrder();
        break;
    default:
        break;
    }
    return 0;
}

void Connection::LeaveAtHallsRequest() {
    if (Winsock1.State() == TcpLink::StateConnected) {
        g_link_watch_on = false;
        g_link_watch_ticks = 0;
        LeaveTable();
    }
    ResetToIdle();
    PostToHall(WM_GAME_IDLE);
}

void Connection::ReconnectAtHallsOrder() {
    g_direct_socket = -1;
    g_logged_in = -1;
    if (g_proxy_type == PROXY_NONE) {
        link.ResetNetBuffers();
        if (Winsock1.State() != TcpLink::StateClosed) Winsock1.Close();
        ConnectDirect();
    } else if (g_proxy_type == PROXY_SOCKS5) {
        g_login_pending = false;
        ConnectViaProxy();
    }
    client.play.g_toolbar_state[2] = 0;
    client.media.LoadResPicture(*client.table.AnNiu[2], client.media.g_toolbar_gifs[4]);
    HideCountdown();
}
