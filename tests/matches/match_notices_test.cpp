// Commands 87 to 90: a run's entrants and jade base, the champion notice and
// the automatic sign-up window, on the match table, the list panel, the
// system-message box and the banner.
#include "connection/channel_commands.h"
#include "control_input.h"
#include "match_book_rows.h"
#include "match_features.h"
#include "match_frames.h"
#include "platform/runtime_error.h"
#include "test_client.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class MatchNotices : public ::testing::Test {
protected:
    MatchNotices() {
        m().G_MatchType = 1;
        // Seven matches, each of its own type, whose first place wins jade of
        // factor 0.5.
        for (int id = 1; id <= 7; ++id) {
            MatchTypeRecord type;
            type.TypeId = id;
            type.TypeName = "M" + std::to_string(id);
            type.TypePrize = {{G("第1名"), G("100金币+翡翠奖励×0.5"), "0.5"}};
            AddMatchType(m().book, type);
            MatchRecord match;
            match.CId = id;
            match.StratTime = "20:00:0" + std::to_string(id);
            match.JadeBase = 8;
            match.TypeIdx = static_cast<int16_t>(id);
            AddRun(m().book, match);
        }
        m().book.splitMatchInfo();
    }
    Matches& m() { return t.client->matches; }
    const MatchRecord& Match(int id) { return m().book.RunAt(static_cast<int16_t>(id)); }
    static std::string G(const std::string& utf8) { return gbk::FromUtf8(utf8); }
    void Receive(const Frame& frame) { m().MatchMsgDecode(FrameReader(frame)); }

    static MatchFrame Entrants(int32_t id, uint32_t start, uint16_t entrants, uint32_t jade_base) {
        return MatchFrame(CMD_MATCH_ENTRANTS).U32(16, id).U32(20, start).U16(24, entrants).U32(26, jade_base);
    }
    static MatchFrame JadeBase(int32_t id, uint32_t start, uint32_t jade_base) {
        return MatchFrame(CMD_MATCH_JADE_BASE).U32(16, id).U32(20, start).U32(24, jade_base);
    }
    static MatchFrame Champion(int32_t id, uint32_t start, const std::string& name, const std::string& reward) {
        return MatchFrame(CMD_MATCH_CHAMPION).U32(16, id).U32(20, start).Text(24, name).Text(56, reward);
    }
    std::string FirstReward(int id) { return gbk::ToUtf8(Match(id).Prize.at(0)[1]); }

    // The system messages as the chat history keeps them (after its margin).
    std::vector<std::string> SysLines() const {
        const ListBox& history = *t.client->panels.chat.Text1;
        std::vector<std::string> lines;
        for (int i = 0; i < history.ListCount(); ++i) lines.push_back(gbk::ToUtf8(history.List(i)).substr(1));
        return lines;
    }
    // Texts queued on the banner so far: a probe's id counts them.
    int BannerTexts() { return static_cast<int>(m().banner.Banner().Add("probe")) - 1 - probes_++; }
    int Unknown(int command) {
        const auto lines = t.Logged("unknown");
        return static_cast<int>(
            std::count(lines.begin(), lines.end(), std::vector<std::string>{"frame", std::to_string(command)}));
    }

    // The list panel open on page 2 (display rows 6 and 7), its detail on row 7.
    MatchFeatures OpenOnPageTwo() {
        t.client->mainForm.Show();
        MatchFeatures p = LayOutMatchFeatures(m());
        m().buttons.ShowMatchButtons();
        Press(*p.buttons.ImgShowMatch, {3, 3});
        Click(*p.list.ImgDownpage);
        Click(*p.list.ImgMatch[1]);
        EXPECT_EQ(m().book.DetailRow(), 7);
        return p;
    }

    TestClient t;
    int probes_ = 0;
};

// The current run takes the count and its prize table; another run's count
// is the next run's. A jade base of 0 is the match's own.
TEST_F(MatchNotices, EntrantsGoToTheRunTheyName) {
    Receive(Entrants(2, At(20, 0, 2), 12, 30));
    EXPECT_EQ(Match(2).SignNum, 12);
    EXPECT_EQ(FirstReward(2), "100金币+15个翡翠");
    Receive(Entrants(2, At(20, 0, 2), 13, 0));
    EXPECT_EQ(Match(2).SignNum, 13);
    EXPECT_EQ(FirstReward(2), "100金币+4个翡翠");
    Receive(Entrants(2, At(21), 5, 30));
    EXPECT_EQ(Match(2).SignNum, 13);
    EXPECT_EQ(Match(2).NextSignNum, 5);
    EXPECT_EQ(FirstReward(2), "100金币+4个翡翠");
}

