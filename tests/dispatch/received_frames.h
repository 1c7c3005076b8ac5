#pragma once
// What the tests of the frames of a hand share.
#include "connected_client.h"
#include "platform/event_guard.h"

#include <string>

// The frame arrives and the main tick takes it, its run-time errors going
// the way of the event loop's; true when that ended the process.
inline bool ReceiveEnds(ConnectedClient& s, const Frame& frame) {
    return Ends([&] { Guarded([&] { s.Receive(frame); }); });
}

// How often a sound file of that name has played since the start.
inline int SoundsPlayed(const TestClient& t, const std::string& name) {
    int n = 0;
    for (const auto& line : t.Logged("sound")) n += line.at(0).ends_with("/" + name);
    return n;
}
