// Speech bubbles: the shape cut from a picture, one window per position with
// its own picture and places, the fade, and the table window's minimise,
// restore and return to idle.
#include "../table/table_client.h"

#include "panels/speech_bubbles.h"
#include "platform/gbk.h"

#include <QWidget>
#include <cmath>

namespace {

// HOLE differs from BACK only by one in blue, so it tests that only an exact match with the key
// colour is cut away. INK is any other colour.
constexpr QRgb BACK = 0xFF00FF00, INK = 0xFF102030, HOLE = 0xFF00FF01;

// The key 0x00FF00 carries no alpha, while the pixels are opaque; the match is on the colour
// alone. Row "######" becomes "#####." and "#.oo.#" becomes "#.oo..": the near colour stays and
// the last column is always dropped.
TEST(RegionFromPicture, KeepsRunsOfOtherColoursAndNeverTheLastColumn) {
    // Rows of a 6-pixel picture: '.' background, '#' ink, 'o' a near colour.
    const char* rows[] = {"..##..", ".####.", "######", "#.oo.#"};
    QImage picture(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            picture.setPixel(x, y, rows[y][x] == '.' ? BACK : rows[y][x] == '#' ? INK : HOLE);
    const QRegion shape = RegionFromPicture(picture, 0x00FF00);
    const char* kept[] = {"..##..", ".####.", "#####.", "#.oo.."};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(shape.contains(QPoint(x, y)), kept[y][x] != '.') << x << "," << y;
}

class SpeechBubble : public ::testing::Test {
protected:
    Client& client() { return tc.client(); }
    SpeechBubbles& bubbles() { return *client().panels.bubbles; }
    // Each position's window is looked up by name. For example, position 2 is found as "2speak".
    SpeakBoxForm& Show(int16_t position) {
        bubbles().ShowSpeakBox(position);
        return *bubbles().Find(std::to_string(position) + "speak");
    }
    // Converts windowOpacity back to a 0–255 alpha, rounding so that 8/255 reads as 8.
    static int Opacity(const SpeakBoxForm& window) {
        return static_cast<int>(std::lround(window.Widget()->windowOpacity() * 255));
    }
    // Fires the fade timer directly, n times, without waiting on real time.
    static void Ticks(SpeakBoxForm& window, int n) {
        for (int i = 0; i < n; ++i) window.tmrFadeIn.Fire();
    }
    double sx() { return client().session.g_scale_x; }
    double sy() { return client().session.g_scale_y; }

    TableClient tc;
};

TEST_F(SpeechBubble, EachPositionHasItsOwnShapedTopmostWindow) {
    const QSize sizes[] = {{174, 92}, {198, 92}, {208, 104}, {208, 104}};
    // Label offsets are given divided by 15 and then scaled. For example, position 0's label left
    // is 260 / 15 × g_scale_x.
    const double label[][2] = {{260, 180}, {570, 350}, {450, 620}, {270, 470}};
    for (int16_t p = 0; p < 4; ++p) {
        SpeakBoxForm& window = Show(p);
        EXPECT_EQ(window.Caption(), "speakbox");
        EXPECT_EQ(QSize(window.Width(), window.Height()), sizes[p]) << p;
        EXPECT_TRUE(window.Visible());
        EXPECT_TRUE(window.Topmost());
        EXPECT_FALSE(window.Widget()->mask().isEmpty());
        // The picture's corner is background: cut away.
        EXPECT_FALSE(window.Widget()->mask().contains(QPoint(0, 0)));
        EXPECT_NEAR(window.labPhrase.Left(), label[p][0] / 15 * sx(), 1e-9);
        EXPECT_NEAR(window.labPhrase.Top(), label[p][1] / 15 * sy(), 1e-9);
        EXPECT_EQ(window.labPhrase.Caption(), "  ");
    }
    // Waiting places: off the screen to the left, or above its top edge.
    const Form& main = client().mainForm;
    // Position 0 waits at -174, its own width, just off the left edge. Position 2 waits at 40/15 ×
    // sy − 104, its own height above that line.
    EXPECT_DOUBLE_EQ(bubbles().Find("0speak")->Left(), -174);
    EXPECT_DOUBLE_EQ(bubbles().Find("1speak")->Top(), main.Top() + 200 * sy());
    EXPECT_DOUBLE_EQ(bubbles().Find("2speak")->Top(), 40 / 15.0 * sy() - 104);
    EXPECT_DOUBLE_EQ(bubbles().Find("3speak")->Left(), main.Left() + 760 * sx());
}

TEST_F(SpeechBubble, LaterPhrasesReuseTheWindowAndRestartTheFade) {
    SpeakBoxForm& first = Show(2);
    first.showMe(2, "one", 210, 8, 4, 2000);
    // Midway through a fade, the same position's next phrase reuses the window. One tick later the
    // opacity is 8, the first step up again, so the fade restarted from the bottom.
    Ticks(first, 300);
    Show(2).showMe(2, "two", 210, 8, 4, 2000);
    EXPECT_EQ(&Show(2), &first);
    EXPECT_EQ(first.labPhrase.Caption(), "two");
    Ticks(first, 1);
    EXPECT_EQ(Opacity(first), 8);
}

// Up by 8 to 208 (the peak itself never set), held, down by 4 to 2, then
// hidden with an empty label, where it stood.
TEST_F(SpeechBubble, FadesInHoldsFadesOutAndHides) {
    SpeakBoxForm& window = Show(1);
    EXPECT_EQ(Opacity(window), 255);
    window.showMe(1, gbk::FromUtf8("快点"), 210, 8, 4, 2000);
    const Form& main = client().mainForm;
    EXPECT_DOUBLE_EQ(window.Left(), main.Left() + 70 * sx());
    EXPECT_DOUBLE_EQ(window.Top(), main.Top() + 200 * sy());
    // Tick 1 gives 8, and tick 26 gives 208 (26 × 8). A further step would exceed 210, so it holds
    // at 208 through tick 276. Tick 277 gives 206, and 51 more steps of 4 reach 2 at tick 327. The
    // timer is still running at every checkpoint.
    const std::pair<int, int> steps[] = {{1, 8}, {25, 208}, {250, 208}, {1, 206}, {51, 2}};
    int tick = 0;
    for (auto [ticks, opacity] : steps) {
        Ticks(window, ticks);
        tick += ticks;
        EXPECT_EQ(Opacity(window), opacity) << "tick " << tick;
        EXPECT_TRUE(window.tmrFadeIn.Enabled());
    }
    // The 328th tick ends the fade: the timer stops, the opacity is left at 2, the label is
    // cleared and the window is hidden.
    Ticks(window, 1);
    EXPECT_FALSE(window.tmrFadeIn.Enabled());
    EXPECT_EQ(Opacity(window), 2);
    EXPECT_EQ(window.labPhrase.Caption(), "");
    EXPECT_FALSE(window.Visible());
    EXPECT_DOUBLE_EQ(window.Left(), main.Left() + 70 * sx());
}

TEST_F(SpeechBubble, SeatOutsideThePositionsLeavesThePlace) {
    SpeakBoxForm& window = Show(3);
    const double left = window.Left(), top = window.Top();
    // Seat 7 is not one of positions 0–3. The window stays where it was, yet the phrase is set and
    // the fade still starts.
    window.showMe(7, "x", 210, 8, 4, 2000);
    EXPECT_EQ(window.Left(), left);
    EXPECT_EQ(window.Top(), top);
    EXPECT_EQ(window.labPhrase.Caption(), "x");
    EXPECT_TRUE(window.tmrFadeIn.Enabled());
}

// Alphas of −2 and 256 are refused without touching the opacity. The bounds 0 and 255 are both
// accepted.
TEST(SetWindowAlpha, RefusesValuesOutsideAByte) {
    Form window("w");
    for (int alpha : {-2, 256}) EXPECT_FALSE(SetWindowAlpha(window, alpha)) << alpha;
    EXPECT_DOUBLE_EQ(window.Widget()->windowOpacity(), 1.0);
    EXPECT_TRUE(SetWindowAlpha(window, 0));
    EXPECT_TRUE(SetWindowAlpha(window, 255));
}

TEST_F(SpeechBubble, MinimiseHidesRestoreStopsAndIdleUnloads) {
    SpeakBoxForm& window = Show(0);
    window.showMe(0, "x", 210, 8, 4, 2000);
    client().panels.bubbles->HideAll();
    EXPECT_FALSE(window.Visible());
    window.Show();
    // After a restore the bubble is hidden again, its fade stopped and its alpha set to 0, while
    // it stays topmost. ResetToIdle then removes the window, and Show creates a fresh one.
    client().panels.bubbles->ResetAfterRestore();
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(window.tmrFadeIn.Enabled());
    EXPECT_EQ(Opacity(window), 0);
    EXPECT_TRUE(window.Topmost());
    client().panels.ResetToIdle();
    EXPECT_EQ(bubbles().Find("0speak"), nullptr);
    EXPECT_NE(&Show(0), nullptr);
}

}  // namespace
