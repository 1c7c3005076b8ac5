// The match channel with a match list loaded: frames of commands 72 to 99
// (the sign-up replies, the registrations, run states, places, rankings,
// notices, coins, the prop bag and its changes, ...) through the receive
// ring and the dispatcher, the time running on between them, and the
// player's pointer on the match controls: the match, toggle and ranking
// buttons and whatever the list and ranking panels show.
//
// Each input first logs in and loads the list (fuzz/match_list.xml, the copy kept in
// matchlist/ with its MD5 in command 80), then plays its records.
// Input:
//   byte 0       bit 0: the network side is the north
//   records of 274 bytes:
//     byte 0     the pointer, when bit 7 is set: bits 2-6 choose one of the
//                match controls shown, bits 0-1 what it does (PointAt)
//     byte 1     seconds that pass after the frame, a main tick each
//     272 bytes  the frame; a command byte outside 72 to 99 is made one of
//                them
// Uses one loaded client, returned to idle between inputs.
#include "fuzz_client.h"
#include "media/md5.h"

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr size_t kHeaderBytes = 1;
constexpr size_t kRecordBytes = 2 + FRAME_SIZE;
constexpr uint8_t kNorth = 1;
constexpr uint8_t kPointer = 0x80;
constexpr uint8_t kFirstCommand = 72, kCommands = 28;
constexpr const char* kListName = "m2.xml";
constexpr const char* kListUrl = "http://127.0.0.1:9/lists/m2.xml";

std::string g_list;
std::string g_list_md5;

std::string FileBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The copy kept, once per client: the list is then read, never fetched.
void KeepList(TestClient& t) {
    std::error_code error;
    if (!std::filesystem::exists(t.client->matches.list_fetch.MatchListPath(kListName), error)) KeepMatchList(t, kListName, g_list);
}

// The match controls a player can point at: the buttons on the table and
// everything on the two panels.
std::vector<QWidget*> MatchControls(Matches& matches) {
    if (!matches.buttons.LaidOut()) return {};
    std::vector<QWidget*> controls;
    for (Control* root : {static_cast<Control*>(matches.buttons.ImgShowMatch.get()),
                          static_cast<Control*>(matches.buttons.ImgOpenMatchBtn.get()),
                          static_cast<Control*>(matches.buttons.ImgShowSort.get()),
                          static_cast<Control*>(matches.listPanel.Pic_matchDetail.get()),
                          static_cast<Control*>(matches.rankingPanel.Pic_sortDetail.get())}) {
        const auto shown = ControlsToPointAt(root->Widget(), AnyControl);
        controls.insert(controls.end(), shown.begin(), shown.end());
    }
    return controls;
}

void Run(TestClient& t, const uint8_t* data, size_t size) {
    KeepList(t);
    ServerFeed feed(t);
    feed.AcceptLogin();
    const Frame location = MatchListLocation(g_list_md5, kListUrl, data[0] & kNorth);
    feed.Feed(location.data(), location.size(), {FRAME_SIZE, FRAME_SIZE}, false);
    for (size_t at = kHeaderBytes; at + kRecordBytes <= size; at += kRecordBytes) {
        Frame frame;
        std::copy_n(data + at + 2, FRAME_SIZE, frame.begin());
        // Commands of the channel stay as they are.
        frame[3] = static_cast<uint8_t>(kFirstCommand + static_cast<uint8_t>(frame[3] - kFirstCommand) % kCommands);
        feed.Feed(frame.data(), frame.size(), {FRAME_SIZE, FRAME_SIZE}, false);
        for (int s = 0; s < data[at + 1]; ++s) feed.TickAfter(1);
        const uint8_t pointer = data[at];
        if (pointer & kPointer) PointAt(MatchControls(t.client->matches), (pointer >> 2) & 0x1F, pointer & 3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    g_list = FileBytes(MJ_FUZZ_MATCH_LIST);
    if (g_list.empty()) std::abort();
    g_list_md5 = Md5OfBytes(static_cast<int32_t>(g_list.size()), reinterpret_cast<const uint8_t*>(g_list.data()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) return 0;
    RunOnPlayingClient(Run, data, size);
    return 0;
}
