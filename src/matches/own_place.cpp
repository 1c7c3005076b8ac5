// Commands 77 and 78: the player's place in the current run while it is under
// way, and the final result once it is over.
//   16-19 match id, 20-23 start of the run, 24-27 place (1 first, 0 none),
//   28-31 score
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/match_numbers.h"
#include "platform/decimal_text.h"
#include "platform/gbk.h"
#include "platform/spaces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int PLACE_AT = 24;
constexpr int SCORE_AT = 28;

// The place is kept in a 16-bit number.
int16_t ReadPlace(const FrameReader& frame) {
    const int32_t place = MatchLong(frame, PLACE_AT);
    if (place > INT16_MAX) throw RuntimeError("match frame: place past 32767");
    return static_cast<int16_t>(place);
}

// The number a part of a rank text begins with; 0 without leading digits.
int64_t LeadingDigits(const std::string& part) {
    int64_t value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') break;
        value = std::min<int64_t>(value * 10 + (c - '0'), INT32_MAX);
    }
    return value;
}

// The text between the first and the last character (GBK).
std::string Inner(const std::string& text) {
    if (gbk::Length(text) <= 2) return {};
    const size_t first = gbk::CharBytes(text, 0);
    size_t last = first;
    for (size_t at = first; at < text.size(); at += gbk::CharBytes(text, at)) last = at;
    return text.substr(first, last - first);
}

// Whether rank text "第3名" or "第4-10名" covers `place`.
bool RankCovers(const std::string& rank, int16_t place) {
    const std::string inner = Inner(rank);
    if (inner.empty()) return false;
    const size_t dash = inner.find('-');
    if (dash == std::string::npos) return LeadingDigits(inner) == place;
    if (inner.find('-', dash + 1) != std::string::npos) return false;
    return LeadingDigits(inner.substr(0, dash)) <= place && LeadingDigits(inner.substr(dash + 1)) >= place;
}

// The reward of the first prize row that covers `place`; empty for none.
std::string RewardFor(const PrizeTable& prizes, int16_t place) {
    for (const auto& row : prizes)
        if (RankCovers(row[0], place)) return row[1];
    return {};
}

}  // namespace

// The report's run, when it is the current run of a known match; the list not
// read, another match or another run drop the frame (0).
int16_t Matches::ReportedRun(const FrameReader& frame) {
    const uint8_t command = frame.Byte(3);
    if (!list_fetch.list_state.ListExpected()) {
        client.LogUnknown("command", command);
        return 0;
    }
    const int16_t i = book.FindCurMatchIndex(MatchLong(frame, MATCH_ID_AT));
    if (i < 1 || TimeNumToStr(MatchLong(frame, RUN_START_AT), true, G_MatchType) != book.RunAt(i).StratTime) {
        client.LogUnknown("frame", command);
        return 0;
    }
    return i;
}

void Matches::ReceiveOwnPlace(const FrameReader& frame) {
    const int16_t i = ReportedRun(frame);
    if (i < 1) return;
    const int16_t place = ReadPlace(frame);
    const int32_t score = MatchLong(frame, SCORE_AT);
    // A place of 0 during the run keeps the place known before.
    book.SetPlace(i, place > 0 ? place : book.RunAt(i).match_sort, score);
    buttons.PointRankingAt(book.RunAt(i));
    rankingPanel.ShowRankingFigures(book.RunAt(i), score);
}

void Matches::ReceiveFinalResult(const FrameReader& frame) {
    const int16_t i = ReportedRun(frame);
    if (i < 1) return;
    const int16_t place = ReadPlace(frame);
    const int32_t score = MatchLong(frame, SCORE_AT);
    book.SetPlace(i, place, score);
    const MatchRecord* match = &book.RunAt(i);
    buttons.PointRankingAt(*match);
    // A final ranking is not refreshed.
    StopRankingRefresh();
    rankingPanel.ShowRankingFigures(*match, score);
    const std::string reward = RewardFor(match->Prize, match->match_sort);
    if (!TrimSpaces(reward).empty()) {
        client.media.ShowSysMsg(gbk::FromUtf8("恭喜您在") + match->StratTime + gbk::FromUtf8("开始的比赛中取得第") +
                                std::to_string(match->match_sort) + gbk::FromUtf8("名!"));
        client.media.ShowSysMsg(gbk::FromUtf8("获得") + reward + "!");
    }
    listPanel.MarkCardWithoutPrize();
}
