#pragma once
// A game hall on the hall link, on its own thread so it can answer a system
// command while the client blocks waiting for the answer. It records what
// the client sends, greets each client with its greeting and answers each
// record with its reply (by default: a system command gets its kind 3 answer).
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct HallRecord {
    uint32_t kind, value;
    bool operator==(const HallRecord&) const = default;
};

class FakeHall {
public:
    using Reply = std::function<std::vector<HallRecord>(HallRecord)>;
    struct AtPath {
        std::string path;
    };

    // Listens under its title in a private runtime folder (XDG_RUNTIME_DIR is
    // pointed at a temp folder).
    explicit FakeHall(const std::string& title = "Revizuz");
    // Listens at a socket path in a folder the test prepared.
    FakeHall(const AtPath& at, std::vector<HallRecord> greeting = {}, Reply reply = AnswerSystemCommands);
    ~FakeHall();
    static std::vector<HallRecord> AnswerSystemCommands(HallRecord record);

    bool Listening() const { return listening_; }
    // Every record received from the clients, in order.
    std::vector<HallRecord> Received() const;
    // Posted messages (kind 1) received from the client.
    std::vector<uint32_t> Posted() const;
    // System commands (kind 2) received.
    std::vector<uint32_t> Commands() const;
    // Sends an order (kind 1) to every connected client.
    void Post(uint32_t message);
    // Wait (handling the client's events) until `message` was posted, or
    // until `count` records arrived.
    bool WaitForPost(uint32_t message, int ms = 2000) const;
    bool WaitReceived(size_t count, int ms = 5000) const;
    // Stops listening: the hall is gone.
    void Close();

private:
    void Listen();
    void Serve();
    void Read(int fd);
    std::vector<uint32_t> Values(uint32_t kind) const;
    QTemporaryDir runtime_;
    std::string path_;
    std::vector<HallRecord> greeting_;
    Reply reply_ = AnswerSystemCommands;
    bool listening_ = false;
    int listen_fd_ = -1;
    int wake_[2] = {-1, -1};
    mutable std::mutex mutex_;
    std::vector<HallRecord> records_;
    std::vector<int> clients_;
    std::thread thread_;
};