// With the list open the page shown is rebuilt and the detail goes to the
// page's first row; closed, only the tables change.
TEST_F(MatchNotices, EntrantsRebuildTheOpenPage) {
    OpenOnPageTwo();
    Receive(Entrants(7, At(20, 0, 7), 3, 0));
    EXPECT_EQ(m().book.ListPage(), 2);
    EXPECT_EQ(m().book.DetailRow(), 6);
    EXPECT_EQ(m().book.ShownRunAt(7).SignNum, 3);
}

// Only the current run of a linked match takes a new jade base; the open
// detail is shown again from the page's first row, the page not rebuilt.
TEST_F(MatchNotices, JadeBaseChangesOnlyTheCurrentRunsPrizes) {
    Receive(JadeBase(3, At(20, 0, 3), 40));
    EXPECT_EQ(FirstReward(3), "100金币+20个翡翠");
    Receive(JadeBase(3, At(21), 60));
    EXPECT_EQ(FirstReward(3), "100金币+20个翡翠");
    EditRun(m().book, 4, [&](MatchRecord& r) { r.TypeIdx = 0; });
    Receive(JadeBase(4, At(20, 0, 4), 60));
    EXPECT_TRUE(Match(4).Prize.empty());

    OpenOnPageTwo();
    Receive(JadeBase(7, At(20, 0, 7), 60));
    EXPECT_EQ(FirstReward(7), "100金币+30个翡翠");
    EXPECT_EQ(m().book.DetailRow(), 6);
}

// Three system lines always, the banner's second text only when the run
// announced ended last and a new run is open; the finished run gets its row.
TEST_F(MatchNotices, ChampionIsAnnouncedAndGetsItsRow) {
    EditRun(m().book, 1, [&](MatchRecord& r) { r.EndStratTime = "20:00:00"; });
    Receive(Champion(1, At(20), "雀友88", "500金币"));
    EXPECT_EQ(SysLines(), (std::vector<std::string>{"冠军(20:00:00)：雀友88", "冠军奖励：500金币",
                                                     "下一场比赛开始接受报名!"}));
    EXPECT_EQ(gbk::ToUtf8(Match(1).LChampName), "雀友88");
    EXPECT_EQ(gbk::ToUtf8(Match(1).LChampPrize), "500金币");
    EXPECT_EQ(Match(1).LStratTime, "20:00:00");
    EXPECT_EQ(Match(1).CLastFlg, -1);
    EXPECT_EQ(m().book.ShownRows(), 8);
    EXPECT_EQ(BannerTexts(), 2);

    Receive(Champion(2, At(19), "", ""));  // not the run that ended last
    EXPECT_EQ(SysLines().at(3), "冠军(19:00:00)：");
    EXPECT_EQ(BannerTexts(), 3);
    EditRun(m().book, 3, [&](MatchRecord& r) { r.EndStratTime = "19:00:00"; });
    EditRun(m().book, 3, [&](MatchRecord& r) { r.StratTime.clear(); });  // no run open
    Receive(Champion(3, At(19), "x", "y"));
    EXPECT_EQ(BannerTexts(), 4);
}

// The nickname ends after its 32 bytes; texts with format marks are shown as
// they stand.
TEST_F(MatchNotices, ChampionTextsAreTakenAsTheyStand) {
    Receive(Champion(1, At(20), std::string(32, 'A'), "%d%s%n金币"));
    EXPECT_EQ(Match(1).LChampName, std::string(32, 'A'));
    const auto lines = SysLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "冠军奖励：%d%s%n金币"), lines.end());
}

