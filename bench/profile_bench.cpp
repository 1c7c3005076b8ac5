// The settings files read and written as the client does it, through a whole
// client on fake time: the board of a hand reloaded from a large score list
// (8 lists of `count` lines, the size of a crafted file), the save of a
// hand's board into the score list of a 60-hand table, and the quick phrases
// of a chat.ini with two tabs of 1,000 phrases each. All three run inside
// the main tick or a click, so each must stay far below a frame's time.
#include "panels/quick_phrases.h"
#include "settlement/result_boards.h"
#include "test_client.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// One hand's section: every list `count` lines of a won hand's length.
std::string ScoreSection(int hand, int count) {
    std::string s = "[juNum:" + std::to_string(hand) + "]\r\n";
    for (int i = 0; i < 4; ++i)
        s += "name( " + std::to_string(i) + " )=player" + std::to_string(i) + "\r\nPicIndex( " + std::to_string(i) +
             " )=" + std::to_string(i) + "\r\n";
    for (int i = 0; i < 8; ++i) {
        const std::string key = "count( " + std::to_string(i) + " )";
        s += key + "=" + std::to_string(count) + "\r\n";
        for (int v = 0; v < count; ++v) s += key + "( " + std::to_string(v) + " )=line" + std::to_string(v) + "\r\n";
    }
    for (int i = 0; i < 4; ++i) s += "count( " + std::to_string(i) + " ) ForeColor=0\r\n";
    return s;
}

void BoardLoad(benchmark::State& state, TestClient* t) {
    Settlement& settlement = t->client->settlement;
    const int count = static_cast<int>(state.range(0));
    const std::string file = ScoreSection(1, count);
    WriteFile(settlement.ScoreListPath(), file);
    for (auto _ : state) settlement.LoadScoreList(1);
    state.counters["file_bytes"] = static_cast<double>(file.size());
}

// A won hand's board: 24 detail lines and one final line per position.
void FillBoard(Settlement& settlement) {
    ScoreForm& score = settlement.Score();
    for (int i = 0; i < 8; ++i) {
        score.State[i]->Clear();
        for (int v = 0; v < (i < 4 ? 24 : 1); ++v) score.State[i]->AddItem("   detail line " + std::to_string(v));
    }
}

void SaveAfter60Hands(benchmark::State& state, TestClient* t) {
    Settlement& settlement = t->client->settlement;
    std::remove(settlement.ScoreListPath().c_str());
    FillBoard(settlement);
    for (int16_t hand = 1; hand <= 60; ++hand) settlement.SaveScoreList(hand);
    for (auto _ : state) settlement.SaveScoreList(61);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(settlement.ScoreListPath()));
}

void ChatPhrases(benchmark::State& state, TestClient* t) {
    const std::string path = t->Path("chat.ini");
    std::string file;
    for (int k = 1; k <= 2; ++k) {
        file += "[Phrase" + std::to_string(k) + "]\r\nnum=1000\r\n";
        for (int i = 1; i <= 1000; ++i) file += std::to_string(i) + "=a quick phrase of the table " + std::to_string(i) + "\r\n";
    }
    WriteFile(path, file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadPhrases(path, "Phrase1"));
        benchmark::DoNotOptimize(ReadPhrases(path, "Phrase2"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TestClient t(HallLine(1, {{6, "3"}}));
    if (LoadTickByHand(t)) return 1;
    benchmark::RegisterBenchmark("BoardLoad", BoardLoad, &t)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveAfter60Hands", SaveAfter60Hands, &t)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChatPhrases", ChatPhrases, &t)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
