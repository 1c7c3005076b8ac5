#pragma once
// The reconnection window: loaded when the link is lost and never shown; its
// two timers make the attempts.
#include "platform/controls.h"
#include "platform/timer.h"

class Connection;

class ReconnectForm : public Form {
public:
    explicit ReconnectForm(Connection& connection);

    void TimerReconnect_Timer();
    void TimerCount_Timer();

    Label Label1;
    Label lblCount;
    Image imgOK;
    Image imgCancel;
    Timer TimerReconnect;
    Timer TimerCount;

private:
    void Form_Load();
    void ShowCountdown();

    Connection& connection_;
};
