#include "platform/hall_link.h"

#include "platform/event_guard.h"
#include "platform/gbk.h"
#include "platform/little_endian.h"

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
    const std::string path = link.SocketPath(wanted);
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
    WriteLittleEndian(record, kind);
    WriteLittleEndian(record + 4, value);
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
        const auto kind = ReadLittleEndian<uint32_t>(partial.constData() + at);
        const auto value = ReadLittleEndian<uint32_t>(partial.constData() + at + 4);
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

HallLink::HallLink(std::string socket_folder)
    : socket_folder_(std::move(socket_folder)), impl_(std::make_unique<Impl>(*this)) {}
HallLink::~HallLink() = default;

std::string HallLink::DefaultSocketFolder() {
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime ? std::string(runtime) + "/mjhall" : "/tmp/mjhall-" + std::to_string(getuid());
}

// Judged at every lookup: the hall may make or change the folder meanwhile.
std::string HallLink::SocketFolder() const {
    struct stat info {};
    if (socket_folder_.empty() || lstat(socket_folder_.c_str(), &info) != 0) return "";
    if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 077) != 0) return "";
    return socket_folder_;
}

bool HallLink::IsBlankTitle(const std::string& title) { return title.find_first_not_of(' ') == std::string::npos; }

std::string HallLink::SocketPath(const std::string& title) const {
    if (IsBlankTitle(title) || title.find('/') != std::string::npos || title.find('\0') != std::string::npos) return "";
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
