#include "platform/tcp_link.h"

#include "platform/event_guard.h"

#include <QScopeGuard>

#include <QSignalBlocker>
#include <QTcpSocket>
#include <algorithm>
#include <utility>
#include <vector>

struct TcpLink::Impl {
    explicit Impl(TcpLink& link);
    ~Impl();

    void Abort();
    template <class... Args>
    void Raise(const std::function<void(Args...)>& handler, Args... args);
    void OnReadyRead();
    void OnConnected();
    void OnDisconnected();
    void OnError();

    TcpLink& link;
    // Owns calls queued for later, so they die with the link.
    QObject context;
    QTcpSocket* socket = new QTcpSocket;
    // Set once the connection stood, so its loss raises Close and not Error.
    bool connected = false;
    // A connect attempt failed; State() reports 9 until the next Close or Connect.
    bool failed = false;
    // While a handler runs inside a socket signal: set when the handler
    // destroyed the link, so nothing touches it afterwards.
    bool* destroyed = nullptr;
    // What GetData read last.
    std::vector<uint8_t> received;
};

TcpLink::Impl::Impl(TcpLink& owner) : link(owner) {
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { OnReadyRead(); });
    QObject::connect(socket, &QTcpSocket::connected, socket, [this] { OnConnected(); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { OnDisconnected(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [this] { OnError(); });
}

// A socket inside one of its own signals must outlive it: deleted later then.
TcpLink::Impl::~Impl() {
    socket->disconnect();
    socket->abort();
    if (destroyed) {
        *destroyed = true;
        socket->deleteLater();
    } else {
        delete socket;
    }
}

void TcpLink::Impl::Abort() {
    connected = false;
    failed = false;
    const QSignalBlocker quiet(socket);
    socket->abort();
}

// The handler is copied and called last: it may destroy the link. The mark
// is put back however the handler leaves.
template <class... Args>
void TcpLink::Impl::Raise(const std::function<void(Args...)>& handler, Args... args) {
    if (!handler) return;
    const auto call = handler;
    bool gone = false;
    bool* const outer = std::exchange(destroyed, &gone);
    const auto restore = qScopeGuard([&] {
        if (!gone)
            destroyed = outer;
        else if (outer)
            *outer = true;
    });
    Guarded(call, args...);
}

void TcpLink::Impl::OnReadyRead() { Raise(link.onDataArrival, static_cast<int>(socket->bytesAvailable())); }

void TcpLink::Impl::OnConnected() {
    connected = true;
    Raise(link.onConnect);
}

void TcpLink::Impl::OnDisconnected() {
    if (!connected) return;
    connected = false;
    Raise(link.onClose);
}

void TcpLink::Impl::OnError() {
    if (connected) return;  // a lost connection: Close follows from disconnected
    failed = true;
    Raise(link.onError);
}

TcpLink::TcpLink() : impl_(std::make_unique<Impl>(*this)) {}
TcpLink::~TcpLink() = default;

void TcpLink::Connect() {
    impl_->Abort();
    if (RemotePort < 1 || RemotePort > 65535) {
        // Fails as an unreachable address does: later, from the event loop.
        impl_->failed = true;
        QMetaObject::invokeMethod(
            &impl_->context,
            [impl = impl_.get()] {
                if (impl->failed) impl->Raise(impl->link.onError);
            },
            Qt::QueuedConnection);
        return;
    }
    impl_->socket->connectToHost(QString::fromStdString(RemoteHost), static_cast<quint16>(RemotePort));
}

void TcpLink::Close() { impl_->Abort(); }

void TcpLink::SendData(const uint8_t* data, size_t size) {
    if (impl_->socket->state() != QAbstractSocket::ConnectedState) return;
    impl_->socket->write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    impl_->socket->flush();
}

// One copy, out of the socket's buffer into the link's; a read allocates
// only when more bytes wait than ever before.
std::span<const uint8_t> TcpLink::GetData() {
    std::vector<uint8_t>& buffer = impl_->received;
    const qint64 waiting = impl_->socket->bytesAvailable();
    if (waiting > static_cast<qint64>(buffer.size())) buffer.resize(static_cast<size_t>(waiting));
    const qint64 read = impl_->socket->read(reinterpret_cast<char*>(buffer.data()), std::max<qint64>(waiting, 0));
    return {buffer.data(), static_cast<size_t>(std::max<qint64>(read, 0))};
}

int TcpLink::State() const {
    switch (impl_->socket->state()) {
    case QAbstractSocket::HostLookupState: return StateResolving;
    case QAbstractSocket::ConnectingState: return StateConnecting;
    case QAbstractSocket::ConnectedState: return StateConnected;
    default: return impl_->failed ? StateError : StateClosed;
    }
}
