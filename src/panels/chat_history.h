#pragma once
// The chat history window Talk: the table's chat lines and system messages in
// its list Text1 (owned by the panels), and the strip Label1 at its top that
// closes it. Borderless, translucent, without a taskbar button; loaded with
// the panels and kept until the end.
#include "platform/controls.h"
#include "platform/key_events.h"
#include "platform/mouse_events.h"

#include <memory>

class Panels;

class TalkForm : public Form {
public:
    explicit TalkForm(Panels& panels);
    // The list lies on the window; Alt-then-C typed in it hides the window.
    void LoadList(ListBox& list);

    Label Label1;

private:
    Panels& panels_;
    MouseEvents close_;
    std::unique_ptr<KeyEvents> listKeys_;
};
