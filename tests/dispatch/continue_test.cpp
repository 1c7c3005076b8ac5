// Command 16 from a game server on 127.0.0.1: the agreed next hand names its
// dealer, keeps the user id and brings the table window up over the hall.
#include "connection/commands.h"
#include "connected_client.h"
#include "platform/gbk.h"

#include <gtest/gtest.h>

namespace {

// Builds a continue frame of kind CONT_NEXT_HAND. Byte 6 carries the dealer and bytes 268-271
// carry the user id, low byte first, so 0xFFFFFFFE goes out as FE FF FF FF.
Frame NextHand(uint8_t dealer, uint32_t user_id = 0) {
    return MakeFrame(CMD_CONTINUE, {{6, dealer},
                                    {15, CONT_NEXT_HAND},
                                    {268, static_cast<uint8_t>(user_id)},
                                    {269, static_cast<uint8_t>(user_id >> 8)},
                                    {270, static_cast<uint8_t>(user_id >> 16)},
                                    {271, static_cast<uint8_t>(user_id >> 24)}});
}

// A logged-in client whose four positions hold the single-bit seats 4, 2, 1 and 8. s is declared
// first because table and client are references bound from it during member initialisation.
struct BetweenHands {
    ConnectedClient s;
    Table& table = s.table;
    Client& client = *s.t.client;
    BetweenHands() {
        EXPECT_TRUE(s.LogIn());
        // With one bit per seat, dealer 1 matches position 2 and dealer 8 matches position 3. The
        // names of positions 1-3 become the expected last-table names.
        const uint8_t seats[] = {4, 2, 1, 8};
        const char* names[] = {"me", "bob", "cat", "dan"};
        for (int p = 0; p < 4; ++p) {
            table.custom[p].seat = seats[p];
            table.custom[p].name = names[p];
        }
    }
};

TEST(NextHand, NamesTheDealerKeepsTheUserIdAndOpensTheHand) {
    struct Case {
        uint8_t dealer;
        int position;  // -1 none
        const char* wind;
        uint32_t user_id;
        int32_t expected_id;
    };
    // Rows trace the seat match and the id's sign. 0x12 lands on position 1 through its 0x02 bit,
    // and 0xFFFFFFFE read as a signed 32-bit id gives -2. With no match the caption shows the same
    // wind as position 2.
    const Case cases[] = {
        {1, 2, "北", 123456, 123456},
        {0x12, 1, "西", 0x7FFFFFFF, 0x7FFFFFFF},  // the high bits of byte 6 are not the seat
        {8, 3, "东", 0xFFFFFFFE, -2},
        {4, 0, "南", 0, 0},
        {0, -1, "北", 1, 1},  // no position holds seat 0's bit
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.wind);
        BetweenHands b;
        Connection& c = b.s.c;
        // Each value set here is the opposite of what the frame should leave, so every expectation
        // below shows a change the frame made.
        c.g_changed_players[0] = 2;
        b.table.ImgShuffle->SetVisible(true);
        b.table.LblShuffle->SetVisible(true);
        b.client.dispatch.g_waiting_continue = 0;
        // The exit form is loaded with Label1 hidden and Label3 captioned and shown; the frame
        // must reverse all three.
        ExitForm& exit = c.LoadExitForm();
        exit.Label1.SetVisible(false);
        exit.Label3.SetCaption("x");
        exit.Label3.SetVisible(true);

        b.s.Receive(NextHand(row.dealer, row.user_id));
        // Only the matched position is marked -1. Every other position stays 0, and so do all four
        // when no seat bit matches.
        for (int p = 0; p < 4; ++p) EXPECT_EQ(b.table.custom[p].dealer, p == row.position ? -1 : 0) << p;
        EXPECT_EQ(gbk::ToUtf8(b.table.Zhuang->Caption()), row.wind);
        EXPECT_EQ(b.client.dispatch.g_user_id, row.expected_id);
        // The kept names are those of positions 1-3 in position order; position 0's "me" is left
        // out.
        EXPECT_EQ(c.g_last_table_names, (std::array<std::string, 3>{"bob", "cat", "dan"}));
        EXPECT_FALSE(b.table.ImgShuffle->Visible() || b.table.LblShuffle->Visible());
        EXPECT_EQ(b.client.dispatch.g_waiting_continue, -1);
        EXPECT_EQ(b.client.rewards.buyPanel.g_start_buy_flg, -1);
        EXPECT_EQ(c.g_changed_players[0], 0);
        EXPECT_TRUE(exit.Label1.Visible());
        EXPECT_FALSE(exit.Label3.Visible());
        EXPECT_EQ(exit.Label3.Caption(), "");
    }
}

