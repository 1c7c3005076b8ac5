// The settlement board of a won hand: every line and colour of its lists,
// the players' new figures and the next hand's countdown.
#include "settlement_table.h"

#include "platform/clock.h"

namespace {

using SettlementBoard = SettlementTable;

// Gives n empty lines, used as padding in the expected lists.
std::vector<std::string> Blank(int n) { return std::vector<std::string>(n, ""); }

// Concatenates the groups of lines in order into one list.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// These are the head lines of every list on the won-hand board, from the fixture's start figure,
// room bars and wild streak.
const std::vector<std::string> kHead = {"   初始：1000", " -------------------  ", "", "   房间条数： 5", "   连Varro  ×4"};
// This is the winner's block as each loser's list shows it, with the given fan on the first line.
std::vector<std::string> WinnerBlock(int fan) {
    return {"--------------------", "[T1]bob", "   屁胡：   " + std::to_string(fan), "", "   明杠：   1 番",
            "   硬胡：   1 番"};
}

TEST_F(SettlementBoard, WonHandShowsEveryLineAndColour) {
    // Dice doubling halves each subtotal: -40 becomes -20, 80 becomes 40, and -20 becomes -10.
    DoubledByDice();
    // The first array holds the seats' amounts and the second their fans.
    Amounts({-40, 80, -20, -20}, {2, 4, 1, 1});
    ReceiveHand(WonHand(), "Good");
    // The losers' lists show the winner's block before their own. The winner's list has blanks
    // instead, plus the cap line 封顶 and the result text "Good". Seat 3, in bars, shows 金条 with a
    // blank after the colon.
    const std::vector<std::vector<std::string>> expected = {
        Join({kHead, WinnerBlock(2),
              {"--------------------", "[T0]alice", "   点炮：   1 番", "   开口：   2 番", "   庄家：   1 番"},
              Blank(1), {"===================="}, {"小计:-20金币", "骰子加倍 ×2", "总分：-40金币"}, Blank(6),
              {"最终分：-40金币"}}),
        Join({kHead, Blank(12), {"===================="}, {"小计:40金币", "   封顶", "骰子加倍 ×2", "总分：80金币"},
              Blank(3), {"Good", "最终分：80金币"}}),
        Join({kHead, WinnerBlock(1), {"--------------------", "[T2]carol"}, Blank(4), {"===================="},
              {"小计:-10金币", "骰子加倍 ×2", "总分：-20金币"}, Blank(6), {"最终分：-20金币"}}),
        Join({kHead, WinnerBlock(1), {"--------------------", "[T3]dave", "   自摸：   1 番"}, Blank(3),
              {"===================="}, {"小计:-10金币", "骰子加倍 ×2", "总分： -20金条"}, Blank(6),
              {"最终分：-20金条"}}),
    };
    const char* finals[] = {"最终分：-40金币", "最终分：80金币", "最终分：-20金币", "最终分：-20金条"};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(Lines(*score().State[p]), expected[p]) << "list " << p;
        EXPECT_EQ(score().State[p]->ForeColor(), 0u) << p;
        EXPECT_EQ(Lines(*score().State[p + 4]), std::vector<std::string>{finals[p]}) << p;
        EXPECT_EQ(score().State[p + 4]->ForeColor(), 0x0000FFu) << p;
    }
    // Each amount is right-aligned before its currency, matching the drawn-hand grades.
    const char* grades[] = {"      -40金币", "       80金币", "      -20金币", "      -20金条"};
    const char* sums[] = {"-40金币", "80金币", "-20金币", "-20金条"};
    // Cash is 1000 plus the total: 1000 - 40 = 960, and 1000 + 80 = 1080.
    const char* cash[] = {"960金币", "1080金币", "980金币", "980金条"};
    EXPECT_EQ(Lines(*hero().Num), std::vector<std::string>{"           1"});
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(Lines(*hero().Grade[p]), std::vector<std::string>{grades[p]});
        EXPECT_EQ(U(hero().sumScore[p]->Caption()), sums[p]);
        EXPECT_EQ(U(client().table.Cash[p]->Caption()), cash[p]);
        EXPECT_EQ(U(score().ID[p]->Caption()), client().dispatch.Detail[p].username);
    }
    EXPECT_EQ(U(client().table.Level[0]->Caption()), "新手");
    // The winner is seat 1, the only seat with a positive amount.
    EXPECT_EQ(client().play.g_winner_pos, 1);
}

