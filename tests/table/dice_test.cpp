// The dice roll, the seat draw and the wind compass.
#include "table_client.h"

#include "fake_hall.h"

#include <QPaintEvent>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Counts the paints of the watched controls; `onPaint` runs at each.
struct PaintCounter : QObject {
    explicit PaintCounter(std::initializer_list<Control*> controls, std::function<void()> onPaint = {})
        : onPaint(std::move(onPaint)) {
        for (Control* control : controls) control->Widget()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        ++count;
        if (onPaint) onPaint();
        return false;
    }
    int count = 0;
    std::function<void()> onPaint;
};

// The table window shown, as a player sees it; false when it never was.
bool ShowTable(TableClient& tc) {
    Form& window = tc.client().mainForm;
    window.SetState(Form::Normal);
    window.Show();
    if (!QTest::qWaitForWindowExposed(window.Widget())) return false;
    QCoreApplication::processEvents();
    return true;
}

// The areas of the table surface painted, one paint at a time.
struct SurfacePaints : QObject {
    SurfacePaints(Control& surface, std::function<void(const QRegion&)> onPaint) : onPaint(std::move(onPaint)) {
        surface.Widget()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) onPaint(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    std::function<void(const QRegion&)> onPaint;
};

// What the two dice show at each blocking wait of a roll.
struct DiceView {
    bool visible;
    int face0, face1;
};

std::vector<DiceView> Roll(TableClient& tc, std::array<int16_t, 4>& values) {
    std::vector<DiceView> views;
    Table& t = tc.table();
    tc.clock.onSleep = [&] {
        views.push_back({t.Sai_Image[0]->Visible(), t.Sai_Image[0]->Picture(), t.Sai_Image[1]->Picture()});
    };
    t.RollDice(values);
    tc.clock.onSleep = nullptr;
    return views;
}

TEST(Dice, EachRollEndsOnTheServersFaces) {
    TableClient tc;
    std::array<int16_t, 4> values = {6, 1, 3, 4};
    const auto views = Roll(tc, values);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_TRUE(views[0].visible);
    EXPECT_EQ(views[0].face0, 166);
    EXPECT_EQ(views[0].face1, 161);
    EXPECT_FALSE(views[1].visible);  // the pause between the rolls
    EXPECT_TRUE(views[2].visible);
    EXPECT_EQ(views[2].face0, 163);
    EXPECT_EQ(views[2].face1, 164);
    EXPECT_FALSE(tc.table().Sai_Image[0]->Visible());
    EXPECT_FALSE(tc.table().Sai_Image[1]->Visible());
    EXPECT_EQ(values, (std::array<int16_t, 4>{6, 1, 3, 4}));
    EXPECT_NEAR(tc.clock.slept, 3 * 0.6, 1e-9);
    std::vector<std::string> sounds;
    for (const auto& played : tc.t.sound.played) sounds.push_back(played.file);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), tc.client().media.SoundPath(5)), 2);
}

TEST(Dice, ARollHasTwentyOneToTwentyFiveFrames) {
    struct Case {
        double rnd;
        int frames;
    };
    for (const Case c : {Case{0.0, 21}, Case{0.39, 22}, Case{0.999, 25}}) {
        TableClient tc;
        tc.clock.rnd = c.rnd;
        std::array<int16_t, 4> values = {1, 2, 3, 4};
        const double waited = tc.clock.waited;
        Roll(tc, values);
        EXPECT_NEAR(tc.clock.waited - waited, 2 * c.frames * 0.002, 1e-9) << c.rnd;
    }
}

