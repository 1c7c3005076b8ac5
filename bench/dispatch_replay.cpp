// Replays a recorded hand (bench/recorded_hand.bin: the server's frames from
// the seating to the last discard) through the receive ring, the frame
// reader and the dispatcher of a client on fake time with a fake hall and no
// network, its event log off as a player runs it. Not timed: tools/perf/dispatch_instructions.sh counts the
// instructions of the receiving routines under callgrind.
//
//     dispatch_replay [recording] [repeats]
#include "fake_hall.h"
#include "test_client.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<uint8_t> ReadRecording(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file || bytes.empty() || bytes.size() % FRAME_SIZE != 0) {
        std::fprintf(stderr, "%s: not a recording of whole frames\n", path);
        std::exit(2);
    }
    return bytes;
}

// One frame arrives, then the main tick runs until the receive step took it.
void Replay(TestClient& t, const std::vector<uint8_t>& bytes) {
    Connection& c = t.connection();
    for (size_t at = 0; at < bytes.size(); at += FRAME_SIZE) {
        c.StoreReceivedBytes(bytes.data() + at, FRAME_SIZE);
        while (c.link.HasFrame()) {
            t.clock.Advance(0.05);
            Tick(c);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<uint8_t> bytes = ReadRecording(argc > 1 ? argv[1] : MJ_RECORDED_HAND);
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 1;
    FakeHall hall;
    TestClient t(HallLine(1, {{6, "3"}}));
    if (LoadTickByHand(t)) return 1;
    t.log = EventLog("");
    try {
        for (int i = 0; i < repeats; ++i) Replay(t, bytes);
    } catch (const ProcessEnded& ended) {
        std::fprintf(stderr, "the client ended (code %d) during the replay\n", ended.code);
        return 1;
    }
    std::printf("frames %zu\n", bytes.size() / FRAME_SIZE * static_cast<size_t>(repeats));
    return 0;
}
