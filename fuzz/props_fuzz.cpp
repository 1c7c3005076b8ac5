// The props plug-in bridge: a client whose program folder holds a plug-in
// that takes its answers from the input (input_plugin.cpp) plays the
// server's frames: the plug-in loads on the table's first player record and
// is fed frames, seats, keys and hands; its messages (system lines, labels,
// frames for the server, clicks, keys, hovers) are taken each main tick; a
// hand's end waits for its scores, and its treasure boxes are picked and
// their prizes counted.
//
// Input:
//   byte 0       bit 0: after each chunk that brought a whole frame the time
//                runs on until the countdowns end (as in dispatch_fuzz);
//                bit 1: a shown treasure box is clicked, bits 2-5 choosing
//                which; bit 6: the pointer goes over the own picture, then
//                over the bare table, at the end
//   bytes 1, 2   the two chunk sizes (1 to 256 and 2 to 512 bytes)
//   then         the plug-in's answers: per answering member a 16-bit
//                little-endian length and its bytes (input_plugin.cpp)
//   the rest     what the server sent
// After each main tick the props timer runs when it is on (the prize count,
// the label's hiding), as its interval matches the tick's. Uses one loaded
// client, returned to idle between inputs.
#include "fuzz_client.h"

#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace {

constexpr size_t kHeaderBytes = 3;
constexpr uint8_t kTimePasses = 1, kClickBox = 2, kPointAtSeat = 0x40;

using Answers = size_t (*)(const uint8_t* data, size_t size);
Answers g_answers = nullptr;

// The plug-in in the client's folder is the one this process loaded, so the
// client's load finds it loaded and both share its answers.
void PlacePlugin(TestClient& t) {
    namespace fs = std::filesystem;
    const fs::path path = t.Path("plugin/props.so");
    std::error_code error;
    if (fs::exists(path, error)) return;
    fs::create_directories(path.parent_path(), error);
    fs::create_symlink(MJ_FUZZ_PLUGIN, path, error);
}

bool IsBox(const QWidget& control) { return control.objectName().startsWith("ImgProp("); }

void ClickBox(TestClient& t, uint8_t flags) {
    PointAt(ControlsToPointAt(t.client->mainForm.Pic1.Widget(), IsBox), (flags >> 2) & 15, 0);
}

void PointAtSeatThenTable(TestClient& t) {
    Table& table = t.client->table;
    PointAt(ControlsToPointAt(table.Tou[0]->Widget(), AnyControl), 0, 1);
    PointAt({t.client->mainForm.Pic1.Widget()}, 0, 1);
}

void Run(TestClient& t, const uint8_t* data, size_t size) {
    PlacePlugin(t);
    const uint8_t flags = data[0];
    const size_t answers = g_answers(data + kHeaderBytes, size - kHeaderBytes);
    Props& props = t.client->props;
    ServerFeed feed(t, [&] {
        if (props.TimerProp.Enabled()) props.TimerProp.Fire();
        if (flags & kClickBox) ClickBox(t, flags);
    });
    const size_t at = kHeaderBytes + answers;
    feed.Feed(data + at, size - at, {size_t(data[1]) + 1, 2 * size_t(data[2]) + 2}, flags & kTimePasses);
    if (flags & kPointAtSeat) PointAtSeatThenTable(t);
    // A plug-in switched off stays off for the client's life.
    if (props.Prop_GameDllState == PROP_STATE_OFF) OnePlayingClient().Retire();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    void* plugin = dlopen(MJ_FUZZ_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    g_answers = plugin ? reinterpret_cast<Answers>(dlsym(plugin, "mjfuzz_props_answers")) : nullptr;
    if (!g_answers) {
        std::fprintf(stderr, "the fuzz plug-in %s: %s\n", MJ_FUZZ_PLUGIN, dlerror());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) return 0;
    RunOnPlayingClient(Run, data, size);
    return 0;
}