TEST_F(SettlementBoard, PlayersFiguresFollowTheHandScore) {
    PlayerDetail& poor = client().dispatch.Detail[2];
    // Seat 2 holds 5 coins and 10 points before losing 20. It ends at 0 coins and 1 point rather
    // than going negative.
    poor.ucoin = 5;
    poor.score = 10;
    Amounts({0, 80, -20, 0});
    std::array<SeatResult, 4> seats;
    seats[1].Score(80);
    seats[2].Score(-20);
    ReceiveHand(seats);
    struct Expect {
        double coins, points;
        int64_t wins, losses;
    };
    // A zero hand score is a loss unless the command 9 amount was positive.
    const Expect expected[] = {{1000, 50, 0, 1}, {1080, 130, 1, 0}, {0, 1, 0, 1}, {1000, 50, 0, 1}};
    for (int p = 0; p < 4; ++p) {
        const PlayerDetail& d = client().dispatch.Detail[p];
        EXPECT_EQ(d.ucoin, expected[p].coins) << p;
        EXPECT_EQ(d.score, expected[p].points) << p;
        EXPECT_EQ(d.wins, expected[p].wins) << p;
        EXPECT_EQ(d.losses, expected[p].losses) << p;
    }
    // Now seat 3 has a positive amount and a zero hand score, so the hand counts as a win for it.
    Amounts({0, 0, 0, 1});
    ReceiveHand(std::array<SeatResult, 4>{});
    EXPECT_EQ(client().dispatch.Detail[3].wins, 1);
    // The second hand adds 0, so seat 1's running total stays at 80.
    EXPECT_EQ(settlement().g_running_total[1], 80);
}

// A robbed kong: the fan blocks of the robbed seat, and the kong taken and
// given marked twice each.
TEST_F(SettlementBoard, RobbedKongMarksTheKongTwice) {
    Amounts({0, 30, 0, -30});
    std::array<SeatResult, 4> seats;
    // Seat 1 wins with code 65, which shows 抢杠屁胡 in the fan cases. Field 8 = 1 marks seat 3 as the
    // discarder.
    seats[1].Score(30).Set(2, 65);
    seats[3].Score(-30).Set(8, 1);
    client().play.SetWinnerPos(1);
    ReceiveHand(seats);
    const auto count = [&](int p, const char* line) {
        const auto lines = Lines(*score().State[p]);
        return std::count(lines.begin(), lines.end(), std::string(line));
    };
    EXPECT_EQ(count(1, "   杠进"), 2);
    EXPECT_EQ(count(3, "   杠出"), 2);
    EXPECT_EQ(count(0, "[T3]dave"), 1);   // the robbed seat's block
    // List 0 carries no robbed-kong fan line with a fan of 0.
    EXPECT_EQ(count(0, "   抢杠屁胡：0"), 0);
    EXPECT_EQ(count(0, "   点炮"), 1);    // no fan beside a robbed kong
}

