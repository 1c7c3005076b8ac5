#pragma once
// What the match features share: the match buttons, the match list panel
// and the ranking panel are built from their design rows (match_design.cpp)
// when the first verified match list arrives, and kept for the life of the
// window. The page, rows and ranking they show are the match book's; a
// button's picture state stays in its Tag.
#include "matches/match_book.h"
#include "media/picture_button.h"
#include "platform/controls.h"
#include "platform/number_text.h"

#include <QObject>
#include <algorithm>
#include <cstdint>
#include <array>
#include <memory>
#include <vector>

// The number a control's Tag begins with (leading blanks skipped); an empty
// or non-numeric Tag reads 0, and one past the integers the nearest bound.
inline int TagNumber(const Control& control) {
    const double number = LeadingNumber(control.Tag);
    return static_cast<int>(std::clamp(number, double(INT32_MIN), double(INT32_MAX)));
}

// Ranking pages before this place are drawn again as they come, later ones
// only bring the page count up to date.
constexpr int FIRST_PAGE_PLACES = 10;
// The toggle stands this far right of the match button, at every scale.
constexpr double TOGGLE_OFFSET = 94;
// The ranking's refresh button while a request or a cool-down runs.
constexpr int GIF_REFRESH_WAITING = 554;
// Both match panels, at every scale.
constexpr float MATCH_PANEL_WIDTH = 620, MATCH_PANEL_HEIGHT = 400;
// Letting pending events run once: a wait of no time may return before
// handling any.
constexpr double EVENT_PUMP_SECONDS = 0.001;

// A handler's busy mark, set while it runs and cleared however it ends: the
// zoom lets events run, and a failing step must not leave the button dead.
struct BusyMark {
    explicit BusyMark(bool& busy) : busy(busy) { busy = true; }
    ~BusyMark() { busy = false; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;
    bool& busy;
};

// The ranking panel's persistent drawing: the panel's background picture with
// a ranking page painted on it, shown as the panel's picture.
struct SortDrawing {
    QImage background;
    QImage surface;
    // The panel that shows the drawing; none for a drawing of its own.
    PictureBox* shown_on = nullptr;
};
