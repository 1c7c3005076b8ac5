// Command 20 from a game server on 127.0.0.1: where each player is shown, his
// labels, avatar, colour and badge, the table rules, and the seat draw with
// the voice sets once the fourth player has arrived.
#include "connection/commands.h"
#include "connected_client.h"
#include "player_frames.h"
#include "platform/colors.h"
#include "platform/gbk.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Packs red into the low byte, green into the next and blue into the third, so Rgb(255, 132, 0) is
// 0x0084FF; the expected nickname colours are written with it.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

// A logged-in client whose local player sits at seat bit 4 (index 2): the
// seat bits 2, 1 and 8 are shown at positions 1, 2 and 3.
struct AtTable {
    ConnectedClient s;
    Table& table = s.table;
    Dispatch& dispatch = s.dispatch;
    AtTable() {
        EXPECT_TRUE(s.LogIn());
        const uint8_t seats[] = {4, 2, 1, 8};
        for (int p = 0; p < 4; ++p) table.custom[p].seat = seats[p];
        // Arrivals are counted from zero with counting switched on; after the four frames of the
        // first test it expects counting back at 0 and the count at 5.
        dispatch.g_arrival_counting = -1;
        dispatch.g_arrival_count = 0;
    }
    // Builds the whole command 20 frame from a Player, so tests that need no extra bytes pass the
    // player alone.
    void Receive(const Player& p) { s.Receive(PlayerFrame(p)); }
    // Captions are held as GBK bytes; converting them to UTF-8 lets tests compare them with the
    // Chinese literals in the source.
    std::string Caption(const std::unique_ptr<Label>& label) { return gbk::ToUtf8(label->Caption()); }
};

