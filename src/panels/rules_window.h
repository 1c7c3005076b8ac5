#pragma once
// The rules window: the text of rule.ini beside the program, shown as it is
// written. Borderless, without a taskbar button, dragged by a left press
// anywhere on it; loaded once, then only shown and hidden.
#include "platform/controls.h"
#include "platform/window_drag.h"

#include <string>

class Panels;

class RulesForm : public Form {
public:
    explicit RulesForm(Panels& panels);

    Label Label1;
    Label Label2;

private:
    WindowDrag drag_;
};

// The whole file as GBK bytes; empty when it is missing or unreadable.
std::string ReadRulesText(const std::string& path);
