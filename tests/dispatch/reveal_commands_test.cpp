// Command 15 from a game server on 127.0.0.1: a seat's tiles go to its hand
// and the hand's first frame records the wall tiles it names with their
// places; command 41 clears the table for a snapshot and keeps its header.
#include "platform/gbk.h"
#include "seated_client.h"
#include "tile_notation.h"

#include <gtest/gtest.h>

namespace {

using Bytes5 = std::array<uint8_t, 5>;
using Places = std::array<int16_t, 5>;

Frame RevealFrame(uint8_t seat, const Bytes5& tail, std::array<uint8_t, 4> values = {}) {
    Frame frame = MakeFrame(CMD_REVEAL_TILES, {{6, seat}});
    for (int i = 0; i < 4; ++i) frame[9 + 2 * i] = values[i];
    for (int k = 0; k < 5; ++k) frame[16 + k] = tail[k];
    return frame;
}

// Seated with the local player at seat index 0 (seat bit 1).
struct RevealTable {
    SeatedClient seated;
    ConnectedClient& s = seated.s;
    Dispatch& d = s.dispatch;
    // A hand whose record is still empty, with the wall's tail and head.
    void NewHand(int16_t tail, int16_t head) {
        d.ClearTailTiles();
        d.g_tail_pos.fill(99);
        d.g_wall_end = tail;
        d.g_wall_start = head;
    }
};

// The tail and the next tail position come first, then the head and the
// positions after it, as many as tiles are named, wherever the zero bytes
// stand; the entries past them keep what they had.
TEST(RevealTiles, TheFirstFrameRecordsTheWallTilesAndTheirPlaces) {
    struct Case {
        int16_t tail, head;
        Bytes5 tiles;
        uint8_t count;
        Places places;
    };
    const Case cases[] = {
        {20, 22, {"E"_tile, "S"_tile, "W"_tile, "N"_tile, "Rd"_tile}, 5, {20, 21, 22, 23, 24}},
        {21, 22, {"E"_tile, "S"_tile, "W"_tile, "N"_tile, 0}, 4, {21, 18, 22, 23, 99}},
        {133, 135, {"1b"_tile, "2b"_tile, "3b"_tile, "4b"_tile, "5b"_tile}, 5, {133, 130, 135, 0, 1}},
        {1, 40, {"1b"_tile, "2b"_tile, 0, 0, 0}, 2, {1, 134, 99, 99, 99}},
        {135, 40, {0, "1d"_tile, 0, "2d"_tile, "3d"_tile}, 3, {135, 132, 40, 99, 99}},
        {134, 2, {0, 0, 0, 0, 0}, 0, {134, 135, 99, 99, 99}},
    };
    RevealTable r;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tail << " " << c.head << " " << int(c.count));
        r.NewHand(c.tail, c.head);
        r.s.Receive(RevealFrame(1, c.tiles));
        EXPECT_EQ(r.d.g_tail_count, c.count);
        EXPECT_EQ(r.d.g_tail_tiles, Places({c.tiles[0], c.tiles[1], c.tiles[2], c.tiles[3], c.tiles[4]}));
        EXPECT_EQ(r.d.g_tail_pos, c.places);
    }
}

// Later frames of the hand leave the record, unless the first named no
// tile; the next hand's wall empties it.
TEST(RevealTiles, OnlyTheHandsFirstRecordIsKept) {
    RevealTable r;
    r.NewHand(20, 22);
    r.s.Receive(RevealFrame(1, {}));
    r.s.Receive(RevealFrame(1, {"E"_tile, "S"_tile, "W"_tile, 0, 0}));
    EXPECT_EQ(r.d.g_tail_count, 3);
    r.d.g_wall_end = 50;
    r.s.Receive(RevealFrame(1, {"1b"_tile, "2b"_tile, "3b"_tile, "4b"_tile, "5b"_tile}));
    EXPECT_EQ(r.d.g_tail_count, 3);
    EXPECT_EQ(r.d.g_tail_tiles, Places({"E"_tile, "S"_tile, "W"_tile, 0, 0}));
    EXPECT_EQ(r.d.g_tail_pos, Places({20, 21, 22, 99, 99}));

    r.s.Receive(MakeFrame(CMD_HAND_START, {{6, 1}, {9, 1}, {11, 1}, {13, 1}, {15, 1}}));
    EXPECT_EQ(r.d.g_tail_count, 0);
    EXPECT_EQ(r.d.g_tail_tiles, Places{});
    EXPECT_EQ(r.d.g_tail_pos, Places{});
}

