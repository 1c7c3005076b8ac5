// Keep-alives from the server through a logged-in client, as a player's
// client takes them: the socket's data arrival (the socket read into the
// receive ring) and the main tick's receive step (the frame read, its header
// and the dispatcher, with the event log off). Beside them, in the same run,
// a minimal frame reader on a socket of its own: it reads the waiting bytes
// into a buffer and copies the frame out. Not timed:
// tools/perf/dispatch_instructions.sh counts the instructions of both under
// callgrind, one part per side, as
//
//     python3 bench/callgrind_parts.py --toggle 'Connection::Winsock1_DataArrival(*'
//         --toggle 'Connection::ReceiveFrame()' --toggle '*MinimalFrameRead*' build/bench/keep_alive_read [count]
#include "connected_client.h"
#include "connection/commands.h"

#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <valgrind/callgrind.h>

namespace {

Frame KeepAlive() { return MakeFrame(CMD_KEEPALIVE); }

bool ThroughTheClient(int count) {
    ConnectedClient client;
    if (!client.LogIn()) return false;
    client.t.log = EventLog("");
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < count; ++i) client.Receive(KeepAlive());
    const std::string part = std::to_string(count) + " keep-alives through the client";
    CALLGRIND_DUMP_STATS_AT(part.c_str());
    return true;
}

// Kept out of line: callgrind counts it by its name.
[[gnu::noinline]] void MinimalFrameRead(QTcpSocket& socket, std::array<uint8_t, 4096>& buffer, Frame& frame) {
    socket.read(reinterpret_cast<char*>(buffer.data()), FRAME_SIZE);
    std::memcpy(frame.data(), buffer.data(), FRAME_SIZE);
}

bool ThroughAMinimalReader(int count) {
    QTcpServer server;
    QTcpSocket reader;
    if (!server.listen(QHostAddress::LocalHost)) return false;
    reader.connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!server.waitForNewConnection(3000)) return false;
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    auto buffer = std::make_unique<std::array<uint8_t, 4096>>();
    Frame frame{};
    const Frame in = KeepAlive();
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < count; ++i) {
        peer->write(reinterpret_cast<const char*>(in.data()), in.size());
        peer->flush();
        if (!QTest::qWaitFor([&] { return reader.bytesAvailable() >= FRAME_SIZE; })) return false;
        MinimalFrameRead(reader, *buffer, frame);
    }
    const std::string part = std::to_string(count) + " keep-alives through a minimal reader";
    CALLGRIND_DUMP_STATS_AT(part.c_str());
    return frame == in;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 200;
    if (!ThroughTheClient(count)) {
        std::fprintf(stderr, "the client did not log in\n");
        return 1;
    }
    if (!ThroughAMinimalReader(count)) {
        std::fprintf(stderr, "the minimal reader got no frame\n");
        return 1;
    }
    return 0;
}
