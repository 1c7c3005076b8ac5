// Commands 82 and 83: the schedule replaces the match table; a next run
// becomes current at once unless a run was just reported started.
#include "connection/channel_commands.h"
#include "match_book_rows.h"
#include "match_frames.h"
#include "test_client.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct Scheduled {
    int32_t id;
    uint32_t start;  // 0xFFFFFFFF: no run
    uint32_t length;
    uint16_t jade_base;
};

MatchFrame Schedule(std::initializer_list<Scheduled> matches) {
    MatchFrame frame(CMD_MATCH_SCHEDULE);
    frame.U8(16, static_cast<uint8_t>(matches.size()));
    int at = 17;
    for (const Scheduled& s : matches) {
        frame.U32(at, s.id).U32(at + 4, s.start).U32(at + 8, s.length).U16(at + 12, s.jade_base);
        at += 14;
    }
    return frame;
}

MatchFrame NextRun(int32_t id, uint32_t start, uint32_t length = 1800) {
    return MatchFrame(CMD_MATCH_NEXT).U32(16, id).U32(20, start).U32(24, length);
}

class Schedules : public ::testing::Test {
protected:
    Schedules() {
        m().G_MatchType = 1;
        m().list_fetch.list_state.ListRead();
        m().list_fetch.g_match_list_url = "http://127.0.0.1/lists/m2.xml";
        m().list_fetch.Md5_Server = "0123456789abcdef0123456789abcdef";
        t.clock.ms = 5000;
    }
    Matches& m() { return t.client->matches; }
    void Receive(const Frame& frame) { m().MatchMsgDecode(FrameReader(frame)); }

    TestClient t;
};

// Every row starts afresh, even for the ids of the previous schedule; a
// match without a run has no start; nothing is listed until a later command
// rebuilds the display list.
TEST_F(Schedules, ScheduleReplacesTheTable) {
    Receive(Schedule({{7, At(10), 3600, 2}}));
    EditRun(m().book, 1, [&](MatchRecord& old) {
        old.SignFlg = 1, old.SignNum = 5, old.TypeIdx = 1, old.CMstate = 1, old.ActTick = 9, old.NextTime = "11:00:00";
        old.SortList.resize(4);
    });
    m().book.splitMatchInfo();

    Receive(Schedule({{7, At(10, 30), 5400, 3}, {8, 0xFFFFFFFF, 60, 0}, {9, At(23, 59, 59), 86400 + 61, 32767}}));
    ASSERT_EQ(m().book.CurMatchCount(), 3);
    const MatchRecord& first = m().book.RunAt(1);
    EXPECT_EQ(first.CId, 7);
    EXPECT_EQ(first.StratTime, "10:30:00");
    EXPECT_EQ(first.Duration, 5400);
    EXPECT_EQ(gbk::ToUtf8(first.StrDuration), "1小时30分");
    EXPECT_EQ(first.JadeBase, 3);
    EXPECT_EQ(std::tie(first.SignFlg, first.SignNum, first.TypeIdx, first.CMstate, first.ActTick, first.NextTime),
              std::make_tuple(0, 0, 0, 0, 0u, ""));
    EXPECT_EQ(first.SortList.size(), 1u) << "no places";
    EXPECT_EQ(first.Prize, PrizeTable(1));
    EXPECT_EQ(first.EndPrize, PrizeTable(1));
    EXPECT_EQ(m().book.RunAt(2).StratTime, "") << "no current run";
    EXPECT_EQ(gbk::ToUtf8(m().book.RunAt(3).StrDuration), "1天1分1秒");
    EXPECT_EQ(m().book.RunAt(3).JadeBase, 32767);
    EXPECT_EQ(m().book.ShownRows(), 1) << "the display list keeps the previous schedule's rows";
    m().book.splitMatchInfo();
    EXPECT_EQ(m().book.ShownRows(), 2) << "the match without a run is not listed";
}

