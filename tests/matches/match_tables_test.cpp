// The match tables' reset and the time texts.
#include "platform/gbk.h"
#include "test_client.h"

#include <gtest/gtest.h>

namespace {

class MatchTables : public ::testing::Test {
protected:
    Matches& m() { return t.client->matches; }
    Shop& shop() { return t.client->shop; }

    TestClient t;
};

TEST_F(MatchTables, ResetEmptiesEverythingButTheRoomBetCaps) {
    Matches& x = m();
    x.book.AllMatch.resize(3);
    x.book.AllMatchNum = 2;
    shop().g_item_table.resize(2);
    shop().g_item_count = 1;
    shop().g_room_chip = {RoomChip{}, RoomChip{"1", 50}};
    shop().g_room_chip_count = 1;
    x.book.CurMatch.resize(2);
    x.book.CurMatch[1].CId = 5;
    x.book.CurMatch[1].StratTime = "10:00:00";
    x.book.CurMatchNum = 1;
    x.book.splitMatchInfo();
    shop().g_owned_items.resize(4);
    x.g_banner_lines = {"a", "b"};
    x.g_match_list_url = "http://127.0.0.1/m.xml";
    x.MatchFileName = "m.xml";
    x.Md5_Server = "abc";
    for (int16_t* flag : {&x.g_match_downloading, &x.g_match_list_ok, &x.g_match_list_parsed, &x.g_match_list_shown,
                          &x.g_match_mine_received, &x.g_match_state_last})
        *flag = -1;
    x.g_auto_signup_secs = 60;
    x.g_server_secs = 1000;
    for (uint64_t* tick : {&x.g_time_sync_tick, &x.g_time_request_tick, &x.g_clock_tick, &x.g_banner_tick,
                           &x.g_rank_refresh_tick})
        *tick = 77;
    x.g_match_flags[0] = -1;

    x.initMatchData();

    EXPECT_EQ(x.book.AllMatchNum + shop().g_item_count + x.book.CurMatchNum + x.book.CurMatchShowNum, 0);
    for (size_t rows : {x.book.AllMatch.size(), shop().g_item_table.size(), x.book.CurMatch.size(), x.book.CurMatchShow.size(),
                        shop().g_owned_items.size(), x.g_banner_lines.size()})
        EXPECT_EQ(rows, 1u);
    EXPECT_EQ(x.book.CurMatch[0].CId, 0);
    EXPECT_EQ(x.g_banner_lines[0], "");
    EXPECT_EQ(x.g_match_list_url + x.MatchFileName + x.Md5_Server, "");
    for (int16_t flag : {x.g_match_downloading, x.g_match_list_ok, x.g_match_list_parsed, x.g_match_list_shown,
                         x.g_match_mine_received, x.g_match_state_last})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(x.g_auto_signup_secs, 0);
    EXPECT_EQ(x.g_server_secs, 0);
    EXPECT_EQ(x.g_time_sync_tick + x.g_time_request_tick + x.g_clock_tick + x.g_banner_tick + x.g_rank_refresh_tick,
              0u);
    // Kept: the bet caps of the last list and the leaving flag.
    EXPECT_EQ(shop().g_room_chip_count, 1);
    ASSERT_EQ(shop().g_room_chip.size(), 2u);
    EXPECT_EQ(shop().g_room_chip[1].ChipMax, 50);
    EXPECT_EQ(x.g_match_flags[0], -1);
}

// Starts read as the calendar of the count itself (no zone), as a clock
// reading at the one-match table and with the date elsewhere; lengths leave
// out empty units, and a whole day shows its "0秒".
TEST_F(MatchTables, TimeTexts) {
    struct Case {
        int32_t seconds;
        bool date_form;
        int16_t match_type;
        const char* text;
    };
    const Case cases[] = {
        {0, true, 0, "01-01 00:00:00"},
        {0, true, 1, "00:00:00"},
        {1700000000, true, 0, "11-14 22:13:20"},
        {1700000000, true, 1, "22:13:20"},
        {1709164800, true, 2, "02-29 00:00:00"},
        {2147483647, true, 0, "01-19 03:14:07"},
        {0, false, 0, "0秒"},
        {-5, false, 0, "0秒"},
        {59, false, 0, "59秒"},
        {60, false, 1, "1分"},
        {61, false, 0, "1分1秒"},
        {3600, false, 0, "1小时"},
        {3601, false, 0, "1小时1秒"},
        {7260, false, 0, "2小时1分"},
        {3661, false, 0, "1小时1分1秒"},
        {86400, false, 0, "1天0秒"},
        {86460, false, 0, "1天1分"},
        {2 * 86400 + 3661, false, 0, "2天1小时1分1秒"},
    };
    for (const Case& c : cases) {
        m().G_MatchType = c.match_type;
        EXPECT_EQ(gbk::ToUtf8(m().TimeNumToStr(c.seconds, c.date_form)), c.text)
            << c.seconds << (c.date_form ? " date" : " length");
    }
}

}  // namespace
