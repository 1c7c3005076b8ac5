// The props bridge with the scripted plug-in in the program folder of a
// logged-in client: loading on the first player record, shutdown, the
// per-hand reset, the hand-over of a hand's result, and the plug-in answers
// the client refuses.
#include "plugin_table.h"

#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

TEST(Props, TheFirstRecordLoadsThePluginWithTheLoginAndItsBoxes) {
    PluginTable t(R"({"GetBaoInfo": true, "boxes": {"box_timer": [80, 12], "box_pos": [[5, 6]]}})");
    t.Arrive();
    EXPECT_EQ(t.props.Prop_GameDllState, PROP_STATE_BOXES);
    EXPECT_TRUE(t.props.g_prop_buffer_on);
    EXPECT_TRUE(t.s.t.client->mainForm.KeyPreview);
    Calls calls = t.Logged();
    std::erase_if(calls, [](const auto& call) { return call[0] == "CheckSendBuff"; });
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"entry", "1"}));
    EXPECT_EQ(calls[1], (std::vector<std::string>{"Initdll", "alice", "KEY123", "DLL", "1", "newvrp", "1", "0"}));
    EXPECT_EQ(calls[2], (std::vector<std::string>{"GetBaoInfo"}));
    // Then the seated player's record: every other position is taken.
    EXPECT_EQ(t.Of("rec_state"), (Calls{{"2", "1", "1"}, {"2", "1", "2"}, {"2", "1", "3"}}));
    EXPECT_EQ(t.props.boxes.g_box_timer, (std::array<int16_t, 2>{80, 12}));
    EXPECT_EQ(t.props.boxes.g_box_pos[0], (std::array<int32_t, 2>{5, 6}));
    const auto& images = t.s.table.ImgProp;
    ASSERT_EQ(images.size(), 15u);
    for (const auto& image : images) EXPECT_FALSE(image->Visible() || image->Enabled()) << image->Name();
    EXPECT_EQ(images[14]->Name(), "ImgProp(14)");

    t.Arrive();
    EXPECT_EQ(t.Of("Initdll").size(), 1u);
    EXPECT_EQ(t.Unknown(), Calls{});
}

// A library the client cannot take leaves the plug-in off, and the log says
// why: here the first member its table leaves unset.
TEST(Props, ALibraryThatCannotBeTakenIsLoggedWithItsReason) {
    PluginTable t;
    const QString library = QString::fromStdString(t.s.t.Path("plugin/props.so"));
    ASSERT_TRUE(QFile::remove(library) && QFile::copy(MJ_PROPS_WITHOUT_MEMBER, library));
    t.Arrive();
    EXPECT_EQ(t.props.Prop_GameDllState, PROP_STATE_OFF);
    EXPECT_EQ(t.Unknown(), (Calls{{"plugin", "load member missing: Initdll"}}));
}

TEST(Props, InitdllFalseDropsThePluginAndTheNextRecordAsksAgain) {
    PluginTable t(R"({"Initdll": false})");
    t.Arrive();
    EXPECT_EQ(t.props.Prop_GameDllState, PROP_STATE_NONE);
    EXPECT_FALSE(t.props.PluginCreated());
    EXPECT_FALSE(t.props.g_prop_buffer_on);
    t.Arrive();
    EXPECT_EQ(t.Of("entry").size(), 2u);
    EXPECT_EQ(t.Of("Initdll").size(), 2u);
    EXPECT_EQ(t.Of("GetBaoInfo").size(), 0u);
}

TEST(Props, ShutdownKeepsTheLibraryForTheNextRecord) {
    PluginTable t;
    t.Arrive();
    ASSERT_EQ(t.props.Prop_GameDllState, PROP_STATE_READY);
    t.props.ExitPropPlugin(1);
    EXPECT_EQ(t.Of("InitExit"), (Calls{{"1"}}));
    EXPECT_EQ(t.props.Prop_GameDllState, PROP_STATE_NONE);
    EXPECT_FALSE(t.props.g_prop_buffer_on);
    EXPECT_EQ(t.s.table.ImgProp.size(), 1u);
    t.props.ExitPropPlugin(0);
    EXPECT_EQ(t.Of("InitExit").size(), 1u) << "a plug-in not loaded is not shut down again";

    t.Arrive();
    EXPECT_EQ(t.props.Prop_GameDllState, PROP_STATE_READY);
    EXPECT_EQ(t.Of("entry").size(), 1u);
    EXPECT_EQ(t.Of("Initdll").size(), 2u);
}

