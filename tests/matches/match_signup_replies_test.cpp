// Commands 72 to 74: the replies to a sign-up and a cancellation and the
// player's own registrations, on the match table and the readiness flags;
// and the order of start texts they rely on.
#include "connection/channel_commands.h"
#include "match_book_rows.h"
#include "match_features.h"
#include "match_frames.h"
#include "matches/start_texts.h"
#include "test_client.h"

#include <array>
#include <gtest/gtest.h>

namespace {

class SignUpReplies : public ::testing::Test {
protected:
    SignUpReplies() {
        m().G_MatchType = 1;
        m().list_fetch.list_state.ShowPage();
        m().list_fetch.g_match_list_url = "http://127.0.0.1/lists/m2.xml";
        m().list_fetch.Md5_Server = "0123456789abcdef0123456789abcdef";
        m().book.SetMatchTypes({{}, {.TypeId = 7}, {.TypeId = 8}});
        m().book.SetSchedule({{}, Waiting(7, "10:00:00", "12:00:00"), Waiting(8, "", "")});
        t.clock.ms = 5000;
    }
    static MatchRecord Waiting(int32_t id, const std::string& start, const std::string& next) {
        MatchRecord match;
        match.CId = id;
        match.StratTime = start;
        match.NextTime = next;
        match.Duration = 3600;
        match.StrDuration = "1h";
        return match;
    }
    Matches& m() { return t.client->matches; }
    void Receive(const Frame& frame) { m().MatchMsgDecode(FrameReader(frame)); }
    static MatchFrame SignUp(int32_t id, uint32_t start, uint8_t result, uint16_t entrants = 12) {
        return MatchFrame(CMD_MATCH_SIGNUP).U32(16, id).U32(20, start).U8(24, result).U16(25, entrants).Text(31, "好");
    }
    static MatchFrame Cancel(int32_t id, uint8_t result) {
        return MatchFrame(CMD_MATCH_CANCEL).U32(16, id).U32(20, 0xFFFFFFFF).U8(24, result).Text(25, "已取消");
    }
    // Registrations of command 74: (id, start, state) entries.
    static MatchFrame Mine(std::initializer_list<std::tuple<int32_t, uint32_t, uint8_t>> entries) {
        MatchFrame frame(CMD_MATCH_MINE);
        frame.U8(16, static_cast<uint8_t>(entries.size()));
        int at = 17;
        for (const auto& [id, start, state] : entries) {
            frame.U32(at, id).U32(at + 4, start).U8(at + 8, state);
            at += 9;
        }
        return frame;
    }
    // The system-message box's lines, in UTF-8.
    std::vector<std::string> SysLines() const {
        std::vector<std::string> lines;
        for (const auto& box : t.client->table.Sysmsg)
            for (int i = 0; i < box->ListCount(); ++i) lines.push_back(gbk::ToUtf8(box->List(i)));
        return lines;
    }
    bool FlagsOff() const {
        return t.client->matches.list_fetch.list_state.Stage() == MatchListStage::Off;
    }

