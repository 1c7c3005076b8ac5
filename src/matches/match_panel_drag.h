#pragma once
// A match panel dragged by the left button. The panel's drag flag is a Tag
// of its own ("1" while held); where the button went down is the drag's.
#include "matches/match_button_pictures.h"

#include <cstdint>
#include <functional>
#include <string>

class Control;

class PanelDrag {
public:
    enum class Step { NotHeld, Held, Moved };
    // A left press starts a drag from where it went down.
    void Start(std::string& flag, int16_t button, float X, float Y);
    // A move: while the left button alone holds the panel, it follows the
    // pointer once that has left the threshold around the start; the start
    // stays, as the panel moves under the pointer.
    Step Follow(Control& panel, const std::string& flag, int16_t button, float X, float Y) const;
    // A left release ends the drag and moves the panel the rest of the way.
    void End(Control& panel, std::string& flag, int16_t button, float X, float Y) const;

private:
    float start_x_ = 0;
    float start_y_ = 0;
};

// The panel's own presses, moves and releases (button, X, Y).
using PanelMouseHandler = std::function<void(int16_t button, float X, float Y)>;
void HookPanelMouse(ControlHooks& hooks, Control& panel, PanelMouseHandler down, PanelMouseHandler move,
                    PanelMouseHandler up);
