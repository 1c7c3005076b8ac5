/*
 * Builds a test fixture around a TableClient whose main timer is switched off, so nothing moves
 * unless a test drives it. The constructor seeds the own seat's name and coins, the room base and
 * the net direction, then drains the frames queued so far, so later reads see only what the test
 * caused. The setters write shop and dispatcher state directly instead of going through server
 * frames. Drain empties the connection's outgoing queue, and SmokeRequests reads through Drain, so
 * each queued frame is seen by only one of the two.
 */
#pragma once
// A laid-out table with its betting strip and panels, the own player
// "alice" with coins at a room, and helpers to read the command-93 frames
// the client queued; the player's mouse and keys are control_input.h's.
#include "../table/table_client.h"
#include "control_input.h"

#include "connection/channel_commands.h"
#include "media/sprite_player.h"
#include "platform/gbk.h"
#include "platform/little_endian.h"
#include "rewards/smoke_request.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>
#include <vector>

class ShopTable : public ::testing::Test {
protected:
    ShopTable() {
        // With the timer off, no main tick can queue frames or change a display between a test's
        // own steps.
        client().connection.TimerBong.SetEnabled(false);
        client().table.custom[0].name = "alice";
        client().dispatch.Detail[0].ucoin = 10000;
        client().shop.g_room_base = 200;
        client().shop.g_net_direction = 1;
        Drain();
    }

    Client& client() { return tc.client(); }
    Rewards& rewards() { return t.client->rewards; }
    BetStrip& strip() { return t.client->rewards.betStrip; }
    BuyPanel& buy() { return t.client->rewards.buyPanel; }

    // Index 0 holds an empty entry, as in RoomChips and SetCigarettePrice, so the one real entry
    // sits at index 1; any earlier holdings are replaced.
    void Own(int32_t cigarettes) { client().shop.g_owned_items = {{}, {ShopState::ITEM_CIGARETTE, cigarettes, 0}}; }
    void RoomChips(const std::vector<std::pair<std::string, int32_t>>& rows) {
        Shop& m = client().shop;
        // assign(1, {}) leaves one empty row ahead of the given rows, so the count written is one
        // less than the vector's size: two rows give a vector of 3 and a count of 2.
        m.g_room_chip.assign(1, {});
        for (const auto& [id, num] : rows) m.g_room_chip.push_back({id, num});
        m.g_room_chip_count = static_cast<int16_t>(rows.size());
        client().shop.g_bet_cap = 0;
    }
    // The kind is stored scaled by 65536, so a kind of 1.5 stores 98304.
    void SetRoomKind(double kind) { client().dispatch.Detail[0].roominfo = kind * 65536; }
    void SetCigarettePrice(int32_t price) {
        MatchItem item;
        item.ItemCode = ShopState::ITEM_CIGARETTE;
        item.ItemPrice = price;
        client().shop.g_item_table = {{}, item};
        client().shop.g_item_count = 1;
    }

    static std::string Text(const TextBox& box) { return box.Text(); }
    static std::string Caption(const Label& label) { return gbk::ToUtf8(label.Caption()); }

    // The frames queued since the last call.
    std::vector<Frame> Drain() {
        std::vector<Frame> frames;
        FrameLink& link = client().connection.link;
        while (link.HasFrameToSend()) frames.push_back(link.TakeFrameToSend());
        return frames;
    }
    // Command-93 frames queued since the last call, as (operation, count);
    // each carries item 3 and nothing else.
    std::vector<std::pair<int, uint32_t>> SmokeRequests() {
        std::vector<std::pair<int, uint32_t>> requests;
        for (const Frame& f : Drain()) {
            if (f[3] != CMD_SMOKE) continue;
            Frame rest = f;
            // The copy has its command byte and operation byte cleared, and bytes 17 to 24 cleared
            // below, so any other nonzero byte makes it differ from an empty frame.
            rest[3] = rest[16] = 0;
            // Bytes 17 to 20 hold the item as a little-endian uint32, and bytes 21 to 24 hold the
            // count.
            EXPECT_EQ(ReadLittleEndian<uint32_t>(&f[17]), 3u);
            for (int i = 17; i < 25; ++i) rest[i] = 0;
            EXPECT_EQ(rest, Frame{}) << "bytes beyond the request";
            // A frame with BUY at byte 16 and bytes 5, 0, 0, 0 from byte 21 gives the pair (BUY,
            // 5).
            requests.emplace_back(f[16], ReadLittleEndian<uint32_t>(&f[21]));
        }
        return requests;
    }

    // Reads the whole file in binary from the path t gives; a file that cannot be opened yields an
    // empty string.
    std::string ReadFile(const std::string& name) const {
        std::ifstream file(t.Path(name), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(t.Path(name), std::ios::binary) << text;
    }

    // The lines of the system-message box, older first, in UTF-8.
    std::vector<std::string> SysMessages() {
        std::vector<std::string> lines;
        for (const auto& box : client().table.Sysmsg)
            for (int i = 0; i < box->ListCount(); ++i) lines.push_back(gbk::ToUtf8(box->List(i)));
        return lines;
    }

    // t binds to a member of tc, so tc must be declared first: members are initialised in
    // declaration order.
    TableClient tc;
    TestClient& t = tc.t;
};

using Requests = std::vector<std::pair<int, uint32_t>>;
constexpr int BUY = SMOKE_BUY, SET_BET = SMOKE_SET_BET;