// The table window comes back over the hall unless the automatic play runs
// the table by itself.
TEST(NextHand, MinimisedTableWindowIsRestoredOverTheHall) {
    struct Case {
        int state;
        int16_t auto_play;
        bool restored;
    };
    // Minimized and Maximized windows with auto_play 0 go back to Normal. auto_play -1 leaves a
    // minimised window as it is, and a Normal window needs nothing.
    const Case cases[] = {
        {Form::Minimized, 0, true},
        {Form::Maximized, 0, true},
        {Form::Minimized, -1, false},
        {Form::Normal, 0, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.state << "/" << row.auto_play);
        BetweenHands b;
        b.client.mainForm.SetState(row.state);
        b.s.session.g_auto_play = row.auto_play;
        // Setting the state may itself have spoken to the hall.
        const size_t earlier = b.s.hall.Commands().size();
        b.s.Receive(NextHand(1));
        EXPECT_EQ(b.client.mainForm.State(), row.restored ? Form::Normal : row.state);
        const std::vector<uint32_t> all = b.s.hall.Commands();
        // Only commands sent after the snapshot are compared, so whatever SetState sent to the
        // hall does not count against a row.
        const std::vector<uint32_t> commands(all.begin() + static_cast<long>(earlier), all.end());
        if (row.restored) {
            ASSERT_FALSE(commands.empty());
            // A restore sends 0xF020 to the hall first; without a restore the frame sends the hall
            // nothing at all.
            EXPECT_EQ(commands[0], 0xF020u);
        } else {
            EXPECT_TRUE(commands.empty());
        }
    }
}

// Builds a continue frame of kind CONT_ASK. Byte 11 says a shuffle is due, byte 13 asks for it
// now, and bytes 16-19 carry the wealth multiplier low byte first, so -3 goes out as FD FF FF FF.
Frame Question(uint8_t shuffle_due, uint8_t shuffle_now, int32_t wealth = 0) {
    const auto w = static_cast<uint32_t>(wealth);
    return MakeFrame(CMD_CONTINUE, {{11, shuffle_due},
                                    {13, shuffle_now},
                                    {15, CONT_ASK},
                                    {16, static_cast<uint8_t>(w)},
                                    {17, static_cast<uint8_t>(w >> 8)},
                                    {18, static_cast<uint8_t>(w >> 16)},
                                    {19, static_cast<uint8_t>(w >> 24)}});
}

// The first question of a hand end lays the panel out; the countdown it
// stands beside keeps running.
TEST(HandEndQuestion, FirstQuestionLaysOutTheHandEndPanel) {
    BetweenHands b;
    Dispatch& d = b.client.dispatch;
    Connection& c = b.s.c;
    d.g_waiting_continue = -1;
    d.g_in_session = -1;
    b.client.rewards.buyPanel.OpenPurchaseWindow();
    // Imgwealth is put at a known spot before the question, so the positions checked below are
    // fixed numbers.
    b.table.Imgwealth->Move(40, 280, 30, 30);
    c.g_start_countdown_on = true;
    c.client.session.g_countdown_left = 15;
    c.g_start_tick_time = b.s.t.clock.seconds;
    // The question counts as the first only while g_waiting_continue is -1. It resets that flag to
    // 0, so the second question below skips the layout.
    b.s.Receive(Question(1, 0));
    EXPECT_EQ(d.g_waiting_continue, 0);
    EXPECT_EQ(d.g_in_session, 0);
    EXPECT_EQ(b.client.rewards.buyPanel.g_start_buy_flg, 0);
    // A shuffle that is due but not asked for now sets g_continue_flags[0] and g_shuffle_on to -1,
    // while the shuffle image stays hidden.
    EXPECT_EQ(c.g_continue_flags[0], -1);
    EXPECT_EQ(c.client.panels.shuffle.g_shuffle_on, -1);
    EXPECT_EQ(b.table.Time_Img->Left(), 40);
    EXPECT_EQ(b.table.Time_Img->Top(), 480);
    EXPECT_EQ(b.table.Number->Left(), 88);
    EXPECT_EQ(b.table.Number->Top(), 485);
    EXPECT_EQ(b.table.ImgShuffle->Left(), 136);
    EXPECT_EQ(b.table.ImgShuffle->Top(), 520);
    EXPECT_EQ(b.table.LblShuffle->Top(), 526);
    EXPECT_FALSE(b.table.ImgShuffle->Visible());
    EXPECT_TRUE(c.g_start_countdown_on);

    // A second question changes nothing but the multiplier.
    b.table.ImgShuffle->Move(0, 0, 10, 10);
    c.client.panels.shuffle.g_shuffle_on = 0;
    // With g_waiting_continue already 0, even a shuffle asked for now leaves the moved image in
    // place, g_shuffle_on at the 0 set above, and the image hidden.
    b.s.Receive(Question(0, 1));
    EXPECT_EQ(b.table.ImgShuffle->Left(), 0);
    EXPECT_EQ(c.client.panels.shuffle.g_shuffle_on, 0);
    EXPECT_FALSE(b.table.ImgShuffle->Visible());
}

