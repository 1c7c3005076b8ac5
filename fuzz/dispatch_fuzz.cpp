// Frames from the server, any bytes in any split, through the receive ring,
// the frame reader and the dispatcher of a client on fake time with a fake
// hall and no network (proxy type 3 keeps its socket closed).
//
// Input: byte 0 and byte 1 give the two sizes that the arriving chunks take
// in turn (1 to 256 and 2 to 512 bytes); the rest is what the server sent.
// After each chunk the main tick runs until no whole frame is left. The
// client lives on from one input to the next, as at a table where frames
// keep coming (a new client costs more than most inputs); a process end
// (the error path, or a full ring) ends the input and the next input gets a
// fresh client. A finding that needs the inputs before it is replayed with
// them: `dispatch_fuzz <file>...` runs the files in the order given.
#include "fake_hall.h"
#include "platform/event_guard.h"
#include "test_client.h"

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr size_t kHeaderBytes = 2;
// A frame held at the head of the ring stays there: the ticks for one chunk
// are bounded, the held frame waits for the next chunk.
constexpr int kTicksPerFrame = 4;
constexpr double kTickSeconds = 0.05;

struct Fixture {
    // Made before any client: it points the runtime folder at its own.
    FakeHall hall;
    std::unique_ptr<TestClient> client;
};
// Kept to the process's end, like the application.
Fixture* g_fixture = nullptr;

std::unique_ptr<TestClient> NewClient() {
    auto t = std::make_unique<TestClient>(HallLine(1, {{6, "3"}}));
    if (LoadTickByHand(*t)) {
        // The start-up itself ended: nothing this target can test.
        std::abort();
    }
    return t;
}

void TickUntilNoWholeFrame(TestClient& t, size_t bytes) {
    Connection& c = t.connection();
    const int most = static_cast<int>(bytes / FRAME_SIZE + 2) * kTicksPerFrame;
    for (int i = 0; i < most && c.link.HasFrame(); ++i) {
        t.clock.Advance(kTickSeconds);
        // As the main tick's timer runs it: a run-time error takes the
        // client's error path, which ends the process.
        Guarded([&c] { Tick(c); });
    }
}

void Feed(TestClient& t, const uint8_t* data, size_t size) {
    const size_t sizes[2] = {size_t(data[0]) + 1, 2 * size_t(data[1]) + 2};
    data += kHeaderBytes;
    size -= kHeaderBytes;
    for (size_t at = 0, k = 0; at < size; ++k) {
        const size_t chunk = std::min(sizes[k % 2], size - at);
        t.connection().StoreReceivedBytes(data + at, chunk);
        at += chunk;
        TickUntilNoWholeFrame(t, t.connection().link.RecvWaiting());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the process's end: the leak check at the exit then sees Qt's
    // font caches still held, not freed halfway by the teardown.
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    g_fixture = new Fixture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) return 0;
    std::unique_ptr<TestClient>& client = g_fixture->client;
    if (!client) client = NewClient();
    try {
        Feed(*client, data, size);
    } catch (const ProcessEnded&) {
        client.reset();
    }
    return 0;
}