// The seat byte's low four bits name the seat; its tiles come first in
// Value(3), and codes past its last concealed tile are ignored.
TEST(RevealTiles, TheSeatsTilesGoToItsHand) {
    RevealTable r;
    Table& table = r.s.table;
    SeatRecord& opposite = table.custom[2];
    const int first = opposite.GrowHand(2);
    opposite.FillSlot(first, 30);
    opposite.FillSlot(first + 1, 31);
    r.s.Receive(RevealFrame(0xF4, {}, {0x33, "W"_tile, "2b"_tile, "E"_tile}));
    EXPECT_EQ(r.s.t.client->play.g_reveal_tiles[1][0], "E"_tile);
    EXPECT_EQ(r.s.t.client->play.g_reveal_tiles[1][1], "2b"_tile);
    EXPECT_EQ(opposite.concealed_count, 0);
    EXPECT_EQ(opposite.slot[first].tile, "E"_tile);
    EXPECT_EQ(opposite.slot[first + 1].tile, "2b"_tile);
    EXPECT_EQ(table.MJ_Image[31]->Width(), 36);
    EXPECT_EQ(table.g_tile_w[2], 36);
    EXPECT_EQ(table.g_tile_h[2], 39);
}

// The table is cleared and prepared, the first three toolbar buttons are
// locked, the dealer's wind shows, and the header's values are kept.
TEST(SnapshotHeader, ClearsTheTableShowsTheDealerAndKeepsTheValues) {
    struct Case {
        uint8_t seat;
        const char* wind;
    };
    const Case cases[] = {{1, "北"}, {2, "西"}, {4, "南"}, {8, "东"}, {0x34, "南"}};
    RevealTable r;
    Table& table = r.s.table;
    Play& play = r.s.t.client->play;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wind);
        table.MJ_Image[40]->SetVisible(true);
        table.custom[1].GrowHand(5);
        play.g_toolbar_state.fill(0);
        for (auto& button : table.AnNiu) button->SetEnabled(true);
        table.Zhuang->SetVisible(false);
        table.Host->SetVisible(false);
        r.d.SetTablePrepared(false);
        r.s.Receive(MakeFrame(CMD_SNAPSHOT_HEADER, {{6, c.seat}, {9, 7}, {11, 12}, {13, 0x47}, {15, 0x29}}));

        EXPECT_FALSE(table.MJ_Image[40]->Visible());
        EXPECT_EQ(table.custom[1].concealed_count, 0);
        EXPECT_EQ(r.d.g_table_prepared, -1);
        const int pictures[] = {102, 104, 106};
        for (int b = 0; b < 9; ++b) {
            EXPECT_EQ(play.g_toolbar_state[b], b < 3 ? -1 : 0) << b;
            EXPECT_EQ(table.AnNiu[b]->Enabled(), b >= 3) << b;
            if (b < 3) {
                EXPECT_EQ(table.AnNiu[b]->Picture(), pictures[b]) << b;
            }
        }
        EXPECT_EQ(table.Zhuang->Caption(), gbk::FromUtf8(c.wind));
        EXPECT_TRUE(table.Zhuang->Visible());
        EXPECT_TRUE(table.Host->Visible());
        const QObjectList& siblings = table.Zhuang->Widget()->parentWidget()->children();
        for (const auto& tile : table.MJ_Image)
            EXPECT_GT(siblings.indexOf(table.Zhuang->Widget()), siblings.indexOf(tile->Widget()));
        EXPECT_EQ(r.d.g_snapshot_dealer, c.seat & 15);
        EXPECT_EQ(r.d.g_snapshot_dice, (std::array<int16_t, 2>{7, 12}));
        EXPECT_EQ(r.d.g_wild_tile, "7c"_tile);
        EXPECT_EQ(r.d.g_pi_tile, "9b"_tile);
    }
}

}  // namespace
