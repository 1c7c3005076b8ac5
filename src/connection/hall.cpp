// Messages with the game hall.
#include "connection/hall_channel.h"

#include "app/client.h"
#include "connection/hall_messages.h"
#include "platform/event_log.h"
#include "platform/hall_link.h"
#include "platform/process.h"

// Only a reference to the title is kept, so the referenced string must outlive the channel, and
// any change to it applies from the next lookup on.
HallChannel::HallChannel(Client& client, const std::string& title) : client_(client), g_hall_title(title) {}

bool HallChannel::HallWindowExists() {
    // A blank title returns false at once, so the platform is never asked about a blank title.
    return !HallLink::IsBlankTitle(g_hall_title) && client_.platform.hall.Exists(g_hall_title);
}

void HallChannel::PostToHall(uint32_t message) {
    if (HallLink::IsBlankTitle(g_hall_title)) return;
    // Only a post that the platform reports as done is logged, with the message number written as
    // decimal text.
    if (client_.platform.hall.Post(g_hall_title, message))
        client_.platform.log.Write({"hall-post", std::to_string(message)});
}

void HallChannel::RestoreHallWindow() {
    SendHallCommand(HallLink::SC_RESTORE);
}

void HallChannel::MinimizeHallWindow() {
    SendHallCommand(HallLink::SC_MINIMIZE);
}

void HallChannel::EndWithReason(const std::string& reason, int code) {
    client_.platform.process.ReportError(reason);
    // If the title names no window, SendHallCommand calls End(0) here before the call with `code`
    // is reached.
    RestoreHallWindow();
    client_.platform.process.End(code);
}

void HallChannel::EndOnError(const std::exception& error) { EndWithReason(error.what(), 1); }

void HallChannel::SendHallCommand(uint32_t command) {
    if (HallLink::IsBlankTitle(g_hall_title)) return;
    // A hall window that is gone ends the process with code 0 instead of sending the command.
    if (!client_.platform.hall.Exists(g_hall_title)) client_.platform.process.End(0);
    client_.platform.log.Write({"hall-sys", command == HallLink::SC_RESTORE ? "restore" : "minimise"});
    client_.platform.hall.SysCommand(g_hall_title, command);
}

void HallChannel::TakeOrders() {
    // The handler captures `this`, so StopOrders has to clear it before the channel goes away.
    client_.platform.hall.onMessage = [this](uint32_t message) { WindowProc(message); };
    client_.platform.hall.Exists(g_hall_title);
}

void HallChannel::StopOrders() {
    client_.platform.hall.onMessage = nullptr;
}

int32_t HallChannel::WindowProc(uint32_t message) {
    Connection& connection = client_.connection;
    switch (message) {
    case WM_HALL_QUERY:
        // A query gets the in-hand notice while the dispatcher is in a session, and the idle
        // notice otherwise.
        if (HallWindowExists()) PostToHall(client_.dispatch.g_in_session ? WM_GAME_IN_HAND : WM_GAME_IDLE);
        break;
    case WM_HALL_CLOSE_REQUEST:
        if (!HallWindowExists()) break;
        // A close request is turned down while g_logged_in is nonzero or a session runs, each with
        // its own notice; only otherwise does the client leave, and LeaveAtHallsRequest then posts
        // the idle notice itself.
        if (connection.g_logged_in)
            PostToHall(WM_GAME_LOGIN_PENDING);
        else if (client_.dispatch.g_in_session)
            PostToHall(WM_GAME_IN_HAND);
        else
            connection.LeaveAtHallsRequest();
        break;
    case WM_HALL_FORCE_LEAVE:
        // A forced leave skips all of the close request's checks.
        connection.LeaveAtHallsRequest();
        break;
    case WM_HALL_RECONNECT:
        connection.ReconnectAtHallsOrder();
        break;
    default:
        client_.LogUnknown("hall", message);
        break;
    }
    return 0;
}

// --- the connection's side of the hall's orders ------------------------------

void Connection::LeaveAtHallsRequest() {
    // The leave frame goes out only on a connected socket; the reset to idle and the idle notice
    // follow either way.
    if (Winsock1.State() == TcpLink::StateConnected) {
        g_link_watch_on = false;
        g_link_watch_ticks = 0;
        LeaveTable();
    }
    ResetToIdle();
    hall.PostToHall(WM_GAME_IDLE);
}

void Connection::ReconnectAtHallsOrder() {
    g_direct_socket = -1;
    g_logged_in = -1;
    // The direct route clears the buffers and closes any socket that is not closed before it
    // connects. The SOCKS5 route leaves the buffers to ConnectViaProxy. Any other proxy type
    // connects nowhere, but the table still gets its button, picture and countdown reset.
    if (g_proxy_type == PROXY_NONE) {
        link.ResetNetBuffers();
        if (Winsock1.State() != TcpLink::StateClosed) Winsock1.Close();
        ConnectDirect();
    } else if (g_proxy_type == PROXY_SOCKS5) {
        g_login_pending = false;
        ConnectViaProxy();
    }
    client.play.UnblockStartButton();
    client.media.LoadResPicture(*client.table.AnNiu[2], client.media.g_toolbar_gifs[4]);
    client.table.HideCountdown();
}
