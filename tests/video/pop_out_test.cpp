// The pop-out windows with video forced on: their three sizes, places and
// buttons, the zoom timer's frame, closing and hiding.
#include "video_fixture.h"

namespace {

// Geometry is held in doubles because scaled layouts give fractional pixels such as 80/15, which
// is why the checks use a 0.01 tolerance.
struct Geometry {
    double left, top, width, height;
};

Geometry Of(const Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

void ExpectNear(const Geometry& got, const Geometry& want, const char* what) {
    EXPECT_NEAR(got.left, want.left, 0.01) << what;
    EXPECT_NEAR(got.top, want.top, 0.01) << what;
    EXPECT_NEAR(got.width, want.width, 0.01) << what;
    EXPECT_NEAR(got.height, want.height, 0.01) << what;
}

TEST(PopOut, StepsBetweenThreeSizesAndPlacesEach) {
    VideoTable v(true);
    Video& video = v.video;
    const Geometry t = Of(v.tc.client().mainForm);
    // 4*2+1 is position 2's pop-out button.
    video.ImCmd_Click(4 * 2 + 1);
    PopOutWindow& w = *video.PopOut(2);
    EXPECT_TRUE(w.Topmost());
    // Normal: 4140 x 3225 twips, centred on the table, 0.2 of its height up.
    ExpectNear(Of(w), {t.left + (t.width - 276) / 2, t.top + (t.height - 215) / 2 - 0.2 * t.height, 276, 215},
               "opened");
    ExpectNear(Of(w.vshow), {10, 16, 256, 192}, "normal display");
    EXPECT_FALSE(w.ImgCmd[0]->PictureImage().isNull()) << "the window's own button pictures";
    // Twips convert at 15 per pixel. The close button sits at the right edge, inset by a 10-pixel
    // margin and its own 15-pixel width.
    ExpectNear(Of(*w.ImgCmd[0]), {276 - 10 - 15, 0, 15, 16}, "close button as created");
    ExpectNear(Of(*w.ImgCmd[2]), {276 - 10 - 45 - 15, 0, 15, 16}, "shrink button as created");

    // The pop-out buttons are 0 close, 1 enlarge and 2 shrink. Large places the window 5% of the
    // table width from its right edge and 7% of its height down.
    video.PopOut_ImgCmd_Click(2, 1);
    ASSERT_EQ(w.Size(), PopOutSize::Large);
    ExpectNear(Of(w), {t.left + t.width - 434 - 0.05 * t.width, t.top + 0.07 * t.height, 434, 341}, "large");
    ExpectNear(Of(w.vshow), {16, 32, 400, 300}, "large display");
    ExpectNear(Of(*w.ImgCmd[0]), {434 - 22.5 - 10, 80.0 / 15, 22.5, 24}, "large close button");
    ExpectNear(Of(*w.ImgCmd[1]), {434 - 22.5 - 10 - 4 - 22.5, 80.0 / 15, 22.5, 24}, "large enlarge button");
    video.PopOut_ImgCmd_Click(2, 1);
    EXPECT_EQ(w.Size(), PopOutSize::Large) << "enlarge on large does nothing";

    // Shrinking from Large returns to Normal size, but 0.2 of the table width further right than
    // the first opening.
    video.PopOut_ImgCmd_Click(2, 2);
    ExpectNear(Of(w), {t.left + (t.width - 276) / 2 + 0.2 * t.width, t.top + (t.height - 215) / 2 - 0.2 * t.height,
                       276, 215},
               "back to normal");
    // 3380 twips is 225.33 pixels.
    ExpectNear(Of(*w.ImgCmd[1]), {3380.0 / 15, 0, 15, 16}, "normal enlarge button after a change");
    video.PopOut_ImgCmd_Click(2, 2);
    ASSERT_EQ(w.Size(), PopOutSize::Small);
    // The small window is 175 wide, so its close button sits at 175 - 10 - 80/15.
    ExpectNear(Of(w.vshow), {110.0 / 15, 230.0 / 15, 160, 120}, "small display");
    ExpectNear(Of(*w.ImgCmd[0]), {175 - 10 - 80.0 / 15, 2, 10, 32.0 / 3}, "small close button");
    EXPECT_EQ(w.background.Picture(), 870);
    video.PopOut_ImgCmd_Click(2, 2);
    EXPECT_EQ(w.Size(), PopOutSize::Small) << "shrink on small does nothing";
}

TEST(PopOut, TheZoomTimerFeedsTheLastFrameOfTheLastRequest) {
    VideoTable v(true);
    Video& video = v.video;
    video.g_own_frame = ColourFrame(QColor(200, 30, 30));
    video.g_remote_frame1 = ColourFrame(QColor(30, 60, 200));
    // Two open requests come before the timer fires. g_zoom_window keeps only the last, so only
    // window 1 is fed, with g_remote_frame1.
    video.OpenPopOut(0);
    video.OpenPopOut(1);
    EXPECT_EQ(video.g_zoom_window, 1);
    ASSERT_TRUE(video.Timer_Zoom.Enabled());
    video.Timer_Zoom.Fire();
    EXPECT_FALSE(video.Timer_Zoom.Enabled());
    EXPECT_EQ(MiddleColour(video.PopOut(1)->vshow), QColor(30, 60, 200));
    EXPECT_TRUE(video.PopOut(0)->vshow.PictureImage().isNull()) << "the earlier request was overwritten";
    // Shrinking window 0 points the zoom at it again, so the next firing draws the own frame.
    video.PopOut_ImgCmd_Click(0, 2);
    video.Timer_Zoom.Fire();
    EXPECT_EQ(MiddleColour(video.PopOut(0)->vshow), QColor(200, 30, 30));
}

TEST(PopOut, TheToolbarClosesAShownWindowAndReopensAHiddenOneAsItWas) {
    VideoTable v(true);
    Video& video = v.video;
    // Button 1 toggles: the first click shows the own window and the second destroys it.
    video.ImCmd_Click(1);
    ASSERT_TRUE(video.PopOutShown(0));
    video.ImCmd_Click(1);
    EXPECT_EQ(video.PopOut(0), nullptr);

    video.OpenPopOut(3);
    video.PopOut_ImgCmd_Click(3, 2);
    // A hidden window keeps its object, so button 13 shows it again at Small. The close button
    // destroys it, so the next open starts at Normal.
    video.HidePopOut(3);
    video.ImCmd_Click(13);
    ASSERT_TRUE(video.PopOutShown(3));
    EXPECT_EQ(video.PopOut(3)->Size(), PopOutSize::Small) << "a hidden window keeps its size";
    video.PopOut_ImgCmd_Click(3, 0);
    EXPECT_EQ(video.PopOut(3), nullptr);
    video.OpenPopOut(3);
    EXPECT_EQ(video.PopOut(3)->Size(), PopOutSize::Normal) << "made afresh";
}

TEST(PopOut, LeavingClosesThePositionsWindowsAndKeepsTheOwn) {
    VideoTable v(true);
    for (int i = 0; i < 4; ++i) v.video.OpenPopOut(i);
    v.video.g_remote_frame2 = ColourFrame(Qt::gray);
    // Leaving destroys the windows for positions 1 to 3 and clears their stored frames; the own
    // window stays.
    v.tc.client().connection.LeaveTable();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(v.video.PopOut(n), nullptr) << n;
    EXPECT_TRUE(v.video.PopOutShown(0));
    EXPECT_TRUE(v.video.g_remote_frame2.empty());
}

TEST(PopOut, SmallScreensScaleTheWindowsAndUseTheirBackgrounds) {
    FakeVideoDevice device;
    // On an 800x600 screen, width scales by kSmall and height by the session's g_scale_y, and the
    // background picture changes too.
    TableClient tc(QSize(800, 600));
    Video& video = tc.client().video;
    video.UseDevice(device);
    video.OpenPopOut(1);
    PopOutWindow& w = *video.PopOut(1);
    EXPECT_NEAR(w.Width(), 276 * kSmall, 0.01);
    EXPECT_NEAR(w.Height(), 215 * tc.client().session.g_scale_y, 0.01);
    EXPECT_EQ(w.background.Picture(), 874);
}

}  // namespace
