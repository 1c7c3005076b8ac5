#pragma once
// The treasure boxes' prompt and prize texts stand on a dark plate: their red
// and yellow on the felt alone are hard to read.
#include "platform/controls.h"

inline void ShowOnPlate(Label& label) {
    constexpr uint32_t PLATE = 0x101010;
    label.SetBackColor(PLATE);
    label.SetTransparent(false);
    label.SetVisible(true);
}
