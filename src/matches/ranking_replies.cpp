// Command 79: one page of a run's ranking, up to six consecutive places.
//   16-19 match id, 20-23 start of the run, 24-25 first place s (unsigned),
//   26-27 count n; entry k from 28 + 36k: nickname (32 bytes, a text region
//   whose last lead byte borrows the next byte), points (4)
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/match_numbers.h"
#include "connection/text_region.h"
#include "platform/gbk.h"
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

}  // namespace

void Matches::ReceiveRankingPage(const FrameReader& frame) {
    if (!list_fetch.list_state.ListExpected()) return client.LogUnknown("frame", CMD_MATCH_RANKING);
    const int32_t match_id = MatchLong(frame, RANK_ID_AT);
    const int16_t i = book.FindCurMatchIndex(match_id);
    // A page of a match no longer scheduled, or of another run than its current one.
    if (i < 1 || TimeNumToStr(MatchLong(frame, RANK_START_AT), true, G_MatchType) != book.RunAt(i).StratTime)
        return client.LogUnknown("frame", CMD_MATCH_RANKING);
    if (rankingPanel.LaidOut()) book.PointRankingAt(match_id);
    const int first = frame.Byte(RANK_FIRST_AT) | frame.Byte(RANK_FIRST_AT + 1) << 8;
    const int count = MatchInteger(frame, RANK_COUNT_AT);
    if (count == 0) return;
    // Checked before the ranking is resized, so a bad count leaves it whole.
    if (count > MAX_RANK_ENTRIES) throw RuntimeError("match frame: ranking entries past the frame");
    book.SizeRanking(i, static_cast<size_t>(first + count));
    // A nickname cut inside a character loses that lead byte in the ranking,
    // and so in the player's own record it is compared with.
    const std::string_view own_nick = gbk::WithoutLoneLeadByte(client.dispatch.Detail[0].username);
    for (int k = 0; k < count; ++k) {
        const int at = RANK_ENTRIES_AT + RANK_ENTRY_BYTES * k;
        const RankEntry entry{MatchField(frame, at, at + RANK_NICK_BYTES), MatchLong(frame, at + RANK_NICK_BYTES)};
        book.SetRankEntry(i, static_cast<size_t>(first + k), entry);
        if (entry.Nick != own_nick) continue;
        if (first + k > INT16_MAX) throw RuntimeError("match frame: own place past 32767");
        book.SetPlace(i, static_cast<int16_t>(first + k), entry.Points);
    }
    if (rankingPanel.IsOpen()) rankingPanel.ShowRankingReply(book.RunAt(i), first);
    if (!buttons.RankingButtonShown()) buttons.ShowRankingButton(match_id);
}
