#pragma once
// A laid-out table at the end of a hand: four players with their records,
// the amounts of the hand's command 9 frames, and builders of its command 17
// frames. The local player sits at seat index 0, so seat index s is screen
// position (4 - s) mod 4.
#include "../table/table_client.h"

#include "connection/commands.h"
#include "platform/gbk.h"
#include "settlement/result_boards.h"

#include <array>
#include <string>
#include <vector>

// A seat's round result as command 17 carries it; fields 2..40 by number.
struct SeatResult {
    int16_t bars = 5;
    int16_t currency = 1;
    std::array<uint8_t, 41> field{};
    // The magnitude goes to fields 13..20, the sign to field 21.
    SeatResult& Score(int64_t score) {
        uint64_t magnitude = static_cast<uint64_t>(score < 0 ? -score : score);
        for (int k = 13; k <= 20; ++k, magnitude >>= 8) field[k] = magnitude & 255;
        field[21] = score < 0 ? 2 : 1;
        return *this;
    }
    SeatResult& Set(int k, uint8_t value) {
        field.at(k) = value;
        return *this;
    }
};

inline std::string G(const char* utf8) { return gbk::FromUtf8(utf8); }
inline std::string U(const std::string& gbk_text) { return gbk::ToUtf8(gbk_text); }

// Every line of a list, in UTF-8.
inline std::vector<std::string> Lines(const ListBox& list) {
    std::vector<std::string> lines;
    for (int v = 0; v < list.ListCount(); ++v) lines.push_back(U(list.List(v)));
    return lines;
}

class SettlementTable : public ::testing::Test {
protected:
    SettlementTable() {
        client().table.custom[0].seat = 1;
        const char* names[] = {"alice", "bob", "carol", "dave"};
        for (int p = 0; p < 4; ++p) {
            PlayerDetail& d = client().dispatch.Detail[p];
            d.username = names[p];
            d.title = "T" + std::to_string(p);
            d.ucoin = 1000;
            d.score = 50;
            settlement().ShowPlayerInResults(p, names[p], p);
        }
        client().session.g_hand_count = 1;
        client().dispatch.g_rule_variant = 2;
        client().dispatch.g_settle_kind = 1;
    }

    Client& client() { return tc.client(); }
    Settlement& settlement() { return client().settlement; }
    ScoreForm& score() { return settlement().Score(); }
    HeroForm& hero() { return settlement().Hero(); }

    // The hand's command 9 amounts, as the dispatcher keeps them.
    // Bob (position 1) wins 80 on alice's discard with a capped plain win;
    // the dice doubled the stakes; dave plays for bars.
    std::array<SeatResult, 4> WonHand() {
        std::array<SeatResult, 4> seats;
        const std::string level = G("新手");
        seats[0].Score(-40).Set(8, 1).Set(9, 2).Set(11, 1);
        for (size_t k = 0; k < level.size(); ++k) seats[0].Set(22 + static_cast<int>(k), static_cast<uint8_t>(level[k]));
        seats[1].Score(80).Set(2, 1).Set(5, 1).Set(7, 1).Set(38, 1);
        seats[2].Score(-20);
        seats[3].Score(-20).Set(12, 1);
        seats[3].currency = 0;
        return seats;
    }
    void DoubledByDice() {
        client().dispatch.g_dice_doubling = 1;
        client().table.lblDifen->SetCaption("2");
        client().dispatch.g_wild_streak = 2;
    }
    void Amounts(std::array<double, 4> amounts, std::array<int16_t, 4> fans = {}) {
        for (int p = 0; p < 4; ++p) {
            client().table.custom[p].hand_score = amounts[p];
            client().dispatch.g_hand_fan[p] = fans[p];
            settlement().EmptySeatLists(p);
        }
    }

    // The command 17 frame of the seat at `position`.
    static Frame DetailFrame(int position, const SeatResult& r, bool show_text = false, const std::string& text = {}) {
        Frame f{};
        f[3] = CMD_SCORE_DETAIL;
        f[6] = static_cast<uint8_t>(1 << ((4 - position) & 3));
        f[10] = static_cast<uint8_t>(r.bars >> 8), f[11] = static_cast<uint8_t>(r.bars);
        f[12] = 0, f[13] = show_text ? 0 : 1;
        f[14] = static_cast<uint8_t>(r.currency >> 8), f[15] = static_cast<uint8_t>(r.currency);
        for (int k = 2; k <= 40; ++k) f[k + 14] = r.field[k];
        for (size_t i = 0; i < text.size() && 235 + i < 256; ++i) f[235 + i] = static_cast<uint8_t>(text[i]);
        return f;
    }

    // The frame arrives at the settlement as the dispatcher passes it on.
    void Receive(const Frame& frame) {
        MsgInfo info = ParseHeader(frame);
        settlement().ReceiveScoreDetail(info, FrameReader(frame));
    }

    // The four frames of a hand, position 0 first; the last one carries the
    // result text when there is one.
    void ReceiveHand(const std::array<SeatResult, 4>& seats, const std::string& text = {}) {
        for (int p = 0; p < 4; ++p) Receive(DetailFrame(p, seats[p], p == 3 && !text.empty(), text));
    }

    TableClient tc;
};