// Closing the table window shuts the plug-in down with reason 1, a link that
// stays silent with reason 0.
TEST(Props, TheWindowsCloseAndALostLinkShutThePluginDown) {
    {
        PluginTable t;
        t.Arrive();
        EXPECT_THROW(t.s.c.MainForm_Unload(), ProcessEnded);
        EXPECT_EQ(t.Of("InitExit"), (Calls{{"1"}}));
    }
    PluginTable t;
    t.Arrive();
    t.s.dispatch.g_in_session = -1;
    t.s.c.g_no_frame_count = 1000000;
    Tick(t.s.c, 5);
    EXPECT_EQ(t.Of("InitExit"), (Calls{{"0"}}));
    EXPECT_FALSE(t.props.Loaded());
}

// A table that forbids the plug-in, or a player the plug-in refuses, shuts a
// loaded plug-in down before it is switched off for good; a result it held
// goes to the board.
TEST(Props, SwitchingALoadedPluginOffShutsItDownAndShowsAWaitingResult) {
    struct Case {
        const char* what;
        const char* script;
        uint8_t byte255;
    };
    const Case cases[] = {{"byte 255", R"({"scores": {"pending": 1000}})", 1},
                          {"SetUserinfo false", R"({"SetUserinfo": false, "scores": {"pending": 1000}})", 0}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        PluginTable t(row.script);
        t.Arrive();
        ASSERT_EQ(t.props.Prop_GameDllState, PROP_STATE_READY);
        t.HandEnd();
        t.Arrive(row.byte255, 500);
        EXPECT_EQ(t.Of("InitExit"), (Calls{{"0"}}));
        EXPECT_EQ(t.props.Prop_GameDllState, PROP_STATE_OFF);
        EXPECT_EQ(t.props.g_prop_result_on, 0);
        EXPECT_EQ(t.props.g_prop_show_end, 2) << "the board was shown";
        EXPECT_EQ(t.Of("InitShowNext"), Calls{});
    }
}

TEST(Props, TheDisplayIsResetOncePerHand) {
    PluginTable t;
    t.Arrive();
    t.s.table.ImgProp[3]->SetVisible(true);
    t.props.g_prop_result_names[1] = "n";
    t.props.g_prop_result_scores[1] = 4;
    t.props.g_prop_result_texts[1][1] = "prize";
    t.props.ResetPropShow();
    t.props.ResetPropShow();
    EXPECT_EQ(t.Of("InitShowNext"), (Calls{{"1"}}));
    EXPECT_FALSE(t.s.table.ImgProp[3]->Visible());
    EXPECT_EQ(t.props.g_prop_result_names[1], "");
    EXPECT_EQ(t.props.g_prop_result_scores[1], 0);
    EXPECT_EQ(t.props.g_prop_result_texts[1][1], "prize");
    t.props.ClearPropShow();
    t.props.ResetPropShow();
    EXPECT_EQ(t.Of("InitShowNext").size(), 2u);
}

TEST(Props, TheResultWaitsForCompleteScoresThenGoesToTheBoard) {
    PluginTable t(R"({"scores": {"pending": 2, "names": ["", "", "", ""], "scores": [0, 0, 0, 0]}})");
    t.Arrive();
    t.HandEnd();
    EXPECT_EQ(t.Of("InitShowEnd").size(), 1u);
    Tick(t.s.c, 2);
    EXPECT_EQ(t.props.g_prop_result_on, -1);
    EXPECT_EQ(t.Of("InitShowNext"), Calls{});
    Tick(t.s.c);
    EXPECT_EQ(t.Of("GetScoreInfo").size(), 3u);
    EXPECT_EQ(t.props.g_prop_result_on, 0);
    EXPECT_EQ(t.props.g_prop_score_due, 0);
    EXPECT_EQ(t.props.g_prop_show_end, 2);
    EXPECT_EQ(t.Of("InitShowNext"), (Calls{{"0"}}));
}

