// A watched table from a game server on 127.0.0.1: the four players' frames
// are held and seated around the watched player, and the snapshot's four
// seats rebuild the table of the running hand.
#include "connection/commands.h"
#include "../media/picture_manifest.h"
#include "player_frames.h"
#include "received_frames.h"
#include "tile_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

constexpr uint64_t kWatched = 4242;
constexpr int GIF_TILES = 201;

struct Pair {
    uint8_t kind;
    uint8_t tile;
};

Frame SnapshotFrame(uint8_t seat, std::vector<Pair> pairs = {}, uint8_t discards = 0, uint8_t head_count = 0,
                    uint8_t tail_mark = 135) {
    Frame frame = MakeFrame(CMD_SNAPSHOT_SEAT, {{6, seat}, {7, discards}, {11, head_count}, {15, tail_mark}});
    for (size_t j = 0; j < pairs.size(); ++j) {
        frame[16 + 2 * j] = pairs[j].kind;
        frame[17 + 2 * j] = pairs[j].tile;
    }
    return frame;
}

std::vector<Pair> Open(const std::vector<int16_t>& tiles) {
    std::vector<Pair> pairs;
    for (int16_t tile : tiles) pairs.push_back({0x20, static_cast<uint8_t>(tile)});
    return pairs;
}

std::vector<Pair> Concealed(int count, uint8_t tile = "1d"_tile) { return std::vector<Pair>(count, {0x10, tile}); }

// A logged-in client watching the player of id kWatched.
struct Watching {
    ConnectedClient s;
    Table& table = s.table;
    Dispatch& d = s.dispatch;
    Watching() {
        EXPECT_TRUE(s.LogIn());
        s.session.g_watch_mode = -1;
        d.SetWatchedPlayer(kWatched);
    }
    void Header(uint8_t dealer, uint8_t d0, uint8_t d1, uint8_t wild = "7c"_tile, uint8_t pi = "9b"_tile) {
        s.Receive(MakeFrame(CMD_SNAPSHOT_HEADER, {{6, dealer}, {9, d0}, {11, d1}, {13, wild}, {15, pi}}));
    }
    // The watched player at `own`, the others at the other seat bits, sent
    // in the order of `seats`.
    void Players(uint8_t own, const std::vector<uint8_t>& seats) {
        for (uint8_t seat : seats) {
            Player p;
            p.seat = seat;
            p.account = "acct" + std::to_string(seat & 15);
            p.nickname = "nick" + std::to_string(seat & 15);
            p.uid = (seat & 15) == own ? kWatched : 100 + seat;
            // Women at seats 2 and 8; every player of voice group 27, set 10.
            p.sex = (seat & 10) ? 0 : 1;
            Frame frame = PlayerFrame(p);
            Put(frame, 210, "27");
            Put(frame, 218, "10");
            s.Receive(frame);
        }
    }
    // Header and players: the watched player at seat 1, dealer on the same
    // seat, with dice that put the head at `head` (even, 2..134).
    void SeatAtHead(int head, uint8_t wild = "7c"_tile) {
        Header(1, 1, static_cast<uint8_t>(head / 2 - 1), wild);
        Players(1, {1, 2, 4, 8});
    }
    int VisibleTiles() const {
        int n = 0;
        for (const auto& tile : table.MJ_Image) n += tile->Visible();
        return n;
    }
    std::string Caption(int position) const { return table.Nid[position]->Caption(); }
};

