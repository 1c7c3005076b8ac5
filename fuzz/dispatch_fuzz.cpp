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

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr size_t kHeaderBytes = 3;
constexpr uint8_t kWatch = 1, kFast = 2, kTimePasses = 4;
// A frame held at the head of the ring stays there: the ticks for one chunk
// are bounded, the held frame waits for the next chunk.
constexpr int kTicksPerFrame = 4;
constexpr double kTickSeconds = 0.05;
// A countdown takes its seconds from one byte.
constexpr int kMostSeconds = 255;

// The clients by the kind bits of byte 0.
std::array<ReusedClient*, 4> g_clients{};

// The main tick after `seconds`, then what it posted, as the event loop
// would handle it before the next tick.
void TickAfter(TestClient& t, double seconds) {
    t.clock.Advance(seconds);
    Tick(t.connection());
    HandlePostedEvents();
}

// True when a tick ran.
bool TickUntilNoWholeFrame(TestClient& t, size_t bytes) {
    Connection& c = t.connection();
    const int most = static_cast<int>(bytes / FRAME_SIZE + 2) * kTicksPerFrame;
    int i = 0;
    for (; i < most && c.link.HasFrame(); ++i) TickAfter(t, kTickSeconds);
    return i > 0;
}

// The seconds left on the countdown, and one more for it to run out; the
// countdowns count only at an active table.
void LetTimePass(TestClient& t) {
    Connection& c = t.connection();
    const auto counting = [&c] { return c.g_table_active && (c.g_turn_countdown_on || c.g_start_countdown_on); };
    for (int s = std::min<int>(t.client->session.g_countdown_left, kMostSeconds); s >= 0 && counting(); --s)
        TickAfter(t, 1);
}

void Feed(TestClient& t, const uint8_t* data, size_t size) {
    const bool time_passes = data[0] & kTimePasses;
    const size_t sizes[2] = {size_t(data[1]) + 1, 2 * size_t(data[2]) + 2};
    data += kHeaderBytes;
    size -= kHeaderBytes;
    for (size_t at = 0, k = 0; at < size; ++k) {
        const size_t chunk = std::min(sizes[k % 2], size - at);
        t.connection().StoreReceivedBytes(data + at, chunk);
        at += chunk;
        if (TickUntilNoWholeFrame(t, t.connection().link.RecvWaiting()) && time_passes) LetTimePass(t);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    for (uint8_t kind = 0; kind < g_clients.size(); ++kind)
        g_clients[kind] = new ReusedClient(FuzzHallLine(kind & kFast, kind & kWatch ? "7002" : ""));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) return 0;
    g_clients[data[0] & (kWatch | kFast)]->Run([data, size](TestClient& t) { Feed(t, data, size); });
    return 0;
}
