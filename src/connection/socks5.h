#pragma once
// The SOCKS5 handshake (version 5, user name and password authentication) as
// bytes in and bytes out, with no socket: the socket side sends what a step
// asks for and stops on the outcome.
#include "connection/rings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int PROXY_BUFFER_SIZE = 1024;

// What the handshake asks for: the proxy account and the game server.
struct Socks5Target {
    std::string user;
    uint8_t user_len = 0;
    std::string password;
    uint8_t password_len = 0;
    std::string server_host;
    uint16_t server_port = 0;
};

// What the socket side does after bytes came in.
struct ProxyAnswer {
    enum Kind {
        Wait,      // the answer is not whole yet
        Send,      // send `bytes`, the next request
        Opened,    // the proxy is open; `bytes` came behind its answer and are the game's
        Refused,   // close the socket and show `text`
        Overflow,  // 1024 bytes in answer to one request
    };
    Kind kind = Wait;
    std::vector<uint8_t> bytes;
    const char* text = nullptr;
};

class Socks5Handshake {
public:
    // Idle, with an empty buffer: the socket is still connecting.
    void Reset();
    // The greeting; the step becomes 2.
    std::vector<uint8_t> Start(const Socks5Target& target);
    // Bytes from the proxy, in any split.
    ProxyAnswer Receive(const uint8_t* data, size_t size);

    // 0 idle; 1, 3, 5 about to send the greeting, the authentication and
    // CONNECT; 2, 4, 6 waiting for their answers. A refusal leaves the step
    // where it was; 6 stays after the proxy opened.
    uint8_t g_proxy_step = 0;
    std::array<uint8_t, PROXY_BUFFER_SIZE> g_proxy_buffer{};
    int32_t g_proxy_read = 0;
    int32_t g_proxy_write = 0;

private:
    RingRef Buffer() { return {g_proxy_buffer, g_proxy_read, g_proxy_write}; }
    void ResetProxyBuffer();
    std::vector<uint8_t> SendProxyStep();
    std::vector<uint8_t> ConnectRequest() const;
    ProxyAnswer OnProxyReply();
    int32_t ConnectReplyLength();
    ProxyAnswer Next(uint8_t step);

    Socks5Target target_;
};
