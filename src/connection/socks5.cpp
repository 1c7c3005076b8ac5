#include "connection/socks5.h"

#include "platform/gbk.h"

#include <algorithm>
#include <optional>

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
constexpr const char* GREETING_REFUSED = "请求代理失败！";
constexpr const char* AUTH_REFUSED = "代理服务器用户验证失败！";
constexpr const char* CONNECT_REFUSED = "通过代理连接主站失败！";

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

ProxyAnswer Refusal(const char* text) { return {ProxyAnswer::Refused, {}, text}; }
}  // namespace

void Socks5Handshake::Reset() {
    g_proxy_step = 0;
    ResetProxyBuffer();
}

std::vector<uint8_t> Socks5Handshake::Start(const Socks5Target& target) {
    target_ = target;
    g_proxy_step = 1;
    return SendProxyStep();
}

ProxyAnswer Socks5Handshake::Receive(const uint8_t* data, size_t size) {
    if (!Buffer().Store(data, size)) return {ProxyAnswer::Overflow};
    return OnProxyReply();
}

void Socks5Handshake::ResetProxyBuffer() {
    g_proxy_write = 0;
    g_proxy_read = 0;
}

// Requests by step: 1 the greeting, 3 the authentication, 5 CONNECT; the step
// moves on to the state that waits for the answer, and the buffer is emptied
// for that answer.
std::vector<uint8_t> Socks5Handshake::SendProxyStep() {
    std::vector<uint8_t> request;
    switch (g_proxy_step) {
    case 1:
        request = {SOCKS_VERSION, 2, METHOD_NONE, METHOD_PASSWORD};
        break;
    case 3:
        request = {AUTH_VERSION, target_.user_len};
        AppendSingleByteCodes(request, target_.user, target_.user_len);
        request.push_back(target_.password_len);
        AppendSingleByteCodes(request, target_.password, target_.password_len);
        break;
    default:
        request = ConnectRequest();
        break;
    }
    ++g_proxy_step;
    ResetProxyBuffer();
    return request;
}

// 5, 1, 0, then a dotted IPv4 server as type 1 and its four bytes, any other
// host as type 3 with its length and name; then the port, high byte first.
std::vector<uint8_t> Socks5Handshake::ConnectRequest() const {
    const std::string& host = target_.server_host;
    std::vector<uint8_t> request = {SOCKS_VERSION, SOCKS_CONNECT, 0};
    if (const auto ipv4 = DottedIpv4(host)) {
        request.push_back(ADDRESS_IPV4);
        request.insert(request.end(), ipv4->begin(), ipv4->end());
    } else {
        // No valid host name is longer; a longer one fails at the proxy.
        const size_t length = std::min<size_t>(host.size(), MAX_DOMAIN);
        request.push_back(ADDRESS_DOMAIN);
        request.push_back(static_cast<uint8_t>(length));
        request.insert(request.end(), host.begin(), host.begin() + length);
    }
    request.push_back(static_cast<uint8_t>(target_.server_port >> 8));
    request.push_back(static_cast<uint8_t>(target_.server_port & 0xFF));
    return request;
}

ProxyAnswer Socks5Handshake::Next(uint8_t step) {
    g_proxy_step = step;
    return {ProxyAnswer::Send, SendProxyStep()};
}

// An answer is judged only once the bytes it is judged by are all in: two
// for the greeting and the authentication, the whole CONNECT answer.
ProxyAnswer Socks5Handshake::OnProxyReply() {
    RingRef buffer = Buffer();
    if (buffer.Waiting() < 2 || (g_proxy_step != 2 && g_proxy_step != 4 && g_proxy_step != 6)) return {};
    const uint8_t b0 = buffer.Peek(0), b1 = buffer.Peek(1);
    if (g_proxy_step == 2) {
        if (b0 != SOCKS_VERSION || (b1 != METHOD_NONE && b1 != METHOD_PASSWORD)) return Refusal(GREETING_REFUSED);
        return Next(b1 == METHOD_PASSWORD ? 3 : 5);
    }
    if (g_proxy_step == 4) {
        if (b0 != AUTH_VERSION || b1 != 0) return Refusal(AUTH_REFUSED);
        return Next(5);
    }
    if (b0 != SOCKS_VERSION || b1 != 0) return Refusal(CONNECT_REFUSED);
    const int32_t length = ConnectReplyLength();
    if (length < 0) return Refusal(CONNECT_REFUSED);
    if (length == 0 || buffer.Waiting() < length) return {};
    buffer.Skip(length);
    std::vector<uint8_t> rest(buffer.Waiting());
    buffer.Take(rest.data(), static_cast<int32_t>(rest.size()));
    return {ProxyAnswer::Opened, std::move(rest)};
}

// The CONNECT answer is 4 bytes, the bound address by its type, and 2 bytes
// of port: its length, 0 while too few bytes are in to tell, -1 for an
// unknown address type.
int32_t Socks5Handshake::ConnectReplyLength() {
    RingRef buffer = Buffer();
    if (buffer.Waiting() < 5) return 0;
    switch (buffer.Peek(3)) {
    case ADDRESS_IPV4: return 4 + 4 + 2;
    case ADDRESS_IPV6: return 4 + 16 + 2;
    case ADDRESS_DOMAIN: return 4 + 1 + buffer.Peek(4) + 2;
    default: return -1;
    }
}