TEST(PlayerInfo, FourArrivalsAreShownAtTheirPositionsAndDrawSeats) {
    // One arrival: the Player to encode, the position it must land at and what that position must
    // show afterwards.
    struct Case {
        Player player;
        int position;
        const char* nid;
        const char* cash;
        int avatar;
        uint32_t colour;
        int badge;  // -1 hidden
        const char* voice_set;
        uint8_t voice_tone;
    };
    // Seat 15 lands at position 0 with the full record shown, unlike the local seat bit 4 in the
    // own-seat test; the seventh Player field is the VIP level, so levels 3 and 6 give badges 918
    // and 930, while Bob's 0 and Cat's 7 show none.
    const Case cases[] = {
        {{15, "me", "Me", "w10", 0, 10000, 3, 0, 0, "王", "新手"},
         0, "[王] Me", "10000金币", 410, Rgb(255, 255, 0), 918, "10", 2},
        {{2, "bob", "Bob", "m10", 1, 0, 0}, 1, "[t] Bob", "0金币", 200, COLOR_LIGHT_CYAN, -1, "10", 3},
        {{1, "cat", "Cat", "w1", 0, 5, 7}, 2, "[t] Cat", "5金币", 401, 0x123456, -1, "20", 2},
        {{8, "dan", "Dan", "", 9, 7, 6}, 3, "[t] Dan", "7金币", 191, Rgb(255, 132, 0), 930, "cd", 3},
    };
    AtTable at;
    // Cat's VIP level 7 sets no colour, so this preset is what her row expects to read back.
    at.table.Nid[2]->SetForeColor(0x123456);
    // The seat draw's waits are measured as the growth of the simulated sleep total from here.
    const double slept = at.s.t.clock.slept;
    for (const Case& row : cases) {
        Frame frame = PlayerFrame(row.player);
        // Bytes 210 and 218 are the only texts added to the encoded players: a player whose sex
        // field is above 1 takes "ab" as voice group, and Dan's voice set reads "cd".
        Put(frame, 210, "ab");
        Put(frame, 218, "cd");
        // The fourth frame completes the table, so the seat draw checked below happens inside this
        // loop.
        at.s.Receive(frame);
    }
    for (const Case& row : cases) {
        SCOPED_TRACE(row.player.account);
        const int p = row.position;
        EXPECT_EQ(at.table.custom[p].name, row.player.account);
        // The caption is "[title] nickname"; rows that set no title show "t" in the brackets.
        EXPECT_EQ(at.Caption(at.table.Nid[p]), row.nid);
        // The sixth Player field followed by 金币, so 10000 reads "10000金币".
        EXPECT_EQ(at.Caption(at.table.Cash[p]), row.cash);
        // The avatar code picks the picture: w10 gives 410, m10 200, w1 401, and Dan's empty code
        // 191.
        EXPECT_EQ(at.table.Tou[p]->Picture(), row.avatar);
        // Colours follow the VIP level: level 0 gives light cyan, 3 yellow, 6 orange, and Cat's 7
        // keeps the colour preset above.
        EXPECT_EQ(at.table.Nid[p]->ForeColor(), row.colour);
        EXPECT_EQ(at.table.img_vip[p]->Visible(), row.badge != -1);
        if (row.badge != -1) EXPECT_EQ(at.table.img_vip[p]->Picture(), row.badge);
        const PlayerDetail& detail = at.dispatch.Detail[p];
        // The sex field chooses the voice group: 0 or 1 gives "27", anything above takes the text
        // at byte 210.
        EXPECT_EQ(detail.voice_group, row.player.sex <= 1 ? "27" : "ab");
        EXPECT_EQ(detail.voice_set, row.voice_set);
        EXPECT_EQ(detail.voice_tone, row.voice_tone);
        // The per-seat voice table holds the same set as the detail record.
        EXPECT_EQ(at.dispatch.g_seat_voice[p], row.voice_set);
    }
    // Only the local record's level label is checked; it shows the eleventh Player field.
    EXPECT_EQ(at.Caption(at.table.Level[0]), "新手");
    EXPECT_EQ(at.dispatch.g_vip_any, -1);
    // The seat draw waited twice half a second and showed the local wind.
    EXPECT_EQ(at.s.t.clock.slept - slept, 1.0);
    EXPECT_TRUE(at.table.ZhiNan->Visible());
    // Counting is switched off once the draw has run.
    EXPECT_EQ(at.dispatch.g_arrival_counting, 0);
    EXPECT_EQ(at.dispatch.g_arrival_count, 5);

    // A fifth frame, a player replacing a leaver, draws no seats again.
    at.dispatch.g_arrival_counting = -1;
    // Seat bit 2 is position 1, so eve's record replaces Bob's there.
    at.Receive({2, "eve"});
    EXPECT_EQ(at.s.t.clock.slept - slept, 1.0);
    EXPECT_EQ(at.table.custom[1].name, "eve");
}

TEST(PlayerInfo, SeatNibbleNamingNobodyIgnoresTheFrame) {
    for (uint8_t seat : {3, 5, 12, 0x13}) {
        SCOPED_TRACE(seat);
        AtTable at;
        // A frame that is taken resets this to 0; an ignored one leaves the -1.
        at.s.c.g_leaving = -1;
        at.Receive({seat, "intruder"});
        // Only the low four bits name a seat: 0x13 gives 3, which like 5 and 12 is not a single
        // seat bit.
        const uint8_t nibble = seat & 15;
        const bool ignored = nibble != 1 && nibble != 2 && nibble != 4 && nibble != 8;
        EXPECT_EQ(at.table.custom[0].name == "intruder", !ignored);
        EXPECT_EQ(at.s.c.g_leaving, ignored ? -1 : 0);
        EXPECT_EQ(at.dispatch.g_arrival_count, ignored ? 0 : 1);
        using Lines = std::vector<std::vector<std::string>>;
        // An ignored frame is logged once under "unknown" with its command number 20.
        const Lines logged = ignored ? Lines{{"frame", "20"}} : Lines{};
        EXPECT_EQ(at.s.t.Logged("unknown"), logged);
    }
}

