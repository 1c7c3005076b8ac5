/*
 * Checks how the client handles video frames from peers and from its own camera, mostly through
 * the VideoTable fixture, which wraps a fake device and records its calls. With video off, the
 * tests check the start-up message, the hidden displays, and the clean-up that still closes links.
 * With video forced on, they raise device events and check the effects. A frame received from a
 * peer opens that position's display and arms Timer_Vshow, which draws the frame. Captured frames
 * go out to each link at full or reduced rate. Blocked positions, duplicate names and bad input
 * are also covered. Each test builds its own fixture, so no state carries over.
 */
#include "video_fixture.h"

#include "platform/gbk.h"

namespace {

// Two well-separated colours, so MiddleColour shows which of the two frames was drawn last.
const VideoFrame kRed = ColourFrame(QColor(200, 30, 30));
const VideoFrame kBlue = ColourFrame(QColor(30, 60, 200));

// Compares only the first list entry of each Sysmsg line, after converting the expected UTF-8 text
// to GBK. Lines with no entries are skipped rather than indexed.
bool SysLinesHold(Table& t, const std::string& utf8) {
    for (auto& line : t.Sysmsg)
        if (line->ListCount() > 0 && line->List(0) == gbk::FromUtf8(utf8)) return true;
    return false;
}

TEST(VideoOff, TheClientRunsWithoutVideoAndShowsWhy) {
    TableClient tc;
    Table& t = tc.table();
    // Both flags stay 0 here, whereas a started camera leaves g_own_camera_ok at -1 in the links
    // test.
    EXPECT_EQ(tc.client().video.g_video_on, 0);
    EXPECT_EQ(tc.client().video.g_own_camera_ok, 0);
    EXPECT_TRUE(SysLinesHold(t, "您没有视频设备或您的视频源正在使用。"));
    EXPECT_FALSE(t.zara1->Visible());
    // PicLocal and ImgShow cover positions 0 to 3, but vshow and ImgKuang are only used for remote
    // positions 1 to 3.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(t.PicLocal[i]->Visible()) << i;
        EXPECT_FALSE(t.ImgShow[i]->Visible()) << i;
    }
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(t.vshow[n]->Visible()) << n;
        EXPECT_FALSE(t.ImgKuang[n]->Visible()) << n;
    }
}

TEST(VideoOff, NothingStartsOrLinksButTheCleanUpRuns) {
    // Attaches the fake device but leaves video off, so no names or link states are set up.
    VideoTable v(false);
    Video& video = v.video;
    video.PrepareCapture();
    video.SetCaptureOptions();
    // With video off, StartCapture reports a nonzero result and, like Login and OpenLink, reaches
    // no device call.
    EXPECT_NE(video.StartCapture(), 0);
    video.Login("alice");
    video.OpenLink(1, "bob");
    EXPECT_TRUE(v.device.calls.empty());

    // All three positions are marked blocked, yet LeaveTable still closes link slots 1, 2 and 3 in
    // order and resets every seat to 0.
    video.g_remote_video_seat = {-1, -1, -1};
    v.tc.client().connection.LeaveTable();
    EXPECT_EQ(v.device.CallsOf("CloseLink"),
              (std::vector<std::string>{"CloseLink 1", "CloseLink 2", "CloseLink 3"}));
    EXPECT_EQ(video.g_remote_video_seat, (std::array<int16_t, 3>{}));
    // Unload finishes by throwing ProcessEnded; catching it lets the device checks below run.
    try {
        v.tc.client().connection.MainForm_Unload();
    } catch (const ProcessEnded&) {
    }
    EXPECT_EQ(v.device.CallsOf("CloseAll").size(), 1u);
    EXPECT_TRUE(v.device.CallsOf("StopCapture").empty()) << "no camera was started";
}

TEST(VideoOn, UnloadStopsTheCameraAfterClosingTheLinks) {
    VideoTable v(true);
    v.video.OpenPopOut(0);
    try {
        v.tc.client().connection.MainForm_Unload();
    } catch (const ProcessEnded&) {
    }
    // The links are closed first, then the camera is stopped and the device closed; the pop-out
    // for position 0 is destroyed as well.
    EXPECT_EQ(v.device.calls, (std::vector<std::string>{"CloseAll", "StopCapture", "CloseDevice"}));
    EXPECT_EQ(v.video.PopOut(0), nullptr);
}

