/*
 * Lets the left mouse button drag a match panel. Start sets the panel's flag to "1" and keeps the
 * press point. Follow shifts the panel by the pointer's offset from that point once the offset
 * passes the threshold. End clears the flag and applies the release offset. HookPanelMouse wraps
 * three handlers in a ControlMouse that the hooks own, and drops the second event argument.
 */
#include "matches/match_panel_drag.h"

#include "platform/controls.h"
#include "platform/mouse_events.h"

#include <cmath>

namespace {

// A held panel moves once the pointer is this far from where it went down.
constexpr float DRAG_THRESHOLD = 5;
constexpr int16_t LEFT_BUTTON = 1;

void MovePanelBy(Control& panel, float dx, float dy) {
    panel.SetLeft(panel.Left() + dx);
    panel.SetTop(panel.Top() + dy);
}

}  // namespace

void PanelDrag::Start(std::string& flag, int16_t button, float X, float Y) {
    // Other buttons leave the flag and the start point unchanged.
    if (button != LEFT_BUTTON) return;
    flag = "1";
    start_x_ = X;
    start_y_ = Y;
}

PanelDrag::Step PanelDrag::Follow(Control& panel, const std::string& flag, int16_t button, float X, float Y) const {
    if (flag != "1" || button != LEFT_BUTTON) return Step::NotHeld;
    const float dx = X - start_x_, dy = Y - start_y_;
    // For example, a move of 3 right and 4 down stays Held, while 6 right and 4 down shifts the
    // panel by (6, 4).
    if (std::abs(dx) < DRAG_THRESHOLD && std::abs(dy) < DRAG_THRESHOLD) return Step::Held;
    MovePanelBy(panel, dx, dy);
    return Step::Moved;
}

void PanelDrag::End(Control& panel, std::string& flag, int16_t button, float X, float Y) const {
    if (button != LEFT_BUTTON) return;
    flag.clear();
    MovePanelBy(panel, X - start_x_, Y - start_y_);
}

void HookPanelMouse(ControlHooks& hooks, Control& panel, PanelMouseHandler down, PanelMouseHandler move,
                    PanelMouseHandler up) {
    auto mouse = std::make_unique<ControlMouse>(panel);
    mouse->MouseDown = [down = std::move(down)](int16_t button, int16_t, float X, float Y) { down(button, X, Y); };
    mouse->MouseMove = [move = std::move(move)](int16_t button, int16_t, float X, float Y) { move(button, X, Y); };
    mouse->MouseUp = [up = std::move(up)](int16_t button, int16_t, float X, float Y) { up(button, X, Y); };
    hooks.push_back(std::move(mouse));
}
