// The socket side of the SOCKS5 handshake on Winsock1: it connects to the
// proxy, sends what the handshake asks for and acts on its outcome, after
// which the socket carries the game's frames.
#include "app/client.h"
#include "connection/hall_messages.h"
#include "platform/gbk.h"
#include "platform/notifier.h"
#include "platform/process.h"

namespace {
constexpr const char* PROXY_FAILED = "请求代理失败！";
}  // namespace

// Connects asynchronously: the handshake starts when the proxy accepts the
// connection, and the whole of it must end within the time limit. A new
// attempt abandons one still under way, so attempts never overlap.
void Connection::ConnectViaProxy() {
    link.ResetNetBuffers();
    g_direct_socket = 0;
    socks5.Reset();
    Winsock1.RemoteHost = g_proxy_host;
    Winsock1.RemotePort = static_cast<uint16_t>(g_proxy_port);
    Winsock1.Connect();
    TimerProxy.SetEnabled(true);
}

void Connection::TimerProxy_Timer() {
    TimerProxy.SetEnabled(false);
    if (!g_direct_socket) RefuseProxy(PROXY_FAILED);
}

void Connection::ProxyConnectFailed() {
    if (!g_direct_socket && TimerProxy.Enabled()) RefuseProxy(PROXY_FAILED);
}

void Connection::StartProxyHandshake() {
    g_logged_in = -1;
    const std::vector<uint8_t> greeting = socks5.Start(
        {g_proxy_user, g_proxy_user_len, g_proxy_password, g_proxy_password_len, g_server_host,
         static_cast<uint16_t>(g_server_port)});
    Winsock1.SendData(greeting.data(), greeting.size());
    g_link_watch_on = true;
    g_link_watch_ticks = 0;
}

void Connection::ProxyBytesArrived(const uint8_t* data, size_t size) {
    ProxyAnswer answer = socks5.Receive(data, size);
    switch (answer.kind) {
    case ProxyAnswer::Wait:
        return;
    case ProxyAnswer::Send:
        Winsock1.SendData(answer.bytes.data(), answer.bytes.size());
        return;
    case ProxyAnswer::Opened:
        return ProxyOpened(answer.bytes);
    case ProxyAnswer::Refused:
        return RefuseProxy(answer.text);
    case ProxyAnswer::Overflow:
        hall.EndWithReason("proxy overflow: " + std::to_string(PROXY_BUFFER_SIZE) + " bytes in answer to one request", 0);
    }
}

// The proxy is open: from here the socket carries frames. The login frame
// goes out as it stands (its echo tag is not refreshed here), before the main
// tick starts; bytes that came behind the answer are the game's.
void Connection::ProxyOpened(const std::vector<uint8_t>& rest) {
    TimerProxy.SetEnabled(false);
    g_direct_socket = -1;
    hall.PostToHall(WM_GAME_CONNECTED);
    client.table.Sysmsg[0]->Clear();
    client.table.Sysmsg[0]->AddItem(gbk::FromUtf8("连接代理服务器成功！"));
    Winsock1.SendData(g_login_frame.data(), g_login_frame.size());
    TimerBong.SetEnabled(true);
    if (!rest.empty()) StoreReceivedBytes(rest.data(), rest.size());
}

// A refused or failed step closes the socket and leaves the step where it
// was. The socket is closed before the box: the box waits for the player,
// and the next attempt may start meanwhile.
void Connection::RefuseProxy(const char* text) {
    TimerProxy.SetEnabled(false);
    Winsock1.Close();
    client.platform.notifier.MsgBox(gbk::FromUtf8(text), "");
}