// No win shown and no positive score: each list shows its owner's fan lines
// alone, the discard without fan; the result text goes to every list.
TEST_F(SettlementBoard, NoWinnerShowsOwnFanLinesOnly) {
    // No winner position is set, so the winner stays at -1.
    Amounts({-10, 0, 0, 10});
    std::array<SeatResult, 4> seats;
    seats[0].Score(-10).Set(8, 1);
    seats[2].Set(9, 3);
    ReceiveHand(seats, "none");
    const auto lines0 = Lines(*score().State[0]);
    EXPECT_NE(std::find(lines0.begin(), lines0.end(), "   点炮"), lines0.end());
    EXPECT_EQ(std::find(lines0.begin(), lines0.end(), "[T1]bob"), lines0.end());
    const auto lines2 = Lines(*score().State[2]);
    EXPECT_NE(std::find(lines2.begin(), lines2.end(), "   开口：   3 番"), lines2.end());
    for (int p = 0; p < 4; ++p) {
        const auto lines = Lines(*score().State[p]);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("none")), 1) << p;
    }
    EXPECT_EQ(client().play.g_winner_pos, -1);
}

// The fan lines a record gives, as the loser's own block shows them.
TEST_F(SettlementBoard, FanLinesFollowTheRecord) {
    struct Case {
        int16_t rule;
        std::vector<std::pair<int, uint8_t>> fields;
        int16_t fan;
        std::vector<std::string> lines;
    };
    // Code 24 shows no lines. Code 8 under rule 3 names 80 instead of 120. A fan of -2 is shown as
    // it is.
    const std::vector<Case> cases = {
        {2, {{9, 2}}, 0, {"   开口：   2 番"}},
        {2, {{2, 17}}, 3, {"   杠开：   3", ""}},
        {2, {{2, 65}}, 3, {"   抢杠屁胡：3", "", "   杠进"}},
        {2, {{2, 24}}, 3, {}},
        {2, {{2, 8}}, 0, {"   诈胡：总分小于120", ""}},
        {3, {{2, 8}}, 0, {" 诈胡：有玩家分数小于80", ""}},
        {2, {{2, 1}}, -2, {"   屁胡：   -2", ""}},
        {2, {{3, 2}, {4, 1}, {6, 3}, {10, 1}}, 0, {"   红中杠： 2 番", "   Varro杠： 1 番", "   暗杠：   3 番", "   包胡"}},
        {3, {{3, 2}}, 0, {"   Varro皮杠： 2 番"}},
        {2, {{12, 1}, {8, 1}}, 0, {"   点炮：   1 番"}},
    };
    for (const Case& c : cases) {
        client().dispatch.g_rule_variant = c.rule;
        // Seat 0 is the winner through its positive amount and code 1. Seat 2's fan comes from
        // c.fan.
        Amounts({1, 0, 0, 0}, {0, 0, c.fan, 0});
        std::array<SeatResult, 4> seats;
        seats[0].Score(5).Set(2, 1);
        for (const auto& [k, v] : c.fields) seats[2].Set(k, v);
        client().play.SetWinnerPos(0);
        ReceiveHand(seats);
        std::vector<std::string> lines = Lines(*score().State[2]);
        const auto own = std::find(lines.begin(), lines.end(), "[T2]carol");
        ASSERT_NE(own, lines.end());
        const auto end = std::find(own, lines.end(), "====================");
        std::vector<std::string> shown(own + 1, end);
        while (!shown.empty() && shown.back().empty() && shown.size() > c.lines.size()) shown.pop_back();
        EXPECT_EQ(shown, c.lines) << c.fields.front().first << "=" << int(c.fields.front().second);
    }
}

