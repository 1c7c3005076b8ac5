// Command 75: a run starting, ending or cancelled, on the match record, the
// ranking button and panel, and the system-message line.
#include "connection/channel_commands.h"
#include "control_input.h"
#include "match_frames.h"
#include "match_list_fixture.h"

namespace {

class MatchStates : public MatchListFixture {
protected:
    void SetUp() override {
        const int16_t type = AddType(7, "周赛", {Prize("第1名", "翡翠奖励×2", "2"), Prize("第2名", "50金币")});
        AddMatch(7, "20:00:00", [&](MatchRecord& run) {
            run.TypeIdx = type;
            run.JadeBase = 10;
            run.SignNum = 12;
            run.Prize = {Prize("第1名", "旧奖励"), Prize("第2名", "旧奖励二")};
            run.LStratTime = "19:00:00";
            run.LChampName = "champ";
            run.CLastFlg = -1;
        });
        m().list_fetch.list_state.ListRead();
        p.emplace(LayOut());
        ClearSysLines();
    }
    const MatchRecord& Run() { return m().book.RunAt(1); }
    void Receive(uint8_t state, uint32_t start = At(20), const std::string& notice = "服务器通知") {
        m().MatchMsgDecode(
            FrameReader(MatchFrame(CMD_MATCH_STATE).U32(16, 7).U32(20, start).U8(24, state).Text(25, notice)));
    }
    // The ranking panel open on a run with its countdown line showing.
    void OpenRankingPanel() {
        p->ranking.Pic_sortDetail->SetVisible(true);
        p->ranking.LblSortInfo[3]->SetVisible(true);
        p->ranking.ImgRefresh->Tag = "2";
        m().g_rank_refresh_tick = 99;
    }

    // An end of the signed-up run with the ranking panel open: the finished
    // run is kept and the ranking stays for the player to look at.
    void EndWithPanelOpen() {
        EditRun(m().book, 1, [&](MatchRecord& r) {
            r.SignFlg = 1;
            r.SortList = {{}, {"a", 5}};
        });
        OpenRankingPanel();
        const PrizeTable finished = Run().Prize;
        Receive(2);
        EXPECT_EQ(Run().EndStratTime, "20:00:00");
        EXPECT_EQ(Run().EndSignNum, 12);
        EXPECT_EQ(Run().EndPrize, finished);
        EXPECT_EQ(Run().SignNum, 0);
        EXPECT_EQ(Run().SignFlg, 0);
        EXPECT_EQ(Run().CMstate, 0);
        EXPECT_EQ(m().g_match_state_last, 2);
        EXPECT_EQ(Run().SortList.size(), 2u);
        EXPECT_TRUE(p->buttons.ImgShowSort->Visible());
        EXPECT_EQ(m().book.RankedMatchId(), 7);
        EXPECT_FALSE(p->ranking.ImgRefresh->Visible());
        EXPECT_FALSE(p->ranking.ImgRefresh->Enabled());
        EXPECT_EQ(m().g_rank_refresh_tick, 0u);
        EXPECT_FALSE(p->ranking.LblSortInfo[3]->Visible());
        EXPECT_EQ(SysLines(), (std::vector<std::string>{"20:00:00比赛结束了！", "服务器通知"}));
    }