TEST(VideoOn, ALinkMadeGetsHeaderParameterAndTheLastOwnFrame) {
    VideoTable v(true);
    v.device.stream_parameter = 2;
    // A connection state of 13 produces no call. State 14 sends the header, the stream_parameter
    // set above (2), and the own frame, which has length 0 because nothing has been captured yet.
    v.device.RaisePeerConnected(1, 13);
    EXPECT_TRUE(v.device.calls.empty());
    v.device.RaisePeerConnected(1, 14);
    EXPECT_EQ(v.device.calls, (std::vector<std::string>{"SendStreamHeader 1 hdr", "SendStreamParameter 1 2",
                                                         "SendFrame 1 0"}))
        << "an empty frame before the camera delivered one";
}

TEST(VideoOn, AFirstFrameOpensTheDisplayAndItsTimerDrawsIt) {
    VideoTable v(true);
    // SlotOf(2) looks up "carol" in peer_names {carol, bob, dave}, so it returns slot 1.
    const int16_t slot = v.SlotOf(2);
    v.device.RaiseFrameReceived(slot, kRed);
    PictureBox& display = *v.table.vshow[2];
    EXPECT_TRUE(display.Visible());
    EXPECT_TRUE(v.table.PicLocal[2]->Visible());
    EXPECT_TRUE(v.table.ImgKuang[2]->Visible());
    // The state, timer and frame arrays are indexed from 0, so index 1 is position 2.
    EXPECT_EQ(v.video.g_remote_video_state[1], -1);
    EXPECT_TRUE(display.PictureImage().isNull()) << "opening draws nothing yet";
    // The first frame only arms the timer. Firing it draws the stored frame and disables it, so it
    // acts as a one-shot.
    ASSERT_TRUE(v.video.Timer_Vshow[1].Enabled());
    v.video.Timer_Vshow[1].Fire();
    EXPECT_FALSE(v.video.Timer_Vshow[1].Enabled());
    EXPECT_EQ(MiddleColour(display), QColor(200, 30, 30));

    v.device.RaiseFrameReceived(slot, kBlue);
    EXPECT_EQ(MiddleColour(display), QColor(30, 60, 200)) << "drawn directly once open";
    EXPECT_EQ(v.video.g_remote_frame2, kBlue);
    // Hidden with the auto-open flag set: drawn on, not reopened.
    display.SetVisible(false);
    v.device.RaiseFrameReceived(slot, kRed);
    EXPECT_FALSE(v.video.Timer_Vshow[1].Enabled());
    EXPECT_EQ(MiddleColour(display), QColor(200, 30, 30));
}

TEST(VideoOn, FramesReachAShownPopOut) {
    VideoTable v(true);
    // Toolbar buttons come four per position, index 4*n+k; k=1 toggles position n's pop-out, so 13
    // is position 3.
    v.video.ImCmd_Click(4 * 3 + 1);
    ASSERT_TRUE(v.video.PopOutShown(3));
    v.device.RaiseFrameReceived(v.SlotOf(3), kBlue);
    EXPECT_EQ(MiddleColour(v.video.PopOut(3)->vshow), QColor(30, 60, 200));
    // A captured frame does not create the own pop-out; it only draws into one that is already
    // open.
    v.device.RaiseFrameCaptured(kRed);
    EXPECT_TRUE(v.video.PopOut(0) == nullptr);
    v.video.ImCmd_Click(1);
    v.device.RaiseFrameCaptured(kRed);
    EXPECT_EQ(MiddleColour(v.video.PopOut(0)->vshow), QColor(200, 30, 30));
}

TEST(VideoOn, OwnFramesGoOutAtFullAndReducedRate) {
    VideoTable v(true);
    // Slot 1 at state 12 gets frames 1, 2 and 3, then every 21st frame (24, 45, 66). Slot 2 at
    // state 15 gets all 66. Slot 3 at state 9 gets none.
    v.device.link_states = {12, 15, 9};
    std::vector<int> reduced;
    for (int i = 1; i <= 66; ++i) {
        const size_t before = v.device.sent[0].size();
        v.device.RaiseFrameCaptured(i % 2 ? kRed : kBlue);
        if (v.device.sent[0].size() > before) reduced.push_back(i);
    }
    EXPECT_EQ(reduced, (std::vector<int>{1, 2, 3, 24, 45, 66}));
    EXPECT_EQ(v.device.sent[1].size(), 66u);
    EXPECT_TRUE(v.device.sent[2].empty());
    // Frame 66 is even, so the last captured frame kept is kBlue.
    EXPECT_EQ(v.video.g_own_frame, kBlue);

    // Dropping from 15 to 14 counts on from the counter as it stood.
    v.video.g_remote_video_flag[1] = 22;
    // With the counter at 22 and the state lowered to 14, two more frames add exactly one send to
    // slot 2 (66 to 67).
    v.device.link_states[1] = 14;
    v.device.RaiseFrameCaptured(kRed);
    v.device.RaiseFrameCaptured(kRed);
    EXPECT_EQ(v.device.sent[1].size(), 67u);
}

