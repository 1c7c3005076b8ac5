#pragma once
// What the floating windows of the word buttons share: their loading as
// borderless translucent windows of their own design.
#include "platform/window_design.h"

#include <string>

class Media;

// Where a floating window opens, from the table picture's corner: the top and
// left as fractions of the table picture at full scale, of the table window
// in the small layout.
struct FloatingPlace {
    double top, left, small_top, small_left;
};

// The window's design pictures; a custom mouse cursor is the table window's.
DesignPictures PanelPictures(Media& media, const std::string& window);
// Borderless, without a taskbar button, translucent, of its own design.
void LoadFloatingWindow(Form& window, const DesignRow& design, const DesignPictures& pictures);
