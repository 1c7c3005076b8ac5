/*
 * Serves the hall socket on a background thread. Listen binds a Unix stream socket and starts
 * Serve, which polls a wake pipe, the listening socket and every client. A new client gets the
 * greeting at once, and each 8-byte record read from a client is stored and answered through the
 * reply function. The received records and the client list are shared with the test thread under
 * the mutex. Close writes to the wake pipe so Serve returns before any socket is closed.
 */
#include "fake_hall.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Each record is eight bytes, kind then value, each little-endian: kind 2, value 5 becomes 02 00
// 00 00 05 00 00 00.
void PutRecords(int fd, const std::vector<HallRecord>& records) {
    for (const HallRecord& r : records) {
        uint8_t record[8];
        for (int i = 0; i < 4; ++i) {
            record[i] = static_cast<uint8_t>(r.kind >> (8 * i));
            record[4 + i] = static_cast<uint8_t>(r.value >> (8 * i));
        }
        (void)!write(fd, record, sizeof record);
    }
}
}  // namespace

FakeHall::FakeHall(const std::string& title) {
    // The environment change lasts for the whole process, beyond this object's life; the temp
    // folder and its mjhall subfolder are made owner-only.
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
    const auto owner_only = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(runtime_.path(), owner_only);
    const QString folder = runtime_.path() + "/mjhall";
    QDir().mkpath(folder);
    QFile::setPermissions(folder, owner_only);
    path_ = (folder + "/").toStdString() + title;
    Listen();
}

FakeHall::FakeHall(const AtPath& at, std::vector<HallRecord> greeting, Reply reply)
    : path_(at.path), greeting_(std::move(greeting)), reply_(std::move(reply)) {
    Listen();
}

std::vector<HallRecord> FakeHall::AnswerSystemCommands(HallRecord record) {
    // A system command (kind 2) gets one answer record of kind 3, value 0; any other record gets
    // no answer.
    if (record.kind == 2) return {{3, 0}};
    return {};
}

void FakeHall::Listen() {
    // A socket file left at the path would make bind fail, so it is removed first.
    unlink(path_.c_str());
    listen_fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // strncpy leaves the last byte of sun_path zero, and a longer path is cut short.
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    // Listening() reports this result; the serving thread still starts when bind or listen failed.
    listening_ = bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 listen(listen_fd_, 4) == 0;
    (void)!pipe(wake_);
    thread_ = std::thread([this] { Serve(); });
}

FakeHall::~FakeHall() {
    Close();
    close(wake_[0]);
    close(wake_[1]);
}

void FakeHall::Serve() {
    for (;;) {
        // The poll set is rebuilt on each pass so that clients added or dropped since the last
        // pass are counted; entries 0 and 1 are always the wake pipe and the listener.
        std::vector<pollfd> fds = {{wake_[0], POLLIN, 0}, {listen_fd_, POLLIN, 0}};
        {
            std::lock_guard lock(mutex_);
            for (int fd : clients_) fds.push_back({fd, POLLIN, 0});
        }
        poll(fds.data(), fds.size(), -1);
        // Any event on the wake pipe ends the thread before new connections or client data are
        // handled.
        if (fds[0].revents) return;
        if (fds[1].revents & POLLIN) {
            const int fd = accept(listen_fd_, nullptr, nullptr);
            if (fd >= 0) {
                // The greeting is written before the client joins the list, so a Post cannot reach
                // that client ahead of its greeting.
                PutRecords(fd, greeting_);
                std::lock_guard lock(mutex_);
                clients_.push_back(fd);
            }
        }
        for (size_t i = 2; i < fds.size(); ++i)
            if (fds[i].revents) Read(fds[i].fd);
    }
}

void FakeHall::Read(int fd) {
    uint8_t record[8];
    // MSG_WAITALL waits for all eight bytes; a short read, end of stream or error drops and closes
    // the client.
    if (recv(fd, record, sizeof record, MSG_WAITALL) != sizeof record) {
        std::lock_guard lock(mutex_);
        std::erase(clients_, fd);
        close(fd);
        return;
    }
    uint32_t kind = 0, value = 0;
    // Rebuilds the little-endian words that PutRecords writes.
    for (int i = 3; i >= 0; --i) {
        kind = (kind << 8) | record[i];
        value = (value << 8) | record[4 + i];
    }
    {
        std::lock_guard lock(mutex_);
        records_.push_back({kind, value});
    }
    // The reply is written outside the lock, on the serving thread.
    PutRecords(fd, reply_({kind, value}));
}

std::vector<HallRecord> FakeHall::Received() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<uint32_t> FakeHall::Values(uint32_t kind) const {
    std::vector<uint32_t> out;
    for (const HallRecord& record : Received())
        if (record.kind == kind) out.push_back(record.value);
    return out;
}

std::vector<uint32_t> FakeHall::Posted() const { return Values(1); }

std::vector<uint32_t> FakeHall::Commands() const { return Values(2); }

// Holding the lock keeps Serve from closing a client while the order is written to it.
void FakeHall::Post(uint32_t message) {
    std::lock_guard lock(mutex_);
    for (int fd : clients_) PutRecords(fd, {{1, message}});
}

bool FakeHall::WaitForPost(uint32_t message, int ms) const {
    // qWaitFor processes events while it polls, so the client code on this thread keeps running.
    return QTest::qWaitFor([&] {
        for (uint32_t posted : Posted())
            if (posted == message) return true;
        return false;
    }, ms);
}

bool FakeHall::WaitReceived(size_t count, int ms) const {
    return QTest::qWaitFor([&] { return Received().size() >= count; }, ms);
}

void FakeHall::Close() {
    // A second Close, such as the destructor's after a test called Close, finds the thread already
    // joined and does nothing.
    if (!thread_.joinable()) return;
    (void)!write(wake_[1], "x", 1);
    // The thread is joined before the sockets close, so Serve never polls a closed descriptor.
    thread_.join();
    std::lock_guard lock(mutex_);
    for (int fd : clients_) close(fd);
    clients_.clear();
    close(listen_fd_);
    unlink(path_.c_str());
}
