#pragma once
// The notice window shown when the table breaks up.
#include "platform/controls.h"

class OtherExitForm : public Form {
public:
    OtherExitForm() : Form("frmOtherExit"), Label1(Widget(), "Label1") {
        SetFrameless(true);
        Move(0, 0, 300, 160);
        Label1.Move(20, 30, 260, 60);
        SetOpacity(200);
    }
    Label Label1;
};