// Every byte of the frame non-zero: each text stops at its field's end.
TEST(PlayerInfo, TextsWithoutZeroBytesStopAtTheirFields) {
    AtTable at;
    Frame frame = PlayerFrame({2});
    // Everything from the nickname field at byte 16 to the frame's end is 'z', so no text finds a
    // zero terminator inside the frame.
    std::memset(&frame[16], 'z', FRAME_SIZE - 16);
    // 30 bytes plus a two-byte GBK character fill the 32-byte nickname field, bytes 16 to 47.
    const std::string nickname = std::string(30, 'n') + "\xD5\xC5";
    const std::string title = std::string(24, '\xB0');
    const std::string level = std::string(16, '\xB8');
    Put(frame, 16, nickname);
    Put(frame, 48, "m3");
    Put(frame, 112, level);
    // Exactly 16 bytes, bytes 168 to 183; the title starts right after, at 184.
    Put(frame, 168, "account_16_bytes");
    Put(frame, 184, title);
    at.s.Receive(frame);
    // The account is cut at 16 bytes rather than running on into the title.
    EXPECT_EQ(at.table.custom[1].name, "account_16_bytes");
    // Compared as raw GBK bytes: the title's 24 bytes and the nickname's 32 come through whole and
    // nothing more.
    EXPECT_EQ(at.table.Nid[1]->Caption(), "[" + title + "] " + nickname);
    EXPECT_EQ(at.table.Level[1]->Caption(), level);
    // The avatar field runs to byte 63: "m3zz..." is a code of neither length.
    EXPECT_EQ(at.table.Tou[1]->Picture(), 191);
    // The wealth field is now four 'z' bytes, 0x7A each, read as one integer: 2054847098.
    EXPECT_EQ(at.table.lbwealth->Caption(), std::to_string(0x7A7A7A7A));
}

TEST(PlayerInfo, AvatarCodesChooseThePictureAndAnIndexOutsideTheTableNone) {
    // m1 to m10 give 191 to 200 and w1 to w10 give 401 to 410; x5 gives 195; the empty code, m11
    // and m123 give 191, w0 gives 200, and m0 and mx set no picture.
    const std::pair<const char*, int> cases[] = {
        {"m1", 191}, {"m10", 200}, {"w1", 401}, {"w10", 410}, {"", 191},   {"m11", 191},
        {"x5", 195}, {"w0", 200},  {"m0", 7},   {"mx", 7},    {"m123", 191},
    };
    for (const auto& [code, picture] : cases) {
        SCOPED_TRACE(code);
        AtTable at;
        // Picture 7 marks an avatar the frame left unchanged.
        at.table.Tou[3]->SetPicture(7, QImage());
        // Seat bit 8 is position 3.
        at.Receive({8, "dan", "Dan", code});
        EXPECT_EQ(at.table.Tou[3]->Picture(), picture);
    }
}

TEST(PlayerInfo, VipLevelColoursTheNicknameAndShowsItsBadge) {
    struct Case {
        uint8_t vip;
        uint32_t colour;
        int badge;
    };
    // Levels 1 to 6 give badges 906 plus four times the level, so 4 gives 922; levels 0, 7 and 255
    // show none, and of those only level 0 sets a colour, light cyan.
    const Case cases[] = {
        {0, COLOR_LIGHT_CYAN, -1},   {1, Rgb(112, 245, 137), 910}, {2, Rgb(2, 101, 237), 914},
        {4, Rgb(235, 36, 36), 922},  {5, Rgb(181, 46, 238), 926},  {7, 0x123456, -1},
        {255, 0x123456, -1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.vip);
        AtTable at;
        // Preset colour, visible badge and a running animation count, so each case shows what the
        // frame changes.
        at.table.Nid[1]->SetForeColor(0x123456);
        at.table.img_vip[1]->SetVisible(true);
        at.dispatch.g_vip_anim[1] = 5;
        at.Receive({2, "bob", "Bob", "m1", 1, 0, row.vip});
        EXPECT_EQ(at.table.Nid[1]->ForeColor(), row.colour);
        EXPECT_EQ(at.table.img_vip[1]->Visible(), row.badge != -1);
        if (row.badge != -1) EXPECT_EQ(at.table.img_vip[1]->Picture(), row.badge);
        // Restarted; the tick that took the frame may have counted one.
        EXPECT_LE(at.dispatch.g_vip_anim[1], 1);
        // The shown flag follows the badge: 1 when one is visible, 0 otherwise.
        EXPECT_EQ(at.dispatch.g_vip_shown[1], row.badge != -1 ? 1 : 0);
    }
}

