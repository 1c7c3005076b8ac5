// Our GIF path (the player's load and the composition of every frame to 32-bit
// pixels) against giflib's DGifSlurp with the same composition and Qt's own
// reader, on the program's pictures (set 0) and on one large animation (set 1),
// in one run so that all three see the same machine state. BM_GifRatio gives
// our time over each reference's (the target is at most 1 against the faster).
#include "giflib_frames.h"
#include "gif_samples.h"
#include "media/ani_gif.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

const std::vector<QByteArray>& Set(int64_t which) { return which == 0 ? PictureSet() : LargeSet(); }

void Ours(const QByteArray& file) {
    static QWidget host;
    static ucAniGIF player(&host, "bench");
    player.SetDelayAnimation(0);
    if (!player.LoadAnimatedGIF_Array(file)) return;
    player.refresh();
    benchmark::DoNotOptimize(player.PictureImage().constBits());
    for (int32_t f = 2; f <= player.FrameCount(); ++f) {
        player.SetAction(3);
        benchmark::DoNotOptimize(player.PictureImage().constBits());
    }
}

void Giflib(const QByteArray& file) {
    GiflibFrames(file, [](const uint32_t* canvas, int) { benchmark::DoNotOptimize(canvas); });
}

void Qt(const QByteArray& file) {
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    QImage image;
    while (reader.read(&image)) benchmark::DoNotOptimize(image.constBits());
}

using Decoder = void (*)(const QByteArray&);

void DecodeAll(Decoder decode, const std::vector<QByteArray>& files) {
    for (const QByteArray& file : files) decode(file);
}

template <Decoder decode>
void BM_Gif(benchmark::State& state) {
    const auto& files = Set(state.range(0));
    for (auto _ : state) DecodeAll(decode, files);
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Processor seconds (page faults included) for one pass over the set: the
// best of several, so that neither a passing disturbance nor other programs
// on a busy machine decide the ratio.
double BestTime(Decoder decode, const std::vector<QByteArray>& files) {
    double best = 1e9;
    for (int pass = 0; pass < 5; ++pass) {
        const double start = ThreadSeconds();
        DecodeAll(decode, files);
        best = std::min(best, ThreadSeconds() - start);
    }
    return best;
}

// The decoders take turns so that all see the same clock speed.
void BM_GifRatio(benchmark::State& state) {
    const auto& files = Set(state.range(0));
    double ours = 1e9, giflib = 1e9, qt = 1e9;
    for (auto _ : state) {
        giflib = std::min(giflib, BestTime(Giflib, files));
        qt = std::min(qt, BestTime(Qt, files));
        ours = std::min(ours, BestTime(Ours, files));
    }
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["giflib_ms"] = giflib * 1e3;
    state.counters["qt_ms"] = qt * 1e3;
    state.counters["vs_giflib"] = ours / giflib;
    state.counters["vs_qt"] = ours / qt;
    state.counters["vs_faster"] = ours / std::min(giflib, qt);
}

BENCHMARK(BM_Gif<Giflib>)->Name("BM_Gif_Giflib")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gif<Qt>)->Name("BM_Gif_Qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gif<Ours>)->Name("BM_Gif_Ours")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifRatio)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
