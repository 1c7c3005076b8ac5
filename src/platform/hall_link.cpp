#include "platform/hall_link.h"

#include "platform/event_guard.h"
#include "platform/gbk.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <deque>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectWaitMs = 500;
constexpr int kAnswerWaitMs = 2000;
constexpr int kRecordSize = 8;

void PutU32(char* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint32_t GetU32(const char* in) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(in[i]);
    return value;
}

bool IsBlank(const std::string& title) { return title.find_first_not_of(' ') == std::string::npos; }

// Only a peer running as this user may speak for the hall.
bool PeerIsSameUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const auto fd = static_cast<int>(socket.socketDescriptor());
    return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

// True when the hall closed its end; the socket's own state only learns that
// from the event loop.
bool PeerHungUp(const QLocalSocket& socket) {
    pollfd watch{static_cast<int>(socket.socketDescriptor()), POLLRDHUP, 0};
    return watch.fd < 0 || (poll(&watch, 1, 0) > 0 && (watch.revents & (POLLRDHUP | POLLHUP | POLLERR)));
}

}  // namespace

struct HallLink::Impl {
    explicit Impl(HallLink& link) : link(link) {}

    bool Open(const std::string& title);
    void Drop();
    bool Send(uint32_t kind, uint32_t value);
    bool AwaitAnswer();
    void ReadRecords();
    void Deliver();

    HallLink& link;
    // Parent of the socket and owner of queued deliveries: both die with the link.
    QObject context;
    QLocalSocket* socket = nullptr;
    std::string title;
    QByteArray partial;
    // The hall's orders not yet handed to onMessage, oldest first.
    std::deque<uint32_t> orders;
    bool waiting = false;
    bool answered = false;
};

bool HallLink::Impl::Open(const std::string& wanted) {
    const std::string path = SocketPath(wanted);
    if (path.empty()) {
        Drop();
        return false;
    }
    if (socket && title == wanted && socket->state() == QLocalSocket::ConnectedState && !PeerHungUp(*socket)) return true;
    Drop();
    socket = new QLocalSocket(&context);
    QObject::connect(socket, &QLocalSocket::readyRead, &context, [this] {
        ReadRecords();
        Deliver();
    });
    socket->connectToServer(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!socket->waitForConnected(kConnectWaitMs) || !PeerIsSameUser(*socket)) {
        Drop();
        return false;
    }
    title = wanted;
    return true;
}

void HallLink::Impl::Drop() {
    if (!socket) return;
    socket->disconnect(&context);
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
    title.clear();
    partial.clear();
}

bool HallLink::Impl::Send(uint32_t kind, uint32_t value) {
    char record[kRecordSize];
    PutU32(record, kind);
    PutU32(record + 4, value);
    if (socket->write(record, kRecordSize) != kRecordSize) return false;
    socket->flush();
    return true;
}

// Reads records until the hall answers or the time is up; orders that arrive
// meanwhile wait in the queue.
bool HallLink::Impl::AwaitAnswer() {
    waiting = true;
    answered = false;
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = kAnswerWaitMs; !answered && socket && left > 0; left = kAnswerWaitMs - clock.elapsed()) {
        const bool more = socket->waitForReadyRead(static_cast<int>(left));
        ReadRecords();
        if (!more) break;  // time is up or the hall is gone
    }
    waiting = false;
    if (!orders.empty()) {
        QMetaObject::invokeMethod(&context, [this] { Deliver(); }, Qt::QueuedConnection);
    }
    return answered;
}

void HallLink::Impl::ReadRecords() {
    if (!socket) return;
    partial += socket->readAll();
    qsizetype at = 0;
    for (; partial.size() - at >= kRecordSize; at += kRecordSize) {
        const uint32_t kind = GetU32(partial.constData() + at);
        const uint32_t value = GetU32(partial.constData() + at + 4);
        if (kind == kPosted) orders.push_back(value);
        if (kind == kSysAnswer && waiting) answered = true;
    }
    partial.remove(0, at);
}

// One order at a time: a handler may send a system command, which reads
// further records into the queue behind the ones still waiting here.
void HallLink::Impl::Deliver() {
    const QPointer<QObject> alive(&context);
    while (!waiting && !orders.empty()) {
        const uint32_t order = orders.front();
        orders.pop_front();
        const auto handler = link.onMessage;
        if (handler) Guarded(handler, order);
        if (!alive) return;
    }
}

HallLink::HallLink() : impl_(std::make_unique<Impl>(*this)) {}
HallLink::~HallLink() = default;

std::string HallLink::SocketFolder() {
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime && *runtime ? std::string(runtime) + "/mjhall"
                                                   : "/tmp/mjhall-" + std::to_string(getuid());
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) return "";
    if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 077) != 0) return "";
    return folder;
}

std::string HallLink::SocketPath(const std::string& title) {
    if (IsBlank(title) || title.find('/') != std::string::npos || title.find('\0') != std::string::npos) return "";
    const std::string name = gbk::ToUtf8(title);
    if (name.empty() || name == "." || name == "..") return "";
    const std::string folder = SocketFolder();
    return folder.empty() ? "" : folder + "/" + name;
}

bool HallLink::Exists(const std::string& title) { return impl_->Open(title); }

bool HallLink::Post(const std::string& title, uint32_t message) {
    return impl_->Open(title) && impl_->Send(kPosted, message);
}

bool HallLink::SysCommand(const std::string& title, uint32_t command) {
    return impl_->Open(title) && impl_->Send(kSysCommand, command) && impl_->AwaitAnswer();
}
