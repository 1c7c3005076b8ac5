// The error path and every other designed ending: a run-time error that
// reaches a routine's error handler, a refusal or an overflow gives the hall
// its window back and ends the process. Its reason goes to the event log
// ("error<TAB>text") and to standard error before the hall is restored, so
// that an ending is never without one.
#include "../dispatch/received_frames.h"
#include "connection/channel_commands.h"
#include "connection/commands.h"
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
void ExpectReasonBeforeTheRestore(const TestClient& t, const std::string& output, const std::string& reason,
                                  const std::vector<std::string>& after = {"hall-sys", "exit"}) {
    std::vector<std::string> ending{"error " + reason};
    ending.insert(ending.end(), after.begin(), after.end());
    EXPECT_EQ(Ending(t), ending);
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

// The designed endings outside the error path keep their exit code (0) and
// tell their reason as the error path does.
TEST(DesignedEnding, EachTellsItsReasonBeforeTheRestore) {
    using Route = ConnectedClient::Route;
    struct Case {
        Route route;
        std::string reason;
        // Brings the client to the ending; it ends the process.
        std::function<void(ConnectedClient&)> run;
    };
    const Case cases[] = {
        {Route::Direct, "login refused: result 3",
         [](ConnectedClient& s) {
             ASSERT_TRUE(s.SendLogin());
             s.Receive(MakeFrame(CMD_LOGIN, {{15, 3}}));
         }},
        {Route::None, "receive ring overflow: more than 139263 bytes unread",
         [](ConnectedClient& s) {
             ASSERT_TRUE(s.Start());
             const std::vector<uint8_t> bytes(RING_SIZE, 0);
             s.c.StoreReceivedBytes(bytes.data(), bytes.size());
         }},
        {Route::None, "proxy overflow: 1024 bytes in answer to one request",
         [](ConnectedClient& s) {
             ASSERT_TRUE(s.Start());
             s.c.g_direct_socket = 0;
             const std::vector<uint8_t> bytes(PROXY_BUFFER_SIZE, 0);
             s.c.StoreReceivedBytes(bytes.data(), bytes.size());
         }},
        {Route::None, "reconnection refused: result 0",
         [](ConnectedClient& s) {
             ASSERT_TRUE(s.Start());
             const Frame refused = MakeFrame(CMD_RECONNECT_STATE, {{15, 0}});
             s.c.info = ParseHeader(refused);
             s.dispatch.DispatchServerCommand(s.c.info, FrameReader(refused));
         }},
        {Route::None, "no reconnection after 2001 attempts",
         [](ConnectedClient& s) {
             ASSERT_TRUE(s.Start());
             s.c.LoadReconnectWindow();
             s.c.g_reconnect_attempts = 2001;
             s.c.frmReconnect->TimerCount.Fire();
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reason);
        ConnectedClient s(row.route);
        testing::internal::CaptureStderr();
        int code = -1;
        try {
            row.run(s);
        } catch (const ProcessEnded& ended) {
            code = ended.code;
        }
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0);
        ExpectReasonBeforeTheRestore(s.t, output, row.reason);
    }
}

// The hall's title is not known yet, so nothing is restored; the reason is
// still told.
TEST(DesignedEnding, ASecondCopyTellsWhyItEnds) {
    TestClient t(HallLine(1, {{12, "MyHall"}}));
    Process first(t.folder.path().toStdString(), "", t.log);
    ASSERT_FALSE(first.PrevInstance());
    testing::internal::CaptureStderr();
    const bool ended = Load(t);
    const std::string output = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    ExpectReasonBeforeTheRestore(t, output, "another copy is running", {"exit"});
}

}  // namespace
