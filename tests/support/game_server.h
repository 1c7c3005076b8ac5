#pragma once
// A game server on 127.0.0.1 for tests: records every 272-byte frame the
// client sends and sends frames back.
#include "connection/frame.h"
#include "tcp_recorder.h"

#include <vector>

class TestGameServer {
public:
    TestGameServer();
    uint16_t Port() const { return recorder_.Port(); }
    // Waits (handling events) until a client connected.
    bool WaitForClient(int ms = 3000) { return recorder_.WaitForClient(ms); }
    // Waits until at least `count` frames arrived.
    bool WaitForFrames(size_t count, int ms = 3000);
    // Waits until the client closed its side (or none ever came); every
    // frame it sent before is then in `frames`.
    bool WaitForEnd(int ms = 3000) { return recorder_.WaitForEnd(ms); }
    void Send(const Frame& frame);
    void SendBytes(const QByteArray& bytes) { recorder_.Send(bytes); }
    void CloseClient() { recorder_.CloseClient(); }
    QTcpSocket* Socket() const { return recorder_.Socket(); }
    std::vector<Frame> frames;

private:
    // Moves the whole frames of the recorded bytes to `frames`.
    void Collect();
    TcpRecorder recorder_;
};

// A frame with a command and optional byte overrides.
Frame MakeFrame(uint8_t command, std::initializer_list<std::pair<int, uint8_t>> bytes = {});
