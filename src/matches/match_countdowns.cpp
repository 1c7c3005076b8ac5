// What the match clock refreshes each second: the display list's seconds
// left, the table's info box, the match button's rotating lines, and the
// countdowns of whichever match panel is open.
#include "app/client.h"
#include "connection/game_name.h"
#include "matches/match_times.h"
#include "matches/start_texts.h"
#include "platform/colors.h"
#include "platform/gbk.h"
#include "platform/spaces.h"

#include <algorithm>
#include <cstdio>

namespace {

// A start or end the server has not reported yet shows this many seconds.
constexpr int32_t SECONDS_NOT_REPORTED = 3;
constexpr uint64_t BANNER_ROTATION_MS = 14500;
constexpr size_t RUNNING_LINES = 5, SIGNED_UP_LINES = 4, IDLE_LINES = 3;
constexpr size_t PRIZE_PREVIEW_CHARACTERS = 7;
constexpr double FULL_FONT = 18;

std::string G(const char* utf8) { return gbk::FromUtf8(utf8); }

int32_t Clamped(int64_t seconds) { return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX)); }

// Seconds left for a run whose start lies `span` seconds in the past
// (negative while it is to come).
int32_t LeftSecs(uint8_t state, int64_t span, int32_t duration) {
    if (state == 0) return span <= 0 ? Clamped(-span) : SECONDS_NOT_REPORTED;
    if (state == 1) return span >= 0 && span <= duration ? Clamped(duration - span) : SECONDS_NOT_REPORTED;
    if (span < 0) return Clamped(-span);
    return span <= duration ? Clamped(duration - span) : Clamped(span - duration);
}

// Minutes for the match button: a started minute counts whole, and at
// least one.
int64_t WholeMinutes(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 1);
    return seconds / 60 + (seconds % 60 != 0 ? 1 : 0);
}

// The shortest decimal text of a score.
std::string ScoreText(double score) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", score);
    return text;
}

// The first characters of the first type's first reward, or the general
// promise when the list names none.
std::string PrizePreview(const Matches& m) {
    if (m.book.MatchTypeCount() >= 1) {
        const std::string reward = m.FirstTypePrize(m.book.MatchTypeAt(1))[1];
        if (!TrimSpaces(reward).empty()) return gbk::Left(reward, PRIZE_PREVIEW_CHARACTERS) + "...";
    }
    return G("奖励丰富");
}

const MatchRecord* FirstSignedUp(const Matches& m, bool running) {
    for (int16_t i = 1; i <= m.book.CurMatchCount(); ++i) {
        const MatchRecord& match = m.book.RunAt(i);
        if (match.SignFlg == 1 && (!running || match.CMstate == 1)) return &match;
    }
    return nullptr;
}

}  // namespace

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

// The lines follow the player's matches: a run under way, else a run signed
// up for, else the invitation. A change of kind starts the rotation over.
void Matches::UpdateMatchButtonLines(const std::string& now, uint64_t now_tick) {
    MatchPanels* p = Panels();
    if (!p || !p->ImgShowMatch->Enabled()) return;
    const std::string title = GAME_NAME + g_banner_type_name;
    bool forced = false;
    const auto use = [&](size_t kind) {
        if (g_banner_lines.size() == kind) return;
        p->ImgShowMatch->Tag = "0";
        forced = true;
    };
    if (const MatchRecord* running = FirstSignedUp(*this, true)) {
        use(RUNNING_LINES);
        const int64_t left = running->Duration - SecondsFromTo(running->StratTime, now).value_or(0);
        g_banner_lines = {title, ScoreText(running->MyScore) + G("积分"),
                          running->match_sort != 0 ? G("第") + std::to_string(running->match_sort) + G("名")
                                                   : G("无排名"),
                          G("剩") + std::to_string(WholeMinutes(left)) + G("分结束"), G("点击查看排名")};
    } else if (const MatchRecord* signed_up = FirstSignedUp(*this, false)) {
        use(SIGNED_UP_LINES);
        const int64_t to_start = SecondsFromTo(now, signed_up->StratTime).value_or(0);
        g_banner_lines = {title, std::to_string(signed_up->SignNum) + G("人已报名"),
                          G("剩") + std::to_string(WholeMinutes(to_start)) + G("分开始"), G("点击查看详细")};
    } else if (g_banner_lines.size() != IDLE_LINES) {
        use(IDLE_LINES);
        g_banner_lines = {title, PrizePreview(*this), G("点击报名")};
    }
    RotateMatchButtonLine(forced, now_tick);
}

