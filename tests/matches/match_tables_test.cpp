// The match tables' reset and the time texts.
#include "platform/gbk.h"
#include "match_book_rows.h"
#include "test_client.h"

#include <gtest/gtest.h>

namespace {

// Fixture giving each test a fresh TestClient, whose matches and shop tables m() and shop() reach.
class MatchTables : public ::testing::Test {
protected:
    Matches& m() { return t.client->matches; }
    Shop& shop() { return t.client->shop; }

    TestClient t;
};

// Every field the reset touches is first set away from its default, so each expectation below can
// only pass if initMatchData cleared it.
TEST_F(MatchTables, ResetEmptiesEverythingButTheRoomBetCaps) {
    Matches& x = m();
    // Three types, so a type count of zero afterwards shows the reset.
    x.book.SetMatchTypes(std::vector<MatchTypeRecord>(3));
    shop().g_item_table.resize(2);
    shop().g_item_count = 1;
    shop().g_room_chip = {RoomChip{}, RoomChip{"1", 50}};
    shop().g_room_chip_count = 1;
    x.book.SetSchedule({{}, {.CId = 5, .StratTime = "10:00:00"}});
    x.book.splitMatchInfo();
    shop().g_owned_items.resize(4);
    x.list_fetch.g_match_list_url = "http://127.0.0.1/m.xml";
    x.list_fetch.MatchFileName = "m.xml";
    x.list_fetch.Md5_Server = "abc";
    x.list_fetch.list_state.ShowPage();
    x.list_fetch.list_state.RegistrationsArrived();
    x.g_match_state_last = -1;
    x.g_auto_signup_secs = 60;
    // A nonzero clock makes the server-time stamps taken next nonzero, so their zero sum below
    // shows that the reset cleared them.
    t.clock.ms = 77;
    x.match_clock.SetServerTime(1000);
    x.match_clock.ServerTimeRequested();
    x.g_rank_refresh_tick = 77;
    x.g_match_flags[0] = -1;

    x.initMatchData();

    EXPECT_EQ(x.book.MatchTypeCount() + shop().g_item_count + x.book.CurMatchCount() + x.book.ShownRows(), 0);
    // The item tables shrink to a single row rather than emptying.
    for (size_t rows : {shop().g_item_table.size(), shop().g_owned_items.size()}) EXPECT_EQ(rows, 1u);
    EXPECT_EQ(x.book.RunAt(0).CId, 0);
    EXPECT_EQ(x.list_fetch.g_match_list_url + x.list_fetch.MatchFileName + x.list_fetch.Md5_Server, "");
    EXPECT_EQ(x.list_fetch.list_state.Stage(), MatchListStage::Off);
    EXPECT_FALSE(x.list_fetch.list_state.RegistrationsIn());
    EXPECT_EQ(x.g_match_state_last, 0);
    EXPECT_EQ(x.g_auto_signup_secs, 0);
    EXPECT_FALSE(x.match_clock.HasServerTime());
    EXPECT_EQ(x.match_clock.ServerSecs(), 0);
    EXPECT_EQ(x.match_clock.AnsweredAt() + x.match_clock.RequestedAt() + x.match_clock.SteppedAt() + x.g_rank_refresh_tick,
              0u);
    // Kept: the bet caps of the last list and the leaving flag.
    EXPECT_EQ(shop().g_room_chip_count, 1);
    // ASSERT rather than EXPECT, so the read of element 1 below stays in bounds.
    ASSERT_EQ(shop().g_room_chip.size(), 2u);
    EXPECT_EQ(shop().g_room_chip[1].ChipMax, 50);
    EXPECT_EQ(x.g_match_flags[0], -1);
}

}  // namespace
