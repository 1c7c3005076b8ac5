// The zoom of a match panel: where it ends, how long it takes on the clock,
// and the leaving flag ending it.
#include "matches/match_zoom.h"
#include "test_client.h"

#include <gtest/gtest.h>

namespace {

struct ZoomFixture {
    TestClient t;
    Matches& m = t.client->matches;
    PictureBox panel{t.client->mainForm.Pic1.Widget(), "Pic_zoomed"};
};

TEST(MatchZoom, EndsAtFullSizeAtTheEndPlaceAfterTenSteps) {
    ZoomFixture z;
    const uint64_t begun = z.t.clock.ms;
    ZoomShowPicture(*z.t.client, [] { return false; }, z.panel, 620, 400, 202.5f, 184.25f, 3, 230);
    EXPECT_TRUE(z.panel.Visible());
    EXPECT_EQ(z.panel.Width(), 620);
    EXPECT_EQ(z.panel.Height(), 400);
    EXPECT_EQ(z.panel.Left(), 202.5);
    EXPECT_EQ(z.panel.Top(), 184.25);
    // Ten waits of 20 ms each before the ten steps.
    EXPECT_GE(z.t.clock.ms - begun, 200u);
    EXPECT_LT(z.t.clock.ms - begun, 230u);
}

// Leaving the table by the exit dialog hides the panel at the first look at
// the flag: it stays at a tenth of its size at the button that opened it.
TEST(MatchZoom, LeavingFlagHidesThePanel) {
    ZoomFixture z;
    PictureBox button{z.t.client->mainForm.Pic1.Widget(), "ImgOpener"};
    button.Move(3, 230, 90, 80);
    z.panel.SetVisible(true);
    z.m.SetLeavingByExitDialog(true);
    EXPECT_FALSE(ZoomPanelOpen(*z.t.client, z.panel, button));
    EXPECT_FALSE(z.panel.Visible());
    EXPECT_FLOAT_EQ(static_cast<float>(z.panel.Width()), 62);
    EXPECT_FLOAT_EQ(static_cast<float>(z.panel.Height()), 40);
    EXPECT_EQ(z.panel.Left(), 3);
    EXPECT_EQ(z.panel.Top(), 230);
}

}  // namespace
