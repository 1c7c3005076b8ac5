// The turn countdown as the turn commands stop and start it, and the start
// countdown between hands; the main tick counts both down.
#include "app/client.h"
#include "platform/colors.h"

void Connection::StopTurnCountdown() {
    g_turn_countdown_on = false;
    client.session.RewindCountdown();
    HideCountdown();
}

void Connection::StartTurnCountdown(int16_t seconds, bool my_turn) {
    client.session.StartTurn(seconds, my_turn);
    g_turn_countdown_on = true;
    g_turn_countdown_ticks = 0;
}

void Connection::StartStartCountdown(int16_t seconds) {
    g_start_countdown_on = true;
    g_start_countdown_ticks = 0;
    client.session.SetCountdown(seconds);
    ShowCountdownDigits(seconds);
}

void Connection::ShowCountdownDigits(int16_t seconds) {
    Table& table = client.table;
    table.Number->SetCaption(std::to_string(seconds));
    table.Number->SetForeColor(COLOR_GREEN);
    table.Number->SetVisible(true);
    table.Time_Img->SetVisible(true);
    table.Time_Img->ZOrder(0);
    table.Number->ZOrder(0);
}
