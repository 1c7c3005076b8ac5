// The turn countdown as the turn commands stop and start it, and the start
// countdown between hands; the main tick counts both down.
#include "app/client.h"

void Connection::StopTurnCountdown() {
    g_turn_countdown_on = false;
    client.session.RewindCountdown();
    client.table.HideCountdown();
}

void Connection::StartTurnCountdown(int16_t seconds, bool my_turn) {
    client.session.StartTurn(seconds, my_turn);
    g_turn_countdown_on = true;
    g_turn_countdown_ticks = 0;
}

void Connection::PressReady() {
    g_entered_ok = 0;
    g_ready_pressed = -1;
    g_start_countdown_on = false;
    client.table.HideCountdown();
}

void Connection::StartStartCountdown(int16_t seconds) {
    g_start_countdown_on = true;
    g_start_countdown_ticks = 0;
    client.session.SetCountdown(seconds);
    client.table.ShowCountdownDigits(seconds);
}
