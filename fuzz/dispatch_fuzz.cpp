// Frames from the server, any bytes in any split, through the receive ring,
// the frame reader and the dispatcher of a client on fake time with a fake
// hall and no network (proxy type 3 keeps its socket closed).
//
// Input: byte 0 chooses the client and the time:
//   bit 0  a watching client (the watch line names the player of id 7002),
//          else a playing one;
//   bit 1  the fast mode (the hall line's alternative mode);
//   bit 2  after each chunk that brought a whole frame the time runs on, a
//          second a main tick, until the turn or start countdown has run
//          out (a prompt for the local seat is then played by the
//          automatic play).
// Bytes 1 and 2 give the two sizes that the arriving chunks take in turn (1
// to 256 and 2 to 512 bytes); the rest is what the server sent. After each
// chunk the main tick runs until no whole frame is left; after each tick
// what it posted is handled, as the event loop handles it.
//
// One client of each kind is reused from input to input, returned to idle
// between them; an input that ends the process (the error path, or a full
// ring) gets a fresh client at the next input of its kind. What the return
// to idle leaves behind can still carry an input's effect into the next, so
// `dispatch_fuzz <file>...` replays files in the order given.
#include "fuzz_client.h"

#include <array>
#include <cstdint>

namespace {

constexpr size_t kHeaderBytes = 3;
constexpr uint8_t kWatch = 1, kFast = 2, kTimePasses = 4;

// The clients by the kind bits of byte 0.
std::array<ReusedClient*, 4> g_clients{};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    for (uint8_t kind = 0; kind < g_clients.size(); ++kind)
        g_clients[kind] = new ReusedClient(FuzzHallLine(kind & kFast, kind & kWatch ? "7002" : ""));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) return 0;
    g_clients[data[0] & (kWatch | kFast)]->Run([data, size](TestClient& t) {
        ServerFeed(t).Feed(data + kHeaderBytes, size - kHeaderBytes, {size_t(data[1]) + 1, 2 * size_t(data[2]) + 2},
                           data[0] & kTimePasses);
    });
    return 0;
}
