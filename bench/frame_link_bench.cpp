// A received keep-alive frame through the frame link (stored as it arrives,
// then read and parsed) against a minimal reader that copies the bytes in and
// the frame out, in one run. The link starts where its frames straddle the
// ring's end, the dearer case.
#include "connection/commands.h"
#include "connection/frame_link.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

Frame KeepAlive() {
    Frame frame{};
    frame[3] = CMD_KEEPALIVE;
    return frame;
}

void ThroughTheLink(benchmark::State& state) {
    auto link = std::make_unique<FrameLink>();
    link->g_recv_read = link->g_recv_write = RING_SIZE - 100;
    const Frame in = KeepAlive();
    Frame msg{};
    MsgInfo info;
    for (auto _ : state) {
        benchmark::DoNotOptimize(link->StoreReceivedBytes(in.data(), in.size()));
        link->ReadPacket(msg, info);
        benchmark::DoNotOptimize(info);
        link->g_recv_read = link->g_recv_write = RING_SIZE - 100;
    }
}

void MinimalReader(benchmark::State& state) {
    auto buffer = std::make_unique<Ring>();
    const Frame in = KeepAlive();
    Frame msg{};
    for (auto _ : state) {
        std::memcpy(buffer->data(), in.data(), in.size());
        benchmark::DoNotOptimize(buffer->data());
        std::memcpy(msg.data(), buffer->data(), msg.size());
        benchmark::DoNotOptimize(msg);
    }
}

BENCHMARK(ThroughTheLink);
BENCHMARK(MinimalReader);

}  // namespace

BENCHMARK_MAIN();
