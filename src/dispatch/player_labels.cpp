// Command 20's second half: the player's record parsed and shown around the
// table (ready mark, avatar, nickname, coins, level, colour, badge), the
// result windows' columns, and the table rules the frame carries.
#include "app/client.h"
#include "platform/colors.h"
#include "platform/gbk.h"
#include "session/seat_numbers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// The character's digit; anything else counts 0.
int DigitAt(const std::string& text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    return std::isdigit(c) ? c - '0' : 0;
}

// "m1".."m10" give 0..9, "w1".."w10" 10..19. A code of another length counts
// as "m1" or "w1"; a number of 0 gives -1 for a man, which shows no picture.
int AvatarIndex(const std::string& code) {
    int index = 0;
    if (code.size() == 2) index = DigitAt(code, 1) - 1;
    if (code.size() == 3) index = 10 * DigitAt(code, 1) + DigitAt(code, 2) - 1;
    if (index >= 10) index = 0;
    if (!code.empty() && code[0] == 'w') index += 10;
    return index;
}

// After the plug-in took the player's record: the remote video of his
// position goes (the own camera keeps running) and the plug-in shows the seat.
void ServePlugin(Client& client, int position) {
    Props& props = client.props;
    if (position == 0 && client.video.g_own_camera_ok) return props.rec_state(MJTABLE_PROPS_STATE_SEAT, false, 0);
    if (position != 0) {
        client.video.ClearRemoteState(position);
        client.table.vshow[position]->SetVisible(false);
        client.table.ImgKuang[position]->SetVisible(false);
    }
    props.rec_state(MJTABLE_PROPS_STATE_SEAT, true, static_cast<int16_t>(position));
}

}  // namespace

void Dispatch::ShowPlayerRecord(int position, const FrameReader& frame) {
    Table& table = client.table;
    if (frame.Byte(208) == 1) {
        table.OK[position]->SetVisible(true);
        table.OK[position]->ZOrder(0);
    }
    ParsePlayerDetail(Detail[position], frame);
    // The own record names the room, whose cap the bet must keep to.
    if (position == 0) client.shop.RecheckBetCap();
    // A player with coins is the plug-in's.
    if (client.props.Loaded() && Detail[position].ucoin > 0) {
        NoticePluginOfPlayer(position);
        ServePlugin(client, position);
    }
    PrepareWhenOthersReady();
    ShowPlayerLabels(position);
    if (client.connection.g_other_player_count == 3 && g_table_prepared == 0) {
        ClearTableForHand();
        table.Sysmsg[0]->Clear();
        table.Sysmsg[0]->AddItem(gbk::FromUtf8("游戏将在15秒内开始"));
    }
    ShowTableRules(frame, position);
}

// Dice doubling, the coin cap and the wealth multiplier.
void Dispatch::ShowTableRules(const FrameReader& frame, int position) {
    Table& table = client.table;
    if (frame.Byte(238) == 1) table.lbfont[0]->SetVisible(true);
    if (frame.Byte(240) == 1) table.lbfont[2]->SetVisible(true);
    if (!ReadWealthMultiplier(frame, position)) return;
    const float sy = client.session.g_scale_y;
    table.lbfont[1]->SetVisible(true);
    table.Imgwealth->SetTop(607 * sy - 320 * sy);
    PlaceWealthLabel(MinPositiveOfFour(g_seat_wealth_mult));
}

void Dispatch::ShowPlayerLabels(int position) {
    ShowSeatLabels(position);
    ShowBadge(position);
}

void Dispatch::ShowSeatLabels(int position) {
    const PlayerDetail& detail = Detail[position];
    Table& table = client.table;
    const int avatar_index = AvatarIndex(detail.avatar);
    if (avatar_index >= 0 && avatar_index < AVATARS)
        client.media.LoadResPicture(*table.Tou[position], client.media.g_avatar_gifs[avatar_index]);
    table.Nid[position]->SetCaption("[" + detail.title + "] " + detail.username);
    ShowPlayerCoins(position);
    table.Level[position]->SetCaption(detail.levelname);
    client.settlement.ShowPlayerInResults(position, detail.username, avatar_index);
}

void Dispatch::AddPlayerCoins(int position, double change) {
    SetPlayerCoins(position, std::max(0.0, Detail.at(position).ucoin + change));
    ShowPlayerCoins(position);
}

void Dispatch::ShowPlayerCoins(int position) {
    char coins[400];
    std::snprintf(coins, sizeof coins, "%.0f", Detail.at(position).ucoin);
    client.table.Cash.at(position)->SetCaption(coins + gbk::FromUtf8("金币"));
}

bool Dispatch::ReadWealthMultiplier(const FrameReader& frame, int position) {
    // Signed on the wire; one of 0 or below is none.
    g_wealth_mult = std::max(0, static_cast<int32_t>(frame.U32LittleEndian(234)));
    Table& table = client.table;
    const bool shown = g_wealth_mult != 0;
    if (shown) {
        g_seat_wealth_mult[position] = g_wealth_mult;
        table.lbwealth->SetCaption(std::to_string(MinPositiveOfFour(g_seat_wealth_mult)));
    }
    table.lbwealth->SetVisible(shown);
    table.Imgwealth->SetVisible(shown);
    return shown;
}

void Dispatch::ShowWealthText(const std::string& text) {
    client.table.lbwealth->SetCaption(text);
    g_wealth_caption = text;
}

void Dispatch::PlaceWealthLabel(int32_t shown) {
    const double sx = client.session.g_scale_x;
    const double sy = client.session.g_scale_y;
    const bool small = sx < 1;
    Label& label = *client.table.lbwealth;
    if (shown > 99) {
        label.SetFontSize(13);
        label.SetLeft(56 * sx - 2 * sx + (small ? 10 : 0));
        label.SetTop(609 * sy + 3 * sy - 320 * sy);
    } else {
        label.SetFontSize(18);
        label.SetLeft(56 * sx + (small ? 8 : 0));
        label.SetTop(609 * sy - 320 * sy);
    }
}