TEST(Props, ScoresThatNeverComeLeaveTheBoardToTheClientAfterTenSeconds) {
    PluginTable t(R"({"scores": {"pending": 100000}})");
    t.Arrive();
    t.HandEnd();
    Tick(t.s.c, 199);
    EXPECT_EQ(t.props.g_prop_result_on, -1);
    Tick(t.s.c);
    EXPECT_EQ(t.props.g_prop_result_on, 0);
    EXPECT_EQ(t.props.g_prop_show_end, 2);
    EXPECT_EQ(t.Of("InitShowNext"), (Calls{{"0"}}));
}

// Leaving the table while a hand's result waits for the plug-in leaves
// nothing of it behind, whether the plug-in is shut down before the return to
// idle (a silent link) or by it (the hall's order): at the next table no old
// board, no old amounts in the totals and no ready frame before any hand.
TEST(Props, AResultWaitingForThePluginStaysWithTheTableItCameFrom) {
    for (const bool silent_link : {false, true}) {
        SCOPED_TRACE(silent_link ? "silent link" : "hall's order");
        PluginTable t(R"({"scores": {"pending": 2, "names": ["", "", "", ""], "scores": [500, 0, 0, 0]}})");
        t.Arrive();
        t.HandEnd();
        Tick(t.s.c);
        if (silent_link) {
            t.s.dispatch.g_in_session = -1;
            t.s.c.g_no_frame_count = 1000000;
            Tick(t.s.c);
            ASSERT_FALSE(t.props.Loaded());
        }
        t.NextTable();
        t.Arrive();
        ASSERT_TRUE(t.props.Loaded());
        Tick(t.s.c, 400);
        EXPECT_EQ(t.Of("GetScoreInfo").size(), 1u);
        EXPECT_EQ(t.props.g_prop_result_on, 0);
        EXPECT_NE(t.props.g_prop_show_end, 2) << "no board";
        EXPECT_EQ(t.s.t.client->settlement.g_running_total, (std::array<double, 4>{}));
        EXPECT_TRUE(t.s.Received(CMD_CONTINUE).empty()) << "no ready frame";
    }
}

// After InitExit the plug-in hears nothing until Initdll again, neither a
// player's record nor the pointer leaving the own camera's frame, and the
// seat pictures it drew are the client's again.
TEST(Props, AfterInitExitNothingReachesThePluginAndTheSeatPicturesComeBack) {
    for (const bool for_good : {true, false}) {
        SCOPED_TRACE(for_good ? "switched off by the table" : "shut down");
        PluginTable t(R"({"ShowVrVideo": true})");
        t.Arrive(0, 500);
        const auto hidden = [&t] {
            std::vector<int> positions;
            for (int k = 0; k < 4; ++k)
                if (!t.s.table.Tou[k]->Visible() || !t.s.table.Tou[k]->Enabled()) positions.push_back(k);
            return positions;
        };
        ASSERT_EQ(hidden().size(), 1u) << "the plug-in draws the player's picture";
        t.s.t.client->video.Proponeself_MouseMove(5, 12);
        if (for_good)
            t.Arrive(1, 500);
        else
            t.props.ExitPropPlugin(0);
        EXPECT_EQ(hidden(), std::vector<int>{});
        t.s.t.client->panels.hover.Pic1_MouseMove(500, 300);
        Tick(t.s.c, 5);
        if (!for_good) t.Arrive(0, 500);
        Calls calls = t.Logged();
        const auto exit = std::find_if(calls.begin(), calls.end(), [](const auto& call) { return call[0] == "InitExit"; });
        ASSERT_NE(exit, calls.end());
        const Calls after(exit + 1, calls.end());
        if (for_good) {
            EXPECT_EQ(after, Calls{});
        } else {
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after[0][0], "Initdll");
        }
    }
}

