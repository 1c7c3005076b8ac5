// The local player's answers to a prompt: each claim's frame and slot marks,
// one pass at most per prompt, the pass by right click, and the false-win
// notice.
#include "claim_table.h"
#include "connected_client.h"
#include "platform/gbk.h"

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

class ClaimSenders : public ClaimTable {};

TEST_F(ClaimSenders, EachClaimMarksTheMeldSlotsAndSendsItsTiles) {
    struct Case {
        const char* name;
        std::vector<int16_t> hand;  // slots 4.. with images 40..
        std::function<void(Play&)> send;
        uint8_t action;
        std::array<int16_t, 3> words;
        std::array<HandSlot, 3> marks;  // slots 1, 2, 3 afterwards
        int16_t action_sent;
    };
    const HandSlot untouched{0, 0, -1};
    const Case cases[] = {
        {"chow",
         "4c 6c 1d"_tiles,
         [](Play& p) { p.SendChi(4, 5); },
         ACT_CHI,
         {0x2044, 0x2046, 0x2045},
         {{{2, "4c"_tile, 40}, {2, "6c"_tile, 41}, {2, "5c"_tile, 120}}},
         -1},
        {"pung",
         "S 5c 5c 1d"_tiles,
         [](Play& p) { p.SendPeng("5c"_tile); },
         ACT_PENG,
         {0x2045, 0x2045, 0x2045},
         {{{3, "5c"_tile, 41}, {3, "5c"_tile, 42}, {3, "5c"_tile, 120}}},
         -1},
        {"exposed kong",
         "S 1d 1d 1d"_tiles,
         [](Play& p) { p.SendExposedKong(5); },
         ACT_EXPOSED_KONG,
         {0x2081, 0x2081, 0x2081},
         {{{4, "1d"_tile, 41}, {4, "1d"_tile, 42}, {4, "1d"_tile, 43}}},
         -1},
        {"concealed kong",
         "Rd Rd Rd Rd 9b"_tiles,
         [](Play& p) { p.SendConcealedKong(4); },
         ACT_CONCEALED_KONG,
         {0x2015, 0x2015, 0x2015},
         {{{5, "Rd"_tile, 40}, {5, "Rd"_tile, 41}, {5, "Rd"_tile, 42}}},
         -1},
        {"red dragon kong",
         "E Rd 2b"_tiles,
         [](Play& p) { p.SendSingleKong(5); },
         ACT_SINGLE_KONG,
         {0, 0, 0x2015},
         {{{6, "Rd"_tile, 41}, untouched, untouched}},
         -1},
        {"win", "E E"_tiles, [](Play& p) { p.SendHu(); }, ACT_HU, {0, 0, 0}, {{untouched, untouched, untouched}}, 0},
    };
    for (const Case& c : cases) {
        StartHand(10);
        Prompt(0xFD, 0x5A);
        GiveHand(c.hand);
        Discarded("5c"_tile);
        c.send(play());
        const std::vector<Frame> sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(Header(sent[0]), ClaimHeader(0x5A, c.action, c.words)) << c.name;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Own(1 + k).state, c.marks[k].state) << c.name << " slot " << 1 + k;
            EXPECT_EQ(Own(1 + k).image, c.marks[k].image) << c.name << " slot " << 1 + k;
            // The reset keeps old codes in slots no claim marked.
            if (c.marks[k].state != 0) {
                EXPECT_EQ(Own(1 + k).tile, c.marks[k].tile) << c.name << " slot " << 1 + k;
            }
        }
        EXPECT_EQ(table().custom[0].first_concealed, 4) << c.name;
        EXPECT_EQ(dispatch().g_action_sent, c.action_sent) << c.name;
    }
}

// A chow on characters 4 and 6 of a discarded 5, byte by byte.
TEST_F(ClaimSenders, ChowFrameCarriesTheFlaggedTileWordsBigEndian) {
    Prompt(ACT_CHI | ACT_PASS, 0x77);
    GiveHand("4c 6c"_tiles);
    Discarded("5c"_tile);
    play().SendChi(4, 5);
    const Frame frame = Sent().at(0);
    const uint8_t values[] = {0x00, 0x04, 0x20, 0x44, 0x20, 0x46, 0x20, 0x45};
    EXPECT_TRUE(std::equal(std::begin(values), std::end(values), frame.begin() + 8));
    EXPECT_EQ(frame[7], 0x77);
    EXPECT_TRUE(std::all_of(frame.begin() + 16, frame.begin() + 260, [](uint8_t b) { return b == 0; }));
}

