#include "game_server.h"

#include <QRandomGenerator>
#include <QTest>

// The hall passes the port as a signed 16-bit number, so it must stay below
// 32768, out of the usual ephemeral range.
TestGameServer::TestGameServer() {
    for (int tries = 0; tries < 200 && !server_.isListening(); ++tries)
        server_.listen(QHostAddress::LocalHost, 20000 + QRandomGenerator::global()->bounded(12000));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        socket_ = server_.nextPendingConnection();
        pending_.clear();
        QObject::connect(socket_, &QTcpSocket::readyRead, [this] { Collect(); });
    });
}

bool TestGameServer::WaitForClient(int ms) {
    return QTest::qWaitFor([this] { return socket_ != nullptr; }, ms);
}

bool TestGameServer::WaitForFrames(size_t count, int ms) {
    return QTest::qWaitFor([this, count] { return frames.size() >= count; }, ms);
}

void TestGameServer::Collect() {
    pending_ += socket_->readAll();
    while (pending_.size() >= FRAME_SIZE) {
        Frame frame;
        std::copy_n(pending_.constData(), FRAME_SIZE, frame.begin());
        frames.push_back(frame);
        pending_.remove(0, FRAME_SIZE);
    }
}

void TestGameServer::Send(const Frame& frame) {
    SendBytes(QByteArray(reinterpret_cast<const char*>(frame.data()), FRAME_SIZE));
}

void TestGameServer::SendBytes(const QByteArray& bytes) {
    socket_->write(bytes);
    socket_->flush();
}

void TestGameServer::CloseClient() {
    socket_->disconnectFromHost();
    socket_ = nullptr;
}

Frame MakeFrame(uint8_t command, std::initializer_list<std::pair<int, uint8_t>> bytes) {
    Frame frame{};
    frame[3] = command;
    for (const auto& [at, value] : bytes) frame[at] = value;
    return frame;
}
