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

}  // namespace

void Matches::ReceiveMatchState(const FrameReader& frame) {
    if (!list_fetch.list_state.ListExpected()) return client.LogUnknown("command", CMD_MATCH_STATE);
    const int32_t match_id = MatchLong(frame, MATCH_ID_AT);
    const int16_t i = book.FindCurMatchIndex(match_id);
    const std::string start = TimeNumToStr(MatchLong(frame, RUN_START_AT), true, G_MatchType);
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
    listPanel.RedrawMatchList(match_id);
}

void Matches::RunStarted(int16_t i) {
    client.media.ShowSysMsg(book.RunAt(i).StratTime + gbk::FromUtf8("比赛开始了！"));
    if (!book.StartRun(i)) {
        g_match_state_last = 0;
        return;
    }
    buttons.ShowRankingButton(book.RunAt(i).CId);
    rankingPanel.ResetOpenRankingPanel(book.RunAt(i));
}

void Matches::RunOver(int16_t i, bool ended) {
    StopRankingRefresh();
    if (ended) {
        client.media.ShowSysMsg(book.RunAt(i).StratTime + gbk::FromUtf8("比赛结束了！"));
        buttons.ShowRankingButton(book.RunAt(i).CId);
    } else {
        buttons.HideRankingButton();
        rankingPanel.Hide();
    }
    if (book.EndRun(i, ended)) listPanel.SetMatchPrizeTable(book.RunAt(i), 0, {});
    rankingPanel.HideTimeLeft();
}

void Matches::MoveNextRunUp(int16_t i) {
    book.MoveNextRunUp(i);
    listPanel.SetMatchPrizeTable(book.RunAt(i), 0, {});
}

void Matches::StopRankingRefresh() {
    g_rank_refresh_tick = 0;
    rankingPanel.HideRefresh();
}