// A discard the server corrected swaps a hand tile in place and can split a
// pair: the pung still finds it. A hand without the pair sends nothing.
TEST_F(ClaimSenders, APungFindsItsPairAnywhereInTheHandOrSendsNothing) {
    Prompt(ACT_PENG, 0x10);
    GiveHand("5c S 5c 1d"_tiles);
    Discarded("5c"_tile);
    EXPECT_TRUE(play().SendPeng("5c"_tile));
    const std::vector<Frame> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Header(sent[0]), ClaimHeader(0x10, ACT_PENG, {0x2045, 0x2045, 0x2045}));
    // The hand is sorted, so the pair stands together where the meld display
    // looks for it, and the meld takes the images that now show it.
    int pair = 4;
    while (pair < 7 && !(Own(pair).tile == "5c"_tile && Own(pair + 1).tile == "5c"_tile)) ++pair;
    ASSERT_LT(pair, 7);
    EXPECT_EQ((std::vector<int16_t>{Own(1).image, Own(2).image, Own(3).image}),
              (std::vector<int16_t>{Own(pair).image, Own(pair + 1).image, 120}));

    StartHand(10);
    Prompt(ACT_PENG, 0x11);
    GiveHand("S 5c 1d"_tiles);
    EXPECT_FALSE(play().SendPeng("5c"_tile));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(dispatch().g_action_sent, 0);
}

// Whatever answers a prompt first, a second pass finds it answered; the next
// prompt opens it again.
TEST_F(ClaimSenders, APromptTakesOnePassAtMost) {
    struct Case {
        const char* name;
        std::function<void(Play&)> first;
        std::vector<uint8_t> actions;  // Value(0) of every frame sent
    };
    const Case cases[] = {
        {"pass, pass", [](Play& p) { p.SendPass(); }, {ACT_PASS}},
        {"chow, pass", [](Play& p) { p.SendChi(4, 5); }, {ACT_CHI}},
        {"win, pass", [](Play& p) { p.SendHu(); }, {ACT_HU, ACT_PASS}},
    };
    for (const Case& c : cases) {
        StartHand(10);
        Prompt(0xFF, 0x21);
        GiveHand("4c 6c"_tiles);
        Discarded("5c"_tile);
        c.first(play());
        play().SendPass();
        play().SendPass();
        std::vector<uint8_t> actions;
        for (const Frame& f : Sent()) actions.push_back(f[9]);
        EXPECT_EQ(actions, c.actions) << c.name;
        Prompt(ACT_PASS, 0x22);
        play().SendPass();
        const std::vector<Frame> again = Sent();
        ASSERT_EQ(again.size(), 1u) << c.name;
        EXPECT_EQ(Header(again[0]), ClaimHeader(0x22, ACT_PASS, {0, 0, 0})) << c.name;
    }
}

TEST_F(ClaimSenders, RightClickPassesWhileThePassButtonShowsAndInputIsFree) {
    struct Case {
        const char* name;
        int16_t button;
        bool pass_shown;
        int16_t turn_state;
        int held;  // concealed tiles: 14 the own turn, 13 another seat's discard
        bool passes;
        bool countdown_runs;  // afterwards
    };
    const Case cases[] = {
        {"another seat's discard", 2, true, 0, 13, true, false},
        {"own turn: the discard is still due", 2, true, 0, 14, true, true},
        {"left button", 1, true, 0, 13, false, true},
        {"pass button hidden", 2, false, 0, 13, false, true},
        {"after another action", 2, true, 1, 13, false, true},
        {"timed out", 2, true, 3, 13, false, true},
    };
    for (const Case& c : cases) {
        StartHand(10);
        GiveHand(std::vector<int16_t>(c.held, "1d"_tile));
        Prompt(0xFF, 0x44, 0, 6);
        table().Operation[4]->SetVisible(c.pass_shown);
        session().g_turn_state = c.turn_state;
        play().PassByRightClick(c.button);
        const std::vector<Frame> sent = Sent();
        EXPECT_EQ(sent.size(), c.passes ? 1u : 0u) << c.name;
        if (c.passes) {
            EXPECT_EQ(Header(sent[0]), ClaimHeader(0x44, ACT_PASS, {0, 0, 0})) << c.name;
            EXPECT_EQ(session().g_turn_state, 1) << c.name;
            for (auto& b : table().Operation) {
                EXPECT_FALSE(b->Visible()) << c.name;
                EXPECT_FALSE(b->Enabled()) << c.name;
            }
            EXPECT_EQ(table().Number->Visible(), c.countdown_runs) << c.name;
        }
        EXPECT_EQ(connection().g_turn_countdown_on, c.countdown_runs) << c.name;
        // A second right click finds the input taken.
        if (c.passes) {
            play().PassByRightClick(2);
            EXPECT_TRUE(Sent().empty()) << c.name;
        }
    }
}

