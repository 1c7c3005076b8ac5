// The dispatcher's own rules: which frames refresh the echo tag, and where a
// command without a branch goes.
#include "connection/commands.h"
#include "connected_client.h"

#include <gtest/gtest.h>

namespace {

// Starts a connected client and hands it single frames straight to DispatchServerCommand, with no
// socket read in between.
struct Dispatched {
    ConnectedClient s;
    TestClient& t = s.t;
    Dispatched() { EXPECT_TRUE(s.Start()); }
    void Dispatch(int command) {
        Connection& c = t.connection();
        // A zeroed frame carries only the command at byte 3 and the echo tag AB CD at bytes
        // 260-261, so Tag() shows whether the dispatcher copied it.
        Frame frame{};
        frame[3] = static_cast<uint8_t>(command);
        frame[260] = 0xAB;
        frame[261] = 0xCD;
        // A refused reconnection would end the process.
        if (command == CMD_RECONNECT_STATE) frame[15] = RECONNECT_OK;
        c.info = ParseHeader(frame);
        t.client->dispatch.DispatchServerCommand(c.info, FrameReader(frame));
    }
    std::array<uint8_t, 2> Tag() { return t.connection().link.g_echo_tag; }
};

TEST(Dispatcher, EchoTagIsKeptFromEveryFrameButTheChannelAndTheReconnectAnswer) {
    // Commands 0, 70, 100, 255 and CMD_CHAT copy the tag; CMD_RECONNECT_STATE, 71, 72 and 99 leave
    // it as it was.
    const std::pair<int, bool> cases[] = {
        {CMD_CHAT, true}, {0, true}, {70, true}, {100, true}, {255, true},
        {CMD_RECONNECT_STATE, false}, {71, false}, {72, false}, {99, false},
    };
    for (const auto& [command, refreshed] : cases) {
        SCOPED_TRACE(command);
        // A fresh client for each row, so a tag copied in one row cannot show up in the next.
        Dispatched d;
        d.Dispatch(command);
        EXPECT_EQ(d.Tag() == (std::array<uint8_t, 2>{0xAB, 0xCD}), refreshed);
    }
}

TEST(Dispatcher, CommandsWithoutABranchAreLoggedUnlessThePluginTakesThem) {
    Dispatched d;
    for (int command : {0, 8, 44, 45, 46, 71, 100, 255}) d.Dispatch(command);
    d.Dispatch(CMD_CHAT);
    d.Dispatch(76);
    std::vector<std::string> logged;
    // Each logged line's first two fields are joined, giving "command 76" and so on. CMD_CHAT has
    // a branch and logs nothing.
    for (const auto& line : d.t.Logged("unknown")) logged.push_back(line.at(0) + " " + line.at(1));
    EXPECT_EQ(logged, (std::vector<std::string>{"command 0", "command 8", "command 44", "command 45",
                                                "command 46", "command 71", "command 100", "command 255",
                                                "command 76"}));
    // With Prop_GameDllState left as the client starts, command 76 is logged and no prop score is
    // marked due.
    EXPECT_EQ(d.t.client->props.g_prop_score_due, 0);
}

TEST(Dispatcher, PropScoreIsMarkedDueOnlyWithThePluginLoaded) {
    Dispatched d;
    // With Prop_GameDllState at 1, CMD_PROP_SCORE sets g_prop_score_due to -1 and writes no
    // unknown-command line.
    d.t.client->props.Prop_GameDllState = 1;
    d.Dispatch(CMD_PROP_SCORE);
    EXPECT_EQ(d.t.client->props.g_prop_score_due, -1);
    EXPECT_TRUE(d.t.Logged("unknown").empty());
}

}  // namespace
