/*
 * Sets up the 50 ms main tick and the 5 s keep-alive timers, wires the socket's events, and opens
 * each hand.
 */
#include "connection/connection.h"

#include "app/client.h"

Connection::Connection(Client& client)
    : client(client),
      TimerBong([this] { TimerBong_Timer(); }, 50),
      TimerKeepAlive([this] { TimerKeepAlive_Timer(); }, 5000) {
    WireSocketEvents();
}

void Connection::OpenHand() {
    g_settling = 0;
    g_continue_flags = {0, -1};
    if (frmExit && frmExit->Visible()) UnloadExitForm();
    g_leaving = 0;
    g_blink_on = true;
    g_blink_ticks = 0;
    client.session.CountHand();
}

bool Connection::TakePluginSeatReset() {
    // The reset is due only once a hand has been dealt. OpenHand sets flag 1 to -1, and the first
    // take clears it, so later departures get false.
    if (!client.session.AnyHandDealt() || g_continue_flags[1] == 0) return false;
    g_continue_flags[1] = 0;
    return true;
}