TEST_F(SettlementBoard, WealthAndDiceDivideTheSubtotal) {
    struct Case {
        int32_t wealth_mult;
        const char* wealth;
        int16_t dice_on;
        const char* dice;
        std::vector<std::string> lines;
    };
    // The subtotal is 35 divided by each multiplier shown: 35 / 2 / 3 ≈ 5.8 gives 6, and 35 / 3 ≈
    // 11.7 gives 12. With neither multiplier, only the total line follows.
    const std::vector<Case> cases = {
        {3, "3", 1, "2", {"小计:6金币", "骰子加倍 ×2", "财富加倍 ×3", "总分：35金币"}},
        {3, "3", 0, "2", {"小计:12金币", "财富加倍 ×3", "总分：35金币"}},
        {0, "0", 1, "2", {"小计:18金币", "骰子加倍 ×2", "总分：35金币"}},  // 17.5 to even
        {0, "0", 0, "0", {"总分：35金币"}},
    };
    for (const Case& c : cases) {
        client().dispatch.g_wealth_mult = c.wealth_mult;
        client().dispatch.g_wealth_caption = c.wealth;
        client().dispatch.g_dice_doubling = c.dice_on;
        // The dice multiplier shown comes from the table's lblDifen caption.
        client().table.lblDifen->SetCaption(c.dice);
        Amounts({35, -35, 0, 0});
        std::array<SeatResult, 4> seats;
        seats[0].Score(35);
        seats[1].Score(-35);
        ReceiveHand(seats);
        const auto lines = Lines(*score().State[0]);
        const auto from = std::find(lines.begin(), lines.end(), "====================") + 1;
        // Only the lines just after the separator are compared.
        EXPECT_EQ(std::vector<std::string>(from, from + static_cast<long>(c.lines.size())), c.lines) << c.wealth_mult;
    }
}

// A false win shows the result text in every list but the claimant's; a
// win in the winner's list alone. The room bars choose nothing.
TEST_F(SettlementBoard, ResultTextFollowsTheWinnersHandType) {
    struct Case {
        uint8_t code;
        int16_t bars;
        std::array<int, 4> texts;  // by list, how often the text shows
    };
    // Code 8 marks a false win, and code 1 a win. Bars 5 and 8 give the same lists.
    const Case cases[] = {{8, 5, {1, 0, 1, 1}}, {1, 8, {0, 1, 0, 0}}, {8, 8, {1, 0, 1, 1}}};
    for (const Case& c : cases) {
        Amounts({-10, 10, 0, 0});
        std::array<SeatResult, 4> seats;
        seats[0].Score(-10);
        seats[1].Score(10).Set(2, c.code);
        seats[1].bars = c.bars;
        client().play.SetWinnerPos(1);
        ReceiveHand(seats, "text");
        for (int p = 0; p < 4; ++p) {
            const auto lines = Lines(*score().State[p]);
            EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("text")), c.texts[p])
                << int(c.code) << " " << c.bars << " list " << p;
        }
    }
}

TEST_F(SettlementBoard, LongWildStreakIsShownInFull) {
    // A streak of 70 doubles to 2^70, which is 1180591620717411303424, printed whole.
    client().dispatch.g_wild_streak = 70;
    Amounts({0, 0, 0, 0});
    ReceiveHand(std::array<SeatResult, 4>{});
    EXPECT_EQ(Lines(*score().State[0]).at(4), "   连Varro  ×1180591620717411303424");
}

// A piece ending in eight digits up to 16777215 colours the list and is
// shown without them; any other piece is shown whole.
TEST_F(SettlementBoard, PluginPiecesColourTheirList) {
    struct Case {
        std::string names;
        std::vector<std::string> shown;
        uint32_t colour;
    };
    // 16777215 is 0xFFFFFF. With two coloured pieces the last one's colour holds. "255" is too
    // short, 99999999 is too large, and "12x45678" is not all digits.
    const std::vector<Case> cases = {
        {"gift00000255", {"gift"}, 255},
        {"a00000255|b00065280", {"a", "b"}, 65280},
        {"255", {"255"}, 0},
        {"big99999999", {"big99999999"}, 0},
        {"word12x45678", {"word12x45678"}, 0},
    };
    for (const Case& c : cases) {
        Amounts({0, 0, 0, 0});
        client().props.g_prop_result_names[1] = c.names;
        client().props.g_prop_result_scores[1] = 30;
        ReceiveHand(std::array<SeatResult, 4>{});
        const auto lines = Lines(*score().State[1]);
        const auto last = std::find(lines.begin(), lines.end(), "最终分：0金币");
        ASSERT_NE(last, lines.end());
        std::vector<std::string> expected = {""};
        expected.insert(expected.end(), c.shown.begin(), c.shown.end());
        expected.push_back("");
        EXPECT_EQ(std::vector<std::string>(last + 1, last + 1 + static_cast<long>(expected.size())), expected) << c.names;
        EXPECT_EQ(score().State[1]->ForeColor(), c.colour) << c.names;
        EXPECT_EQ(Lines(*score().State[5]), std::vector<std::string>{"最终分：30金币"});
        EXPECT_EQ(client().props.g_prop_result_names[1], "");
    }
    // Five cases of 30 each give 150 for seat 1.
    EXPECT_EQ(settlement().g_running_total[1], 150);
}

