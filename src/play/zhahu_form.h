#pragma once
// The false-win notice: a small borderless window over the table saying
// that the win offered lacks fan. A click on it or on its close picture
// hides it.
#include "platform/controls.h"
#include "platform/mouse_events.h"

class Play;

class ZhahuForm : public Form {
public:
    explicit ZhahuForm(Play& play);

    Image Image1;
    Label Label1;

private:
    MouseEvents formMouse_;
    MouseEvents closeMouse_;
};