// An exception out of a member stops at the client's boundary: it is logged
// with the member's name and the plug-in is switched off. Thrown once it is
// loaded, it is shut down for the rest of the table (a hand's result it held
// goes to the board) and the next table loads it again; thrown while it
// initialises, it stays off for the process, never initialised again without
// InitExit between.
TEST(Props, AMemberThatThrowsIsSwitchedOff) {
    struct Case {
        const char* member;
        bool loaded;  // InitExit is due, and the next table loads it again
        std::function<void(PluginTable&)> trigger;
    };
    const Case cases[] = {
        {"Initdll", false, [](PluginTable&) {}},
        {"GetBaoInfo", false, [](PluginTable&) {}},
        {"CheckSendBuff", true, [](PluginTable& t) { Tick(t.s.c); }},
        {"SetKeyDown", true, [](PluginTable& t) { t.s.t.client->play.Pic1_KeyDown(KEY_F1, 0); }},
        {"GetScoreInfo", true,
         [](PluginTable& t) {
             t.HandEnd();
             Tick(t.s.c);
             EXPECT_EQ(t.props.g_prop_show_end, 2) << "the board was shown";
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.member);
        PluginTable t(std::string(R"({"throw": [")") + row.member + R"("]})");
        t.Arrive();
        row.trigger(t);
        EXPECT_EQ(t.Unknown(), (Calls{{"plugin", std::string(row.member) + " threw: scripted failure"}}));
        EXPECT_EQ(t.props.Prop_GameDllState, PROP_STATE_OFF);
        EXPECT_EQ(t.Of("InitExit"), row.loaded ? Calls{{"0"}} : Calls{});
        t.Arrive();
        Tick(t.s.c, 5);
        EXPECT_EQ(t.Of("Initdll").size(), 1u) << "off for the rest of the table";
        t.NextTable();
        t.Arrive();
        EXPECT_EQ(t.Of("Initdll").size(), row.loaded ? 2u : 1u);
        if (!row.loaded) {
            EXPECT_EQ(t.props.Prop_GameDllState, PROP_STATE_OFF) << "off for the process";
            EXPECT_EQ(t.Of("InitExit"), Calls{});
        }
    }
}

// Numbers beyond 16 bits and texts without a proper end are ignored and
// logged, never taken: 65537 is not the answer 1.
TEST(Props, AnswersTheClientCannotKeepAreIgnoredAndLogged) {
    struct Case {
        const char* what;
        const char* script;
        bool loads;
        const char* member;
    };
    const Case cases[] = {
        {"box timer", R"({"GetBaoInfo": true, "boxes": {"box_timer": [40000, 1]}})", false, "GetBaoInfo"},
        {"score answer", R"({"scores": {"answer": 65537}})", true, "GetScoreInfo"},
        {"negative length", R"({"scores": {"names": [{"text": "a", "length": -1}]}})", true, "GetScoreInfo"},
        {"no bytes", R"({"scores": {"texts": [[], [{"null": true, "length": 3}]]}})", true, "GetScoreInfo"},
        {"too long", R"({"scores": {"names": [{"text": "a", "length": 70000}]}})", true, "GetScoreInfo"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        PluginTable t(row.script);
        t.Arrive();
        if (!row.loads) {
            EXPECT_EQ(t.props.Prop_GameDllState, PROP_STATE_OFF);
        } else {
            ASSERT_TRUE(t.props.Loaded());
            t.HandEnd();
            Tick(t.s.c);
            EXPECT_EQ(t.props.g_prop_result_on, -1);
            EXPECT_EQ(t.Of("InitShowNext"), Calls{});
        }
        EXPECT_EQ(t.Unknown(), (Calls{{"plugin", row.member}}));
    }
}

}  // namespace

namespace {

// The pointer over the frame of the player's own camera asks the plug-in for
// its video at position 0, once per visit; the bare table ends the visit and
// closes the video the plug-in showed.
TEST(Props, TheOwnCameraFrameAsksThePluginOncePerVisit) {
    PluginTable t(R"({"ShowVrVideo": true})");
    t.Arrive();
    ASSERT_GT(t.props.Prop_GameDllState, 0);
    Video& video = t.s.t.client->video;
    video.Proponeself_MouseMove(0, 12);
    EXPECT_EQ(t.Of("ShowVrVideo"), Calls{}) << "the frame's edge is no visit";
    video.Proponeself_MouseMove(5, 12);
    video.Proponeself_MouseMove(6, 12);
    EXPECT_EQ(t.Of("ShowVrVideo"), (Calls{{"0", "1", "0"}}));
    t.s.t.client->panels.hover.Pic1_MouseMove(500, 300);
    EXPECT_EQ(t.Of("ShowVrVideo"), (Calls{{"0", "1", "0"}, {"0", "0", "0"}}));
    video.Proponeself_MouseMove(5, 12);
    EXPECT_EQ(t.Of("ShowVrVideo").size(), 3u);
}

}  // namespace