TEST_F(SettlementBoard, EndsInTheContinuePromptAndTheCountdown) {
    struct Case {
        int16_t fast, watch;
        bool minimised;
        int16_t countdown;
    };
    // Fast mode shortens the countdown to 3, watch mode gives none, and a minimised window keeps
    // 15 seconds.
    const Case cases[] = {{0, 0, false, 15}, {-1, 0, false, 3}, {0, -1, false, 0}, {0, 0, true, 15}};
    // The table window shown, with no hall to minimise.
    client().connection.g_hall_title.clear();
    client().mainForm.SetState(Form::Normal);
    for (const Case& c : cases) {
        Connection& connection = client().connection;
        connection.client.session.g_fast_mode = c.fast;
        connection.client.session.g_watch_mode = c.watch;
        connection.g_start_countdown_on = false;
        connection.client.session.g_countdown_left = 0;
        connection.g_settling = -1;
        // Ends any board still waiting from the previous case.
        client().rewards.EndRewardSequence();
        // Last: the table window stays minimised.
        if (c.minimised) client().mainForm.SetState(Form::Minimized);
        Amounts({0, 0, 0, 0});
        ReceiveHand(std::array<SeatResult, 4>{});
        EXPECT_EQ(connection.g_start_countdown_on, c.countdown != 0);
        EXPECT_EQ(connection.client.session.g_countdown_left, c.countdown);
        EXPECT_EQ(U(client().table.Sysmsg[0]->List(0)), "请点击【继续】按钮继续游戏！");
        EXPECT_EQ(U(client().table.Sysmsg[1]->List(0)), "游戏将在15秒内开始");
        // The settling flag goes from -1 back to 0.
        EXPECT_EQ(connection.g_settling, 0);
        // The board waits to be shown unless the window is minimised.
        EXPECT_EQ(client().rewards.handEnd.BoardWaits(), !c.minimised);
        EXPECT_FALSE(score().Visible());
    }
}

TEST_F(SettlementBoard, WonHandsBoardShowsOverTheWindowTwoSecondsLater) {
    client().connection.g_hall_title.clear();
    client().mainForm.SetState(Form::Normal);
    Amounts({8, -8, 0, 0});
    ReceiveHand(std::array<SeatResult, 4>{});
    ASSERT_TRUE(client().rewards.handEnd.BoardWaits());
    // Each tick advances the test clock, then runs the timer once.
    const auto tick_after = [&](double seconds) {
        tc.clock.Advance(seconds);
        client().connection.TimerBong_Timer();
    };
    // After 1.9 s the board is still hidden. A further 0.2 s, 2.1 s in all, shows it.
    tick_after(1.9);
    EXPECT_FALSE(score().Visible());
    tick_after(0.2);
    EXPECT_TRUE(score().Visible());
    EXPECT_FALSE(client().rewards.handEnd.BoardWaits());
    const MainForm& window = client().mainForm;
    // The board is centred on the main window, not on the table picture as at load.
    EXPECT_NEAR(score().Left(), window.Left() + (window.Width() - score().Width()) / 2, 1);
    EXPECT_NEAR(score().Top(), window.Top() + (window.Height() - score().Height()) / 2, 1);
}
}  // namespace
