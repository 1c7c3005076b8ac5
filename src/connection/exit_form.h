#pragma once
// The exit confirmation, loaded by its openers and unloaded when it closes.
#include "platform/mouse_events.h"
#include "platform/controls.h"

class Connection;

class ExitForm : public Form {
public:
    explicit ExitForm(Connection& connection);

    // The opening step of the toolbar's exit button (`topmost`) and the Esc
    // key: a second press hides the dialog; else it is centred over the table
    // with the warning that fits the moment, and shown.
    void OpenExitDialog(bool topmost);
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