TEST(PlayerInfo, WealthLabelShowsTheLeastPositiveMultiplier) {
    struct Case {
        std::vector<int32_t> wealth;  // of positions 1, 2, ... in turn
        bool shown;
        const char* caption;
        double size, left, top;
    };
    // The least positive multiplier wins, so 50 beats 200. Three digits are drawn at size 13 at
    // (54, 292), two at size 18 at (56, 289). A zero at another position hides the label but
    // leaves the caption "50"; with only -1 nothing is shown and the multiplier stays 0.
    const Case cases[] = {
        {{100}, true, "100", 13, 54, 292},
        {{99}, true, "99", 18, 56, 289},
        {{50, 200}, true, "50", 18, 56, 289},
        {{50, 0}, false, "50", 18, 56, 289},
        {{-1}, false, "", 0, 0, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.caption);
        AtTable at;
        const uint8_t seats[] = {2, 1, 8};
        // Seat bits 2, 1 and 8 are positions 1, 2 and 3; the wealth multiplier is the eighth
        // Player field.
        for (size_t i = 0; i < row.wealth.size(); ++i) at.Receive({seats[i], "p", "P", "m1", 1, 0, 0, row.wealth[i]});
        EXPECT_EQ(at.table.lbwealth->Visible(), row.shown);
        EXPECT_EQ(at.table.Imgwealth->Visible(), row.shown);
        EXPECT_EQ(at.table.lbwealth->Caption(), row.caption);
        // A size of 0 marks the case with no positive multiplier, where no placement is checked.
        if (row.size == 0) {
            EXPECT_EQ(at.dispatch.g_wealth_mult, 0);
            EXPECT_FALSE(at.table.lbfont[1]->Visible());
            continue;
        }
        EXPECT_TRUE(at.table.lbfont[1]->Visible());
        EXPECT_EQ(at.table.lbwealth->FontSize(), row.size);
        EXPECT_EQ(at.table.lbwealth->Left(), row.left);
        EXPECT_EQ(at.table.lbwealth->Top(), row.top);
        // The icon's top stays 287 whatever the label's size.
        EXPECT_EQ(at.table.Imgwealth->Top(), 287);
    }
}

TEST(PlayerInfo, RuleBytesShowTheirLabels) {
    // Only the value 1 shows a rule label: byte 238 drives lbfont[0] and byte 240 lbfont[2]; 0 and
    // 2 leave them hidden.
    for (const auto& [dice, capped] : {std::pair{1, 1}, {1, 2}, {0, 1}, {2, 0}}) {
        SCOPED_TRACE(testing::Message() << dice << "/" << capped);
        AtTable at;
        Frame frame = PlayerFrame({2, "bob"});
        frame[238] = static_cast<uint8_t>(dice);
        frame[240] = static_cast<uint8_t>(capped);
        at.s.Receive(frame);
        EXPECT_EQ(at.table.lbfont[0]->Visible(), dice == 1);
        EXPECT_EQ(at.table.lbfont[2]->Visible(), capped == 1);
    }
}

TEST(PlayerInfo, ReadyMarkIsShownAndNeverHidden) {
    AtTable at;
    // The ninth Player field is the ready flag; 1 shows the position's mark.
    at.Receive({2, "bob", "Bob", "m1", 1, 0, 0, 0, 1});
    EXPECT_TRUE(at.table.OK[1]->Visible());
    // A later 0 leaves the mark shown.
    at.Receive({2, "bob", "Bob", "m1", 1, 0, 0, 0, 0});
    EXPECT_TRUE(at.table.OK[1]->Visible());
    EXPECT_EQ(at.dispatch.g_table_prepared, 0) << "no hand dealt since the login";
}

