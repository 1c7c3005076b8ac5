// The match list file: any bytes as the list that command 80 names, read
// through the client's own path: the copy kept in matchlist/ when its MD5 is
// the server's, or the download from a web server on 127.0.0.1 that replaces
// it; then the reader, and the list page once the schedule and the player's
// registrations are in. Before the client reads them, the list's bytes are
// read by the one-pass scan and by the full parser alone: both must keep the
// same elements and give the same tables, failures included.
//
// Input:
//   byte 0      bit 0: the list is downloaded (no copy is kept), else the
//               copy kept is read; bit 1: the match button is clicked at the
//               end, opening the list panel on its first page; bit 2: the
//               network side is the north (the items' north prices)
//   byte 1      F, the number of server frames after command 80
//   F x 272     those frames (the schedule, the registrations, ...)
//   the rest    the list file
// Command 80 itself is made here: the list's MD5 and its address. Uses one
// loaded client, returned to idle between inputs; the list server is made
// once.
#include "fuzz_client.h"
#include "list_file_texts.h"
#include "matches/match_list_file.h"
#include "media/md5.h"
#include "page_server.h"
#include "platform/xml_doc.h"
#include "platform/xml_scan.h"

#include <QTest>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr size_t kHeaderBytes = 2;
constexpr uint8_t kDownload = 1, kOpenPanel = 2, kNorth = 4;
constexpr const char* kListName = "m2.xml";
constexpr const char* kListPath = "/lists/m2.xml";
// The download is local: any answer comes long before this.
constexpr int kDownloadMs = 5000;

PageServer* g_server = nullptr;

// The copy kept, or none: the list is then fetched.
void KeepCopy(TestClient& t, std::string_view list, bool kept) {
    if (kept) return KeepMatchList(t, kListName, list);
    std::error_code ignored;
    std::filesystem::remove(t.client->matches.list_fetch.MatchListPath(kListName), ignored);
}

// The root, the sections and their rows: what the list's reader keeps.
constexpr int kListLevels = 3;

void Differ(const char* what, const std::string& scan, const std::string& full) {
    std::fprintf(stderr, "the scan and the full parser differ on the %s:\n%s\n%s\n", what, scan.c_str(), full.c_str());
    std::abort();
}

// The same bytes through both XML readers, with the client's items for the
// fees of a list without its own.
void CheckReadersAgree(TestClient& t, std::string_view list, bool north) {
    const std::string path = t.Path("readers.xml");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << list;
    XmlScan scan;
    if (scan.Load(path, kListLevels)) {
        XmlDoc doc;
        const std::string full = doc.Load(path) ? TreeText(doc.Root(), kListLevels) : "not loaded";
        const std::string scanned = TreeText(scan.Root(), kListLevels);
        if (scanned != full) Differ("elements", scanned, full);
    }
    const auto& shop = t.client->shop;
    const auto read = [&](ListXml xml) {
        return TablesText(ReadMatchListFile(path, north, shop.g_item_table, shop.g_item_count, xml));
    };
    const std::string scanned = read(ListXml::Scan), full = read(ListXml::FullParser);
    if (scanned != full) Differ("tables", scanned, full);
}

void Run(TestClient& t, const uint8_t* data, size_t size) {
    const uint8_t flags = data[0];
    const size_t frames = std::min<size_t>(data[1], (size - kHeaderBytes) / FRAME_SIZE);
    const uint8_t* list = data + kHeaderBytes + frames * FRAME_SIZE;
    const size_t list_size = size - kHeaderBytes - frames * FRAME_SIZE;
    const std::string_view bytes(reinterpret_cast<const char*>(list), list_size);
    CheckReadersAgree(t, bytes, flags & kNorth);
    g_server->Add(kListPath, std::string(bytes));
    KeepCopy(t, bytes, !(flags & kDownload));
    const Frame location = MatchListLocation(Md5OfBytes(static_cast<int32_t>(list_size), list),
                                             g_server->Url(kListPath), flags & kNorth);
    ServerFeed feed(t);
    feed.AcceptLogin();
    feed.Feed(location.data(), location.size(), {FRAME_SIZE, FRAME_SIZE}, false);
    feed.Feed(data + kHeaderBytes, frames * FRAME_SIZE, {FRAME_SIZE, FRAME_SIZE}, false);
    Matches& matches = t.client->matches;
    QTest::qWaitFor([&matches] { return !matches.list_fetch.list_state.IsDownloading(); }, kDownloadMs);
    HandlePostedEvents();
    if ((flags & kOpenPanel) && matches.buttons.LaidOut())
        PointAt(ControlsToPointAt(matches.buttons.ImgShowMatch->Widget(), AnyControl), 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    g_server = new PageServer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) return 0;
    RunOnPlayingClient(Run, data, size);
    return 0;
}