// With the hall present the table window may be restored.
TEST(FalseWinNotice, ShowsCentredAboveTheTableAndAClickClosesIt) {
    ConnectedClient s;
    ASSERT_TRUE(s.LogIn());
    Client& client = *s.t.client;
    MainForm& window = client.mainForm;
    window.Show();
    window.SetState(Form::Normal);
    ASSERT_EQ(window.State(), Form::Normal);
    s.table.custom[0].seat = 2;
    s.Receive(MakeFrame(CMD_PROMPT, {{6, 2}, {7, 0x01}, {9, ACT_HU | ACT_PASS}, {11, 1}, {100, 8}}));
    Play& play = client.play;
    ASSERT_EQ(play.g_zhahu_open, -1);
    play.ShowZhahu();
    ASSERT_TRUE(play.frmZhahu);
    ZhahuForm& notice = *play.frmZhahu;
    EXPECT_TRUE(notice.Visible());
    EXPECT_TRUE(notice.Topmost());
    EXPECT_DOUBLE_EQ(notice.Width(), 348);
    EXPECT_DOUBLE_EQ(notice.Height(), 63);
    EXPECT_DOUBLE_EQ(notice.Left(), window.Left() + (window.Pic1.Width() - 348) / 2);
    EXPECT_DOUBLE_EQ(notice.Top(), window.Top() + (window.Pic1.Height() - 63) / 2 - 50);
    EXPECT_EQ(notice.Label1.Caption(), gbk::FromUtf8("当前番数不够！不能胡牌！"));
    EXPECT_EQ(notice.Label1.ForeColor(), 0x00FFFFu);
    EXPECT_TRUE(notice.Label1.FontBold());
    // The design's face first; the client's CJK font where the machine lacks it.
    const QFont font = notice.Label1.Widget()->font();
    EXPECT_EQ(font.families().join(", ").toStdString(), "楷体_GB2312, WenQuanYi Micro Hei");
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "WenQuanYi Micro Hei");
    EXPECT_EQ(font.pointSizeF(), 12);
    ExpectBox(notice.Image1, {332, 0, 16, 16}, "notice");

    QTest::mouseClick(notice.Image1.Widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(notice.Visible());
    EXPECT_EQ(play.g_zhahu_open, 0);

    // The next prompt with a win hides it as well.
    play.ShowZhahu();
    EXPECT_TRUE(notice.Visible());
    s.Receive(MakeFrame(CMD_PROMPT, {{6, 2}, {7, 0x02}, {9, ACT_HU}, {100, 8}}));
    EXPECT_FALSE(notice.Visible());
}

TEST_F(ClaimSenders, FalseWinNoticeStaysHiddenWhileTheTableWindowIsMinimised) {
    MainForm& window = tc.client().mainForm;
    window.Show();
    window.SetState(Form::Minimized);
    play().ShowZhahu();
    EXPECT_TRUE(!play().frmZhahu || !play().frmZhahu->Visible());
}

// The whole road: the server's prompt carries its tag, the right click's
// pass reaches the server with it.
TEST(ClaimSendersOnline, RightClickPassReachesTheServerWithThePromptTag) {
    ConnectedClient s;
    ASSERT_TRUE(s.LogIn());
    s.table.custom[0].seat = 2;
    s.c.g_table_active = -1;
    s.Receive(MakeFrame(CMD_PROMPT, {{6, 2}, {7, 0x6B}, {9, ACT_PASS | ACT_PENG}, {100, 8}}));
    s.t.client->play.PassByRightClick(2);
    Tick(s.c, 2);
    const std::vector<Frame> actions = s.Received(CMD_ACTION);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0][6], 2);
    EXPECT_EQ(actions[0][7], 0x6B);
    EXPECT_EQ(actions[0][9], ACT_PASS);
}

}  // namespace
