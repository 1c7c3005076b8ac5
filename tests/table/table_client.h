#pragma once
// A client whose start-up has laid the table out for a screen, with the
// program's pictures, on a clock whose blocking waits let a test look at the
// table in the middle of an animation.
#include "test_client.h"
#include "tile_notation.h"

#include <QSize>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>
#include <gtest/gtest.h>

// Scale of the small layout (800 x 600).
constexpr double kSmall = 0.78125;

struct PausingClock : FakeClock {
    void SleepSeconds(double s) override {
        FakeClock::SleepSeconds(s);
        if (onSleep) onSleep();
    }
    std::function<void()> onSleep;
};

// The pictures the build carries, as generated into the repository.
// The build names the folder: a compiler may write this file's own path
// relative to the build folder, and a test runs from any folder.
inline QString AssetsFolder() { return QStringLiteral(MJ_ASSETS_DIR); }

class TableClient {
public:
    explicit TableClient(QSize screen = QSize(1024, 768)) : t(HallLine(1, {{6, "3"}})) {
        platform_ = std::make_unique<Platform>(Platform{clock, *t.process, t.hall, t.notifier, t.log, t.sound, t.web, t.shell});
        t.client = std::make_unique<Client>(*platform_);
        client().media.pictures = PictureSource(AssetsFolder());
        table().LoadWindowDesignPictures();
        t.process->SetScreenSize(screen);
        try {
            client().connection.MainForm_Load();
        } catch (const ProcessEnded&) {
            ADD_FAILURE() << "the start-up ended the process";
        }
    }

    Client& client() { return *t.client; }
    Table& table() { return t.client->table; }

    PausingClock clock;

private:
    std::unique_ptr<Platform> platform_;

public:
    // Declared last so that its client goes first, while the clock lives.
    TestClient t;
};

// The controls of a table, whatever their kinds.
template <typename... T>
std::vector<Control*> Controls(const std::unique_ptr<T>&... controls) {
    return {static_cast<Control*>(controls.get())...};
}

// Position of a control among its siblings, higher in front.
inline int StackIndex(const Control& control) {
    return control.Widget()->parentWidget()->children().indexOf(control.Widget());
}

constexpr double S(double design) { return design * kSmall; }

// Expected geometry of a control; NaN leaves a value unchecked.
struct Box {
    double left, top, width, height;
};
constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

inline void ExpectBox(const Control& control, const Box& box, const char* screen) {
    const double actual[] = {control.Left(), control.Top(), control.Width(), control.Height()};
    const double expected[] = {box.left, box.top, box.width, box.height};
    const char* what[] = {"left", "top", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        if (std::isnan(expected[i])) continue;
        EXPECT_NEAR(actual[i], expected[i], 1e-4) << control.Name() << " " << what[i] << " " << screen;
    }
}

// A control of the table and where it stands on the large and on the small screen.
struct Placement {
    std::function<Control&(Table&)> control;
    Box full;
    Box small;
};
#define TABLE_CONTROL(expr) [](Table& t) -> Control& { return *t.expr; }

inline void ExpectPlacements(const std::vector<Placement>& rows) {
    TableClient full;
    TableClient small(QSize(800, 600));
    for (const Placement& row : rows) {
        ExpectBox(row.control(full.table()), row.full, "1024x768");
        ExpectBox(row.control(small.table()), row.small, "800x600");
    }
}
