// The ranking panel as the player works it: opening with the request and its
// cool-down, the refresh, paging through the places held, closing.
#include "connected_client.h"
#include "match_book_rows.h"
#include "match_features.h"
#include "connection/channel_commands.h"
#include "control_input.h"
#include "game_server.h"
#include "platform/gbk.h"
#include "test_client.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

constexpr int32_t MATCH_ID = 258;
class RankingPanel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s.LogIn());
        s.t.client->mainForm.Show();
        p.emplace(LayOutMatchFeatures(m));
        ASSERT_TRUE(m.buttons.LaidOut());
        m.buttons.ShowRankingButton(MATCH_ID);
        MatchTypeRecord type;
        type.TypeId = MATCH_ID;
        type.TypeRule = gbk::FromUtf8("打满八局");
        AddMatchType(m.book, type);
        MatchRecord match;
        match.CId = MATCH_ID;
        match.TypeIdx = 1;
        match.CMstate = 1;
        match.StratTime = "20:00:00";
        match.EndStratTime = "19:00:00";
        match.SortList.resize(26);
        for (int place = 1; place <= 25; ++place) match.SortList[place] = {"p" + std::to_string(place), 100 - place};
        AddRun(m.book, match);
        m.book.PointRankingAt(MATCH_ID);
        s.t.clock.ms = 90000;
    }
    const MatchRecord& Match() { return m.book.RunAt(1); }
    // The requests the server received once the main tick's send step ran.
    std::vector<Frame> RankingFrames() {
        Tick(s.c, 6);
        return s.Received(CMD_MATCH_RANKING);
    }
    size_t RankingRequests() { return RankingFrames().size(); }
    std::string Pages() const { return p->ranking.LblshowPage->Caption(); }
    // The ranking button pressed: the ranking panel opens, or closes.
    void PressRankingButton() { Press(*p->buttons.ImgShowSort, {3, 3}); }
    bool RefreshWaiting() const { return p->ranking.ImgRefresh->Tag == "2" && !p->ranking.ImgRefresh->Enabled(); }

    ConnectedClient s;
    Matches& m = s.t.client->matches;
    std::optional<MatchFeatures> p;
};

// The first opening asks for the ranking (bytes 16-19 the match id) and
// starts the cool-down; reopening within it asks nothing and still shows the
// refresh waiting; the list panel gives way and the first page is shown.
TEST_F(RankingPanel, OpeningAsksOnceWithinTheCoolDown) {
    p->list.Pic_matchDetail->SetVisible(true);
    PressRankingButton();
    EXPECT_TRUE(p->ranking.Pic_sortDetail->Visible());
    EXPECT_FALSE(p->list.Pic_matchDetail->Visible());
    EXPECT_EQ(m.g_rank_refresh_tick, 90000u);
    EXPECT_TRUE(p->ranking.ImgRefresh->Visible());
    EXPECT_TRUE(RefreshWaiting());
    EXPECT_EQ(p->ranking.LblSortTime->Caption(), "20:00:00");
    EXPECT_EQ(gbk::ToUtf8(p->ranking.LblSortInfo[4]->Caption()), "比赛规则：打满八局");
    EXPECT_EQ(p->ranking.LblSortInfo[2]->Caption(), "99");
    EXPECT_FALSE(p->ranking.LblSortInfo[3]->Visible());
    EXPECT_EQ(Pages(), "1/3");
    EXPECT_TRUE(p->ranking.ImgDownpage->Visible() && p->ranking.ImgDownpage->Enabled());

    PressRankingButton();
    EXPECT_FALSE(p->ranking.Pic_sortDetail->Visible());
    s.t.clock.ms += 15000;
    PressRankingButton();
    EXPECT_TRUE(RefreshWaiting());
    const std::vector<Frame> sent = RankingFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], MakeFrame(CMD_MATCH_RANKING, {{16, 2}, {17, 1}}));
}

