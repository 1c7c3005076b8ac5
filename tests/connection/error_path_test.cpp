// The error path: a run-time error that reaches a routine's error handler
// gives the hall its window back and ends the process. Its reason goes to
// the event log ("error<TAB>text") and to standard error before the hall is
// restored, so that an ending is never without one.
#include "../dispatch/received_frames.h"
#include "connection/channel_commands.h"
#include "fake_hall.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// The event log's kinds in order, the reason's line as "error <text>".
std::vector<std::string> Kinds(const TestClient& t) {
    std::vector<std::string> kinds;
    std::ifstream file(t.Path("events.log"));
    for (std::string line; std::getline(file, line);) {
        const auto tab = line.find('\t');
        const std::string kind = line.substr(0, tab);
        kinds.push_back(kind == "error" ? "error " + line.substr(tab + 1) : kind);
    }
    return kinds;
}

// The kinds from the reason on: the reason, the restore, the end.
std::vector<std::string> Ending(const TestClient& t) {
    const std::vector<std::string> kinds = Kinds(t);
    const auto reason = std::find_if(kinds.begin(), kinds.end(), [](const std::string& k) {
        return k.starts_with("error");
    });
    return {reason, kinds.end()};
}

// The reason came first, then the restore and the end, and standard error
// holds it too.
void ExpectReasonBeforeTheRestore(const TestClient& t, const std::string& output, const std::string& reason) {
    EXPECT_EQ(Ending(t), (std::vector<std::string>{"error " + reason, "hall-sys", "exit"}));
    EXPECT_NE(output.find("error: " + reason + "\n"), std::string::npos) << output;
}

TEST(ErrorPath, AServerNumberPastTheMatchChannelsLimits) {
    ConnectedClient s;
    ASSERT_TRUE(s.LogIn());
    s.t.client->matches.list_fetch.list_state.ListRead();
    testing::internal::CaptureStderr();
    const bool ended = ReceiveEnds(s, MakeFrame(CMD_SERVER_TIME, {{16, 1}, {19, 0x80}}));
    const std::string output = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    ExpectReasonBeforeTheRestore(s.t, output, "match frame: 32-bit field at 16");
}

TEST(ErrorPath, AStartUpThatFailsOnceTheHallIsKnown) {
    FakeHall hall("MyHall");
    TestClient t(HallLine(1, {{12, "MyHall"}}) + "watched");
    testing::internal::CaptureStderr();
    const bool ended = Load(t);
    const std::string output = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    ExpectReasonBeforeTheRestore(t, output, "command line: watched player id is not a number");
}

}  // namespace
