#pragma once
// Server command dispatch.
#include "connection/frame.h"
#include "dispatch/player_detail.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <string>

class Client;

class Dispatch {
public:
    explicit Dispatch(Client& client);
    void DispatchServerCommand(MsgInfo& info);
    // No hand prepared or running.
    void StartUp();
    // Out of the session: the players' records keep only who they are.
    void ResetToIdle();
    void LeaveSession() { g_in_session = 0; }
    // The table's first layout: no hand runs, no arrival is counted, and the
    // table waits for the continue.
    void WaitForFirstHand() {
        g_waiting_continue = -1;
        g_arrival_counting = 0;
        g_hand_running = 0;
    }
    // The per-hand reset of the seat records.
    void ResetHandState() {
        g_wild_tile = -1;
        g_must_discard = 0;
        g_arrival_count = 0;
        g_settle_count = 0;
        LeaveSession();
    }
    // No badge animates.
    void ResetBadges() {
        g_vip_anim.fill(0);
        g_vip_shown.fill(0);
        g_vip_any = 0;
    }
    // A new wall: no tail tile is revealed.
    void ClearTailTiles() {
        g_tail_tiles.fill(0);
        g_tail_pos.fill(0);
        g_tail_count = 0;
    }
    void ClearWealthMultipliers() { std::fill(std::begin(g_seat_wealth_mult), std::end(g_seat_wealth_mult), 0); }
    void SetTablePrepared(bool prepared) { g_table_prepared = prepared ? -1 : 0; }
    void StopCountdownAnimation() { g_countdown_anim_on = 0; }
    // A watching client's command line names the watched player.
    void SetWatchedPlayer(double uid) { Detail[0].uid = uid; }
    // The main tick's step of the membership badges: each shown badge turns
    // to its next picture every 500 ms.
    void AnimateBadges();

    Client& client;
    std::array<PlayerDetail, 4> Detail;
    uint8_t g_prompt_tag = 0;
    bool g_seats_assigned = false;
    int32_t g_seat_wealth_mult[4] = {0, 0, 0, 0};
    int32_t g_wealth_mult = 0;
    int16_t g_in_session = 0;
    int16_t g_hand_running = 0;
    int16_t g_waiting_continue = 0;
    int16_t g_arrival_counting = 0;
    int16_t g_arrival_count = 0;
    int16_t g_settle_count = 0;
    int16_t g_must_discard = 0;
    int16_t g_table_prepared = 0;
    int16_t g_wild_tile = -1;
    int16_t g_pi_tile = 0;
    int16_t g_pi_tile2 = 0;
    int16_t g_rule_variant = 0;  // 2 red-dragon rule, 3 pi rule
    // Tail tiles of the reveal and the wall positions they came from.
    std::array<int16_t, 5> g_tail_tiles{};
    std::array<int16_t, 5> g_tail_pos{};
    uint8_t g_tail_count = 0;
    int32_t g_user_id = 0;
    std::array<std::string, 4> g_seat_voice;
    int16_t g_countdown_anim_on = 0;
    std::array<int16_t, 4> g_vip_anim{};
    std::array<int16_t, 4> g_vip_shown{};
    int16_t g_vip_any = 0;
};
