#pragma once
// The rules window: the text of rule.ini beside the program, shown as it is
// written. Borderless, without a taskbar button, dragged by a left press
// anywhere on it; loaded once, then only shown and hidden.
#include "platform/controls.h"
#include "platform/window_drag.h"

#include <memory>
#include <string>

class Client;

class RulesForm : public Form {
public:
    explicit RulesForm(Client& client);

    Label Label1;
    Label Label2;

private:
    WindowDrag drag_;
};

// The rules window's owner: loaded at its first use, hiding included.
class RulesPanel {
public:
    explicit RulesPanel(Client& client);
    ~RulesPanel();

    RulesForm& Rules();
    void HideRules();
    // Shown modeless over the table window, or hidden when shown.
    void ToggleRules();

    std::unique_ptr<RulesForm> rule;

private:
    Client& client;
};

// The whole file as GBK bytes; empty when it is missing or unreadable.
std::string ReadRulesText(const std::string& path);
