#pragma once
// A TCP server on 127.0.0.1 standing in for the game server or a proxy: it
// records the bytes its latest client sends and sends bytes back.
#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

class TcpRecorder {
public:
    // Listens on a port below 32768: the hall passes ports as signed 16-bit
    // numbers.
    TcpRecorder();
    uint16_t Port() const { return server_.serverPort(); }
    // Waits (handling events) until a client connected.
    bool WaitForClient(int ms = 3000);
    // Waits until at least `count` bytes arrived; true when exactly `count` did.
    bool WaitForBytes(qsizetype count, int ms = 3000);
    // Waits until the client closed its side (or none ever came).
    bool WaitForEnd(int ms = 3000);
    void Send(const QByteArray& bytes);
    // Closes the server's side of the connection.
    void CloseClient();
    // Stops listening: nobody answers on the port any more.
    void Stop() { server_.close(); }
    // The latest client's connection, or null.
    QTcpSocket* Socket() const { return socket_; }

    // Bytes from the latest client; a new connection starts them again.
    QByteArray received;
    // Called after bytes were added to `received`, and with nothing added
    // when a new client connected.
    std::function<void()> onReceived;

private:
    void Read();
    QTcpServer server_;
    QTcpSocket* socket_ = nullptr;
};