TEST(WatchedSeating, SeatsTheOthersAroundTheWatchedPlayerAndPlacesTheWall) {
    struct Case {
        uint8_t own;
        std::vector<uint8_t> seats;  // in the order sent
        std::array<uint8_t, 4> by_position;
        uint8_t dealer, d0, d1;
        int dealer_position;
        int16_t head, tail;
    };
    const Case cases[] = {
        {8, {1, 0x48, 2, 4}, {8, 4, 2, 1}, 2, 5, 9, 2, 96, 94},
        {1, {4, 2, 8, 1}, {1, 8, 4, 2}, 1, 1, 2, 0, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.own));
        Watching w;
        w.Header(c.dealer, c.d0, c.d1);
        w.Players(c.own, c.seats);
        for (int q = 0; q < 4; ++q) {
            const uint8_t seat = c.by_position[q];
            EXPECT_EQ(w.table.custom[q].seat, seat) << q;
            EXPECT_EQ(w.table.custom[q].name, "acct" + std::to_string(seat)) << q;
            EXPECT_EQ(w.d.Detail[q].username, "nick" + std::to_string(seat)) << q;
            EXPECT_EQ(w.Caption(q), "[t] nick" + std::to_string(seat)) << q;
            EXPECT_EQ(w.table.custom[q].dealer, q == c.dealer_position ? -1 : 0) << q;
        }
        EXPECT_EQ(w.d.Detail[0].uid, kWatched);
        EXPECT_EQ(w.d.g_wall_start, c.head);
        EXPECT_EQ(w.d.g_wall_end, c.tail);
        for (const Frame& held : w.d.g_watch_frames) EXPECT_EQ(held[6] & 0xF0, 0);
    }
}

// Three frames wait unseen; the fourth seats them all; a fifth finds no
// free slot and is dropped.
TEST(WatchedSeating, HoldsThreeFramesSeatsAtTheFourthAndDropsAFifth) {
    Watching w;
    w.Header(1, 1, 2);
    w.Players(1, {2, 4, 8});
    for (int q = 0; q < 4; ++q) EXPECT_EQ(w.Caption(q), "") << q;
    EXPECT_EQ(w.table.custom[1].seat, 0);
    w.Players(1, {1});
    EXPECT_EQ(w.table.custom[1].seat, 8);
    EXPECT_EQ(w.Caption(2), "[t] nick4");

    Player stranger;
    stranger.seat = 2;
    stranger.nickname = "late";
    w.s.Receive(PlayerFrame(stranger));
    EXPECT_EQ(w.Caption(3), "[t] nick2");
    EXPECT_EQ(w.s.t.Logged("unknown"), (std::vector<std::vector<std::string>>{{"frame", "20"}}));
}

// The return to idle frees the held frames and the snapshot's marks: the
// next watch seats its own four players and rebuilds its own table.
TEST(WatchedSeating, ASecondWatchAfterTheReturnToIdleIsSeated) {
    Watching w;
    w.SeatAtHead(40);
    for (uint8_t seat : {1, 2, 4, 8}) w.s.Receive(SnapshotFrame(seat));
    ASSERT_EQ(w.d.g_watch_seat_bit, -1);
    w.s.LogInAgain();
    EXPECT_EQ(w.d.g_watch_seat_bit, 0);
    w.Header(2, 1, 2);
    w.Players(2, {1, 2, 4, 8});
    EXPECT_EQ(w.table.custom[0].seat, 2);
    EXPECT_EQ(w.Caption(1), "[t] nick1");
    EXPECT_EQ(w.table.custom[0].dealer, -1);
    EXPECT_TRUE(w.s.t.Logged("unknown").empty());
}

// Every player speaks in the tone of the seat draw: the voice of a discard
// and of a claim is one the client has.
TEST(WatchedSeating, DiscardsAndClaimsPlayVoicesThatExist) {
    Watching w;
    w.SeatAtHead(40);
    for (uint8_t seat : {1, 2, 4, 8}) w.s.Receive(SnapshotFrame(seat, Concealed(13)));
    w.s.Receive(MakeFrame(CMD_DISCARD, {{6, 2}, {15, 0x81}}));
    w.s.Receive(MakeFrame(CMD_ACTION, {{6, 4}, {9, 8}, {11, 0x81}, {13, 0x81}, {15, 0x81}}));
    std::vector<std::string> voices;
    for (const auto& line : w.s.t.Logged("sound")) {
        const std::string& path = line.at(0);
        const size_t folder = path.rfind("/varropmj/");
        if (folder != std::string::npos) voices.push_back(path.substr(folder + 1));
    }
    ASSERT_EQ(voices.size(), 2u);
    for (const std::string& voice : voices)
        EXPECT_TRUE(std::any_of(std::begin(kSoundSet), std::end(kSoundSet),
                                [&](std::string_view known) { return known == voice; }))
            << voice;
}