void Matches::RotateMatchButtonLine(bool forced, uint64_t now_tick) {
    MatchPanels& p = *Panels();
    if (!forced && now_tick - g_banner_tick < BANNER_ROTATION_MS) return;
    g_banner_tick = now_tick;
    if (g_banner_lines.size() < IDLE_LINES) return;
    const int count = static_cast<int>(g_banner_lines.size());
    const int line = std::clamp(TagNumber(*p.ImgShowMatch), 0, count - 1);
    p.ImgShowMatch->SetICaption(g_banner_lines[line]);
    p.ImgShowMatch->refresh();
    p.ImgShowMatch->Tag = std::to_string((line + 1) % count);
}

// The open ranking panel counts its run down; false when the panel is shut.
bool Matches::CountDownRanking(const std::string& now) {
    MatchPanels* p = Panels();
    if (!p || !p->Pic_sortDetail->Visible()) return false;
    const int16_t i = book.FindCurMatchIndex(book.RankedMatchId());
    if (i < 1) return true;
    const MatchRecord& run = book.RunAt(i);
    Label& label = *p->LblSortInfo[3];
    const auto hide = [&label] {
        label.SetCaption("");
        label.SetVisible(false);
    };
    if (run.StratTime.empty() && !run.EndStratTime.empty() && run.CLastFlg != 0) {
        hide();
        return true;
    }
    if (run.StratTime.empty() || run.CMstate != 1) return true;
    const int64_t span = SecondsFromTo(run.StratTime, now).value_or(0);
    if (span < 0 || span > run.Duration) {
        hide();
        return true;
    }
    book.SetRunLeftTime(i, std::max(Clamped(run.Duration - span), 1));
    label.SetCaption(G("还有") + TimeNumToStr(run.LeftTime, false));
    label.SetVisible(true);
    return true;
}

// The page shown counts its runs down; then the clock asks the server for
// its time again when due.
void Matches::CountDownListPage(const std::string& now) {
    MatchPanels* p = Panels();
    if (!p || !p->Pic_matchDetail->Visible()) return;
    const int page = book.ListPage();
    if (page < 1) return;
    const int first = MatchBook::FirstRowOfPage(page);
    if (first > book.ShownRows()) return;
    for (int k = 0; k < LIST_ROWS && first + k <= book.ShownRows(); ++k)
        CountDownListRow(static_cast<int16_t>(first + k), k, now);
    RequestServerTimeWhenDue();
}

void Matches::CountDownListRow(int16_t shown_row, int k, const std::string& now) {
    const MatchRecord& row = book.ShownRunAt(shown_row);
    MatchPanels& p = *Panels();
    Label& left = *p.LblMathLeft[k];
    Label& entrants = *p.LblMathNum[k];
    const std::string ended = G("已结束");
    if (row.StratTime.empty() || !p.ImgMatch[k]->Visible() || row.CLastFlg != 0) {
        if (left.Caption() == ended) return;
        left.SetCaption(ended);
        entrants.SetCaption("");
        return;
    }
    book.SetShownLeftTime(shown_row, LeftSecs(row.CMstate, SecondsFromTo(row.StratTime, now).value_or(0), row.Duration));
    if (row.CMstate > 1) {
        left.SetCaption("");
        entrants.SetCaption("");
        return;
    }
    const std::string remaining = TimeNumToStr(row.LeftTime, false);
    left.SetCaption(G(row.CMstate == 0 ? "距离开赛时间：" : "距离结束时间：") + remaining);
    entrants.SetCaption(std::to_string(row.SignNum) + G("人已报名"));
    const bool shown_in_detail = row.TypeIdx >= 1 && row.TypeIdx <= book.MatchTypeCount() &&
                                 p.LblShowName->Caption() == GAME_NAME + book.MatchTypeAt(row.TypeIdx).TypeName &&
                                 p.LblShowInfo[0]->Caption() == row.StratTime;
    if (!shown_in_detail || row.CMstate != 1) return;
    Label& detail = *p.LblShowLeftTime;
    detail.SetVisible(true);
    if (detail.FontSize() != FULL_FONT) {
        detail.SetFontSize(FULL_FONT);
        detail.SetForeColor(COLOR_WHITE);
    }
    detail.SetCaption(G("剩余时间：") + remaining);
}