// Refused: no match, no list location, or neither a list nor a download.
// The channel goes off and the table keeps its rows.
TEST_F(Schedules, ScheduleNeedsAListLocation) {
    Receive(Schedule({{7, At(10), 3600, 0}}));
    struct Case {
        const char* what;
        std::function<void(Matches&)> set;
        MatchFrame frame;
    };
    const Case cases[] = {
        {"no matches", [](Matches&) {}, Schedule({})},
        {"no URL", [](Matches& s) { s.list_fetch.g_match_list_url.clear(); }, Schedule({{8, At(9), 60, 0}})},
        {"no MD5", [](Matches& s) { s.list_fetch.Md5_Server.clear(); }, Schedule({{8, At(9), 60, 0}})},
        {"no list", [](Matches& s) { s.list_fetch.list_state.Withdraw(); }, Schedule({{8, At(9), 60, 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m().list_fetch.list_state.ShowPage();
        m().list_fetch.g_match_list_url = "http://127.0.0.1/lists/m2.xml";
        m().list_fetch.Md5_Server = "0123456789abcdef0123456789abcdef";
        c.set(m());
        Receive(c.frame);
        EXPECT_EQ(m().list_fetch.list_state.Stage(), MatchListStage::Off);
        EXPECT_EQ(m().book.CurMatchCount(), 1);
        EXPECT_EQ(m().book.RunAt(1).CId, 7);
    }
    // A download under way is enough.
    m().list_fetch.list_state.StartDownload();
    Receive(Schedule({{8, At(9), 60, 0}}));
    EXPECT_EQ(m().book.RunAt(1).CId, 8);
}

TEST_F(Schedules, ScheduleLimitsRaise) {
    // Nineteen matches: the first eighteen are taken, then the frame raises.
    MatchFrame many(CMD_MATCH_SCHEDULE);
    many.U8(16, 19);
    for (int k = 0; k < 18; ++k) many.U32(17 + 14 * k, 100 + k).U32(21 + 14 * k, At(10));
    EXPECT_THROW(Receive(many), RuntimeError);
    EXPECT_EQ(m().book.RunAt(18).CId, 117);
    EXPECT_EQ(m().book.FindCurMatchIndex(0), 0);

    EXPECT_THROW(Receive(Schedule({{7, At(10), 3600, 0x8000}})), RuntimeError);
    EXPECT_THROW(Receive(Schedule({{7, At(10), 0x80000000, 0}})), RuntimeError);
    EXPECT_THROW(Receive(Schedule({{-1, At(10), 60, 0}})), RuntimeError);
    // A start with its high bit set is no run, not a fault.
    Receive(Schedule({{7, 0x80000000, 60, 0}}));
    EXPECT_EQ(m().book.RunAt(1).StratTime, "");
}

// The next run of a waiting match is current at once, marks and entrants
// cleared; after a start was reported it waits for one command 83.
TEST_F(Schedules, NextRunBecomesCurrentUnlessARunJustStarted) {
    Receive(Schedule({{7, At(10), 3600, 0}, {8, At(10), 3600, 0}}));
    EditRun(m().book, 1, [&](MatchRecord& match) {
        match.SignFlg = 1, match.SignNum = 4, match.CMstate = 1, match.ActTick = 77;
    });
    const MatchRecord& match = m().book.RunAt(1);

    m().g_match_state_last = 1;
    Receive(NextRun(7, At(11)));
    EXPECT_EQ(std::tie(match.StratTime, match.NextTime, match.NextDuration), std::make_tuple("10:00:00", "11:00:00", 1800));
    EXPECT_EQ(gbk::ToUtf8(match.NextStrDuration), "30分");
    EXPECT_EQ(std::tie(match.SignFlg, match.SignNum, match.CMstate), std::make_tuple(1, 4, 1));
    EXPECT_EQ(m().g_match_state_last, 0);
    EXPECT_EQ(m().book.ShownRows(), 2) << "the display list is rebuilt";

    Receive(NextRun(7, At(12)));
    EXPECT_EQ(std::tie(match.StratTime, match.Duration, match.NextTime, match.NextDuration, match.NextStrDuration),
              std::make_tuple("12:00:00", 1800, "", 0, ""));
    EXPECT_EQ(gbk::ToUtf8(match.StrDuration), "30分");
    EXPECT_EQ(std::tie(match.SignFlg, match.SignNum, match.CMstate, match.ActTick), std::make_tuple(0, 0, 0, 0u));

    Receive(NextRun(8, 0x80000000));
    EXPECT_EQ(m().book.RunAt(2).StratTime, "") << "no next run: no current run";
    EXPECT_EQ(m().book.ShownRows(), 1);
}

TEST_F(Schedules, NextRunOfAnUnknownMatchOrWithoutAList) {
    Receive(Schedule({{7, At(10), 3600, 0}}));
    m().g_match_state_last = 1;
    Receive(NextRun(99, 0xFFFFFFFF, 0xFFFFFFFF));
    EXPECT_EQ(m().g_match_state_last, 1) << "nothing happens";
    EXPECT_EQ(t.Logged("unknown"), (std::vector<std::vector<std::string>>{{"frame", "83"}}));
    EXPECT_THROW(Receive(NextRun(7, At(11), 0x80000000)), RuntimeError);

    m().list_fetch.list_state.ShowPage();
    m().list_fetch.list_state.Withdraw();
    Receive(NextRun(7, At(11)));
    EXPECT_EQ(m().list_fetch.list_state.Stage(), MatchListStage::Off);
    EXPECT_EQ(m().book.RunAt(1).StratTime, "10:00:00");
}

}  // namespace