TEST(PlayerInfo, ThreeOthersReadyAfterAHandPrepareTheTable) {
    AtTable at;
    // A hand dealt since login is what lets three ready others prepare the table.
    at.s.session.g_hand_dealt = 1;
    // With positions 2 and 3 already marked, Bob's ready frame at position 1 completes the three
    // others.
    at.table.OK[2]->SetVisible(true);
    at.table.OK[3]->SetVisible(true);
    // Starting at 0 shows that the frame itself locks the start button at -1.
    at.s.t.client->play.g_toolbar_state[2] = 0;
    at.Receive({2, "bob", "Bob", "m1", 1, 0, 0, 0, 1});
    EXPECT_EQ(at.dispatch.g_table_prepared, -1);
    EXPECT_EQ(at.table.AnNiu[2]->Picture(), at.s.t.client->media.g_toolbar_gifs[6]);
    EXPECT_EQ(at.s.t.client->play.g_toolbar_state[2], -1);
}

TEST(PlayerInfo, PlayersWithoutASeatTakeTheFirstEmptyNicknameLabel) {
    AtTable at;
    Connection& c = at.s.c;
    at.table.Nid[1]->SetCaption("x");
    // Minimized so that restoring the window can be observed.
    at.s.t.client->mainForm.SetState(Form::Minimized);
    // Last hand's names: amy was among them, so her arrival is not flagged as a change.
    c.g_last_table_names = {"amy", "", ""};
    // Nobody counted yet: position 1, whatever its label holds.
    at.Receive({0, "amy"});
    EXPECT_EQ(at.table.custom[1].name, "amy");
    EXPECT_EQ(c.g_changed_players[0], 0);
    at.table.Nid[2]->SetCaption("y");
    // Labels 1 and 2 hold text, so ben goes to position 3, the first empty label.
    at.Receive({0, "ben"});
    EXPECT_EQ(at.table.custom[3].name, "ben");
    EXPECT_EQ(c.g_other_player_count, 2);
    // No hall command is sent while only two others are counted.
    EXPECT_TRUE(at.s.hall.Commands().empty());
    at.table.Nid[3]->SetCaption("z");
    // Every label holds text: position 1, now another player than last hand.
    at.Receive({0, "cy"});
    EXPECT_EQ(at.table.custom[1].name, "cy");
    // cy differs from "amy", last hand's name at this slot, so the change flag is set.
    EXPECT_EQ(c.g_changed_players[0], 1);
    // The third other player brings the table window up over the hall.
    EXPECT_EQ(at.s.t.client->mainForm.State(), Form::Normal);
    ASSERT_FALSE(at.s.hall.Commands().empty());
    // The hall receives command 0xF020 first.
    EXPECT_EQ(at.s.hall.Commands()[0], 0xF020u);
    // The table is complete and was not prepared: it is cleared for the hand.
    EXPECT_EQ(at.dispatch.g_table_prepared, -1);
    // The notice names the 15-second wait before the hand starts.
    EXPECT_EQ(gbk::ToUtf8(at.table.Sysmsg[0]->List(0)), "游戏将在15秒内开始");
}

TEST(PlayerInfo, ThirdOtherPlayerDuringAHandLeavesTheWindows) {
    AtTable at;
    at.s.session.g_hand_dealt = 1;
    at.s.t.client->mainForm.SetState(Form::Minimized);
    // During a hand the third other player neither restores the minimized window nor sends a hall
    // command.
    for (const char* name : {"a", "b", "c"}) at.Receive({0, name});
    EXPECT_EQ(at.s.t.client->mainForm.State(), Form::Minimized);
    EXPECT_TRUE(at.s.hall.Commands().empty());
}

