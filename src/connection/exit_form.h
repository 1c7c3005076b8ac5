#pragma once
// The exit confirmation, loaded by its openers and unloaded when it closes.
#include "platform/mouse_events.h"
#include "platform/controls.h"

class Connection;

class ExitForm : public Form {
public:
    explicit ExitForm(Connection& connection);

    void pbCloseMe_Click();
    void pbCancel_Click();

    Label Label1;
    Label Label2;
    Label Label3;
    Image pbCloseMe;
    Image pbCancel;

private:
    void Form_Load();

    Connection& connection_;
    MouseEvents closeMeMouse_;
    MouseEvents cancelMouse_;
};