// Nobody is the watched player: seats and records stay, the labels are
// written again from the records.
TEST(WatchedSeating, WithoutTheWatchedPlayerTheSeatsStay) {
    Watching w;
    for (int q = 0; q < 4; ++q) w.table.custom[q].seat = static_cast<uint8_t>(1 << q);
    w.d.Detail[2].username = "old";
    w.d.SetWatchedPlayer(9999);
    w.Header(4, 1, 2);
    w.Players(1, {2, 4, 8});
    w.s.Receive(PlayerFrame(Player{.seat = 1, .nickname = "n1", .uid = 1}));
    EXPECT_EQ(w.table.custom[1].seat, 2);
    EXPECT_EQ(w.table.custom[2].dealer, -1);
    EXPECT_EQ(w.Caption(2), "[] old");
}

// The watched player's prompt is his to answer: the watcher sees its
// countdown beside him but no button; a click on his tiles throws nothing
// away, and when the countdown runs out nothing plays for him.
TEST(WatchedTurn, ThePromptOfTheWatchedSeatOnlyCountsDown) {
    Watching w;
    w.SeatAtHead(40);
    for (uint8_t seat : {1, 2, 4, 8}) w.s.Receive(SnapshotFrame(seat, Concealed(seat == 1 ? 14 : 13)));
    w.s.Receive(MakeFrame(CMD_PROMPT, {{6, 1}, {7, 9}, {9, 0xFF}, {100, 2}}));
    for (const auto& button : w.table.Operation) EXPECT_FALSE(button->Visible());
    EXPECT_TRUE(w.table.Time_Img->Visible());
    EXPECT_EQ(w.table.Time_Img->Left(), w.table.Imgwealth->Left());
    Client& client = *w.s.t.client;
    client.play.MJ_Image_MouseDown(w.table.custom[0].slot[4].image, 1);
    for (int second = 0; second < 4; ++second) {
        w.s.t.clock.seconds += 1;
        Tick(w.s.c);
    }
    EXPECT_FALSE(w.s.c.g_turn_countdown_on);
    EXPECT_EQ(w.s.session.g_timeout_count, 0);
    EXPECT_EQ(w.table.custom[0].concealed_count, 14);
    EXPECT_TRUE(w.s.Received().empty());
}

// Red dragons and wild tiles leave the melds for the special area, 18
// pixels a tile up; images run on from the head.
TEST(SeatSnapshot, LaysRedDragonsAndWildTilesInTheSpecialArea) {
    Watching w;
    w.SeatAtHead(40, "3b"_tile);
    w.s.Receive(SnapshotFrame(1, Open("Rd 3b Rd"_tiles)));
    const SeatRecord& seat = w.table.custom[0];
    const int16_t x = seat.hand_x, y = seat.hand_y, width = w.table.g_tile_w[0];
    const auto& special = w.s.t.client->play.g_special_imgs[0];
    EXPECT_EQ(special[0], 40);
    EXPECT_EQ(special[4], 41);
    EXPECT_EQ(special[1], 42);
    EXPECT_EQ(seat.red_laid, 2);
    EXPECT_EQ(seat.wild_laid, 1);
    const Image& second_red = *w.table.MJ_Image[42];
    EXPECT_EQ(second_red.Left(), x);
    EXPECT_EQ(second_red.Top(), y - 18);
    EXPECT_EQ(second_red.Picture(), GIF_TILES + 4);
    EXPECT_TRUE(second_red.Visible());
    EXPECT_EQ(w.table.MJ_Image[41]->Left(), x + width - 2);
    EXPECT_EQ(w.table.MJ_Image[41]->Picture(), GIF_TILES + 9 + 2);
    EXPECT_EQ(seat.first_concealed, 4);
    EXPECT_EQ(w.d.g_snapshot_tmp, 3);
}

