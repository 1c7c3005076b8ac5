// Commands 82 and 83: the schedule and a match's next run.
//   82: 16 matches n (1 to 18); match k from 17 + 14k: id (4), start of the
//       current run (4; a last byte of 0x80 or more: no run), length in
//       seconds (4), jade base (2)
//   83: 16-19 match id, 20-23 start of the next run (a byte 23 of 0x80 or
//       more: none), 24-27 its length in seconds
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/match_numbers.h"
#include "platform/runtime_error.h"

namespace {

constexpr int SCHEDULE_COUNT_AT = 16;
constexpr int SCHEDULE_ENTRY_BYTES = 14;
constexpr int MAX_SCHEDULED = 18;
constexpr int NEXT_ID_AT = 16;
constexpr int NEXT_START_AT = 20;
constexpr int NEXT_LENGTH_AT = 24;
// A run start whose last byte has the high bit set announces no run.
constexpr uint8_t NO_RUN = 0x80;
// g_match_state_last after a command 75 that started a run.
constexpr int16_t STATE_STARTED = 1;

// The 4-byte run start at `at`: its text, empty for no run, and its seconds.
struct RunStart {
    RunStart(const Matches& m, const FrameReader& frame, int at)
        : secs(frame.Byte(at + 3) >= NO_RUN ? 0 : MatchLong(frame, at)),
          text(frame.Byte(at + 3) >= NO_RUN ? std::string() : TimeNumToStr(secs, true, m.G_MatchType)) {}
    int32_t secs;
    std::string text;
};

// A scheduled match with its current run; nothing of an earlier schedule.
MatchRecord ScheduledMatch(const Matches& m, const FrameReader& frame, int at) {
    MatchRecord match;
    match.CId = MatchLong(frame, at);
    const RunStart start(m, frame, at + 4);
    match.StratTime = start.text;
    match.StratSecs = start.secs;
    match.Duration = MatchLong(frame, at + 8);
    match.StrDuration = TimeNumToStr(match.Duration, false, m.G_MatchType);
    match.JadeBase = MatchInteger(frame, at + 12);
    match.SortList.assign(1, {});
    match.EndPrize.assign(1, {});
    match.Prize.assign(1, {});
    return match;
}

}  // namespace

// The whole table is replaced; the display list and the page follow when the
// registrations, the download's end or a later command rebuild them.
void Matches::ReceiveSchedule(const FrameReader& frame) {
    const int count = frame.Byte(SCHEDULE_COUNT_AT);
    if (count == 0 || list_fetch.g_match_list_url.empty() || list_fetch.Md5_Server.empty() ||
        !list_fetch.list_state.ListExpected())
        return ChannelOffReset();
    book.SetSchedule(std::vector<MatchRecord>(count + 1));
    for (int k = 0; k < count; ++k) {
        if (k == MAX_SCHEDULED) throw RuntimeError("match frame: more than 18 scheduled matches");
        book.SetScheduledMatch(k + 1, ScheduledMatch(*this, frame, SCHEDULE_COUNT_AT + 1 + SCHEDULE_ENTRY_BYTES * k));
    }
}

// The next run becomes the current run at once, unless the last state change
// started a run: then it waits in the next-run fields for that run's end.
void Matches::ReceiveNextRun(const FrameReader& frame) {
    if (!list_fetch.list_state.ListExpected()) return ChannelOffReset();
    const int32_t match_id = MatchLong(frame, NEXT_ID_AT);
    const int16_t i = book.FindCurMatchIndex(match_id);
    if (i < 1) return client.LogUnknown("frame", CMD_MATCH_NEXT);
    const RunStart next(*this, frame, NEXT_START_AT);
    const int32_t length = MatchLong(frame, NEXT_LENGTH_AT);
    book.SetNextRun(i, next.text, next.secs, length, TimeNumToStr(length, false, G_MatchType));
    if (g_match_state_last != STATE_STARTED) {
        MoveNextRunUp(i);
        book.SetEntrants(i, 0);
    }
    g_match_state_last = 0;
    book.splitMatchInfo();
    listPanel.RedrawMatchList(match_id);
}
