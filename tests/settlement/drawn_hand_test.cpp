// The board of a drawn hand ended through the props plug-in.
#include "settlement_table.h"

#include <filesystem>

namespace {

// Each test starts with a zero amount for all four seats, so the lists show 0 unless a test sets
// other figures.
class DrawnHand : public SettlementTable {
protected:
    DrawnHand() { Amounts({0, 0, 0, 0}); }
};

TEST_F(DrawnHand, EveryListShowsTheDrawnHandMark) {
    client().session.g_hand_count = 3;
    settlement().ShowDrawHandResult();
    // The hand number is right-aligned in its Num row, and hand 3 gives one row.
    EXPECT_EQ(Lines(*hero().Num), std::vector<std::string>{"           3"});
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(Lines(*score().State[p]), std::vector<std::string>{"      黄  庄"}) << p;
        EXPECT_EQ(score().State[p]->ForeColor(), 0u) << p;
        EXPECT_EQ(Lines(*score().State[p + 4]), std::vector<std::string>{"最终分：0金币"}) << p;
        EXPECT_EQ(score().State[p + 4]->ForeColor(), 0x0000FFu) << p;
        // The amount is right-aligned before the currency: "0" after eight blanks, as "30" after
        // seven blanks in the plug-in test.
        EXPECT_EQ(Lines(*hero().Grade[p]), std::vector<std::string>{"        0金币"}) << p;
        EXPECT_EQ(U(hero().sumScore[p]->Caption()), "0金币") << p;
        // With a zero hand, each player's cash caption stays at the fixture's 1000 coins.
        EXPECT_EQ(U(client().table.Cash[p]->Caption()), "1000金币") << p;
    }
    EXPECT_TRUE(score().Visible());
}

// The plug-in's lines are shown as they come, colour digits and all.
TEST_F(DrawnHand, PluginAmountRaisesCoinsAndTotal) {
    // Seat 1's running total starts at 5, and the plug-in adds 30: the total becomes 5 + 30 = 35
    // and the cash 1000 + 30 = 1030.
    settlement().g_running_total[1] = 5;
    client().props.g_prop_result_names[1] = "gift00000255|x";
    client().props.g_prop_result_scores[1] = 30;
    settlement().ShowDrawHandResult();
    // The plug-in names split at '|' into lines, framed by blank lines, after the drawn-hand mark.
    EXPECT_EQ(Lines(*score().State[1]), (std::vector<std::string>{"      黄  庄", "", "gift00000255", "x", ""}));
    // On a drawn hand the eight trailing digits leave the list's colour at 0.
    EXPECT_EQ(score().State[1]->ForeColor(), 0u);
    EXPECT_EQ(Lines(*score().State[5]), std::vector<std::string>{"最终分：30金币"});
    EXPECT_EQ(Lines(*hero().Grade[1]), std::vector<std::string>{"       30金币"});
    EXPECT_EQ(U(hero().sumScore[1]->Caption()), "35金币");
    EXPECT_EQ(U(client().table.Cash[1]->Caption()), "1030金币");
    EXPECT_EQ(client().dispatch.Detail[1].ucoin, 1030);
    // The plug-in score is cleared once counted, so a later hand cannot count it again.
    EXPECT_EQ(client().props.g_prop_result_scores[1], 0);
}

TEST_F(DrawnHand, CountdownIsFifteenEvenOnFastTables) {
    Connection& connection = client().connection;
    // Fast mode, auto play and a pending plug-in end are all set to -1.
    connection.client.session.g_fast_mode = -1;
    connection.client.session.g_auto_play = -1;
    client().props.g_prop_end_pending = -1;
    settlement().ShowDrawHandResult();
    EXPECT_TRUE(connection.g_start_countdown_on);
    // The drawn-hand countdown stays at 15 seconds whatever the fast-mode setting.
    EXPECT_EQ(connection.client.session.g_countdown_left, 15);
    EXPECT_EQ(U(client().table.Number->Caption()), "15");
    EXPECT_EQ(client().table.Number->ForeColor(), 0x00FF00u);
    EXPECT_TRUE(client().table.Number->Visible());
    EXPECT_FALSE(score().Visible());  // the table plays by itself
    // The plug-in's end flag is cleared by the drawn-hand board.
    EXPECT_EQ(client().props.g_prop_show_end, 0);
    EXPECT_EQ(U(client().table.Sysmsg[0]->List(0)), "请点击【继续】按钮继续游戏！");
    // The drawn hand is also written to the score list file.
    EXPECT_TRUE(std::filesystem::exists(settlement().ScoreListPath()));
}

// The room's currency holds for every line: after a won hand in a room of
// bars a drawn hand writes bars too, and a new table starts from coins.
TEST_F(DrawnHand, DrawnHandKeepsTheRoomsCurrency) {
    std::array<SeatResult, 4> bars;
    // Currency 2 is the room's bars, shown as 金条.
    for (SeatResult& seat : bars) seat.currency = 2;
    bars[1].Score(10);
    bars[2].Score(-10);
    Amounts({0, 10, -10, 0});
    ReceiveHand(bars);
    // The second hand is drawn, in the same room as the first.
    client().session.g_hand_count = 2;
    Amounts({0, 0, 0, 0});
    settlement().ShowDrawHandResult();
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(Lines(*score().State[p + 4]), std::vector<std::string>{"最终分：0金条"}) << p;
        EXPECT_EQ(Lines(*hero().Grade[p]).back(), "        0金条") << p;
        EXPECT_TRUE(U(hero().sumScore[p]->Caption()).ends_with("金条")) << p;
        EXPECT_TRUE(U(client().table.Cash[p]->Caption()).ends_with("金条")) << p;
    }
    // Returning to idle resets the currency, so the next drawn hand shows coins and the fixture's
    // 1000 again.
    settlement().ResetToIdle();
    Amounts({0, 0, 0, 0});
    settlement().ShowDrawHandResult();
    EXPECT_EQ(Lines(*score().State[4]), std::vector<std::string>{"最终分：0金币"});
    EXPECT_EQ(U(client().table.Cash[0]->Caption()), "1000金币");
}

}  // namespace
