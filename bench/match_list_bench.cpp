// The match list file read as the client reads it (GetAllMatch: the XML
// load, every row of the three sections, the fee and prize notations and the
// numbers) beside a plain pugixml load of the same 1 MiB file, in one run so
// that both see the same machine state, for five shapes of list. The last
// benchmarks report the ratio client / pugixml (the target is at most 2).
#include "platform/gbk.h"
#include "test_client.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr size_t kListBytes = 1 << 20;

const std::string& Gbk(const char* utf8) {
    static std::map<std::string, std::string> texts;
    auto [at, added] = texts.try_emplace(utf8);
    if (added) at->second = gbk::FromUtf8(utf8);
    return at->second;
}

std::string Item(int n) {
    const std::string i = std::to_string(n);
    return "<g" + i + " id=\"" + i + "\" na=\"" + Gbk("道具") + i + "\" des=\"" + Gbk("好东西") + "\" un=\"" + Gbk("个") +
           "\" sid=\"" + i + "\" price=\"" + std::to_string(n % 500 + 1) + "\" pricenorth=\"12\"/>\n";
}

std::string BetCap(int n) {
    const std::string i = std::to_string(n);
    return "<roomchipnum" + i + " id=\"" + i + "\" num=\"" + std::to_string(n * 7 % 1000) + "\"/>\n";
}

// A match type with `places` prize places of coins, jade and cigarettes.
std::string MatchType(int n, int places) {
    const std::string i = std::to_string(n);
    std::string prizes;
    for (int place = 1; place <= places; ++place)
        prizes += (place > 1 ? "|" : "") + std::to_string(place) + ";g:" + std::to_string(1000 / place + 1) + ";1:" +
                  std::to_string(place % 9 + 1) + ";3:" + std::to_string(place);
    return "<m" + i + " id=\"" + i + "\" na=\"" + Gbk("快速赛") + i + "\" rm=\"1\" mtype=\"" + std::to_string(n % 3) +
           "\" ex=\"g:500;3:2\" ut=\"64\" utl=\"8\" des=\"" + Gbk("每晚八点开赛") + "\" rl=\"" + Gbk("积分多者胜") +
           "\" pz=\"" + prizes + "\"/>\n";
}

// A section of rows made by `row` until it holds `bytes`.
std::string Section(const char* name, size_t bytes, const std::function<std::string(int)>& row) {
    std::string rows;
    int count = 0;
    while (rows.size() < bytes) rows += row(++count);
    return "<" + std::string(name) + " n=\"" + std::to_string(count) + "\">\n" + rows + "</" + name + ">\n";
}

// The shapes of a list of a mebibyte: mostly items, mostly bet caps, one
// match type of many prize places, a third of the bytes each with match
// types of eight places, or mostly match types of three places (about 6,000
// of them). Each list has a few rows of the other sections.
enum Shape { Items, BetCaps, Places, Mixed, Types };

std::string List(Shape shape) {
    const size_t most = kListBytes - 2048, third = kListBytes / 3;
    const auto types = [&](size_t bytes) { return Section("matchinfo", bytes, [](int n) { return MatchType(n, 8); }); };
    std::string body;
    switch (shape) {
    case Items: body = Section("item", most, Item) + Section("room_chip", 200, BetCap) + types(1000); break;
    case BetCaps: body = Section("item", 800, Item) + Section("room_chip", most, BetCap) + types(1000); break;
    case Places: {
        // A place takes about 21 bytes of notation.
        constexpr size_t PLACE_BYTES = 21;
        const int places = static_cast<int>(most / PLACE_BYTES);
        body = Section("item", 800, Item) + Section("room_chip", 200, BetCap) +
               Section("matchinfo", 1, [&](int n) { return MatchType(n, places); });
        break;
    }
    case Mixed: body = Section("item", third, Item) + Section("room_chip", third, BetCap) + types(third); break;
    case Types:
        body = Section("item", 800, Item) + Section("room_chip", 200, BetCap) +
               Section("matchinfo", most, [](int n) { return MatchType(n, 3); });
        break;
    }
    return "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n<matchlist>\n" + body + "</matchlist>\n";
}

const char* const kShapeNames[] = {"items", "bet_caps", "places", "mixed", "types"};

// The lists, each in the client's matchlist/ folder, written once.
struct Lists {
    Lists() {
        for (int shape = Items; shape <= Types; ++shape) {
            const std::string name = std::string(kShapeNames[shape]) + ".xml";
            const std::string path = t.client->matches.list_fetch.MatchListPath(name);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::ofstream(path, std::ios::binary) << List(static_cast<Shape>(shape));
            names.push_back(name);
            paths.push_back(path);
        }
    }
    TestClient t;
    std::vector<std::string> names, paths;
};

Lists& TheLists() {
    static Lists lists;
    return lists;
}

void LoadWithPugixml(int shape) {
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_file(TheLists().paths[shape].c_str(), pugi::parse_default, pugi::encoding_utf8));
}

void ReadAsTheClient(int shape) {
    Matches& matches = TheLists().t.client->matches;
    matches.list_fetch.MatchFileName = TheLists().names[shape];
    if (!matches.list_fetch.GetAllMatch()) throw std::runtime_error("the list did not read");
}

template <void (*Read)(int)>
void BM_List(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    for (auto _ : state) Read(shape);
    state.SetLabel(kShapeNames[shape]);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(TheLists().paths[shape])));
}

// Seconds of the fastest of several reads, so that a passing disturbance does
// not decide the ratio.
template <void (*Read)(int)>
double BestSeconds(int shape) {
    double best = 1e9;
    for (int pass = 0; pass < 7; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        Read(shape);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Alternates the two readers so that both see the same clock speed.
void BM_ListRatio(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    double client = 1e9, pugixml = 1e9;
    for (auto _ : state) {
        pugixml = std::min(pugixml, BestSeconds<LoadWithPugixml>(shape));
        client = std::min(client, BestSeconds<ReadAsTheClient>(shape));
    }
    state.SetLabel(kShapeNames[shape]);
    state.counters["file_KiB"] = static_cast<double>(std::filesystem::file_size(TheLists().paths[shape])) / 1024;
    state.counters["pugixml_ms"] = pugixml * 1e3;
    state.counters["client_ms"] = client * 1e3;
    state.counters["ratio"] = client / pugixml;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BM_MatchList_Pugixml", BM_List<LoadWithPugixml>)
        ->DenseRange(Items, Types)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MatchList_Client", BM_List<ReadAsTheClient>)
        ->DenseRange(Items, Types)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MatchListRatio", BM_ListRatio)
        ->DenseRange(Items, Types)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
