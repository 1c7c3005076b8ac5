/*
 * Runs the seat-shuffle display between hands. StartUp must run before any show, because
 * ShowSeatShuffle puts the first caption text on at once and an unfilled array would show an empty
 * caption. ArmSeatShuffle sets g_shuffle_on to -1; StartSeatShuffleIfAsked shows the shuffle only
 * while armed and asked, then clears the flag, so each arming gives at most one show. While shown,
 * g_shuffle_shown is -1 and a 300 ms timer turns the caption until StopSeatShuffle hides the
 * picture, caption and page and disarms.
 */
#include "panels/seat_shuffle.h"

#include "app/client.h"
#include "platform/gbk.h"

SeatShuffle::SeatShuffle(Client& client) : TimerShuffle([this] { TimerShuffle_Timer(); }, 300), client(client) {}

void SeatShuffle::StartUp() {
    g_shuffle_step = 0;
    g_shuffle_texts = {gbk::FromUtf8("正在随机换座中.."), gbk::FromUtf8("正在随机换座中..."),
                       gbk::FromUtf8("正在随机换座中...."), gbk::FromUtf8("正在随机换座中.....")};
}

void SeatShuffle::StartSeatShuffleIfAsked() {
    if (!g_shuffle_on || !client.connection.SeatShuffleAsked()) return;
    client.table.ForgetSeatNumbers();
    ShowSeatShuffle();
    g_shuffle_on = 0;
}

void SeatShuffle::ShowSeatShuffle() {
    Table& table = client.table;
    table.ImgShuffle->SetVisible(true);
    table.ImgShuffle->ZOrder(0);
    table.LblShuffle->SetVisible(true);
    table.LblShuffle->ZOrder(0);
    TimerShuffle.SetInterval(300);
    TimerShuffle.SetEnabled(true);
    table.LblShuffle->SetCaption(g_shuffle_texts[0]);
    client.panels.web.ShowShufflePage(client.connection.g_ad_url);
    g_shuffle_shown = -1;
    g_shuffle_step = 0;
}

void SeatShuffle::StopSeatShuffle() {
    client.table.LblShuffle->SetVisible(false);
    client.table.ImgShuffle->SetVisible(false);
    TimerShuffle.SetEnabled(false);
    g_shuffle_on = 0;
    g_shuffle_shown = 0;
    client.panels.web.HideShufflePage();
}

bool SeatShuffle::SeatShuffleActive() const {
    return TimerShuffle.Enabled() || client.table.LblShuffle->Visible() || g_shuffle_on;
}

void SeatShuffle::TimerShuffle_Timer() {
    // The modulo below keeps the step in 0 to 3: step 3 shows the five-dot text and wraps to 0,
    // the two-dot text.
    client.table.LblShuffle->SetCaption(g_shuffle_texts.at(g_shuffle_step));
    g_shuffle_step = static_cast<int16_t>((g_shuffle_step + 1) % 4);
}
