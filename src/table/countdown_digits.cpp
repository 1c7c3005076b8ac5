// The countdown's digits over its clock picture. The main tick steps them
// once a second; the turn and start countdowns show and hide them.
#include "app/client.h"
#include "platform/colors.h"

void Table::ShowCountdownDigits(int16_t seconds) {
    Number->SetCaption(std::to_string(seconds));
    Number->SetForeColor(COLOR_GREEN);
    Number->SetVisible(true);
    Time_Img->SetVisible(true);
    Time_Img->ZOrder(0);
    Number->ZOrder(0);
}

void Table::StepCountdownDigits(const TableSession& session) {
    Number->SetCaption(std::to_string(session.g_countdown_left));
    Number->SetForeColor(session.CountdownNearEnd() ? COLOR_RED : COLOR_GREEN);
}

void Table::HideCountdown() {
    Time_Img->SetVisible(false);
    Number->SetVisible(false);
}
