// A click is a left press and a left release inside the control.
#include "platform/mouse_events.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(MouseEvents, ClickNeedsPressAndReleaseInsideTheControl) {
    QWidget window;
    PictureBox box(&window, "box");
    box.Move(10, 10, 100, 50);
    window.show();
    int clicks = 0;
    MouseEvents mouse(box, nullptr, [&] { ++clicks; });
    const struct {
        const char* what;
        Qt::MouseButton button;
        QPoint release;  // pixels of the control; the press is at (40, 20)
        int clicks;
    } cases[] = {
        {"centre", Qt::LeftButton, {50, 25}, 1},
        {"top left pixel", Qt::LeftButton, {0, 0}, 1},
        {"bottom right pixel", Qt::LeftButton, {99, 49}, 1},
        {"one past the right", Qt::LeftButton, {100, 25}, 0},
        {"one past the bottom", Qt::LeftButton, {50, 50}, 0},
        {"above", Qt::LeftButton, {50, -1}, 0},
        {"left of it", Qt::LeftButton, {-1, 25}, 0},
        {"far away", Qt::LeftButton, {400, 300}, 0},
        {"right button", Qt::RightButton, {50, 25}, 0},
    };
    for (const auto& c : cases) {
        clicks = 0;
        QTest::mousePress(box.Widget(), c.button, {}, QPoint(40, 20));
        QTest::mouseRelease(box.Widget(), c.button, {}, c.release);
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
    // A release without its press, as after a press elsewhere, is no click.
    clicks = 0;
    QTest::mouseRelease(box.Widget(), Qt::LeftButton, {}, QPoint(50, 25));
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