TEST(VideoOn, BlockedPositionsKeepOrRenewTheirFrames) {
    VideoTable v(true);
    // Positions 1 and 2 are both blocked, but they behave differently: position 1 discards its
    // frame, while position 2 stores it without opening the display.
    v.video.g_remote_video_seat = {-1, -1, 0};
    v.device.RaiseFrameReceived(v.SlotOf(1), kRed);
    v.device.RaiseFrameReceived(v.SlotOf(2), kRed);
    EXPECT_TRUE(v.video.g_remote_frame1.empty()) << "position 1 drops it";
    EXPECT_EQ(v.video.g_remote_frame2, kRed) << "position 2 stores it";
    EXPECT_FALSE(v.table.vshow[2]->Visible());
    // Not linked yet: the same.
    v.device.link_states[v.SlotOf(3) - 1] = 9;
    v.device.RaiseFrameReceived(v.SlotOf(3), kRed);
    EXPECT_EQ(v.video.g_remote_frame3, kRed);
    EXPECT_FALSE(v.table.vshow[3]->Visible());
}

TEST(VideoOn, TwoSeatsOfOneNameTakeTheLowerPosition) {
    VideoTable v(true);
    // Positions 2 and 3 now both carry "carol"; slot 1's frame goes only to position 2.
    v.table.custom[3].name = "carol";
    v.device.RaiseFrameReceived(v.SlotOf(2), kRed);
    EXPECT_EQ(v.video.g_remote_frame2, kRed);
    EXPECT_TRUE(v.video.g_remote_frame3.empty());
}

// One bad-input case: its label (which also selects the peer name), the slot and frame raised, and
// the expected first field of the single "unknown" log line.
struct BadInput {
    const char* what;
    int16_t slot;
    VideoFrame frame;
    const char* logged;
};

TEST(VideoOn, BadInputIsLoggedAndChangesNothing) {
    VideoFrame flipped = kRed;
    flipped[18] = 161;  // a wider picture of the same size
    // The cases are a frame one byte short, a same-sized buffer of 7s, slots 0 and 4 outside 1 to
    // 3, and a peer named eve who sits nowhere at the table.
    const BadInput rows[] = {
        {"short frame", 1, VideoFrame(kRed.begin(), kRed.end() - 1), "video-frame"},
        {"not a picture", 1, VideoFrame(kRed.size(), 7), "video-frame"},
        {"other width", 1, flipped, "video-frame"},
        {"slot 0", 0, kRed, "video-slot"},
        {"slot past the table", 4, kRed, "video-slot"},
        {"nobody's name", 1, kRed, "video-peer"},
    };
    for (const BadInput& row : rows) {
        VideoTable v(true);
        // Slot 1 is renamed to "bob", position 1, so that only the row's own defect can reject the
        // frame.
        v.device.peer_names[0] = std::string(row.what) == "nobody's name" ? "eve" : "bob";
        v.device.RaiseFrameReceived(row.slot, row.frame);
        EXPECT_TRUE(v.video.g_remote_frame1.empty() && v.video.g_remote_frame2.empty() &&
                    v.video.g_remote_frame3.empty())
            << row.what;
        for (int n = 1; n <= 3; ++n) EXPECT_FALSE(v.table.vshow[n]->Visible()) << row.what;
        // Each case must log exactly one "unknown" line, whose first field names the kind of
        // rejection.
        const auto lines = v.tc.t.Logged("unknown");
        ASSERT_EQ(lines.size(), 1u) << row.what;
        EXPECT_EQ(lines[0][0], row.logged) << row.what;
    }
    VideoTable v(true);
    // A 100-byte buffer of 1s from the camera is neither kept as the own frame nor sent to any
    // link.
    v.device.RaiseFrameCaptured(VideoFrame(100, 1));
    EXPECT_TRUE(v.video.g_own_frame.empty());
    EXPECT_TRUE(v.device.CallsOf("SendFrame").empty());
}

TEST(VideoOn, AnUnnamedSlotMatchesNoEmptySeat) {
    VideoTable v(true);
    // Both names are empty, and two empty names must not count as a match.
    v.table.custom[1].name.clear();
    v.device.peer_names[0] = "";
    v.device.RaiseFrameReceived(1, kRed);
    EXPECT_TRUE(v.video.g_remote_frame1.empty());
}

}  // namespace
