/*
 * Tests for Animation, which shows three Image controls in turn as the frames of one picture.
 * SetControl places all three on the same rectangle and hides them, and Play starts or stops the
 * shared timer. Each Render call shows the next frame and returns kRunning, kFinished or kFailed,
 * shown in the tick lists as results 1 and 2. The fixture records, after each Render, which frame
 * is visible.
 */
#include "media/animation.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        for (int i = 0; i < 3; ++i) frames[i] = std::make_unique<Image>(&host, "Picture_ani" + std::to_string(i + 1));
        // The controls bundle holds the timer and the three frame images that Animation drives;
        // the fixture keeps ownership of all of them.
        controls = {&timer, {frames[0].get(), frames[1].get(), frames[2].get()}};
    }
    // The frame on show (1 to 3), 0 for none; -1 when more than one shows.
    int Shown() const {
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (frames[i]->Visible()) shown = shown ? -1 : i + 1;
        return shown;
    }
    // Renders n ticks; each gives the frame then on show and the result.
    std::vector<std::pair<int, int>> Ticks(int n) {
        std::vector<std::pair<int, int>> seen;
        for (int i = 0; i < n; ++i) {
            const int result = anim.Render();
            seen.emplace_back(Shown(), result);
        }
        return seen;
    }
    void Start(bool loop) {
        // Arguments are top 370, left 458, width 111, height 133 and stretch, as checked in the
        // first test.
        anim.SetControl(controls, 370, 458, 111, 133, true);
        anim.Play(true, 1500, loop);
    }

    QWidget host;
    // The timer's callback does nothing; only its enabled state and interval are checked, and Play
    // sets the interval to 1500.
    Timer timer{[] {}, 1000};
    std::array<std::unique_ptr<Image>, 3> frames;
    AnimationControls controls;
    Animation anim;
};

using Seen = std::vector<std::pair<int, int>>;

TEST_F(AnimationTest, SetControlStacksTheHiddenFramesOnOneRectangle) {
    for (auto& frame : frames) frame->SetVisible(true);
    anim.SetControl(controls, 370, 458, 111, 133, true);
    for (const auto& frame : frames) {
        EXPECT_EQ(frame->Left(), 458);
        EXPECT_EQ(frame->Top(), 370);
        EXPECT_EQ(frame->Width(), 111);
        EXPECT_EQ(frame->Height(), 133);
        EXPECT_TRUE(frame->Stretch());
        EXPECT_FALSE(frame->Visible());
    }
    anim.Play(true, 1500, false);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1500);
}

TEST_F(AnimationTest, WithoutLoopingTheThirdFrameStays) {
    Start(false);
    EXPECT_EQ(Ticks(5), (Seen{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 2}}));
}

TEST_F(AnimationTest, LoopingCyclesTheFrames) {
    Start(true);
    // With looping, frame 3 is followed by frame 1 and the result stays running.
    EXPECT_EQ(Ticks(5), (Seen{{1, 1}, {2, 1}, {3, 1}, {1, 1}, {2, 1}}));
}

TEST_F(AnimationTest, StoppingHidesEveryFrameAndPlayDoesNotRestart) {
    Start(false);
    Ticks(4);
    // Stopping hides every frame. A later Play without SetControl shows nothing and reports
    // finished; SetControl resets the run so that frame 1 shows again.
    anim.Play(false, 1000, false);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(timer.Enabled());
    anim.Play(true, 1500, false);
    EXPECT_EQ(Ticks(2), (Seen{{0, 2}, {0, 2}}));
    anim.SetControl(controls, 370, 458, 111, 133, true);
    EXPECT_EQ(Ticks(1), (Seen{{1, 1}}));
}

TEST_F(AnimationTest, NothingHappensBeforeSetControl) {
    // Before SetControl, Play does not arm the timer and Render changes no visibility. All three
    // frames keep their own visibility, hence -1.
    anim.Play(true, 1500, false);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(Ticks(2), (Seen{{-1, 1}, {-1, 1}}));  // the frames' own visibility, untouched
}

TEST_F(AnimationTest, ARunNeverStoppedKeepsReturningFinished) {
    Start(false);
    // Thousands of renders past the end keep returning kFinished, and the step counter stays small
    // instead of growing with each call.
    for (int i = 0; i < 70000; ++i) ASSERT_EQ(anim.Render(), i < 3 ? Animation::kRunning : Animation::kFinished) << i;
    EXPECT_EQ(Shown(), 3);
    EXPECT_LE(anim.m_Step, 4);
}

TEST_F(AnimationTest, AMissingFrameFailsTheRender) {
    // A missing second frame makes Render fail even though the first frame exists.
    controls.frames[1] = nullptr;
    anim.SetControl(controls, 0, 0, 10, 10, false);
    EXPECT_EQ(anim.Render(), Animation::kFailed);
}

}  // namespace