TEST(HandEndQuestion, ShuffleShownAtOnceWhenAsked) {
    BetweenHands b;
    b.client.dispatch.g_waiting_continue = -1;
    // While g_waiting_continue is -1, asking for the shuffle now shows it at once with the first
    // shuffle text and starts its timer, instead of marking it due.
    b.s.Receive(Question(0, 1));
    EXPECT_TRUE(b.table.ImgShuffle->Visible() && b.table.LblShuffle->Visible());
    EXPECT_EQ(b.table.LblShuffle->Caption(), b.s.c.client.panels.shuffle.g_shuffle_texts[0]);
    EXPECT_EQ(b.s.c.client.panels.shuffle.g_shuffle_shown, -1);
    EXPECT_TRUE(b.s.c.client.panels.shuffle.TimerShuffle.Enabled());
    EXPECT_EQ(b.s.c.g_continue_flags[0], 0);
}

TEST(HandEndQuestion, WatchingClearsTheFlagsAndLaysNothingOut) {
    BetweenHands b;
    Dispatch& d = b.client.dispatch;
    b.s.session.g_watch_mode = -1;
    d.g_waiting_continue = -1;
    d.g_in_session = -1;
    // Both shuffle bytes are set, yet in watch mode only the waiting and session flags are cleared
    // and neither shuffle flag is raised.
    b.s.Receive(Question(1, 1));
    EXPECT_EQ(d.g_waiting_continue, 0);
    EXPECT_EQ(d.g_in_session, 0);
    EXPECT_EQ(b.s.c.client.panels.shuffle.g_shuffle_on, 0);
    EXPECT_EQ(b.s.c.g_continue_flags[0], 0);
    EXPECT_FALSE(b.table.ImgShuffle->Visible());
}

// Only a table that has a multiplier reads the new one; at scale 1 the label
// takes its size and place by the number.
TEST(HandEndQuestion, WealthMultiplierOfTheTable) {
    struct Case {
        int32_t before, sent;
        uint8_t shuffle_now;
        int32_t after;
        bool shown;
        double size, left, top;
    };
    // A multiplier of 5 takes the sent 100 or 99: 100 gets font 13 at (54, 292) and 99 gets font
    // 18 at (56, 289). A table at 0 keeps 0 and hides the wealth image and label. A negative value
    // sets 0 and hides them. shuffle_now 1 keeps the 5 and the shown label.
    const Case cases[] = {
        {5, 100, 0, 100, true, 13, 54, 292},
        {5, 99, 0, 99, true, 18, 56, 289},
        {0, 100, 0, 0, false, 0, 0, 0},
        {5, -3, 0, 0, false, 0, 0, 0},
        {5, 100, 1, 5, true, 0, 0, 0},  // the shuffle now: nothing changes
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.before << " " << row.sent << " " << int(row.shuffle_now));
        BetweenHands b;
        Dispatch& d = b.client.dispatch;
        d.g_wealth_mult = row.before;
        b.table.lbwealth->SetVisible(true);
        b.table.Imgwealth->SetVisible(true);
        b.s.Receive(Question(0, row.shuffle_now, row.sent));
        EXPECT_EQ(d.g_wealth_mult, row.after);
        EXPECT_EQ(b.table.lbwealth->Visible(), row.shown);
        EXPECT_EQ(b.table.Imgwealth->Visible(), row.shown);
        // A size of 0 marks rows whose caption, font and place are not checked.
        if (row.size == 0) continue;
        EXPECT_EQ(b.table.lbwealth->Caption(), std::to_string(row.after));
        EXPECT_EQ(b.table.lbwealth->FontSize(), row.size);
        EXPECT_EQ(b.table.lbwealth->Left(), row.left);
        EXPECT_EQ(b.table.lbwealth->Top(), row.top);
    }
}

}  // namespace
