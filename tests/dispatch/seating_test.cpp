// Players sitting down (command 3) and getting ready (command 23).
#include "seated_client.h"

#include <gtest/gtest.h>

namespace {

using Names = std::array<std::string, 4>;

// The seat bits of positions 0 to 3, as one comparable array.
std::array<uint8_t, 4> Seats(const Table& table) {
    return {table.custom[0].seat, table.custom[1].seat, table.custom[2].seat, table.custom[3].seat};
}

Names NamesAt(const Table& table) {
    return {table.custom[0].name, table.custom[1].name, table.custom[2].name, table.custom[3].name};
}

TEST(Seating, FourthArrivalSeatsEveryPositionCountingFromTheLocalName) {
    struct Case {
        Names by_seat;
        std::array<uint8_t, 4> seats;
        Names names;
    };
    // Position k holds seat index (local index minus k) mod 4: with alice at index 1, position 1
    // is index 0 (bit 1), 2 is index 3 (bit 8) and 3 is index 2 (bit 4).
    const Case cases[] = {
        {{"alice", "bob", "carol", "dave"}, {1, 8, 4, 2}, {"alice", "dave", "carol", "bob"}},
        {{"bob", "alice", "carol", "dave"}, {2, 1, 8, 4}, {"alice", "bob", "dave", "carol"}},
        {{"bob", "carol", "dave", "alice"}, {8, 4, 2, 1}, {"alice", "dave", "carol", "bob"}},
        // The local name twice: the higher seat index is the local player's.
        {{"bob", "alice", "carol", "alice"}, {8, 4, 2, 1}, {"alice", "carol", "alice", "bob"}},
        // Names compare as bytes, case and all.
        {{"Alice", "bob", "alice", "dave"}, {4, 2, 1, 8}, {"alice", "bob", "Alice", "dave"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.by_seat[0] + "," + row.by_seat[1] + "," + row.by_seat[2] + "," + row.by_seat[3]);
        SeatedClient seated(row.by_seat);
        const Table& table = seated.s.table;
        EXPECT_EQ(Seats(table), row.seats);
        EXPECT_EQ(NamesAt(table), row.names);
        // After the fourth seat frame the arrival count is back at 0.
        EXPECT_EQ(seated.s.dispatch.g_arrival_count, 0);
    }
}

TEST(Seating, WithoutTheLocalNameTheSeatsStayButTheStartButtonIsPressed) {
    ConnectedClient s;
    ASSERT_TRUE(s.LogIn());
    Media& media = s.t.client->media;
    // Unblocked first so that the press by the seat frames is visible.
    s.t.client->play.UnblockStartButton();
    const std::array<uint8_t, 4> before = Seats(s.table);
    // None of the four names is "alice", so no seat bits are assigned.
    SeatFour(s, {"bob", "carol", "dave", "erin"});
    EXPECT_EQ(Seats(s.table), before);
    // Only the local name at position 0 stays from the login.
    EXPECT_EQ(NamesAt(s.table), (Names{"alice", "", "", ""}));
    EXPECT_EQ(s.dispatch.g_arrival_count, 0);
    EXPECT_EQ(s.table.AnNiu[2]->Picture(), media.g_toolbar_gifs[6]);
    EXPECT_EQ(s.t.client->play.g_toolbar_state[2], -1);
}

TEST(Seating, EveryArrivalHidesTheMarksClearsTheDealerAndIsCounted) {
    ConnectedClient s;
    ASSERT_TRUE(s.LogIn());
    Table& table = s.table;
    Media& media = s.t.client->media;
    // Each preset here is one the first arrival must undo.
    s.c.g_continue_flags[0] = -1;
    for (auto& mark : table.OK) mark->SetVisible(true);
    table.custom[2].dealer = -1;
    // With no picture set, the final check shows the start button was not pressed by one arrival.
    table.AnNiu[2]->ClearPicture();
    s.Receive(SeatFrame(2, "bob"));
    for (auto& mark : table.OK) EXPECT_FALSE(mark->Visible());
    EXPECT_EQ(table.custom[2].dealer, 0);
    EXPECT_EQ(s.c.g_continue_flags[0], 0);
    EXPECT_EQ(s.dispatch.g_arrival_count, 1);
    EXPECT_EQ(s.dispatch.g_arrival_counting, -1);
    EXPECT_TRUE(s.dispatch.g_seats_assigned);
    EXPECT_EQ(s.t.client->rewards.buyPanel.g_start_buy_flg, -1);
    // Only the fourth arrival presses the start button.
    EXPECT_NE(table.AnNiu[2]->Picture(), media.g_toolbar_gifs[6]);
}

TEST(Seating, KeepAliveStopsOnlyForAPlayerInAnOrdinaryRoom) {
    struct Case {
        int16_t watch_mode, match_type;
        bool keeps_running;
    };
    // Only a seated player (watch mode 0) in match type 0 or 1 stops the keep-alive; type 2 or
    // watching keeps it running.
    for (const Case& row : {Case{0, 0, false}, Case{0, 1, false}, Case{0, 2, true}, Case{-1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << row.watch_mode << " " << row.match_type);
        ConnectedClient s;
        ASSERT_TRUE(s.LogIn());
        s.session.g_watch_mode = row.watch_mode;
        s.t.client->matches.G_MatchType = row.match_type;
        s.c.TimerKeepAlive.SetEnabled(true);
        s.Receive(SeatFrame(1, "alice"));
        EXPECT_EQ(s.c.TimerKeepAlive.Enabled(), row.keeps_running);
    }
}

TEST(Seating, ALaterArrivalCountsOnFromWhereTheCountStands) {
    SeatedClient seated;
    ConnectedClient& s = seated.s;
    // erin at seat bit 4 does not displace carol from position 2, and the count goes from 0 to 1.
    s.Receive(SeatFrame(4, "erin"));
    EXPECT_EQ(s.dispatch.g_arrival_count, 1);
    EXPECT_EQ(s.table.custom[2].name, "carol");
}

TEST(ReadyMarks, ANameShowsTheMarkOfEveryLabelledPositionSeatingIt) {
    struct Case {
        const char* name;
        bool labelled;
        std::array<bool, 4> marks;
    };
    // A mark shows where a position's name equals the frame's and its label has text; with bob at
    // indices 1 and 3, positions 3 and 1 both show it.
    const Case cases[] = {
        {"carol", true, {false, false, true, false}},
        {"alice", true, {true, false, false, false}},
        {"zoe", true, {false, false, false, false}},
        {"carol", false, {false, false, false, false}},
        // The same name at two positions: both show it.
        {"bob", true, {false, true, false, true}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SeatedClient seated({"alice", "bob", "carol", "bob"});
        ConnectedClient& s = seated.s;
        // Labels carry the position names, or are all empty for the unlabelled case.
        for (int i = 0; i < 4; ++i) s.table.Nid[i]->SetCaption(row.labelled ? s.table.custom[i].name : "");
        s.Receive(ReadyFrame(row.name));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.table.OK[i]->Visible(), row.marks[i]) << i;
    }
}

TEST(ReadyMarks, OnlyAReadyValueShowsAMark) {
    SeatedClient seated;
    ConnectedClient& s = seated.s;
    for (int i = 0; i < 4; ++i) s.table.Nid[i]->SetCaption(s.table.custom[i].name);
    // Values 0, 2 and 255 each arrive in turn and none shows Carol's mark.
    for (uint8_t value : {0, 2, 255}) s.Receive(ReadyFrame("carol", value));
    EXPECT_FALSE(s.table.OK[2]->Visible());
}

// The marks of positions 1 to 3 shown, then one more command 23.
struct ReadyTable {
    SeatedClient seated;
    ConnectedClient& s = seated.s;
    Table& table = s.table;
    // Every label named, marks of positions 1 to 3 shown, tile 7 on view and the table unprepared,
    // so any clearing is visible.
    ReadyTable() {
        for (int i = 0; i < 4; ++i) table.Nid[i]->SetCaption(table.custom[i].name);
        for (int i = 1; i < 4; ++i) table.OK[i]->SetVisible(true);
        table.MJ_Image[7]->SetVisible(true);
        s.dispatch.g_table_prepared = 0;
        s.t.client->play.UnblockStartButton();
    }
    bool Cleared() const {
        // The four signs of a cleared table must agree: prepared at -1, tile 7 hidden, start
        // button locked and the second seat name emptied.
        const bool cleared = s.dispatch.g_table_prepared == -1;
        EXPECT_EQ(cleared, !table.MJ_Image[7]->Visible());
        EXPECT_EQ(cleared, s.t.client->play.g_toolbar_state[2] == -1);
        EXPECT_EQ(cleared, s.c.g_seat_names[1].empty());
        return cleared;
    }
};

TEST(ReadyMarks, TheThreeOthersReadyClearTheTableOnceAHandWasDealt) {
    struct Case {
        int16_t hand_dealt;
        const char* name;
        uint8_t ready;
        bool cleared;
    };
    const Case cases[] = {
        {1, "bob", 1, true},
        // Any value runs the test, and the local player's mark plays no part.
        {1, "alice", 0, true},
        {1, "zoe", 7, true},
        // Not before the first hand of the login.
        {0, "bob", 1, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.hand_dealt << " " << row.name << " " << int(row.ready));
        ReadyTable t;
        // With the three others already marked, the frame's name and value do not matter; only a
        // dealt hand decides.
        t.s.session.g_hand_dealt = row.hand_dealt;
        t.s.Receive(ReadyFrame(row.name, row.ready));
        EXPECT_EQ(t.Cleared(), row.cleared);
        if (row.cleared) {
            EXPECT_EQ(t.table.AnNiu[2]->Picture(), t.s.t.client->media.g_toolbar_gifs[6]);
        }
    }
}

TEST(ReadyMarks, TwoOthersReadyDoNotClearTheTable) {
    ReadyTable t;
    t.s.session.g_hand_dealt = 1;
    // Hiding position 2's mark leaves two others ready, and alice's own frame does not make up the
    // third.
    t.table.OK[2]->SetVisible(false);
    t.s.Receive(ReadyFrame("alice"));
    EXPECT_FALSE(t.Cleared());
}

}  // namespace