// Four equal tiles opposite: a pung marked over four slots, the fourth
// tile on the middle one.
TEST(SeatSnapshot, LaysAKongWithItsFourthTileOnTheMiddleOne) {
    Watching w;
    w.SeatAtHead(40);
    w.s.Receive(SnapshotFrame(4, Open("5d 5d 5d 5d"_tiles)));
    const SeatRecord& seat = w.table.custom[2];
    const double x = seat.hand_x, y = seat.hand_y, width = w.table.g_tile_w[2];
    for (int k = 4; k <= 7; ++k) EXPECT_EQ(seat.slot[k].state, 3) << k;
    for (int k = 4; k <= 6; ++k) {
        EXPECT_EQ(seat.slot[k].image, 36 + k) << k;
        EXPECT_EQ(seat.slot[k].tile, "5d"_tile) << k;
        EXPECT_EQ(w.table.MJ_Image[36 + k]->Left(), x - width * (k - 2)) << k;
        EXPECT_EQ(w.table.MJ_Image[36 + k]->Picture(), GIF_TILES + 72 + 27 + 4) << k;
    }
    EXPECT_EQ(seat.slot[7].image, 43);
    EXPECT_EQ(w.table.MJ_Image[43]->Left(), x - 3 * width);
    EXPECT_EQ(w.table.MJ_Image[43]->Top(), y - 17);
    EXPECT_EQ(seat.meld_index, 7);
    EXPECT_EQ(seat.first_concealed, 8);
}

// The side seats' concealed tiles stand face down, 5 pixels a slot aside
// and half a tile along the side.
TEST(SeatSnapshot, StandsConcealedTilesFaceDownAtTheSides) {
    struct Case {
        uint8_t seat;
        int position;
        double dx, dy;  // of slot 8, in pixels and in concealed widths
        int back;
    };
    const Case cases[] = {{8, 1, -40, 4, 43}, {2, 3, -45, -4.5, 115}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Watching w;
        w.SeatAtHead(40);
        w.s.Receive(SnapshotFrame(c.seat, Concealed(5)));
        const SeatRecord& seat = w.table.custom[c.position];
        const double width = w.table.g_tile_w[c.position];
        EXPECT_EQ(seat.concealed_count, 5);
        EXPECT_EQ(seat.slot[8].tile, "1d"_tile);
        const Image& tile = *w.table.MJ_Image[seat.slot[8].image];
        EXPECT_EQ(tile.Left(), seat.hand_x + c.dx);
        EXPECT_EQ(tile.Top(), seat.hand_y + c.dy * width);
        EXPECT_EQ(tile.Picture(), GIF_TILES + c.back);
        EXPECT_EQ(tile.Width(), width);
    }
}

TEST(SeatSnapshot, LaysTheMeldsInSortedOrder) {
    Watching w;
    w.SeatAtHead(40);
    w.s.Receive(SnapshotFrame(1, Open("3d 1b 1d 2d"_tiles)));
    const SeatRecord& seat = w.table.custom[0];
    const TileList laid = "1d 2d 3d 1b"_tiles;
    for (int o = 0; o < 4; ++o) EXPECT_EQ(seat.slot[3 + o].tile, laid[o]) << o;
}

// The seats take images on from one another, round the end of the wall;
// the counts keep the largest head count and the smallest tail mark.
TEST(SeatSnapshot, ImagesRunOnFromSeatToSeatAndTheCountsAreKept) {
    Watching w;
    w.SeatAtHead(130);
    w.s.Receive(SnapshotFrame(1, Concealed(10), 0, 30, 135));
    EXPECT_EQ(w.table.custom[0].slot[4].image, 130);
    EXPECT_EQ(w.table.custom[0].slot[13].image, 3);
    w.s.Receive(SnapshotFrame(2, Concealed(1), 0, 31, 134));
    EXPECT_EQ(w.table.custom[3].slot[4].image, 4);
    w.s.Receive(SnapshotFrame(4, {}, 0, 31, 134));
    EXPECT_EQ(w.d.g_snapshot_ext, (std::array<int16_t, 2>{31, 134}));
    EXPECT_EQ(w.d.g_watch_seat_bit, 0);
}

