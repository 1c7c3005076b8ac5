// The open list page counts its runs down each second the match clock
// steps, and the detail side the run it shows.
#include "app/client.h"
#include "connection/game_name.h"
#include "matches/match_times.h"
#include "matches/start_texts.h"
#include "platform/colors.h"
#include "platform/gbk.h"

namespace {

constexpr double FULL_FONT = 18;

std::string G(const char* utf8) { return gbk::FromUtf8(utf8); }

}  // namespace

void MatchListPanel::CountDownListPage(const std::string& now) {
    if (!IsOpen()) return;
    MatchBook& book = matches().book;
    const int page = book.ListPage();
    if (page < 1) return;
    const int first = MatchBook::FirstRowOfPage(page);
    if (first > book.CurMatchShowNum) return;
    for (int k = 0; k < LIST_ROWS && first + k <= book.CurMatchShowNum; ++k)
        CountDownListRow(book.CurMatchShow[first + k], k, now);
    matches().RequestServerTimeWhenDue();
}

void MatchListPanel::CountDownListRow(MatchRecord& row, int k, const std::string& now) {
    const MatchBook& book = matches().book;
    Label& left = *LblMathLeft[k];
    Label& entrants = *LblMathNum[k];
    const std::string ended = G("已结束");
    if (row.StratTime.empty() || !ImgMatch[k]->Visible() || row.CLastFlg != 0) {
        if (left.Caption() == ended) return;
        left.SetCaption(ended);
        entrants.SetCaption("");
        return;
    }
    row.LeftTime = LeftSecs(row.CMstate, SecondsFromTo(row.StratTime, now).value_or(0), row.Duration);
    if (row.CMstate > 1) {
        left.SetCaption("");
        entrants.SetCaption("");
        return;
    }
    const std::string remaining = matches().TimeNumToStr(row.LeftTime, false);
    left.SetCaption(G(row.CMstate == 0 ? "距离开赛时间：" : "距离结束时间：") + remaining);
    entrants.SetCaption(std::to_string(row.SignNum) + G("人已报名"));
    const bool shown_in_detail = row.TypeIdx >= 1 && row.TypeIdx < static_cast<int16_t>(book.AllMatch.size()) &&
                                 LblShowName->Caption() == GAME_NAME + book.AllMatch[row.TypeIdx].TypeName &&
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
