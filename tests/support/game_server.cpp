/*
 * Turns the recorder's byte stream into fixed-size frames: each receipt runs Collect, which cuts
 * whole frames off the front of the pending bytes and leaves a partial frame for the next receipt.
 */
#include "game_server.h"

#include <QTest>

TestGameServer::TestGameServer() {
    recorder_.onReceived = [this] { Collect(); };
}

bool TestGameServer::WaitForFrames(size_t count, int ms) {
    return QTest::qWaitFor([this, count] { return frames.size() >= count; }, ms);
}

void TestGameServer::Collect() {
    QByteArray& pending = recorder_.received;
    // With 600 bytes pending and 272-byte frames, two frames are taken and 56 bytes wait.
    while (pending.size() >= FRAME_SIZE) {
        Frame frame;
        std::copy_n(pending.constData(), FRAME_SIZE, frame.begin());
        frames.push_back(frame);
        pending.remove(0, FRAME_SIZE);
    }
}

void TestGameServer::Send(const Frame& frame) {
    SendBytes(QByteArray(reinterpret_cast<const char*>(frame.data()), FRAME_SIZE));
}

Frame MakeFrame(uint8_t command, std::initializer_list<std::pair<int, uint8_t>> bytes) {
    Frame frame{};
    // Byte 3 holds the command; the overrides are applied after it, so an override at 3 replaces
    // it.
    frame[3] = command;
    for (const auto& [at, value] : bytes) frame[at] = value;
    return frame;
}