// The frame naming the local seat reads only the wealth multiplier, then
// closes like every frame: here it is the fourth arrival.
TEST(PlayerInfo, OwnSeatFrameReadsOnlyTheWealthAndClosesWithTheSeatDraw) {
    AtTable at;
    // Presets that a local-seat frame must leave alone.
    at.dispatch.Detail[0].username = "kept";
    at.table.custom[0].name = "me";
    // Three arrivals counted, so this frame is the fourth and closes with the seat draw.
    at.dispatch.g_arrival_count = 3;
    for (int k = 1; k <= 3; ++k) {
        // Marks the seat draw must hide at positions 1 to 3.
        at.table.PicLocal[k]->SetVisible(true);
        at.table.vshow[k]->SetVisible(true);
    }
    const double slept = at.s.t.clock.slept;
    at.Receive({4, "other", "Other", "w3", 0, 9, 2, 30});
    EXPECT_EQ(at.table.custom[0].name, "me");
    EXPECT_EQ(at.dispatch.Detail[0].username, "kept");
    // The nickname label is not filled from this frame.
    EXPECT_EQ(at.table.Nid[0]->Caption(), "");
    EXPECT_EQ(at.dispatch.g_seat_wealth_mult[0], 30);
    EXPECT_EQ(at.table.lbwealth->Caption(), "30");
    EXPECT_TRUE(at.table.lbwealth->Visible());
    EXPECT_FALSE(at.table.lbfont[1]->Visible());
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(at.table.PicLocal[k]->Visible() || at.table.vshow[k]->Visible());
    EXPECT_EQ(at.dispatch.g_arrival_count, 5);
    EXPECT_EQ(at.s.t.clock.slept - slept, 1.0);
}

TEST(PlayerInfo, TableForbiddingThePluginSwitchesItOff) {
    struct Case {
        uint8_t byte255;
        int16_t prop_switch, state, after;
    };
    // A load with no plug-in in the program folder switches it off too.
    const Case cases[] = {{0, 1, 1, 1}, {0, 1, 0, -1}, {1, 1, 1, -1}, {0, 0, 2, -1}, {0, 1, -1, -1}};
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << int(row.byte255) << "/" << row.prop_switch << "/" << row.state);
        AtTable at;
        Props& props = at.s.t.client->props;
        props.Prop_swicth = row.prop_switch;
        props.Prop_GameDllState = row.state;
        Frame frame = PlayerFrame({2, "bob"});
        frame[255] = row.byte255;
        at.s.Receive(frame);
        EXPECT_EQ(props.Prop_GameDllState, row.after);
    }
}

TEST(PlayerInfo, PlayerInfoEndsTheSeatShuffle) {
    AtTable at;
    Connection& c = at.s.c;
    // Shuffle flags on, timer running and both pictures shown, so the test sees the frame turn
    // each of them off.
    c.client.panels.shuffle.g_shuffle_on = -1;
    c.client.panels.shuffle.g_shuffle_shown = -1;
    c.client.panels.shuffle.TimerShuffle.SetEnabled(true);
    at.table.LblShuffle->SetVisible(true);
    at.table.ImgShuffle->SetVisible(true);
    at.Receive({2, "bob"});
    EXPECT_FALSE(c.client.panels.shuffle.TimerShuffle.Enabled() || at.table.LblShuffle->Visible() || at.table.ImgShuffle->Visible());
    EXPECT_EQ(c.client.panels.shuffle.g_shuffle_on, 0);
    EXPECT_EQ(c.client.panels.shuffle.g_shuffle_shown, 0);
}

// With video switched on and no camera, the own record tries the camera over
// the local avatar and says it has none.
TEST(PlayerInfo, OwnRecordWithVideoAndNoCameraSaysSo) {
    AtTable at;
    at.s.t.client->video.SetVideoOn(true);
    // The avatar's place, left 10, top 20, 60 wide and 80 high, is where the camera view is put.
    at.table.Tou[0]->Move(10, 20, 60, 80);
    at.Receive({15, "me"});
    const PictureBox& camera = *at.table.zara1;
    EXPECT_FALSE(camera.Visible());
    EXPECT_EQ(camera.Left(), 10);
    EXPECT_EQ(camera.Top(), 20);
    EXPECT_EQ(camera.Width(), 60);
    // The camera is 7 pixels shorter than the avatar's 80.
    EXPECT_EQ(camera.Height(), 73);
    EXPECT_EQ(at.table.Proponeself->Left(), 0);
    EXPECT_EQ(at.table.Proponeself->Height(), 108);
    // The failed camera is recorded as 0 and reported in the second system list.
    EXPECT_EQ(at.s.t.client->video.g_own_camera_ok, 0);
    EXPECT_EQ(gbk::ToUtf8(at.table.Sysmsg[1]->List(0)), "您没有视频设备或您的视频源正在使用。");
}

}  // namespace
