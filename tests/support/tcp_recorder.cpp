/*
 * Accepts clients on a local port and keeps only the latest connection. Each new one replaces the
 * socket and clears `received`, and its readyRead handler appends bytes and calls `onReceived`.
 * The waits process events through QTest until their condition holds or the time runs out.
 */
#include "tcp_recorder.h"

#include <QRandomGenerator>
#include <QTest>

TcpRecorder::TcpRecorder() {
    // Tries up to 200 random ports from 20000 to 31999, stopping at the first one that listens.
    for (int tries = 0; tries < 200 && !server_.isListening(); ++tries)
        server_.listen(QHostAddress::LocalHost, 20000 + QRandomGenerator::global()->bounded(12000));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        socket_ = server_.nextPendingConnection();
        received.clear();
        QObject::connect(socket_, &QTcpSocket::readyRead, [this] { Read(); });
        if (onReceived) onReceived();
    });
}

void TcpRecorder::Read() {
    received += socket_->readAll();
    if (onReceived) onReceived();
}

bool TcpRecorder::WaitForClient(int ms) {
    return QTest::qWaitFor([this] { return socket_ != nullptr; }, ms);
}

bool TcpRecorder::WaitForBytes(qsizetype count, int ms) {
    // A client that sent 7 bytes when 5 were awaited ends the wait but yields false.
    return QTest::qWaitFor([&] { return received.size() >= count; }, ms) && received.size() == count;
}

bool TcpRecorder::WaitForEnd(int ms) {
    if (!socket_) return true;
    const bool ended = QTest::qWaitFor([this] { return socket_->state() == QAbstractSocket::UnconnectedState; }, ms);
    // Collects bytes still buffered when the peer closed.
    Read();
    return ended;
}

void TcpRecorder::Send(const QByteArray& bytes) {
    socket_->write(bytes);
    socket_->flush();
}

void TcpRecorder::CloseClient() {
    socket_->disconnectFromHost();
    socket_ = nullptr;
}
