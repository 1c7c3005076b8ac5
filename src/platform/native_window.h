#pragma once
// A control's own window of the window system, for a library that draws on it
// with its own connection to the display.
#include <cstdint>

class Control;

// The control's window (an X11 window id), made at the first asking.
uint64_t NativeWindow(Control& control);
