#pragma once
// TCP client in the shape the game expects of its socket: remote host and
// port, Connect, Close, SendData, GetData, State() and two events.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

class TcpLink {
public:
    enum : int { StateClosed = 0, StateResolving = 4, StateConnecting = 6, StateConnected = 7, StateError = 9 };

    TcpLink();
    ~TcpLink();
    TcpLink(const TcpLink&) = delete;
    TcpLink& operator=(const TcpLink&) = delete;

    std::string RemoteHost;
    int RemotePort = 0;

    void Connect();
    void Close();
    void SendData(const uint8_t* data, size_t size);
    // Every byte received and not yet read, in the link's own buffer, which
    // the next call reuses.
    std::span<const uint8_t> GetData();
    int State() const;

    // Raised with the number of bytes waiting.
    std::function<void(int)> onDataArrival;
    // The peer or the network closed the connection.
    std::function<void()> onClose;
    // The connection stands.
    std::function<void()> onConnect;
    // A connect attempt failed.
    std::function<void()> onError;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
