// The turn countdown as the turn commands stop and start it; the main tick
// counts it down.
#include "connection/connection.h"

void Connection::StopTurnCountdown() {
    g_turn_countdown_on = false;
    g_countdown_left = g_countdown_secs;
    HideCountdown();
}

void Connection::StartTurnCountdown(int16_t seconds, bool my_turn) {
    g_countdown_left = seconds;
    g_my_turn = my_turn ? -1 : 0;
    g_turn_countdown_on = true;
    g_turn_countdown_ticks = 0;
}
