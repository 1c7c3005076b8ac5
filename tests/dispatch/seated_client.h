#pragma once
// A logged-in client and the frames that seat players at its table. The
// local account name of the command line is "alice".
#include "connected_client.h"
#include "connection/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

inline void PutName(Frame& frame, const std::string& name) {
    std::memcpy(&frame[16], name.data(), std::min<size_t>(name.size(), 16));
}

inline Frame SeatFrame(uint8_t seat_bit, const std::string& name) {
    Frame frame = MakeFrame(CMD_SEAT_PLAYER, {{6, seat_bit}});
    PutName(frame, name);
    return frame;
}

inline Frame ReadyFrame(const std::string& name, uint8_t ready = 1) {
    Frame frame = MakeFrame(CMD_PLAYER_READY, {{15, ready}});
    PutName(frame, name);
    return frame;
}

// Four command 3 frames, seat index i taking names[i].
inline void SeatFour(ConnectedClient& s, const std::array<std::string, 4>& names) {
    for (uint8_t i = 0; i < 4; ++i) s.Receive(SeatFrame(static_cast<uint8_t>(1 << i), names[i]));
}

struct SeatedClient {
    ConnectedClient s;
    // With the local player at seat index 0, position 1 is "dave" (index 3),
    // 2 "carol", 3 "bob".
    explicit SeatedClient(const std::array<std::string, 4>& names = {"alice", "bob", "carol", "dave"}) {
        EXPECT_TRUE(s.LogIn());
        SeatFour(s, names);
    }
};
