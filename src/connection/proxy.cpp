// The SOCKS5 handshake (version 5, user name and password authentication)
// on Winsock1, after which the socket carries the game's frames.
#include "app/client.h"
#include "connection/hall_messages.h"
#include "platform/gbk.h"
#include "platform/notifier.h"

#include <optional>
#include <vector>

namespace {
enum : uint8_t {
    SOCKS_VERSION = 5,
    AUTH_VERSION = 1,
    METHOD_NONE = 0,
    METHOD_PASSWORD = 2,
    SOCKS_CONNECT = 1,
    ADDRESS_IPV4 = 1,
    ADDRESS_DOMAIN = 3,
    ADDRESS_IPV6 = 4,
};
constexpr int MAX_DOMAIN = 255;

// The four fields of a dotted IPv4 address, each 0 to 255.
std::optional<std::array<uint8_t, 4>> DottedIpv4(const std::string& host) {
    std::array<uint8_t, 4> fields{};
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t end = i < 3 ? host.find('.', at) : host.size();
        if (end == std::string::npos || end == at || end - at > 3) return std::nullopt;
        int value = 0;
        for (size_t k = at; k < end; ++k) {
            if (host[k] < '0' || host[k] > '9') return std::nullopt;
            value = value * 10 + (host[k] - '0');
        }
        if (value > 255) return std::nullopt;
        fields[i] = static_cast<uint8_t>(value);
        at = end + 1;
    }
    return fields;
}

// `count` characters of GBK text, each as its single-byte code; a double-byte
// character goes out as 0.
void AppendSingleByteCodes(std::vector<uint8_t>& out, const std::string& text, int count) {
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        if (at >= text.size()) {
            out.push_back(0);
            continue;
        }
        const bool lead = gbk::IsLeadByte(text[at]);
        out.push_back(lead ? 0 : static_cast<uint8_t>(text[at]));
        at += lead ? 2 : 1;
    }
}
}  // namespace

void Connection::ResetProxyBuffer() {
    g_proxy_write = 0;
    g_proxy_read = 0;
}

int32_t Connection::ProxyWaiting() const {
    return (g_proxy_write - g_proxy_read + PROXY_BUFFER_SIZE) % PROXY_BUFFER_SIZE;
}

uint8_t Connection::ProxyByte(int32_t k) const {
    return g_proxy_buffer[(g_proxy_read + k) % PROXY_BUFFER_SIZE];
}

// Connects asynchronously: the handshake starts when the proxy accepts the
// connection, and the whole of it must end within the time limit. A new
// attempt abandons one still under way, so attempts never overlap.
void Connection::ConnectViaProxy() {
    ResetNetBuffers();
    g_direct_socket = 0;
    g_proxy_step = 0;
    Winsock1.RemoteHost = g_proxy_host;
    Winsock1.RemotePort = static_cast<uint16_t>(g_proxy_port);
    Winsock1.Connect();
    TimerProxy.SetEnabled(true);
}

void Connection::Winsock1_Connect() {
    // A partial frame of a broken stream would misalign every later frame.
    RingDropPartialTail(g_recv_read, g_recv_write);
    if (!g_direct_socket) StartProxyHandshake();
}

void Connection::Winsock1_Error() {
    if (!g_direct_socket && TimerProxy.Enabled()) RefuseProxy("请求代理失败！");
}

void Connection::TimerProxy_Timer() {
    TimerProxy.SetEnabled(false);
    if (!g_direct_socket) RefuseProxy("请求代理失败！");
}

void Connection::StartProxyHandshake() {
    g_logged_in = -1;
    g_proxy_step = 1;
    SendProxyStep(g_proxy_step);
    g_link_watch_on = true;
    g_link_watch_ticks = 0;
}

// Requests by step: 1 the greeting, 3 the authentication, 5 CONNECT; the step
// moves on to the state that waits for the answer (2, 4 or 6).
void Connection::SendProxyStep(uint8_t& step) {
    std::vector<uint8_t> request;
    switch (step) {
    case 1:
        request = {SOCKS_VERSION, 2, METHOD_NONE, METHOD_PASSWORD};
        break;
    case 3:
        request = {AUTH_VERSION, g_proxy_user_len};
        AppendSingleByteCodes(request, g_proxy_user, g_proxy_user_len);
        request.push_back(g_proxy_password_len);
        AppendSingleByteCodes(request, g_proxy_password, g_proxy_password_len);
        break;
    case 5:
        request = ConnectRequest();
        break;
    default:
        return;
    }
    ++step;
    ResetProxyBuffer();
    Winsock1.SendData(request.data(), request.size());
}