    std::optional<MatchFeatures> p;
};

TEST_F(MatchStates, StartWithoutThePlayerTakesTheRunOffTheList) {
    EditRun(m().book, 1, [&](MatchRecord& r) { r.ActTick = 5; });
    Receive(1);
    EXPECT_EQ(Run().StratTime, "");
    EXPECT_EQ(Run().CMstate, 1);
    EXPECT_EQ(m().g_match_state_last, 0);
    EXPECT_EQ(Run().ActTick, 0u);
    EXPECT_EQ(Run().CLastFlg, 0);
    EXPECT_EQ(Run().LStratTime + Run().LChampName, "");
    EXPECT_FALSE(p->buttons.ImgShowSort->Visible());
    EXPECT_EQ(SysLines(), (std::vector<std::string>{"20:00:00比赛开始了！", "服务器通知"}));
}

TEST_F(MatchStates, StartWithThePlayerResetsAndClosesTheRankingPanel) {
    EditRun(m().book, 1, [&](MatchRecord& r) {
        r.SignFlg = 1;
        r.EndStratTime = "18:00:00";
        r.SortList = {{}, {"a", 5}};
    });
    OpenRankingPanel();
    Receive(1);
    EXPECT_EQ(Run().StratTime, "20:00:00");
    EXPECT_EQ(Run().CMstate, 1);
    EXPECT_EQ(m().g_match_state_last, 1);
    EXPECT_EQ(Run().EndStratTime, "");
    EXPECT_EQ(Run().EndPrize.size(), 1u);
    EXPECT_EQ(Run().SortList.size(), 1u);
    EXPECT_TRUE(p->buttons.ImgShowSort->Visible());
    EXPECT_TRUE(p->buttons.ImgShowSort->Enabled());
    EXPECT_EQ(m().book.RankedMatchId(), 7);
    EXPECT_EQ(p->ranking.ImgRefresh->Tag, "0");
    EXPECT_TRUE(p->ranking.ImgRefresh->Visible());
    EXPECT_TRUE(p->ranking.ImgRefresh->Enabled());
    EXPECT_EQ(m().g_rank_refresh_tick, 0u);
    EXPECT_EQ(p->ranking.LblSortTime->Caption(), "20:00:00");
    EXPECT_FALSE(p->ranking.Pic_sortDetail->Visible());
}

TEST_F(MatchStates, EndWithoutANextRunLeavesTheListEmpty) {
    EndWithPanelOpen();
    EXPECT_EQ(Run().StratTime, "");
}

// The next run becomes the current one at once, on a prize table made afresh
// from the template with the record's jade base.
TEST_F(MatchStates, EndMovesTheNextRunUp) {
    EditRun(m().book, 1, [&](MatchRecord& r) {
        r.NextTime = "22:00:00";
        r.NextSecs = At(22);
        r.NextDuration = 1800;
        r.NextStrDuration = G("30分");
        r.ActTick = 5;
    });
    EndWithPanelOpen();
    EXPECT_EQ(Run().StratTime, "22:00:00");
    EXPECT_EQ(Run().StratSecs, int32_t(At(22)));
    EXPECT_EQ(Run().Duration, 1800);
    EXPECT_EQ(U(Run().StrDuration), "30分");
    EXPECT_EQ(Run().NextTime + Run().NextStrDuration, "");
    EXPECT_EQ(Run().NextDuration, 0);
    EXPECT_EQ(Run().ActTick, 0u);
    ASSERT_EQ(Run().Prize.size(), 2u);
    EXPECT_EQ(U(Run().Prize[0][1]), "20个翡翠");
}

TEST_F(MatchStates, CancelDropsTheRunAndItsRanking) {
    EditRun(m().book, 1, [&](MatchRecord& r) {
        r.SignFlg = 1;
        r.EndStratTime = "18:00:00";
        r.SortList = {{}, {"a", 5}};
        r.NextTime = "22:00:00";
    });
    m().buttons.ShowRankingButton(7);
    OpenRankingPanel();
    Receive(3);
    EXPECT_EQ(Run().EndStratTime, "");
    EXPECT_EQ(Run().SortList.size(), 1u);
    EXPECT_EQ(Run().SignNum, 0);
    EXPECT_EQ(Run().StratTime, "22:00:00");
    EXPECT_EQ(m().g_match_state_last, 3);
    EXPECT_FALSE(p->buttons.ImgShowSort->Visible());
    EXPECT_FALSE(p->buttons.ImgShowSort->Enabled());
    EXPECT_FALSE(p->ranking.Pic_sortDetail->Visible());
    EXPECT_FALSE(p->ranking.ImgRefresh->Visible());
    EXPECT_EQ(SysLines(), (std::vector<std::string>{"服务器通知"}));
}

// Without a next run the cancelled run leaves the list, its sign-up button
// with it, until the next run is announced.
TEST_F(MatchStates, CancelWithoutANextRunLeavesTheListUntilTheNextRun) {
    p->list.Pic_matchDetail->SetVisible(true);
    EditRun(m().book, 1, [&](MatchRecord& r) { r.CLastFlg = 0; });
    Receive(3);
    EXPECT_EQ(Run().StratTime, "");
    EXPECT_EQ(m().book.ShownRows(), 0);
    EXPECT_FALSE(p->list.ImgSign->Visible());

    m().MatchMsgDecode(FrameReader(MatchFrame(CMD_MATCH_NEXT).U32(16, 7).U32(20, At(22)).U32(24, 1800)));
    EXPECT_EQ(Run().StratTime, "22:00:00");
    EXPECT_EQ(Run().StratSecs, int32_t(At(22)));
    ASSERT_EQ(m().book.ShownRows(), 1);
    EXPECT_EQ(m().book.ShownRunAt(1).StratTime, "22:00:00");
    EXPECT_TRUE(p->list.ImgSign->Visible());
}

// A cancel that comes while the ranking panel zooms open for its run closes
// the panel with the button that opened it.
TEST_F(MatchStates, CancelDuringTheRankingPanelsZoomClosesIt) {
    EditRun(m().book, 1, [&](MatchRecord& r) {
        r.SignFlg = 1;
        r.CMstate = 1;
    });
    m().buttons.ShowRankingButton(7);
    int waits = 0;
    tc.clock.during_wait = [&] {
        if (++waits == 40) Receive(3);
    };
    Press(*p->buttons.ImgShowSort, {3, 3});
    tc.clock.during_wait = nullptr;
    ASSERT_GE(waits, 40);
    EXPECT_FALSE(p->buttons.ImgShowSort->Visible());
    EXPECT_FALSE(p->ranking.Pic_sortDetail->Visible());
}

// A state no run goes to, or a notice for another run, changes no more than
// the state byte (for the current run): the notice still shows.
TEST_F(MatchStates, OtherStatesAndOtherRunsOnlyShowTheNotice) {
    EditRun(m().book, 1, [&](MatchRecord& r) { r.SignFlg = 1; });
    Receive(4);
    EXPECT_EQ(Run().CMstate, 4);
    EXPECT_EQ(m().g_match_state_last, 4);
    EXPECT_EQ(Run().StratTime, "20:00:00");
    EXPECT_EQ(Run().SignFlg, 1);
    EXPECT_EQ(Run().CLastFlg, -1);
    Receive(2, At(21));
    EXPECT_EQ(Run().CMstate, 4);
    EXPECT_EQ(Run().StratTime, "20:00:00");
    EXPECT_EQ(Run().EndStratTime, "");
    Receive(1, At(20), "   ");
    // The box keeps the last two lines.
    EXPECT_EQ(SysLines(), (std::vector<std::string>{"服务器通知", "20:00:00比赛开始了！"}));
}

TEST_F(MatchStates, IgnoredBeforeTheListIsRead) {
    m().list_fetch.list_state.SwitchOff();
    Receive(2);
    EXPECT_EQ(Run().StratTime, "20:00:00");
    EXPECT_TRUE(SysLines().empty());
    EXPECT_EQ(tc.t.Logged("unknown"), (std::vector<std::vector<std::string>>{{"command", "75"}}));
}

}  // namespace
