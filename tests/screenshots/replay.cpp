/*
 * Plays a recording of fixed-size server frames through a client. Each frame is stored into the
 * connection, the main tick runs until the link holds no frame, and then the callback sees that
 * frame. A ProcessEnded thrown by the client ends the replay with false.
 */
#include "replay.h"

#include "platform/event_guard.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr double kTickSeconds = 0.05;

std::vector<uint8_t> ReadRecording(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Rejects unreadable, empty or partial files: 545 bytes at 272 a frame leaves 1 over, and the
    // empty vector returned is taken as failure.
    if (!file || bytes.empty() || bytes.size() % FRAME_SIZE != 0) {
        std::fprintf(stderr, "%s: not a recording of whole frames\n", path);
        return {};
    }
    return bytes;
}

// The main tick runs as its timer would until it took every whole frame.
void TickUntilTaken(TableClient& tc) {
    Connection& c = tc.client().connection;
    while (c.link.HasFrame()) {
        // Each pass moves the clock one 50 ms step before the tick.
        tc.clock.Advance(kTickSeconds);
        Guarded([&c] { Tick(c); });
    }
}

}  // namespace

bool ReplayRecording(TableClient& tc, const char* path, const std::function<void(const uint8_t*)>& after_frame) {
    const std::vector<uint8_t> bytes = ReadRecording(path);
    if (bytes.empty()) return false;
    Connection& c = tc.client().connection;
    try {
        for (size_t at = 0; at < bytes.size(); at += FRAME_SIZE) {
            c.StoreReceivedBytes(bytes.data() + at, FRAME_SIZE);
            TickUntilTaken(tc);
            after_frame(bytes.data() + at);
        }
    } catch (const ProcessEnded& ended) {
        std::fprintf(stderr, "the client ended (code %d) during the frames of %s\n", ended.code, path);
        return false;
    }
    return true;
}
