// Command 79: ranking pages stored in the match, the local player's place
// found, the open ranking panel brought up to date, and the frame's limits.
#include "connection/channel_commands.h"
#include "match_book_rows.h"
#include "match_features.h"
#include "match_frames.h"
#include "platform/runtime_error.h"
#include "test_client.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t MATCH_ID = 7;
constexpr uint32_t RUN_START = At(20);

struct Entry {
    std::string nick;  // UTF-8
    uint32_t points;
};

MatchFrame RankingPage(uint16_t first, std::vector<Entry> entries, uint32_t start = RUN_START,
                       int32_t id = MATCH_ID) {
    MatchFrame frame(CMD_MATCH_RANKING);
    frame.U32(16, id).U32(20, start).U16(24, first).U16(26, static_cast<uint16_t>(entries.size()));
    for (size_t k = 0; k < entries.size(); ++k)
        frame.Text(28 + 36 * int(k), entries[k].nick).U32(60 + 36 * int(k), entries[k].points);
    return frame;
}

// `count` entries from place `first`, named by place ("p7"), 1000 points less
// a place's worth each.
std::vector<Entry> Places(int first, int count) {
    std::vector<Entry> entries;
    for (int place = first; place < first + count; ++place)
        entries.push_back({"p" + std::to_string(place), uint32_t(1000 - place)});
    return entries;
}

class RankingReplies : public ::testing::Test {
protected:
    void SetUp() override {
        t.client->mainForm.Show();
        LayOutMatchFeatures(m);
        ASSERT_TRUE(m.buttons.LaidOut());
        p.emplace(FeaturesOf(m));
        m.list_fetch.list_state.ListRead();
        t.client->dispatch.Detail[0].username = gbk::FromUtf8("我");
        MatchRecord match;
        match.CId = MATCH_ID;
        match.StratTime = TimeNumToStr(RUN_START, true, m.G_MatchType);
        match.SignNum = 40;
        match.CMstate = 1;
        AddRun(m.book, match);
    }
    void Receive(const Frame& frame) { m.MatchMsgDecode(FrameReader(frame)); }
    const MatchRecord& Match() { return m.book.RunAt(1); }
    std::string Caption(int line) const { return gbk::ToUtf8(p->ranking.LblSortInfo[line]->Caption()); }
    std::string Pages() const { return p->ranking.LblshowPage->Caption(); }
    bool PagingShown() const {
        return p->ranking.ImgUppage->Visible() && p->ranking.ImgDownpage->Visible() && p->ranking.LblshowPage->Visible();
    }

    TestClient t;
    Matches& m = t.client->matches;
    std::optional<MatchFeatures> p;
};

// A first page cuts the places held back to its own; the player's own entry
// gives the place and score lines; the open panel is drawn from place 1.
TEST_F(RankingReplies, FirstPageCutsTheRankingAndRepaintsTheOpenPanel) {
    EditRun(m.book, 1, [&](MatchRecord& r) { r.SortList.resize(26); });
    p->ranking.Pic_sortDetail->SetVisible(true);
    const QImage before = p->ranking.Pic_sortDetail->PictureImage();
    Receive(RankingPage(1, {{"p1", 500}, {"p2", 400}, {"我", 120}, {"p4", 100}, {"p5", 90}, {"p6", 80}}));
    ASSERT_EQ(Match().SortList.size(), 7u);
    EXPECT_EQ(gbk::ToUtf8(Match().SortList[3].Nick), "我");
    EXPECT_EQ(Match().SortList[6].Points, 80);
    EXPECT_EQ(Match().match_sort, 3);
    EXPECT_EQ(Match().MyScore, 120);
    EXPECT_EQ(m.book.RankedMatchId(), 7);
    EXPECT_EQ(Caption(0), "3/40");
    EXPECT_EQ(Caption(1), "120");
    EXPECT_EQ(Caption(2), "380");
    EXPECT_TRUE(p->ranking.LblSortInfo[2]->Visible());
    EXPECT_NE(p->ranking.Pic_sortDetail->PictureImage(), before);
    EXPECT_FALSE(PagingShown());
    EXPECT_TRUE(p->buttons.ImgShowSort->Visible());
    EXPECT_TRUE(p->buttons.ImgShowSort->Enabled());
}

// The gap to the leader shows whole however many digits it has: its label
// grows about its centre.
TEST_F(RankingReplies, LongGapToTheLeaderShowsWhole) {
    Label& gap = *p->ranking.LblSortInfo[2];
    const double centre = gap.Left() + gap.Width() / 2;
    p->ranking.Pic_sortDetail->SetVisible(true);
    Receive(RankingPage(1, {{"p1", 4748401}, {"我", 120}}));
    EXPECT_EQ(Caption(2), "4748281");
    EXPECT_GE(gap.Width(), gap.Widget()->fontMetrics().horizontalAdvance("4748281"));
    EXPECT_DOUBLE_EQ(gap.Left() + gap.Width() / 2, centre);
}