// A press with no ranked match opens nothing; one while the handler runs
// (its zoom lets events in) starts no second opening: the zoom waits no
// longer than one alone.
TEST_F(RankingPanel, BusyOrUnknownMatchOpensNothing) {
    for (const int32_t match_id : {0, 999}) {
        m.book.PointRankingAt(match_id);
        PressRankingButton();
        EXPECT_FALSE(p->ranking.Pic_sortDetail->Visible()) << match_id;
    }
    EXPECT_EQ(RankingRequests(), 0u);
    m.book.PointRankingAt(MATCH_ID);
    const double before = s.t.clock.waited;
    PressRankingButton();
    const double one_zoom = s.t.clock.waited - before;
    PressRankingButton();
    const double before_second = s.t.clock.waited;
    bool pressed = false;
    s.t.clock.during_wait = [&] {
        if (!std::exchange(pressed, true)) PressRankingButton();
    };
    PressRankingButton();
    s.t.clock.during_wait = nullptr;
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(p->ranking.Pic_sortDetail->Visible());
    EXPECT_DOUBLE_EQ(s.t.clock.waited - before_second, one_zoom);
}

// A waiting match: no request, the cool-down ended, the refresh hidden, the
// last run's start shown; Esc closes the panel.
TEST_F(RankingPanel, WaitingMatchAsksNothing) {
    EditRun(m.book, 1, [&](MatchRecord& r) { r.CMstate = 0; });
    m.g_rank_refresh_tick = 5;
    PressRankingButton();
    EXPECT_EQ(m.g_rank_refresh_tick, 0u);
    EXPECT_FALSE(p->ranking.ImgRefresh->Visible());
    EXPECT_EQ(p->ranking.LblSortTime->Caption(), "19:00:00");
    Click(*p->ranking.ImgRefresh);
    // A click on the panel gives it the keys.
    Click(*p->ranking.Pic_sortDetail, BARE_PANEL);
    Type(*p->ranking.Pic_sortDetail, Qt::Key_Escape);
    EXPECT_FALSE(p->ranking.Pic_sortDetail->Visible());
    EXPECT_EQ(RankingRequests(), 0u);
}

// The disabled refresh takes no click during the cool-down; once the match
// clock has ended it and put the button back, a click asks again.
TEST_F(RankingPanel, RefreshWaitsOutTheCoolDown) {
    PressRankingButton();
    Click(*p->ranking.ImgRefresh);
    m.g_rank_refresh_tick = 0;
    p->ranking.ImgRefresh->Tag = "0";
    p->ranking.ImgRefresh->SetEnabled(true);
    s.t.clock.ms = 200000;
    Click(*p->ranking.ImgRefresh);
    EXPECT_EQ(m.g_rank_refresh_tick, 200000u);
    EXPECT_TRUE(RefreshWaiting());
    EXPECT_EQ(m.book.RankingPage(), 0);
    EXPECT_EQ(RankingRequests(), 2u);
}

// 25 places: 1/3, 2/3, 3/3, no further; back to 2/3. While a requested
// ranking is on its way (no page) next shows page 1 and previous nothing.
TEST_F(RankingPanel, PagingStepsThroughThePlacesHeld) {
    PressRankingButton();
    Click(*p->ranking.ImgDownpage);
    EXPECT_EQ(Pages(), "2/3");
    Click(*p->ranking.ImgDownpage);
    EXPECT_EQ(Pages(), "3/3");
    Click(*p->ranking.ImgDownpage);
    EXPECT_EQ(m.book.RankingPage(), 3);
    Click(*p->ranking.ImgUppage);
    EXPECT_EQ(Pages(), "2/3");
    m.book.ForgetRankingPage();
    Click(*p->ranking.ImgUppage);
    EXPECT_EQ(m.book.RankingPage(), 0);
    Click(*p->ranking.ImgDownpage);
    EXPECT_EQ(Pages(), "1/3");

    EditRun(m.book, 1, [&](MatchRecord& r) { r.SortList.resize(11); });
    PressRankingButton();
    PressRankingButton();
    EXPECT_FALSE(p->ranking.ImgDownpage->Visible());
    EXPECT_FALSE(p->ranking.LblshowPage->Visible());
}

}  // namespace