    TestClient t;
};

// Which run a confirmed sign-up marks, and that every reply is shown with
// its start.
TEST_F(SignUpReplies, SignUpMarksTheRunItNames) {
    struct Case {
        const char* what;
        uint32_t start;
        uint8_t result;
        const char* strat;
        const char* next;
        uint8_t sign_flag;
        int32_t sign_num;
        uint8_t state;
        bool relisted;
    };
    const Case cases[] = {
        {"current run", At(10), 1, "10:00:00", "12:00:00", 1, 12, 1, true},
        {"next run: both texts alike", At(12), 1, "12:00:00", "12:00:00", 1, 12, 0, false},
        {"later than the current run", At(11), 1, "11:00:00", "12:00:00", 1, 12, 0, false},
        {"a second later", At(10, 0, 1), 1, "10:00:01", "12:00:00", 1, 12, 0, false},
        {"earlier run", At(9, 59, 59), 1, "10:00:00", "12:00:00", 0, 0, 1, false},
        {"refused", At(10), 2, "10:00:00", "12:00:00", 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The display list emptied, then the run under way again.
        m().book.ForgetSchedule();
        m().book.splitMatchInfo();
        MatchRecord running = Waiting(7, "10:00:00", "12:00:00");
        running.CMstate = 1;
        m().book.SetSchedule({{}, running, Waiting(8, "", "")});
        Receive(SignUp(7, c.start, c.result));
        const MatchRecord& match = m().book.RunAt(1);
        EXPECT_EQ(match.StratTime, c.strat);
        EXPECT_EQ(match.NextTime, c.next);
        EXPECT_EQ(match.SignFlg, c.sign_flag);
        EXPECT_EQ(match.SignNum, c.sign_num);
        EXPECT_EQ(match.CMstate, c.state);
        EXPECT_EQ(match.ActTick, c.sign_flag ? 5000u : 0u);
        EXPECT_EQ(m().book.ShownRows(), c.relisted ? 1 : 0);
        EXPECT_EQ(SysLines().back(), "报名(" + gbk::ToUtf8(TimeNumToStr(c.start, true, m().G_MatchType)) + ")：好");
    }
}

// A match without a current run takes only its next run; another start
// shows the message and changes nothing.
TEST_F(SignUpReplies, MatchWithoutACurrentRunTakesOnlyItsNextRun) {
    Receive(SignUp(8, At(11), 1));
    EXPECT_EQ(m().book.RunAt(2).StratTime, "");
    EXPECT_EQ(m().book.RunAt(2).SignFlg, 0);
    EXPECT_EQ(SysLines(), std::vector<std::string>{"报名(11:00:00)：好"});
    EditRun(m().book, 2, [&](MatchRecord& r) { r.NextTime = "11:00:00"; });
    Receive(SignUp(8, At(11), 1));
    EXPECT_EQ(m().book.RunAt(2).StratTime, "11:00:00");
    EXPECT_EQ(m().book.RunAt(2).SignFlg, 1);
}

// An unknown match changes nothing and shows nothing, even with a start past
// the limits (never read); past the limits for a known match the reply
// raises before it changes the record.
TEST_F(SignUpReplies, UnknownMatchesAndFieldsPastTheLimits) {
    Receive(SignUp(99, 0x80000000, 1));
    Receive(Cancel(99, 1));
    EXPECT_TRUE(SysLines().empty());
    EXPECT_EQ(t.Logged("unknown"), (std::vector<std::vector<std::string>>{{"frame", "72"}, {"frame", "73"}}));
    EXPECT_THROW(Receive(SignUp(7, At(10), 1, 0x8000)), RuntimeError);
    EXPECT_THROW(Receive(SignUp(7, At(10), 1).U8(30, 0x80)), RuntimeError);
    EXPECT_THROW(Receive(SignUp(7, 0x80000000, 1)), RuntimeError);
    EXPECT_EQ(m().book.RunAt(1).SignFlg, 0);
    EXPECT_TRUE(SysLines().empty());
    // A refusal reads neither the entrants nor the jade base.
    Receive(SignUp(7, At(10), 0, 0xFFFF).U8(30, 0xFF));
    EXPECT_EQ(SysLines().size(), 1u);
}

TEST_F(SignUpReplies, CancelClearsTheMarkAndShowsTheTextAlone) {
    EditRun(m().book, 1, [&](MatchRecord& r) { r.SignFlg = 1; });
    Receive(Cancel(7, 0));
    EXPECT_EQ(m().book.RunAt(1).SignFlg, 1);
    EXPECT_EQ(m().book.ShownRows(), 0);
    t.clock.ms = 7000;
    Receive(Cancel(7, 1));
    EXPECT_EQ(m().book.RunAt(1).SignFlg, 0);
    EXPECT_EQ(m().book.RunAt(1).ActTick, 7000u) << "no automatic sign-up after a cancellation";
    EXPECT_EQ(m().book.ShownRows(), 1);
    EXPECT_EQ(SysLines(), (std::vector<std::string>{"已取消", "已取消"}));
}

// Replies before the list page is shown switch the channel off, silently.
TEST_F(SignUpReplies, RepliesBeforeTheListPageSwitchTheChannelOff) {
    for (const Frame& reply : {SignUp(7, At(10), 1).frame(), Cancel(7, 1).frame()}) {
        m().list_fetch.list_state.StartDownload();
        EditRun(m().book, 1, [&](MatchRecord& r) { r.SignFlg = 1; });
        Receive(reply);
        EXPECT_TRUE(FlagsOff());
        EXPECT_EQ(m().book.RunAt(1).SignFlg, 1);
    }
    EXPECT_TRUE(SysLines().empty());
}

// A registered run before the current one becomes current, the current
// moving to the next run with its length; a later one becomes the next run.
TEST_F(SignUpReplies, RegistrationsPlaceTheirRuns) {
    AddRun(m().book, Waiting(9, "10:00:00", ""));
    AddMatchType(m().book, MatchTypeRecord{.TypeId = 9});
    Receive(Mine({{7, At(9), 2}, {8, At(11), 0}, {99, 0x80000000, 2}, {9, At(13), 5}}));
    const MatchRecord& earlier = m().book.RunAt(1);
    EXPECT_EQ(std::tie(earlier.StratTime, earlier.NextTime, earlier.NextDuration, earlier.NextStrDuration),
              std::make_tuple("09:00:00", "10:00:00", 3600, "1h"));
    EXPECT_EQ(earlier.CMstate, 1);
    EXPECT_EQ(m().book.RunAt(2).StratTime, "11:00:00") << "a match without a run takes the registered one";
    EXPECT_EQ(m().book.RunAt(2).NextTime, "");
    const MatchRecord& later = m().book.RunAt(3);
    EXPECT_EQ(std::tie(later.StratTime, later.NextTime), std::make_tuple("10:00:00", "13:00:00"));
    EXPECT_EQ(later.CMstate, 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(m().book.RunAt(i).SignFlg, 1) << i;
        EXPECT_EQ(m().book.RunAt(i).ActTick, 5000u) << i;
    }
    EXPECT_TRUE(m().list_fetch.list_state.RegistrationsIn());
    EXPECT_TRUE(m().list_fetch.list_state.IsShown());
    EXPECT_EQ(m().book.ShownRows(), 3);
}

// While the list downloads the registrations are kept for its end; with no
// list location they switch the channel off; with neither a list nor a
// download they are dropped.
TEST_F(SignUpReplies, RegistrationsWaitForTheList) {
    m().list_fetch.list_state.StartDownload();
    Receive(Mine({{7, At(10), 0}}));
    EXPECT_EQ(m().book.RunAt(1).SignFlg, 1);
    EXPECT_TRUE(m().list_fetch.list_state.RegistrationsIn());
    EXPECT_EQ(m().list_fetch.list_state.Stage(), MatchListStage::Downloading);
    EXPECT_EQ(m().book.ShownRows(), 0);

    m().list_fetch.list_state.NewLocation();
    m().list_fetch.Md5_Server.clear();
    Receive(Mine({{8, At(10), 0}}));
    EXPECT_TRUE(FlagsOff());
    EXPECT_EQ(m().book.RunAt(2).SignFlg, 0);
    EXPECT_FALSE(m().list_fetch.list_state.RegistrationsIn());

    Receive(Mine({{8, At(10), 0}}));
    EXPECT_EQ(m().book.RunAt(2).SignFlg, 0);
    EXPECT_EQ(t.Logged("unknown"), (std::vector<std::vector<std::string>>{{"command", "74"}}));
}

TEST_F(SignUpReplies, NoRegistrationsStillShowTheList) {
    Receive(Mine({}));
    EXPECT_TRUE(m().list_fetch.list_state.RegistrationsIn());
    EXPECT_TRUE(m().list_fetch.list_state.IsShown());
    EXPECT_EQ(m().book.ShownRows(), 1);
}

// Past 28 entries the frame raises at the 29th, the first 28 applied.
TEST_F(SignUpReplies, TwentyNinthRegistrationRaises) {
    MatchFrame frame(CMD_MATCH_MINE);
    frame.U8(16, 29);
    for (int k = 0; k < 28; ++k) frame.U32(17 + 9 * k, 8).U32(21 + 9 * k, At(10, k));
    EXPECT_THROW(Receive(frame), RuntimeError);
    EXPECT_EQ(m().book.RunAt(2).StratTime, "10:00:00");
    EXPECT_EQ(m().book.RunAt(2).NextTime, "10:27:00");
    EXPECT_TRUE(m().list_fetch.list_state.RegistrationsIn());
    EXPECT_EQ(m().book.ShownRows(), 0) << "the list page is not built";
}

std::array<Control*, 3> Buttons(MatchFeatures p) {
    return {p.buttons.ImgShowMatch.get(), p.buttons.ImgOpenMatchBtn.get(), p.buttons.ImgShowSort.get()};
}

// The registrations bring out the match button and its toggle, and the
// ranking button for the first run under way, the ranking panel pointed at
// it; a reply before the list page puts all three away.
TEST_F(SignUpReplies, ButtonsComeWithTheListPageAndGoWithTheChannel) {
    MatchFeatures p = LayOutMatchFeatures(m());
    p.buttons.ImgOpenMatchBtn->Tag = "1";
    Receive(Mine({{7, At(10), 2}, {8, At(11), 2}}));
    for (Control* button : Buttons(p)) {
        EXPECT_TRUE(button->Visible()) << button->Name();
        EXPECT_TRUE(button->Enabled()) << button->Name();
    }
    EXPECT_EQ(p.buttons.ImgOpenMatchBtn->Picture(), 564);
    EXPECT_EQ(p.buttons.ImgOpenMatchBtn->Tag, "0");
    EXPECT_EQ(m().book.RankedMatchId(), 7) << "the first run under way keeps the ranking panel";

    // The list read, its page not shown.
    m().list_fetch.list_state.SwitchOff();
    m().list_fetch.list_state.ListRead();
    Receive(SignUp(7, At(10), 1));
    for (Control* button : Buttons(p)) {
        EXPECT_FALSE(button->Visible()) << button->Name();
        EXPECT_FALSE(button->Enabled()) << button->Name();
    }
}

// The detail shown is found by its captions: the game's name and type name,
// and the start; never a finished run's row, nor a row without its type.
TEST(StartTexts, LaterMeansAtLeastASecondAfter) {
    struct Case {
        const char* a;
        const char* b;
        bool later;
    };
    const Case cases[] = {
        {"10:00:01", "10:00:00", true},
        {"10:00:00", "10:00:00", false},
        {"09:59:59", "10:00:00", false},
        {"23:59:59", "00:00:00", true},
        // Texts with a date count the days between them.
        {"12-31 00:00:00", "01-01 23:00:00", true},
        {"01-01 23:00:00", "12-31 00:00:00", false},
        {"03-01 00:00:00", "02-28 23:59:59", true},
        {"06-02 08:00:00", "06-01 09:00:00", true},
        // One without its date: the times of day.
        {"06-01 10:00:00", "11:00:00", false},
        {"11:00:00", "06-01 10:00:00", true},
        // No time at all is never later, nor earlier.
        {"", "10:00:00", false},
        {"10:00:00", "", false},
        {"24:00:00", "10:00:00", false},
        {"10:00:00", "1:00:00", false},
        {"13-01 10:00:00", "01-01 10:00:00", false},
        {"10-00-00", "01:00:00", false},
    };
    for (const Case& c : cases) EXPECT_EQ(StartTextLater(c.a, c.b), c.later) << c.a << " / " << c.b;
}

}  // namespace