// 5, 1, 0, then a dotted IPv4 server as type 1 and its four bytes, any other
// host as type 3 with its length and name; then the port, high byte first.
std::vector<uint8_t> Connection::ConnectRequest() const {
    std::vector<uint8_t> request = {SOCKS_VERSION, SOCKS_CONNECT, 0};
    if (const auto ipv4 = DottedIpv4(g_server_host)) {
        request.push_back(ADDRESS_IPV4);
        request.insert(request.end(), ipv4->begin(), ipv4->end());
    } else {
        // No valid host name is longer; a longer one fails at the proxy.
        const size_t length = std::min<size_t>(g_server_host.size(), MAX_DOMAIN);
        request.push_back(ADDRESS_DOMAIN);
        request.push_back(static_cast<uint8_t>(length));
        request.insert(request.end(), g_server_host.begin(), g_server_host.begin() + length);
    }
    const auto port = static_cast<uint16_t>(g_server_port);
    request.push_back(static_cast<uint8_t>(port >> 8));
    request.push_back(static_cast<uint8_t>(port & 0xFF));
    return request;
}

// Called after every arrival during the handshake. An answer is judged only
// once the bytes it is judged by are all in.
void Connection::OnProxyReply() {
    if (ProxyWaiting() < 2 || (g_proxy_step != 2 && g_proxy_step != 4 && g_proxy_step != 6)) return;
    const uint8_t b0 = ProxyByte(0), b1 = ProxyByte(1);
    if (g_proxy_step == 2) {
        if (b0 != SOCKS_VERSION || (b1 != METHOD_NONE && b1 != METHOD_PASSWORD))
            return RefuseProxy("请求代理失败！");
        g_proxy_step = b1 == METHOD_PASSWORD ? 3 : 5;
        SendProxyStep(g_proxy_step);
    } else if (g_proxy_step == 4) {
        if (b0 != AUTH_VERSION || b1 != 0) return RefuseProxy("代理服务器用户验证失败！");
        g_proxy_step = 5;
        SendProxyStep(g_proxy_step);
    } else {
        if (b0 != SOCKS_VERSION || b1 != 0) return RefuseProxy("通过代理连接主站失败！");
        const int32_t length = ConnectReplyLength();
        if (length < 0) return RefuseProxy("通过代理连接主站失败！");
        if (length > 0 && ProxyWaiting() >= length) ProxyOpened(length);
    }
}

// The CONNECT answer is 4 bytes, the bound address by its type, and 2 bytes
// of port: its length, 0 while too few bytes are in to tell, -1 for an
// unknown address type.
int32_t Connection::ConnectReplyLength() const {
    if (ProxyWaiting() < 5) return 0;
    switch (ProxyByte(3)) {
    case ADDRESS_IPV4: return 4 + 4 + 2;
    case ADDRESS_IPV6: return 4 + 16 + 2;
    case ADDRESS_DOMAIN: return 4 + 1 + ProxyByte(4) + 2;
    default: return -1;
    }
}

// The proxy is open: from here the socket carries frames. The login frame
// goes out as it stands (its echo tag is not refreshed here), before the main
// tick starts; bytes that came behind the answer are the game's.
void Connection::ProxyOpened(int32_t reply_length) {
    TimerProxy.SetEnabled(false);
    g_direct_socket = -1;
    PostToHall(WM_GAME_CONNECTED);
    client.table.Sysmsg[0]->Clear();
    client.table.Sysmsg[0]->AddItem(gbk::FromUtf8("连接代理服务器成功！"));
    Winsock1.SendData(g_login_frame.data(), g_login_frame.size());
    TimerBong.SetEnabled(true);
    std::vector<uint8_t> rest;
    for (int32_t k = reply_length; k < ProxyWaiting(); ++k) rest.push_back(ProxyByte(k));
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
