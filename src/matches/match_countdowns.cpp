// What the match clock refreshes each second: the display list's seconds
// left and the table's info box.
#include "app/client.h"
#include "matches/match_times.h"
#include "matches/start_texts.h"

#include <algorithm>

void Matches::CountDownDisplayList(const std::string& now) {
    for (int16_t i = 1; i <= book.ShownRows(); ++i) {
        const MatchRecord& row = book.ShownRunAt(i);
        if (row.StratTime.empty() || row.CLastFlg != 0) continue;
        book.SetShownLeftTime(i, LeftSecs(row.CMstate, SecondsFromTo(row.StratTime, now).value_or(0), row.Duration));
        if (row.SignFlg == 1) ShowInfoBox(row);
    }
}

// The table's info box and notice follow the player's run: the time left
// while it runs, the notice while it waits.
void Matches::ShowInfoBox(const MatchRecord& run) {
    if (run.CMstate != 0 && run.CMstate != 1) return;
    if (run.CMstate == 1)
        client.table.HideMatchNotice();
    else
        client.table.ShowMatchNotice();
    if (!lbl_matchinfo[0]) return;
    lbl_matchinfo[0]->SetCaption(run.CMstate == 1 ? FormatDurationHMS(run.LeftTime) : "");
    lbl_matchinfo[1]->SetCaption(std::to_string(run.SignNum));
}
