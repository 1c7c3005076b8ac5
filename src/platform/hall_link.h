#pragma once
// Messages with the game hall. The hall is found by its exact title as a local
// socket of that name in the user's private runtime folder; records are
// 8 bytes: kind (u32 LE), value (u32 LE).
//   kind 1: posted window message (both directions)
//   kind 2: system command, client to hall (0xF120 restore, 0xF020 minimise)
//   kind 3: the hall's answer to a system command
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class HallLink {
public:
    static constexpr uint32_t kPosted = 1, kSysCommand = 2, kSysAnswer = 3;
    static constexpr uint32_t SC_RESTORE = 0xF120, SC_MINIMIZE = 0xF020;

    // `socket_folder` holds the hall sockets, as DefaultSocketFolder names it.
    explicit HallLink(std::string socket_folder);
    ~HallLink();
    HallLink(const HallLink&) = delete;
    HallLink& operator=(const HallLink&) = delete;

    // $XDG_RUNTIME_DIR/mjhall, or /tmp/mjhall-<uid> without a runtime folder.
    static std::string DefaultSocketFolder();
    // The folder of the hall sockets; empty when it cannot be trusted (not
    // the user's own, or open to others).
    std::string SocketFolder() const;
    // A title of spaces only, or none, names no hall.
    static bool IsBlankTitle(const std::string& title);
    // Socket path for a title; empty for a title that cannot name a hall.
    std::string SocketPath(const std::string& title) const;

    // True when a connection to the hall of that title is open or can be
    // opened now (a blank title or one with '/' names no hall).
    bool Exists(const std::string& title);
    // Posts a window message; false when the hall is not there.
    bool Post(const std::string& title, uint32_t message);
    // Sends a system command and waits for the answer, at most 2 s.
    bool SysCommand(const std::string& title, uint32_t command);

    // The hall's orders (posted messages from the hall).
    std::function<void(uint32_t)> onMessage;

private:
    std::string socket_folder_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
