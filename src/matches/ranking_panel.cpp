// The ranking panel's layout, done once when the first verified list
// arrives, its reset before every list is read, and what the channel and
// the clock change on it.
#include "app/client.h"
#include "matches/match_times.h"
#include "matches/start_texts.h"
#include "platform/decimal_text.h"
#include "platform/gbk.h"
#include "platform/window_design.h"

#include <algorithm>

namespace {

constexpr int GIF_RANK_UP = 529, GIF_RANK_DOWN = 532;
// The refresh button's picture while a refresh is allowed.
constexpr int GIF_REFRESH_READY = 552;

}  // namespace

RankingPanel::RankingPanel(Client& client) : client(client) {}

RankingPanel::~RankingPanel() = default;

Matches& RankingPanel::matches() { return client.matches; }

void RankingPanel::LayOut(DesignedControls& made) {
    Pic_sortDetail = made.Take<PictureBox>("Pic_sortDetail");
    Pic_sortDetail->MarkAsPanel();
    LblSortTime = made.Take<Label>("LblSortTime");
    ListSort = made.Take<ListBox>("ListSort");
    made.TakeArray(LblSortInfo, "LblSortInfo");
    ImgRefresh = made.Take<Image>("ImgRefresh");
    ImgCloseList = made.Take<Image>(ArrayName("ImgCloseList", 1));
    ImgUppage = made.Take<Image>(ArrayName("ImgUppage", 1));
    ImgDownpage = made.Take<Image>(ArrayName("ImgDownpage", 1));
    LblshowPage = made.Take<Label>(ArrayName("LblshowPage", 1));
    ResetSortDrawing();
    ConnectHandlers();
}

// The paging shows only with a ranking of more than one page.
void RankingPanel::ResetRankingPanel() {
    Media& media = client.media;
    ResetPanelButtons(media, *ImgCloseList, *ImgUppage, *ImgDownpage, *LblshowPage, GIF_RANK_UP, GIF_RANK_DOWN);
    ImgUppage->SetVisible(false);
    ImgDownpage->SetVisible(false);
    LblshowPage->SetVisible(false);
    ListSort->SetVisible(false);
    ListSort->Clear();
    for (auto& info : LblSortInfo) info->SetCaption("");
    ImgRefresh->Tag = "2";
    media.LoadResPicture(*ImgRefresh, GIF_REFRESH_WAITING);
    ImgRefresh->SetEnabled(false);
    ImgRefresh->SetVisible(false);
}

bool RankingPanel::IsOpen() const { return LaidOut() && Pic_sortDetail->Visible(); }

void RankingPanel::Hide() {
    if (LaidOut()) Pic_sortDetail->SetVisible(false);
}

// The panel shows a run under way from its start: the refresh button ready
// again, the drawing empty and the run's start on its time line. The panel
// then closes, to be opened again on the new run.
void RankingPanel::ResetOpenRankingPanel(const MatchRecord& match) {
    if (!IsOpen()) return;
    ImgRefresh->Tag = "0";
    client.media.LoadResPicture(*ImgRefresh, GIF_REFRESH_READY);
    ImgRefresh->SetVisible(true);
    ImgRefresh->SetEnabled(true);
    matches().g_rank_refresh_tick = 0;
    ResetSortDrawing();
    LblSortTime->SetCaption(match.StratTime);
    LblSortTime->SetVisible(true);
    LblSortTime->ZOrder(0);
    Hide();
}

void RankingPanel::HideRefresh() {
    if (!LaidOut()) return;
    ImgRefresh->SetVisible(false);
    ImgRefresh->SetEnabled(false);
}

// Hidden, the refresh stays as it is.
void RankingPanel::ShowRefreshReady() {
    if (!IsOpen() || !ImgRefresh->Visible() || ImgRefresh->Enabled()) return;
    ImgRefresh->Tag = "0";
    client.media.LoadResPicture(*ImgRefresh, GIF_REFRESH_READY);
    ImgRefresh->SetEnabled(true);
}

void RankingPanel::HideTimeLeft() {
    if (IsOpen()) LblSortInfo[3]->SetVisible(false);
}

void RankingPanel::ShowRankingFigures(const MatchRecord& match, int32_t score) {
    if (!LaidOut()) return;
    LblSortInfo[0]->SetCaption(match.match_sort != 0
                                   ? std::to_string(match.match_sort) + "/" + std::to_string(match.SignNum)
                                   : gbk::FromUtf8("无排名"));
    LblSortInfo[1]->SetCaption(std::to_string(score));
    const bool no_ranking = match.SortList.size() < 2;
    const double behind = no_ranking || match.match_sort == 1 ? 0 : match.SortList[1].Points - match.MyScore;
    LblSortInfo[2]->SetCaption(NumberText(behind));
    LblSortInfo[2]->GrowToCaption();
    for (int k = 0; k < 3; ++k) LblSortInfo[k]->SetVisible(true);
}

bool RankingPanel::CountDownRanking(const std::string& now) {
    if (!IsOpen()) return false;
    MatchBook& book = matches().book;
    const int16_t i = book.FindCurMatchIndex(book.RankedMatchId());
    if (i < 1) return true;
    const MatchRecord& run = book.RunAt(i);
    Label& label = *LblSortInfo[3];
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
    book.SetRunLeftTime(i, std::max(ClampedSeconds(run.Duration - span), 1));
    label.SetCaption(gbk::FromUtf8("还有") + TimeNumToStr(run.LeftTime, false, matches().G_MatchType));
    label.SetVisible(true);
    return true;
}
