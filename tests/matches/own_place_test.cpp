// Commands 77 and 78: the player's place during a run and the final result,
// on the record, the ranking panel's figures and the congratulation lines.
#include "connection/channel_commands.h"
#include "match_frames.h"
#include "match_list_fixture.h"
#include "platform/runtime_error.h"

namespace {

class OwnPlace : public MatchListFixture {
protected:
    void SetUp() override {
        AddMatch(7, "20:00:00", [&](MatchRecord& run) {
            run.SignNum = 12;
            run.Prize = {Prize("第1名", "100金币"), Prize("第2名", "50金币"), Prize("第3名", "20金币"),
                         Prize("第4-10名", "5金币")};
        });
        m().list_fetch.list_state.ListRead();
        p.emplace(LayOut());
        ClearSysLines();
    }
    const MatchRecord& Run() { return m().book.RunAt(1); }
    void Receive(uint8_t command, uint32_t place, uint32_t score, uint32_t start = At(20)) {
        m().MatchMsgDecode(
            FrameReader(MatchFrame(command).U32(16, 7).U32(20, start).U32(24, place).U32(28, score)));
    }
    // Place, score and points behind the leader as the panel shows them.
    std::vector<std::string> Figures() {
        return {U(p->ranking.LblSortInfo[0]->Caption()), p->ranking.LblSortInfo[1]->Caption(), p->ranking.LblSortInfo[2]->Caption()};
    }

    std::optional<MatchFeatures> p;
};

TEST_F(OwnPlace, PlaceDuringTheRunKeepsTheLastKnownPlace) {
    Receive(CMD_MATCH_PLACE, 0, 40);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"无排名", "40", "0"}));
    EXPECT_TRUE(p->buttons.ImgShowSort->Visible());
    EXPECT_EQ(m().book.RankedMatchId(), 7);
    EditRun(m().book, 1, [&](MatchRecord& r) { r.SortList = {{}, {"lead", 500}}; });
    Receive(CMD_MATCH_PLACE, 4, 320);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"4/12", "320", "180"}));
    Receive(CMD_MATCH_PLACE, 0, 600);
    EXPECT_EQ(Run().match_sort, 4);
    EXPECT_EQ(Run().MyScore, 600);
    // The ranking is older than the score: the distance goes negative.
    EXPECT_EQ(Figures(), (std::vector<std::string>{"4/12", "600", "-100"}));
    Receive(CMD_MATCH_PLACE, 1, 700);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"1/12", "700", "0"}));
    // A place past the entrants is shown as the server gives it.
    Receive(CMD_MATCH_PLACE, 20, 1);
    EXPECT_EQ(Figures()[0], "20/12");
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(p->ranking.LblSortInfo[k]->Visible());
    EXPECT_TRUE(SysLines().empty());
}

// The ranking panel follows the match of the last report, also while its
// button is out for another match.
TEST_F(OwnPlace, TheRankingPanelFollowsTheLastReport) {
    AddMatch(8, "20:00:00");
    m().buttons.ShowRankingButton(7);
    m().MatchMsgDecode(FrameReader(MatchFrame(CMD_MATCH_PLACE).U32(16, 8).U32(20, At(20)).U32(24, 2).U32(28, 9)));
    EXPECT_EQ(m().book.RankedMatchId(), 8);
    EXPECT_EQ(m().book.RunAt(2).match_sort, 2);
}

TEST_F(OwnPlace, FinalResultCongratulatesForAPrizePlace) {
    struct Case {
        uint32_t place;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {3, {"恭喜您在20:00:00开始的比赛中取得第3名!", "获得20金币!"}},
        {5, {"恭喜您在20:00:00开始的比赛中取得第5名!", "获得5金币!"}},
        {10, {"恭喜您在20:00:00开始的比赛中取得第10名!", "获得5金币!"}},
        {11, {}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        ClearSysLines();
        Receive(CMD_MATCH_FINAL, c.place, 75);
        EXPECT_EQ(Run().match_sort, static_cast<int16_t>(c.place));
        EXPECT_EQ(SysLines(), c.lines);
    }
    EXPECT_EQ(Figures(), (std::vector<std::string>{"无排名", "75", "0"}));
}

// A blank reward is no prize; a rank text too short or with two dashes never
// matches.
TEST_F(OwnPlace, MalformedPrizeRowsNeverMatch) {
    EditRun(m().book, 1, [&](MatchRecord& r) { r.Prize = {Prize("名", "短"), Prize("第名", "空"), Prize("第1-2-3名", "三段"), Prize("第2名", "  ")}; });
    for (uint32_t place : {0u, 1u, 2u, 3u}) Receive(CMD_MATCH_FINAL, place, 1);
    EXPECT_TRUE(SysLines().empty());
}

TEST_F(OwnPlace, FinalResultEndsTheRefreshAndFillsTheResultCard) {
    p->ranking.Pic_sortDetail->SetVisible(true);
    p->ranking.ImgRefresh->SetVisible(true);
    p->ranking.ImgRefresh->SetEnabled(true);
    m().g_rank_refresh_tick = 99;
    Receive(CMD_MATCH_FINAL, 2, 10);
    EXPECT_FALSE(p->ranking.ImgRefresh->Visible());
    EXPECT_FALSE(p->ranking.ImgRefresh->Enabled());
    EXPECT_EQ(m().g_rank_refresh_tick, 0u);
    EXPECT_EQ(U(p->list.LblInfoLMatch[4]->Caption()), "无");
    p->list.LblInfoLMatch[4]->SetCaption("x");
    Receive(CMD_MATCH_FINAL, 2, 10);
    EXPECT_EQ(p->list.LblInfoLMatch[4]->Caption(), "x");
}

TEST_F(OwnPlace, ReportsForAnotherRunOrBeforeTheListAreDropped) {
    Receive(CMD_MATCH_FINAL, 3, 10, At(21));
    EXPECT_EQ(Run().match_sort, 0);
    EXPECT_FALSE(p->buttons.ImgShowSort->Visible());
    m().list_fetch.list_state.SwitchOff();
    Receive(CMD_MATCH_PLACE, 3, 10);
    EXPECT_EQ(Run().match_sort, 0);
    EXPECT_TRUE(SysLines().empty());
    EXPECT_EQ(tc.t.Logged("unknown"),
              (std::vector<std::vector<std::string>>{{"frame", "78"}, {"command", "77"}}));
}

TEST_F(OwnPlace, APlacePastSixteenBitsFailsTheFrame) {
    EXPECT_THROW(Receive(CMD_MATCH_PLACE, 32768, 10), RuntimeError);
    EXPECT_EQ(Run().match_sort, 0);
    Receive(CMD_MATCH_PLACE, 32767, 10);
    EXPECT_EQ(Run().match_sort, 32767);
}

}  // namespace
