// Command 75: a run of a match has started, ended or been cancelled.
//   16-19 match id, 20-23 start of the run, 24 new state,
//   25-255 the server's notice
// Only a frame for the current run of a known match changes its record; every
// frame shows the server's notice and redraws the list.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/match_numbers.h"
#include "connection/text_region.h"
#include "platform/gbk.h"

namespace {

constexpr int STATE_AT = 24;
constexpr int NOTICE_AT = 25;

constexpr uint8_t MATCH_STATE_START = 1;
constexpr uint8_t MATCH_STATE_END = 2;
constexpr uint8_t MATCH_STATE_CANCEL = 3;

// The refresh button's picture while a refresh is allowed.
constexpr int REFRESH_READY_PICTURE = 552;

// The ranking panel shows a run under way from its start: the refresh
// button ready again, the drawing empty and the run's start on its time line.
// The panel then closes, to be opened again on the new run.
void ResetOpenRankingPanel(Matches& m, const MatchRecord& match) {
    MatchPanels* p = m.Panels();
    if (!p || !p->Pic_sortDetail->Visible()) return;
    p->ImgRefresh->Tag = "0";
    m.client.media.LoadResPicture(*p->ImgRefresh, REFRESH_READY_PICTURE);
    p->ImgRefresh->SetVisible(true);
    p->ImgRefresh->SetEnabled(true);
    m.g_rank_refresh_tick = 0;
    m.ResetSortDrawing();
    p->LblSortTime->SetCaption(match.StratTime);
    p->LblSortTime->SetVisible(true);
    p->LblSortTime->ZOrder(0);
    p->Pic_sortDetail->SetVisible(false);
}

}  // namespace

void Matches::ReceiveMatchState(const FrameReader& frame) {
    if (!list_fetch.list_state.ListExpected()) return client.LogUnknown("command", CMD_MATCH_STATE);
    const int32_t match_id = MatchLong(frame, MATCH_ID_AT);
    const int16_t i = book.FindCurMatchIndex(match_id);
    const std::string start = TimeNumToStr(MatchLong(frame, RUN_START_AT), true);
    if (i >= 1 && start == book.RunAt(i).StratTime) {
        const uint8_t state = frame.Byte(STATE_AT);
        book.SetRunState(i, state);
        g_match_state_last = state;
        if (state == MATCH_STATE_START) RunStarted(i);
        if (state == MATCH_STATE_END || state == MATCH_STATE_CANCEL) RunOver(i, state == MATCH_STATE_END);
    }
    // A blank notice shows nothing.
    client.media.ShowSysMsg(MatchText(frame, NOTICE_AT));
    book.splitMatchInfo();
    RedrawMatchList(match_id);
}

void Matches::RunStarted(int16_t i) {
    client.media.ShowSysMsg(book.RunAt(i).StratTime + gbk::FromUtf8("比赛开始了！"));
    if (!book.StartRun(i)) {
        g_match_state_last = 0;
        return;
    }
    ShowRankingButton(book.RunAt(i).CId);
    ResetOpenRankingPanel(*this, book.RunAt(i));
}

void Matches::RunOver(int16_t i, bool ended) {
    StopRankingRefresh();
    MatchPanels* p = Panels();
    if (ended) {
        client.media.ShowSysMsg(book.RunAt(i).StratTime + gbk::FromUtf8("比赛结束了！"));
        ShowRankingButton(book.RunAt(i).CId);
    } else if (p) {
        p->ImgShowSort->SetVisible(false);
        p->ImgShowSort->SetEnabled(false);
        p->Pic_sortDetail->SetVisible(false);
    }
    if (book.EndRun(i, ended)) SetMatchPrizeTable(book.RunAt(i), 0, {});
    if (p && p->Pic_sortDetail->Visible()) p->LblSortInfo[3]->SetVisible(false);
}

void Matches::MoveNextRunUp(int16_t i) {
    book.MoveNextRunUp(i);
    SetMatchPrizeTable(book.RunAt(i), 0, {});
}

void Matches::StopRankingRefresh() {
    g_rank_refresh_tick = 0;
    MatchPanels* p = Panels();
    if (!p) return;
    p->ImgRefresh->SetVisible(false);
    p->ImgRefresh->SetEnabled(false);
}