// The fourth seat completes the table: the tail moves past the tiles taken
// there, the rest of the wall lies face down, the pi tile takes the next
// image and the head moves past the tiles taken.
TEST(SnapshotCompletion, ShowsTheRestOfTheWallAndMovesHeadAndTail) {
    struct Case {
        int head;
        uint8_t head_count, tail_mark;
        int16_t tail;
        int first_shown, last_shown;  // round the end of the wall when first > last
        int hidden;                   // -1 none
    };
    const Case cases[] = {
        {110, 60, 135, 108, 34, 109, -1},
        {110, 60, 134, 109, 34, 109, 108},
        {14, 60, 133, 10, 74, 11, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail_mark);
        Watching w;
        w.SeatAtHead(c.head, "3b"_tile);
        EXPECT_EQ(w.d.g_wall_end, c.head - 2);
        for (uint8_t seat : {1, 2, 4}) w.s.Receive(SnapshotFrame(seat, {}, 0, c.head_count, c.tail_mark));
        EXPECT_EQ(w.d.g_watch_seat_bit, 0);
        w.s.Receive(SnapshotFrame(8, Concealed(2), 0, c.head_count, c.tail_mark));

        EXPECT_EQ(w.d.g_wall_end, c.tail);
        for (int q = 0; q < 136; ++q) {
            const bool shown = c.first_shown <= c.last_shown ? q >= c.first_shown && q <= c.last_shown
                                                              : q >= c.first_shown || q <= c.last_shown;
            if (q == c.head || q == c.head + 1) continue;  // the seat's two tiles
            if (q == c.head + 2) {  // the pi tile, face up on the tail
                EXPECT_TRUE(w.table.MJ_Image[q]->Visible());
                continue;
            }
            const bool face_down = shown && q != c.hidden;
            EXPECT_EQ(w.table.MJ_Image[q]->Visible(), face_down) << q;
            if (face_down) {
                EXPECT_EQ(w.table.MJ_Image[q]->Picture(), GIF_TILES + 36 * (q / 34) + 8) << q;
            }
        }
        EXPECT_EQ(w.d.g_pi_wall_pos, c.head + 2);
        EXPECT_EQ(w.d.g_wall_start, (c.head + c.head_count) % 136);
        EXPECT_EQ(w.d.g_arrival_count, 0);
        EXPECT_EQ(w.d.g_watch_seat_bit, -1);
        EXPECT_TRUE(w.table.VR_Image->Visible());
        EXPECT_EQ(w.table.VR_Image->Picture(), GIF_TILES + 155);
    }
}

// The window starts minimised and a watcher gets no next-hand notice until
// the hand after the one watched: the completed table brings it up over the
// hall, as that notice does; an incomplete one leaves it where it is.
TEST(SnapshotCompletion, BringsTheMinimisedTableWindowUpOverTheHall) {
    Watching w;
    Form& window = w.s.t.client->mainForm;
    ASSERT_EQ(window.State(), Form::Minimized);
    w.SeatAtHead(40);
    for (uint8_t seat : {1, 2, 4}) w.s.Receive(SnapshotFrame(seat, Concealed(13)));
    EXPECT_EQ(window.State(), Form::Minimized);
    const size_t earlier = w.s.hall.Commands().size();
    w.s.Receive(SnapshotFrame(8, Concealed(13)));
    EXPECT_EQ(window.State(), Form::Normal);
    // The hall is minimised (by the restore and again by the window's own
    // resize handling), never restored.
    const std::vector<uint32_t> all = w.s.hall.Commands();
    const std::vector<uint32_t> commands(all.begin() + static_cast<long>(earlier), all.end());
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(std::ranges::count(commands, 0xF020u), static_cast<long>(commands.size()));
}

// Frames the snapshot does not expect change nothing and are logged: one
// before any header, a seat that is no seat, and a fifth.
TEST(SeatSnapshot, StrayFramesLeaveTheTableAsItIs) {
    Watching w;
    w.s.Receive(SnapshotFrame(1, Concealed(3)));
    EXPECT_EQ(w.VisibleTiles(), 0);
    w.SeatAtHead(40);
    w.s.Receive(SnapshotFrame(3, Concealed(3)));
    w.s.Receive(SnapshotFrame(1, Concealed(3)));
    EXPECT_EQ(w.table.custom[0].concealed_count, 3);
    for (uint8_t seat : {2, 4, 8}) w.s.Receive(SnapshotFrame(seat, {}, 0, 10));
    const int shown = w.VisibleTiles();
    const int16_t head = w.d.g_wall_start;
    w.s.Receive(SnapshotFrame(2, Concealed(3)));
    EXPECT_EQ(w.VisibleTiles(), shown);
    EXPECT_EQ(w.table.custom[3].concealed_count, 0);
    EXPECT_EQ(w.d.g_wall_start, head);
    EXPECT_EQ(w.s.t.Logged("unknown").size(), 3u);
}