// A die of 0 shows and counts as 1; other faces outside 1..6 show no face
// (the die keeps its last tumbling picture) but go back to the caller as sent.
TEST(Dice, ZeroCountsAsOneAndOtherBadFacesShowNoPicture) {
    TableClient tc;
    std::array<int16_t, 4> zeros = {0, 0, 0, 0};
    auto views = Roll(tc, zeros);
    EXPECT_EQ(zeros, (std::array<int16_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(views[0].face0, 161);
    EXPECT_EQ(views[2].face1, 161);

    std::array<int16_t, 4> bad = {7, -2, 6, 9};
    views = Roll(tc, bad);
    EXPECT_EQ(bad, (std::array<int16_t, 4>{7, -2, 6, 9}));
    const int tumbling = 161 + 6;  // holder 6 with the test's random number 0
    EXPECT_EQ(views[0].face0, tumbling);
    EXPECT_EQ(views[0].face1, tumbling);
    EXPECT_EQ(views[2].face0, 166);
    EXPECT_EQ(views[2].face1, tumbling);
}

// The waits after each roll and between the rolls block the window thread:
// the player sees the table as it was last painted, so the dice must be
// painted gone before the pause between the rolls.
TEST(Dice, EachBlockingWaitShowsThePaintedDice) {
    FakeHall hall;  // restoring the window asks for the hall
    TableClient tc;
    ASSERT_TRUE(ShowTable(tc));
    Table& t = tc.table();
    bool dice_painted = false;
    PaintCounter painted({&tc.client().mainForm.Pic1, t.Sai_Image[0].get(), t.Sai_Image[1].get()},
                         [&] { dice_painted = t.Sai_Image[0]->Visible() && t.Sai_Image[1]->Visible(); });
    std::vector<bool> seen;
    tc.clock.onSleep = [&] { seen.push_back(dice_painted); };
    std::array<int16_t, 4> values = {6, 1, 3, 4};
    t.RollDice(values);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

// Between the rolls only the dice change: a wait paints their place on the
// table and nothing more.
TEST(Dice, AWaitBetweenTheRollsPaintsOnlyTheDice) {
    FakeHall hall;
    TableClient tc;
    ASSERT_TRUE(ShowTable(tc));
    Table& t = tc.table();
    std::array<int16_t, 4> values = {2, 5, 2, 5};
    Roll(tc, values);
    QCoreApplication::processEvents();
    PictureBox& surface = tc.client().mainForm.Pic1;
    QRegion painted;
    std::vector<QRegion> seen;
    SurfacePaints paints(surface, [&](const QRegion& area) { painted += area; });
    tc.clock.onSleep = [&] { seen.push_back(std::exchange(painted, QRegion())); };
    t.RollDice(values);
    QRegion dice;
    for (auto& die : t.Sai_Image)
        dice += QRect(die->Widget()->mapTo(surface.Widget(), QPoint()), die->Widget()->size());
    ASSERT_EQ(seen.size(), 3u);
    for (size_t wait = 0; wait < seen.size(); ++wait) {
        EXPECT_FALSE(seen[wait].isEmpty()) << wait;
        EXPECT_TRUE((seen[wait] - dice).isEmpty()) << wait << ": " << (seen[wait] - dice).boundingRect().width();
    }
}

TEST(Dice, DiceStandAtTheirPlacesAtTheirPicturesSize) {
    TableClient full;
    TableClient small(QSize(800, 600));
    for (TableClient* tc : {&full, &small}) {
        std::array<int16_t, 4> values = {2, 5, 2, 5};
        Roll(*tc, values);
    }
    ExpectBox(*full.table().Sai_Image[0], {400, 284, 50, 56}, "1024x768");
    ExpectBox(*full.table().Sai_Image[1], {560, 284, 50, 56}, "1024x768");
    ExpectBox(*small.table().Sai_Image[0], {312.5, 221.875, 50, 56}, "800x600");
    ExpectBox(*small.table().Sai_Image[1], {437.5, 221.875, 50, 56}, "800x600");
}

struct DrawView {
    std::array<int, 4> pictures;
    std::array<bool, 4> visible;
};

TEST(SeatDraw, FourBacksInTheMiddleThenOneTurnsIntoTheOwnWind) {
    struct Case {
        QSize screen;
        int seat_index, turned_picture;
        double x0, y, w, h;
    };
    const Case cases[] = {
        {QSize(1024, 768), 2, 201 + 145, 440, 334, 36, 50},  // seat bit 4: South
        {QSize(800, 600), 0, 201 + 147, 344, 261, 28, 39},   // North
        {QSize(1024, 768), 3, 201 + 144, 440, 334, 36, 50},  // East
    };
    for (const Case& c : cases) {
        TableClient tc(c.screen);
        Table& t = tc.table();
        tc.clock.rnd = 0.6;  // the third tile turns
        std::vector<DrawView> views;
        tc.clock.onSleep = [&] {
            DrawView view;
            for (int i = 0; i < 4; ++i) {
                view.pictures[i] = t.MJ_Image[i]->Picture();
                view.visible[i] = t.MJ_Image[i]->Visible();
            }
            views.push_back(view);
        };
        t.AnimateSeatDraw(c.seat_index);
        ASSERT_EQ(views.size(), 2u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(views[0].visible[i]) << i;
            EXPECT_EQ(views[0].pictures[i], 201 + 7) << i;  // standing back
            EXPECT_EQ(views[1].pictures[i], i == 2 ? c.turned_picture : 201 + 7) << i;
            ExpectBox(*t.MJ_Image[i], {c.x0 + i * c.w, c.y, c.w, c.h}, "seat draw");
            EXPECT_FALSE(t.MJ_Image[i]->Visible()) << i;
        }
        EXPECT_NEAR(tc.clock.slept, 1.0, 1e-9);
        EXPECT_EQ(tc.t.sound.played.back().file, tc.client().media.SoundPath(3));
    }
}

// The seat draw's waits block the window thread: the tiles it shows must be
// painted before each wait, or the player never sees them.
TEST(SeatDraw, TheTableIsPaintedBeforeEachBlockingWait) {
    FakeHall hall;  // restoring the window asks for the hall
    TableClient tc;
    ASSERT_TRUE(ShowTable(tc));
    Table& t = tc.table();
    PaintCounter painted({t.MJ_Image[0].get()});
    std::vector<int> paints_at_waits;
    tc.clock.onSleep = [&] { paints_at_waits.push_back(painted.count); };
    t.AnimateSeatDraw(1);
    ASSERT_EQ(paints_at_waits.size(), 2u);
    EXPECT_GE(paints_at_waits[0], 1) << "the four backs were not painted before the first wait";
    EXPECT_GT(paints_at_waits[1], paints_at_waits[0]) << "the turned tile was not painted before the second wait";
}

TEST(WindCompass, ShowsTheLocalSeatsWindAtTheBottom) {
    struct Case {
        uint8_t seat, seat_after;
        int picture;
    };
    const Case cases[] = {{4, 4, 128}, {0, 1, 126}, {8, 8, 129}, {2, 2, 127}};
    for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
        TableClient tc(screen);
        Table& t = tc.table();
        for (const Case& c : cases) {
            t.custom[0].seat = c.seat;
            t.ShowWindCompass();
            EXPECT_EQ(t.custom[0].seat, c.seat_after);
            EXPECT_EQ(t.ZhiNan->Picture(), c.picture) << int(c.seat);
            EXPECT_TRUE(t.ZhiNan->Visible());
        }
        const bool small = screen.width() < 1024;
        ExpectBox(*t.ZhiNan, small ? Box{7.8125, 81.25, 60.15625, 60.15625} : Box{10, 104, 77, 77},
                  small ? "800x600" : "1024x768");
        // A seat bit that names no picture keeps the last one.
        t.ZhiNan->SetVisible(false);
        t.custom[0].seat = 16;
        t.ShowWindCompass();
        EXPECT_EQ(t.ZhiNan->Picture(), 127);
        EXPECT_TRUE(t.ZhiNan->Visible());
    }
}

}  // namespace
