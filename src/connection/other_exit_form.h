#pragma once
// The notice window shown when the table breaks up, loaded at its first use
// and unloaded when it closes.
#include "platform/mouse_events.h"
#include "platform/controls.h"

class Connection;

class OtherExitForm : public Form {
public:
    explicit OtherExitForm(Connection& connection);

    void imgOK_Click();
    void imgCancel_Click();

    Label Label1;
    Image imgOK;
    Image imgCancel;

private:
    void Form_Load();

    Connection& connection_;
    MouseEvents okMouse_;
    MouseEvents cancelMouse_;
};
