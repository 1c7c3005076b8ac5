// What the match clock refreshes each second: the display list's seconds
// left and the table's info box.
#include "app/client.h"
#include "matches/match_times.h"
#include "matches/start_texts.h"

void Matches::CountDownDisplayList(const std::string& now) {
    for (int16_t i = 1; i <= book.ShownRows(); ++i) {
        const MatchRecord& row = book.ShownRunAt(i);
        if (row.StratTime.empty() || row.CLastFlg != 0) continue;
        book.SetShownLeftTime(i, LeftSecs(row.CMstate, SecondsFromTo(row.StratTime, now).value_or(0), row.Duration));
        if (row.SignFlg == 1) infoBox.ShowInfoBox(row);
    }
}
