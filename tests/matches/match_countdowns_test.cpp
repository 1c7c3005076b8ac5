// What the match clock refreshes each second: the automatic sign-up inside
// the server's window, the open page's countdowns, the match button's lines,
// and the time texts they use.
#include "connection/channel_commands.h"
#include "match_book_rows.h"
#include "match_features.h"
#include "matches/match_times.h"
#include "platform/gbk.h"
#include "test_client.h"

#include <gtest/gtest.h>

namespace {

class MatchCountdowns : public ::testing::Test {
protected:
    MatchCountdowns() {
        m().G_MatchType = 1;
        m().list_fetch.list_state.ShowPage();
        t.connection().g_table_active = -1;
        LayOutMatchFeatures(m());
        m().book.SetSchedule({{}, {.CId = 7, .StratTime = "10:00:30", .StratSecs = 36030, .Duration = 60}});
        t.clock.ms = 1000;
        // 10:00:00 of the clock's day.
        m().match_clock.SetServerTime(36000);
    }
    Matches& m() { return t.client->matches; }
    MatchFeatures p() { return FeaturesOf(m()); }
    // Steps the clock second by second.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            m().refreshLeftTime();
            t.clock.ms += 1000;
        }
        m().refreshLeftTime();
    }
    int SignUps() {
        int sent = 0;
        Connection& c = t.connection();
        while (c.link.HasFrameToSend()) sent += c.link.TakeFrameToSend()[3] == CMD_MATCH_SIGNUP;
        return sent;
    }
    std::string Utf8(const std::string& gbk) { return gbk::ToUtf8(gbk); }
    // The match button's line shown, and the next `count` lines as each
    // turn comes.
    std::string Caption() { return Utf8(p().buttons.ImgShowMatch->iCaption()); }
    std::vector<std::string> Rotation(int count) {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i) {
            Seconds(15);
            lines.push_back(Caption());
        }
        return lines;
    }

    TestClient t;
};

TEST_F(MatchCountdowns, AutomaticSignUpOnceInsideTheWindow) {
    m().g_auto_signup_secs = 20;
    Seconds(9);
    EXPECT_EQ(SignUps(), 0) << "21 s away at most";
    Seconds(1);
    EXPECT_EQ(SignUps(), 1) << "20 s away";
    Seconds(40);
    EXPECT_EQ(SignUps(), 0) << "once a run";
    EXPECT_NE(m().book.RunAt(1).ActTick, 0u);
}

// The start is compared in the server's seconds: by its time of day alone
// tomorrow's run would be due today and a run just after midnight past.
TEST_F(MatchCountdowns, AutomaticSignUpComparesTheStartInSeconds) {
    struct Case {
        const char* what;
        int32_t now, start;
        int sign_ups;
    };
    const Case cases[] = {
        {"just after midnight", 86400 - 60, 86400 + 60, 1},
        {"tomorrow at this time", 36000, 86400 + 36060, 0},
        {"today inside the window", 36000, 36060, 1},
        {"today past the window", 36000, 36000 + 301, 0},
    };
    m().g_auto_signup_secs = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditRun(m().book, 1, [&](MatchRecord& run) {
            run.StratSecs = c.start;
            run.StratTime = TimeNumToStr(c.start, true, m().G_MatchType);
            run.ActTick = 0;
        });
        m().match_clock.SetServerTime(c.now);
        m().refreshLeftTime();
        EXPECT_EQ(SignUps(), c.sign_ups);
    }
}

TEST_F(MatchCountdowns, NoAutomaticSignUpWhenSignedUpOrOff) {
    m().g_auto_signup_secs = 60;
    EditRun(m().book, 1, [&](MatchRecord& r) { r.SignFlg = 1; });
    Seconds(40);
    EXPECT_EQ(SignUps(), 0);
    EditRun(m().book, 1, [&](MatchRecord& r) { r.SignFlg = 0; });
    m().g_auto_signup_secs = 0;
    Seconds(5);
    EXPECT_EQ(SignUps(), 0);
}

