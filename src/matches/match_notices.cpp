// Commands 87 to 90 of the match channel: a run's entrants and jade base,
// the champion of a finished run, the automatic sign-up window.
//   87: 16-19 match id, 20-23 start of the run, 24-25 entrants,
//       26-29 jade base (0: the match's own)
//   88: 16-19 match id, 20-23 start of the run, 24-27 jade base
//   89: 16-19 match id, 20-23 start of the finished run,
//       24-55 the champion's nickname (a character cut at 55 is dropped),
//       56-255 the reward
//   90: 16-19 the automatic sign-up window in seconds (0: off)
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/match_numbers.h"
#include "connection/text_region.h"
#include "platform/gbk.h"

#include <algorithm>

namespace {
constexpr int ENTRANTS_AT = 24;
constexpr int ENTRANTS_JADE_BASE_AT = 26;
constexpr int JADE_BASE_AT = 24;
constexpr int CHAMPION_AT = 24;
constexpr int CHAMPION_END = 56;
constexpr int REWARD_AT = 56;
constexpr int WINDOW_AT = 16;
}  // namespace

int16_t Matches::FindNoticeMatch(const FrameReader& frame) {
    const int16_t i = book.FindCurMatchIndex(MatchLong(frame, MATCH_ID_AT));
    if (i < 1) client.LogUnknown("frame", frame.Byte(3));
    return i;
}

// The count belongs to the current run, with its prize table; for any other
// run it is the next run's count.
void Matches::ReceiveEntrants(const FrameReader& frame) {
    const std::string start = TimeNumToStr(MatchLong(frame, RUN_START_AT), true, G_MatchType);
    const int16_t entrants = MatchInteger(frame, ENTRANTS_AT);
    const int32_t jade_base = MatchLong(frame, ENTRANTS_JADE_BASE_AT);
    const int16_t i = FindNoticeMatch(frame);
    if (i < 1) return;
    if (start == book.RunAt(i).StratTime) {
        book.SetEntrants(i, entrants);
        listPanel.SetMatchPrizeTable(book.RunAt(i), jade_base, start);
    } else {
        book.SetNextEntrants(i, entrants);
    }
    book.splitMatchInfo();
    const int16_t row = book.SlotRow(0);
    if (listPanel.RebuildOpenListPage() && row > 0) listPanel.ShowMatchDetail(row);
}

// Only the current run's prize table changes; the open page is not rebuilt.
void Matches::ReceiveJadeBase(const FrameReader& frame) {
    const std::string start = TimeNumToStr(MatchLong(frame, RUN_START_AT), true, G_MatchType);
    const int32_t jade_base = MatchLong(frame, JADE_BASE_AT);
    const int16_t i = FindNoticeMatch(frame);
    if (i < 1 || !listPanel.SetMatchPrizeTable(book.RunAt(i), jade_base, start)) return;
    book.splitMatchInfo();
    listPanel.ShowFirstDetailWhenOpen();
}

// The finished run keeps its champion until the match's next run starts; it
// gets a result card of its own in the list meanwhile.
void Matches::ReceiveChampion(const FrameReader& frame) {
    const int16_t i = FindNoticeMatch(frame);
    if (i < 1) return;
    book.SetChampion(i, TimeNumToStr(MatchLong(frame, RUN_START_AT), true, G_MatchType),
                     MatchField(frame, CHAMPION_AT, CHAMPION_END), MatchText(frame, REWARD_AT));
    const MatchRecord& match = book.RunAt(i);
    client.media.ShowSysMsg(gbk::FromUtf8("冠军(") + match.LStratTime + gbk::FromUtf8(")：") + match.LChampName);
    client.media.ShowSysMsg(gbk::FromUtf8("冠军奖励：") + match.LChampPrize);
    client.media.ShowSysMsg(gbk::FromUtf8("下一场比赛开始接受报名!"));
    banner.Banner().Add(match.LStratTime + gbk::FromUtf8("的比赛已经结束，玩家") + match.LChampName +
                        gbk::FromUtf8("夺得了冠军，获得了") + match.LChampPrize + gbk::FromUtf8("奖励！"));
    if (match.EndStratTime == match.LStratTime && !match.StratTime.empty())
        banner.Banner().Add(match.StratTime + gbk::FromUtf8("的比赛开始接受报名，请大家点击左上按钮参与报名！"));
    book.splitMatchInfo();
    if (listPanel.RebuildOpenListPage()) listPanel.ShowMatchDetail(book.SlotRow(0));
}

// The match clock signs up by itself within the window; nothing happens now.
void Matches::ReceiveAutoSignUpWindow(const FrameReader& frame) { g_auto_signup_secs = MatchLong(frame, WINDOW_AT); }
