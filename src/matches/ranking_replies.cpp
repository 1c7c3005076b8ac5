// Command 79: one page of a run's ranking, up to six consecutive places.
//   16-19 match id, 20-23 start of the run, 24-25 first place s (unsigned),
//   26-27 count n; entry k from 28 + 36k: nickname (32 bytes, a text region
//   whose last lead byte borrows the next byte), points (4)
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/match_numbers.h"
#include "connection/text_region.h"
#include "platform/decimal_text.h"
#include "platform/runtime_error.h"

#include <string>

namespace {

constexpr int RANK_ID_AT = 16;
constexpr int RANK_START_AT = 20;
constexpr int RANK_FIRST_AT = 24;
constexpr int RANK_COUNT_AT = 26;
constexpr int RANK_ENTRIES_AT = 28;
constexpr int RANK_ENTRY_BYTES = 36;
constexpr int RANK_NICK_BYTES = 32;
// Six entries fill the frame up to offset 243; a seventh would run past it.
constexpr int MAX_RANK_ENTRIES = 6;

// Places held: the upper bound of the ranking (row 0 holds none).
int PlacesHeld(const MatchRecord& match) { return static_cast<int>(match.SortList.size()) - 1; }

}  // namespace

std::string Matches::LeaderGapText(const MatchRecord& match) {
    if (PlacesHeld(match) < 1 || match.match_sort == 1) return "0";
    return NumberText(match.SortList[1].Points - match.MyScore);
}

bool Matches::ShowRankingPage(const MatchRecord& match, int16_t start) {
    MatchPanels* p = panels_.get();
    if (!p) return false;
    std::string page, pages, caption = p->LblshowPage[1]->Caption();
    const bool paged = DrawSortList(p->sort_drawing, match.SortList, page, pages, caption, start);
    for (Control* button : {static_cast<Control*>(p->ImgUppage[1].get()), static_cast<Control*>(p->ImgDownpage[1].get())}) {
        button->SetVisible(paged);
        button->SetEnabled(paged);
        if (paged) button->ZOrder(0);
    }
    p->LblshowPage[1]->SetVisible(paged);
    if (paged) {
        book.ShowRankingPage(std::stoi(page), std::stoi(pages));
        p->LblshowPage[1]->SetCaption(caption);
    }
    return paged;
}

void Matches::ReceiveRankingPage(const FrameReader& frame) {
    if (!list_fetch.list_state.ListExpected()) return client.LogUnknown("frame", CMD_MATCH_RANKING);
    const int32_t match_id = MatchLong(frame, RANK_ID_AT);
    const int16_t i = book.FindCurMatchIndex(match_id);
    // A page of a match no longer scheduled, or of another run than its current one.
    if (i < 1 || TimeNumToStr(MatchLong(frame, RANK_START_AT), true) != book.RunAt(i).StratTime)
        return client.LogUnknown("frame", CMD_MATCH_RANKING);
    MatchPanels* p = panels_.get();
    if (p) book.PointRankingAt(match_id);
    const int first = frame.Byte(RANK_FIRST_AT) | frame.Byte(RANK_FIRST_AT + 1) << 8;
    const int count = MatchInteger(frame, RANK_COUNT_AT);
    if (count == 0) return;
    // Checked before the ranking is resized, so a bad count leaves it whole.
    if (count > MAX_RANK_ENTRIES) throw RuntimeError("match frame: ranking entries past the frame");
    book.SizeRanking(i, static_cast<size_t>(first + count));
    const std::string& own_nick = client.dispatch.Detail[0].username;
    for (int k = 0; k < count; ++k) {
        const int at = RANK_ENTRIES_AT + RANK_ENTRY_BYTES * k;
        const RankEntry entry{MatchText(frame, at, at + RANK_NICK_BYTES), MatchLong(frame, at + RANK_NICK_BYTES)};
        book.SetRankEntry(i, static_cast<size_t>(first + k), entry);
        if (entry.Nick != own_nick) continue;
        if (first + k > INT16_MAX) throw RuntimeError("match frame: own place past 32767");
        book.SetPlace(i, static_cast<int16_t>(first + k), entry.Points);
    }
    if (!p) return;
    if (p->Pic_sortDetail->Visible()) ShowRankingReply(book.RunAt(i), first);
    if (!p->ImgShowSort->Visible()) ShowRankingButton(match_id);
}

// The open panel after a page: a first page redraws it from place 1, a later
// one only brings the page count up to date; the own lines are written anew.
void Matches::ShowRankingReply(const MatchRecord& match, int first) {
    MatchPanels& p = *panels_;
    if (first > FIRST_PAGE_PLACES) {
        const int places = PlacesHeld(match);
        const int pages = places / PAGE_PLACES + (places % PAGE_PLACES != 0 ? 1 : 0);
        book.SetRankingPages(pages);
        // No page while a requested ranking is on its way.
        const int page = book.RankingPage();
        p.LblshowPage[1]->SetCaption((page > 0 ? std::to_string(page) : "") + "/" + std::to_string(pages));
    } else {
        ShowRankingPage(match, 1);
    }
    p.LblSortInfo[0]->SetCaption(match.match_sort != 0
                                     ? std::to_string(match.match_sort) + "/" + std::to_string(match.SignNum)
                                     : gbk::FromUtf8("无排名"));
    p.LblSortInfo[1]->SetCaption(NumberText(match.MyScore));
    p.LblSortInfo[2]->SetCaption(LeaderGapText(match));
    p.LblSortInfo[2]->GrowToCaption();
    for (int line = 0; line < 3; ++line) p.LblSortInfo[line]->SetVisible(true);
}