// Pages after the first ten places update only the page count; a page past
// the places held leaves empty rows between; the page shown stays.
TEST_F(RankingReplies, LaterPagesOnlyCountThePages) {
    p->ranking.Pic_sortDetail->SetVisible(true);
    Receive(RankingPage(1, Places(1, 6)));
    Receive(RankingPage(7, Places(7, 6)));
    EXPECT_TRUE(PagingShown());
    EXPECT_EQ(Pages(), "1/2");
    EXPECT_EQ(m.book.RankingPage(), 1);
    EXPECT_EQ(Caption(0), "无排名");
    const QImage page1 = p->ranking.Pic_sortDetail->PictureImage();
    Receive(RankingPage(31, Places(31, 2)));
    ASSERT_EQ(Match().SortList.size(), 33u);
    EXPECT_EQ(Match().SortList[20].Nick, "");
    EXPECT_EQ(Match().SortList[32].Nick, "p32");
    EXPECT_EQ(Pages(), "1/4");
    EXPECT_EQ(m.book.RankingPages(), 4);
    EXPECT_EQ(p->ranking.Pic_sortDetail->PictureImage(), page1);
    EXPECT_EQ(Caption(2), "999");
}

// With the panel closed the page is stored and the button shown, nothing drawn.
TEST_F(RankingReplies, ClosedPanelStoresAndShowsTheButton) {
    p->ranking.LblSortInfo[0]->SetCaption("x");
    Receive(RankingPage(1, {{"我", 77}}));
    EXPECT_EQ(Match().match_sort, 1);
    EXPECT_EQ(p->ranking.LblSortInfo[0]->Caption(), "x");
    EXPECT_TRUE(p->buttons.ImgShowSort->Visible());
}

// Another run, an unknown match, or no list: nothing is taken, the panel
// keeps its match. A page of no entries only points the panel at the match.
TEST_F(RankingReplies, PagesOfNoKnownRunAreDropped) {
    m.book.PointRankingAt(3);
    Receive(RankingPage(1, Places(1, 2), RUN_START + 60));
    Receive(RankingPage(1, Places(1, 2), RUN_START, 8));
    m.list_fetch.list_state.SwitchOff();
    Receive(RankingPage(1, Places(1, 2)));
    EXPECT_TRUE(Match().SortList.empty());
    EXPECT_EQ(m.book.RankedMatchId(), 3);
    m.list_fetch.list_state.StartDownload();
    Receive(RankingPage(1, {}));
    EXPECT_TRUE(Match().SortList.empty());
    EXPECT_EQ(m.book.RankedMatchId(), 7);
}

// A nickname cut inside its last character ends before that lead byte: the
// points' first byte is no part of it, and a player whose own nickname is cut
// so still finds their place.
TEST_F(RankingReplies, NicknameCutInACharacterKeepsToItsOwnBytes) {
    const std::string a31(31, 'a');
    const struct {
        const char* seam;
        std::string own;    // GBK
        std::string sent;   // the 32 bytes' text
        std::string shown;
        int16_t own_place;
    } cases[] = {
        {"another player's, cut", "other", a31 + "\xB0", a31, 0},
        {"the player's own, cut", a31 + "\xB0", a31 + "\xB0", a31, 1},
        {"a whole character at the end", std::string(30, 'a') + "\xB0\xA1", std::string(30, 'a') + "\xB0\xA1",
         std::string(30, 'a') + "\xB0\xA1", 1},
    };
    for (const auto& c : cases) {
        t.client->dispatch.Detail[0].username = c.own;
        EditRun(m.book, 1, [](MatchRecord& r) { r.match_sort = 0; });
        MatchFrame frame = RankingPage(1, {{"", 0x1A1}});
        for (size_t k = 0; k < c.sent.size(); ++k) frame.U8(28 + int(k), uint8_t(c.sent[k]));
        Receive(frame);
        EXPECT_EQ(Match().SortList[1].Nick, c.shown) << c.seam;
        EXPECT_EQ(Match().SortList[1].Points, 0x1A1) << c.seam;
        EXPECT_EQ(Match().match_sort, c.own_place) << c.seam;
    }
}

// Past the frame's limits the decoder stops with a run-time error: a count
// past six (the ranking left whole), the local player past place 32767, a
// negative score. Other players may stand at any place.
TEST_F(RankingReplies, LimitsRaiseRuntimeError) {
    EditRun(m.book, 1, [&](MatchRecord& r) { r.SortList.resize(4); });
    MatchFrame seven = RankingPage(1, Places(1, 6));
    seven.U16(26, 7);
    EXPECT_THROW(Receive(seven), RuntimeError);
    EXPECT_EQ(Match().SortList.size(), 4u);
    EXPECT_THROW(Receive(RankingPage(32766, {{"a", 1}, {"b", 1}, {"我", 1}})), RuntimeError);
    EXPECT_THROW(Receive(RankingPage(1, {{"a", 0x80000000u}})), RuntimeError);
    Receive(RankingPage(65535, {{"a", 5}}));
    EXPECT_EQ(Match().SortList.size(), 65536u);
    EXPECT_EQ(Match().SortList[65535].Points, 5);
}

}  // namespace