// A run the server still reports as running after its length shows 3 s; a
// finished row reads "已结束".
TEST_F(MatchCountdowns, OpenPageCountsItsRowsDown) {
    // Display rows: the run under way, then its match's finished run.
    EditRun(m().book, 1, [&](MatchRecord& r) {
        r.CMstate = 1;
        r.StratTime = "10:00:00";
        r.SignNum = 12;
        r.LStratTime = "09:00:00";
        r.CLastFlg = -1;
    });
    m().book.splitMatchInfo();
    ASSERT_EQ(m().book.ShownRows(), 2);
    p().list.Pic_matchDetail->SetVisible(true);
    m().book.ShowListPage(1, 1);
    for (int k = 0; k < 2; ++k) p().list.ImgMatch[k]->SetVisible(true);
    Seconds(1);
    EXPECT_EQ(Utf8(p().list.LblMathLeft[0]->Caption()), "距离结束时间：59秒");
    EXPECT_EQ(Utf8(p().list.LblMathNum[0]->Caption()), "12人已报名");
    EXPECT_EQ(Utf8(p().list.LblMathLeft[1]->Caption()), "已结束");
    Seconds(120);
    EXPECT_EQ(Utf8(p().list.LblMathLeft[0]->Caption()), "距离结束时间：3秒");
    EXPECT_EQ(m().book.ShownRunAt(1).LeftTime, 3);
}

// Idle lines at once when the kind changes, the next line 14.5 s later and
// round again after the third; a run signed up for starts the rotation over
// with its four lines.
TEST_F(MatchCountdowns, MatchButtonRotatesItsLines) {
    m().buttons.ShowTypeName(gbk::FromUtf8("快乐赛"));
    m().book.SetMatchTypes({{}, {.TypePrize = {{"", gbk::FromUtf8("5000金币+1包香烟"), ""}}}});
    p().buttons.ImgShowMatch->SetEnabled(true);
    Seconds(0);
    EXPECT_EQ(Caption(), "Tolvane快乐赛");
    Seconds(14);
    EXPECT_EQ(Caption(), "Tolvane快乐赛");
    Seconds(1);
    EXPECT_EQ(Caption(), "5000金币+...");
    EXPECT_EQ(Rotation(2), (std::vector<std::string>{"点击报名", "Tolvane快乐赛"}));
    EditRun(m().book, 1, [&](MatchRecord& r) {
        r.SignFlg = 1;
        r.SignNum = 5;
    });
    Seconds(1);
    EXPECT_EQ(Caption(), "Tolvane快乐赛") << "a new kind starts over";
    EXPECT_EQ(Rotation(4), (std::vector<std::string>{"5人已报名", "剩1分开始", "点击查看详细", "Tolvane快乐赛"}));
}

// The reset of the match tables empties the lines: the next second starts
// them over with the first, as for a new kind.
TEST_F(MatchCountdowns, ResetStartsTheLinesOver) {
    m().buttons.ShowTypeName(gbk::FromUtf8("快乐赛"));
    p().buttons.ImgShowMatch->SetEnabled(true);
    Seconds(15);
    ASSERT_EQ(Caption(), "奖励丰富");
    m().initMatchData();
    m().list_fetch.list_state.ShowPage();
    m().match_clock.SetServerTime(36000);
    Seconds(0);
    EXPECT_EQ(Caption(), "Tolvane快乐赛");
}

TEST(MatchTimes, HoursMinutesSeconds) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00:00:00"}, {-5, "00:00:00"}, {59, "00:00:59"}, {61, "00:01:01"}, {3600, "01:00:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatDurationHMS(seconds), text) << seconds;
    EXPECT_EQ(ServerTimeText(86400 + 3661), "1970-01-02 01:01:01");
}

}  // namespace
