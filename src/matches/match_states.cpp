// Command 75: a run of a match has started, ended or been cancelled.
//   16-19 match id, 20-23 start of the run, 24 new state,
//   25-255 the server's notice
// Only a frame for the current run of a known match changes its record; every
// frame shows the server's notice and redraws the list.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/match_numbers.h"
#include "matches/text_region.h"
#include "platform/gbk.h"

#include <utility>

namespace {

constexpr int STATE_AT = 24;
constexpr int NOTICE_AT = 25;

constexpr uint8_t MATCH_STATE_START = 1;
constexpr uint8_t MATCH_STATE_END = 2;
constexpr uint8_t MATCH_STATE_CANCEL = 3;

}  // namespace

void Matches::ReceiveMatchState(const FrameReader& frame) {
    if (!list_state.ListExpected()) return client.LogUnknown("command", CMD_MATCH_STATE);
    const int32_t match_id = MatchLong(frame, MATCH_ID_AT);
    const int16_t i = book.FindCurMatchIndex(match_id);
    const std::string start = TimeNumToStr(MatchLong(frame, RUN_START_AT), true);
    if (i >= 1 && start == book.CurMatch[i].StratTime) {
        const uint8_t state = frame.Byte(STATE_AT);
        book.CurMatch[i].CMstate = state;
        g_match_state_last = state;
        if (state == MATCH_STATE_START) RunStarted(book.CurMatch[i]);
        if (state == MATCH_STATE_END || state == MATCH_STATE_CANCEL) RunOver(book.CurMatch[i], state == MATCH_STATE_END);
    }
    // A blank notice shows nothing.
    client.media.ShowSysMsg(MatchText(frame, NOTICE_AT));
    book.splitMatchInfo();
    listPanel.RedrawMatchList(match_id);
}

void Matches::RunStarted(MatchRecord& match) {
    client.media.ShowSysMsg(match.StratTime + gbk::FromUtf8("比赛开始了！"));
    match.CLastFlg = 0;
    match.LStratTime.clear();
    match.LChampPrize.clear();
    match.LChampName.clear();
    if (match.SignFlg == 0) {
        // A run the player is not in leaves the list until its next run.
        match.StratTime.clear();
        match.ActTick = 0;
        g_match_state_last = 0;
        return;
    }
    match.CMstate = MATCH_STATE_START;
    buttons.ShowRankingButton(match.CId);
    match.EndStratTime.clear();
    match.EndPrize.assign(1, {});
    match.SortList.assign(1, {});
    rankingPanel.ResetOpenRankingPanel(match);
}

void Matches::RunOver(MatchRecord& match, bool ended) {
    match.SignFlg = 0;
    match.CMstate = 0;
    match.CLastFlg = 0;
    StopRankingRefresh();
    if (ended) {
        client.media.ShowSysMsg(match.StratTime + gbk::FromUtf8("比赛结束了！"));
        buttons.ShowRankingButton(match.CId);
        match.EndStratTime = match.StratTime;
        match.EndSignNum = match.SignNum;
        match.EndPrize = match.Prize;
    } else {
        buttons.HideRankingButton();
        rankingPanel.Hide();
        match.EndStratTime.clear();
        match.SortList.assign(1, {});
    }
    // Ended or cancelled, the run leaves the list until a next run is known.
    match.StratTime.clear();
    match.SignNum = 0;
    if (!match.NextTime.empty()) MoveNextRunUp(match);
    rankingPanel.HideTimeLeft();
}

void Matches::MoveNextRunUp(MatchRecord& match) {
    match.StratTime = std::exchange(match.NextTime, {});
    match.StratSecs = std::exchange(match.NextSecs, 0);
    match.Duration = std::exchange(match.NextDuration, 0);
    match.StrDuration = std::exchange(match.NextStrDuration, {});
    match.CMstate = 0;
    match.SignFlg = 0;
    match.ActTick = 0;
    listPanel.SetMatchPrizeTable(match, 0, {});
}

void Matches::StopRankingRefresh() {
    g_rank_refresh_tick = 0;
    rankingPanel.HideRefresh();
}
