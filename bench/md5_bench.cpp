// Throughput of our MD5 against OpenSSL's on one 16 MiB buffer, in one run so
// that both see the same machine state. The last benchmark reports the ratio
// ours / OpenSSL (the target is at least 0.9).
#define OPENSSL_SUPPRESS_DEPRECATED
#include "media/md5.h"

#include <benchmark/benchmark.h>
#include <openssl/md5.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr size_t kSize = 16 << 20;

const std::vector<uint8_t>& Buffer() {
    static const std::vector<uint8_t> buffer = [] {
        std::vector<uint8_t> bytes(kSize);
        for (size_t i = 0; i < kSize; ++i) bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 9));
        return bytes;
    }();
    return buffer;
}

void Ours(const std::vector<uint8_t>& data) {
    Md5 md5;
    md5.Update(data.data(), data.size());
    benchmark::DoNotOptimize(md5.HexDigest());
}

void OpenSsl(const std::vector<uint8_t>& data) {
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5(data.data(), data.size(), digest);
    benchmark::DoNotOptimize(digest);
}

template <void (*Digest)(const std::vector<uint8_t>&)>
void BM_Md5(benchmark::State& state) {
    const auto& data = Buffer();
    for (auto _ : state) Digest(data);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}

// Bytes per second of one digester: the best of several timed passes, so that
// a passing disturbance does not decide the ratio.
template <void (*Digest)(const std::vector<uint8_t>&)>
double BestRate(const std::vector<uint8_t>& data) {
    double best = 0;
    for (int pass = 0; pass < 7; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        Digest(data);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::max(best, static_cast<double>(data.size()) / took.count());
    }
    return best;
}

// Alternates the two digesters so that both see the same clock speed.
void BM_Md5Ratio(benchmark::State& state) {
    const auto& data = Buffer();
    double ours = 0, openssl = 0;
    for (auto _ : state) {
        openssl = std::max(openssl, BestRate<OpenSsl>(data));
        ours = std::max(ours, BestRate<Ours>(data));
    }
    state.counters["ours_MBps"] = ours / 1e6;
    state.counters["openssl_MBps"] = openssl / 1e6;
    state.counters["ratio"] = ours / openssl;
}

BENCHMARK(BM_Md5<OpenSsl>)->Name("BM_Md5_OpenSSL")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5<Ours>)->Name("BM_Md5_Ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5Ratio)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