// The nickname is bytes 24-55 and the reward starts at byte 56, whatever
// stands at the seam: a lead byte without its second byte ends no name, so
// the name takes no byte of the reward and the lines joined after it stay
// whole.
TEST_F(MatchNotices, ChampionNameKeepsToItsOwnBytes) {
    const std::string a31(31, 'A');
    const struct {
        const char* seam;
        std::string name;
        int lone_lead_at;  // 0: none
        const char* reward;
        std::string shown;
    } cases[] = {
        {"a lead byte at 55, a reward of digits", a31, 55, "500金币", a31},
        {"a lead byte at 55, a reward of characters", a31, 55, "金币500", a31},
        {"a lead byte before the name's zero", "雀友", 28, "500金币", "雀友"},
        {"32 bytes of whole characters", "雀友雀友雀友雀友雀友雀友雀友雀友", 0, "500金币", "雀友雀友雀友雀友雀友雀友雀友雀友"},
        {"a character ending at 55", std::string(30, 'A') + "雀", 0, "金币", std::string(30, 'A') + "雀"},
    };
    for (const auto& c : cases) {
        MatchFrame frame = Champion(1, At(20), c.name, c.reward);
        if (c.lone_lead_at) frame.U8(c.lone_lead_at, 0xC8);
        const size_t before = SysLines().size();
        Receive(frame);
        EXPECT_EQ(Match(1).LChampName, G(c.shown)) << c.seam;
        EXPECT_EQ(Match(1).LChampPrize, G(c.reward)) << c.seam;
        // A long line wraps in the history.
        const auto lines = SysLines();
        std::string shown;
        for (size_t i = before; i < lines.size(); ++i) shown += lines[i];
        EXPECT_EQ(shown, "冠军(20:00:00)：" + c.shown + "冠军奖励：" + c.reward + "下一场比赛开始接受报名!") << c.seam;
    }
}

// A match the table does not hold: nothing changes, nothing shows, the log
// says so.
TEST_F(MatchNotices, UnknownMatchChangesNothing) {
    for (const Frame& frame : {Entrants(99, At(20), 3, 0).frame(), JadeBase(99, At(20), 3).frame(),
                               Champion(99, At(20), "x", "y").frame(), Entrants(0, 0, 3, 0).frame()}) {
        const std::vector<MatchRecord> before = ScheduleRows(m().book);
        Receive(frame);
        EXPECT_EQ(m().book.ShownRows(), 7);
        for (int id = 1; id <= 7; ++id) {
            EXPECT_EQ(m().book.RunAt(id).SignNum + m().book.RunAt(id).NextSignNum, 0);
            EXPECT_EQ(m().book.RunAt(id).Prize.size(), before[id].Prize.size());
        }
        EXPECT_EQ(Unknown(frame[3]), frame[3] == CMD_MATCH_ENTRANTS ? (frame[16] == 0 ? 2 : 1) : 1);
    }
    EXPECT_TRUE(SysLines().empty());
    EXPECT_EQ(BannerTexts(), 0);
}

// Counts past the channel's limits stop the command before anything is
// stored.
TEST_F(MatchNotices, CountsPastTheLimitsStopTheCommand) {
    m().g_auto_signup_secs = 60;
    for (const Frame& frame : {Entrants(1, At(20, 0, 1), 0x8000, 0).frame(), Entrants(1, At(20, 0, 1), 1, 0x80000000).frame(),
                               JadeBase(1, At(20, 0, 1), 0xFFFFFFFF).frame(), Champion(0x80000001, 0, "x", "y").frame(),
                               MatchFrame(CMD_MATCH_AUTO_SIGNUP).U32(16, 0xFFFFFFFF).frame()}) {
        EXPECT_THROW(Receive(frame), RuntimeError);
    }
    EXPECT_EQ(Match(1).SignNum, 0);
    EXPECT_TRUE(Match(1).Prize.empty());
    EXPECT_TRUE(SysLines().empty());
    EXPECT_EQ(m().g_auto_signup_secs, 60);
}

TEST_F(MatchNotices, AutoSignUpWindowIsStoredOnly) {
    Receive(MatchFrame(CMD_MATCH_AUTO_SIGNUP).U32(16, 300));
    EXPECT_EQ(m().g_auto_signup_secs, 300);
    EXPECT_FALSE(t.connection().link.HasFrameToSend());
    Receive(MatchFrame(CMD_MATCH_AUTO_SIGNUP).U32(16, 0));
    EXPECT_EQ(m().g_auto_signup_secs, 0);
}

}  // namespace