// A position sent again takes the place of what it laid: its tiles leave the
// table and the new ones take their images. It counts as one of the four
// frames, so the fourth frame completes the table.
TEST(SeatSnapshot, APositionSentAgainReplacesItsTiles) {
    Watching w;
    w.SeatAtHead(40);
    w.s.Receive(SnapshotFrame(1, Open("Rd 5d 5d 5d"_tiles), 4));
    w.s.Receive(SnapshotFrame(1, Concealed(2), 1));
    const SeatRecord& seat = w.table.custom[0];
    EXPECT_EQ(seat.concealed_count, 2);
    EXPECT_EQ(seat.red_laid, 0);
    EXPECT_EQ(seat.first_concealed, 4);
    EXPECT_EQ(seat.meld_index, 3);
    EXPECT_EQ(seat.slot[3].state, 0);
    EXPECT_EQ(seat.slot[4].image, 40);
    EXPECT_EQ(seat.slot[5].image, 41);
    EXPECT_FALSE(w.table.MJ_Image[42]->Visible());
    EXPECT_FALSE(w.table.MJ_Image[43]->Visible());
    w.s.Receive(SnapshotFrame(2, Concealed(3)));
    EXPECT_EQ(w.table.custom[3].slot[4].image, 42);
    EXPECT_EQ(w.table.custom[3].slot[6].image, 44);
    EXPECT_EQ(w.d.g_watch_seat_bit, 0);
    w.s.Receive(SnapshotFrame(4));
    EXPECT_EQ(w.d.g_watch_seat_bit, -1);
    EXPECT_EQ(w.d.g_snapshot_b7[0], 1);
    EXPECT_EQ(w.table.custom[1].concealed_count, 0);
    w.s.Receive(SnapshotFrame(8, Concealed(3)));
    EXPECT_EQ(w.table.custom[1].concealed_count, 0);
    EXPECT_EQ(w.s.t.Logged("unknown"), (std::vector<std::vector<std::string>>{{"command", "40"}}));
}

// The snapshot counts its own seat frames: players' arrivals counted since an
// earlier seating do not complete it early.
TEST(SeatSnapshot, ArrivalsCountedBeforeDoNotCompleteItEarly) {
    Watching w;
    w.s.Receive(MakeFrame(CMD_SEAT_PLAYER, {{6, 1}}));
    w.SeatAtHead(40);
    for (uint8_t seat : {1, 2, 4}) w.s.Receive(SnapshotFrame(seat, Concealed(13)));
    EXPECT_EQ(w.d.g_watch_seat_bit, 0);
    w.s.Receive(SnapshotFrame(8, Concealed(13)));
    EXPECT_EQ(w.d.g_watch_seat_bit, -1);
    EXPECT_EQ(w.table.custom[1].concealed_count, 13);
    EXPECT_EQ(w.d.g_pi_wall_pos, 40 + 52);
}

// Pairs of no known kind are padding; a byte that is no tile and a
// fifteenth concealed tile are dropped and logged; a fifth red dragon has
// no place and ends the client.
TEST(SeatSnapshot, BadPairsAreSkippedAndAFullSpecialAreaEnds) {
    Watching w;
    w.SeatAtHead(40);
    std::vector<Pair> pairs = Concealed(15);
    pairs.push_back({0x30, "1d"_tile});
    pairs.push_back({0x20, 0x1A});
    w.s.Receive(SnapshotFrame(1, pairs));
    EXPECT_EQ(w.table.custom[0].concealed_count, 14);
    EXPECT_EQ(w.table.custom[0].first_concealed, 4);
    EXPECT_EQ(w.s.t.Logged("unknown"), (std::vector<std::vector<std::string>>{{"frame", "40"}}));
    EXPECT_TRUE(ReceiveEnds(w.s, SnapshotFrame(2, Open("Rd Rd Rd Rd Rd"_tiles))));
}

}  // namespace
