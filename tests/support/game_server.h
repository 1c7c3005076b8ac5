#pragma once
// A game server on 127.0.0.1 for tests: records every 272-byte frame the
// client sends and sends frames back.
#include "connection/frame.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

class TestGameServer {
public:
    TestGameServer();
    uint16_t Port() const { return server_.serverPort(); }
    // Waits (handling events) until a client connected.
    bool WaitForClient(int ms = 3000);
    // Waits until at least `count` frames arrived.
    bool WaitForFrames(size_t count, int ms = 3000);
    void Send(const Frame& frame);
    void SendBytes(const QByteArray& bytes);
    void CloseClient();
    QTcpSocket* Socket() const { return socket_; }
    std::vector<Frame> frames;

private:
    void Collect();
    QTcpServer server_;
    QTcpSocket* socket_ = nullptr;
    QByteArray pending_;
};

// A frame with a command and optional byte overrides.
Frame MakeFrame(uint8_t command, std::initializer_list<std::pair<int, uint8_t>> bytes = {});
