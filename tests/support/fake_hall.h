#pragma once
// A game hall on the hall link, on its own thread so it can answer a system
// command while the client blocks waiting for the answer. It listens under
// its title in a private runtime folder (XDG_RUNTIME_DIR is pointed at a temp
// folder), records what the client sends and answers system commands.
#include <QTemporaryDir>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class FakeHall {
public:
    explicit FakeHall(const std::string& title = "Revizuz");
    ~FakeHall();
    // Posted messages (kind 1) received from the client.
    std::vector<uint32_t> Posted() const;
    // System commands (kind 2) received.
    std::vector<uint32_t> Commands() const;
    // Sends an order (kind 1) to every connected client.
    void Post(uint32_t message);
    // Waits (handling the client's events) until `message` was posted.
    bool WaitForPost(uint32_t message, int ms = 2000) const;
    // Stops listening: the hall is gone.
    void Close();

private:
    void Serve();
    void Read(int fd);
    QTemporaryDir runtime_;
    std::string path_;
    int listen_fd_ = -1;
    int wake_[2] = {-1, -1};
    mutable std::mutex mutex_;
    std::vector<std::pair<uint32_t, uint32_t>> records_;
    std::vector<int> clients_;
    std::thread thread_;
};
