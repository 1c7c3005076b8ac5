// The match tables: their reset, the two lookups by id and the display list.
#include "app/client.h"

#include <algorithm>

namespace {

// The used rows of a table: 1 to its count, never past its end.
template <typename Row>
size_t UsedRows(const std::vector<Row>& table, int16_t count) {
    return table.empty() ? 0 : std::clamp<size_t>(count > 0 ? count : 0, 0, table.size() - 1);
}

}  // namespace

void Matches::initMatchData() {
    g_auto_signup_secs = 0;
    g_banner_lines.assign(1, {});

    AllMatchNum = 0;
    AllMatch.assign(1, {});
    CurMatchNum = 0;
    CurMatch.assign(1, {});
    CurMatchShowNum = 0;
    CurMatchShow.assign(1, {});
    client.shop.ForgetItems();

    g_match_state_last = 0;
    g_match_mine_received = 0;
    g_match_list_url.clear();
    MatchFileName.clear();
    g_match_list_shown = 0;
    g_match_list_ok = 0;
    Md5_Server.clear();
    g_match_downloading = 0;
    g_match_list_parsed = 0;

    g_rank_refresh_tick = 0;
    g_banner_tick = 0;
    g_server_secs = 0;
    g_time_sync_tick = 0;
    g_clock_tick = 0;
    g_time_request_tick = 0;
}

int16_t Matches::FindMatchTypeIndex(const MatchRecord& match) const {
    if (match.CId == 0) return 0;
    for (size_t i = 1; i <= UsedRows(AllMatch, AllMatchNum); ++i)
        if (AllMatch[i].TypeId == match.CId) return static_cast<int16_t>(i);
    return 0;
}

int16_t Matches::FindCurMatchIndex(int32_t match_id) const {
    if (match_id == 0) return 0;
    for (size_t i = 1; i <= UsedRows(CurMatch, CurMatchNum); ++i)
        if (CurMatch[i].CId == match_id) return static_cast<int16_t>(i);
    return 0;
}

// A match whose champion was announced shows twice: its current run, then
// the finished run under the champion's start text.
void Matches::splitMatchInfo() {
    CurMatchShow.assign(1, {});
    for (size_t i = 1; i <= UsedRows(CurMatch, CurMatchNum); ++i) {
        const MatchRecord& match = CurMatch[i];
        if (!match.StratTime.empty()) {
            CurMatchShow.push_back(match);
            CurMatchShow.back().CLastFlg = 0;
        }
        if (!match.LStratTime.empty() && match.CLastFlg != 0) {
            MatchRecord finished = match;
            finished.StratTime = match.LStratTime;
            finished.CLastFlg = -1;
            finished.SignFlg = 0;
            finished.CMstate = 0;
            finished.SignNum = 0;
            CurMatchShow.push_back(std::move(finished));
        }
    }
    CurMatchShowNum = static_cast<int16_t>(CurMatchShow.size() - 1);
}
