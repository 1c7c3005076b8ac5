// The open list page counts its runs down each second the match clock
// steps, and the detail side the run it shows.
#include "app/client.h"
#include "connection/game_name.h"
#include "matches/match_times.h"
#include "matches/start_texts.h"
#include "platform/colors.h"
#include "platform/gbk.h"

namespace {

// Font size of the detail side's time-left line while a run is under way; the size is checked
// before it is set, so the line is switched to this size and white only once and not on every
// second.
constexpr double FULL_FONT = 18;

std::string G(const char* utf8) { return gbk::FromUtf8(utf8); }

}  // namespace

// Counts down only the rows on the open page, and stops early at the last shown row: if a page
// starts at shown row 11 and there are 13 shown rows, only slots 0 to 2 are updated.
void MatchListPanel::CountDownListPage(const std::string& now) {
    if (!IsOpen()) return;
    MatchBook& book = matches().book;
    const int page = book.ListPage();
    if (page < 1) return;
    const int first = MatchBook::FirstRowOfPage(page);
    if (first > book.ShownRows()) return;
    for (int k = 0; k < LIST_ROWS && first + k <= book.ShownRows(); ++k)
        CountDownListRow(static_cast<int16_t>(first + k), k, now);
    // After the page's rows are counted down, the server time is asked for when it is due.
    matches().requests.RequestServerTimeWhenDue();
}

void MatchListPanel::CountDownListRow(int16_t shown_row, int k, const std::string& now) {
    MatchBook& book = matches().book;
    const MatchRecord& row = book.ShownRunAt(shown_row);
    Label& left = *LblMathLeft[k];
    Label& entrants = *LblMathNum[k];
    const std::string ended = G("已结束");
    // A row with no start time, a hidden slot or a set last flag reads as ended; a caption that
    // already says so is left alone, so the label is not rewritten every second.
    if (row.StratTime.empty() || !ImgMatch[k]->Visible() || row.CLastFlg != 0) {
        if (left.Caption() == ended) return;
        left.SetCaption(ended);
        entrants.SetCaption("");
        return;
    }
    // The time left is worked out from the state, the seconds from the start time to now (0 when
    // they cannot be worked out) and the duration.
    book.SetShownLeftTime(shown_row, LeftSecs(row.CMstate, SecondsFromTo(row.StratTime, now).value_or(0), row.Duration));
    // States past 1 show neither the time nor the entrants.
    if (row.CMstate > 1) {
        left.SetCaption("");
        entrants.SetCaption("");
        return;
    }
    const std::string remaining = TimeNumToStr(row.LeftTime, false, matches().G_MatchType);
    left.SetCaption(G(row.CMstate == 0 ? "距离开赛时间：" : "距离结束时间：") + remaining);
    entrants.SetCaption(std::to_string(row.SignNum) + G("人已报名"));
    // A row counts as the one in the detail side when the name and start-time captions match what
    // ShowMatchDetail writes.
    const bool shown_in_detail = row.TypeIdx >= 1 && row.TypeIdx <= book.MatchTypeCount() &&
                                 LblShowName->Caption() == GAME_NAME + book.MatchTypeAt(row.TypeIdx).TypeName &&
                                 LblShowInfo[0]->Caption() == row.StratTime;
    if (!shown_in_detail || row.CMstate != 1) return;
    Label& detail = *LblShowLeftTime;
    detail.SetVisible(true);
    if (detail.FontSize() != FULL_FONT) {
        detail.SetFontSize(FULL_FONT);
        detail.SetForeColor(COLOR_WHITE);
    }
    detail.SetCaption(G("剩余时间：") + remaining);
}
