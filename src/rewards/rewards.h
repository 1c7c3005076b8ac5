#pragma once
// Rewards and shop.
#include <cstdint>

class Client;

class Rewards {
public:
    explicit Rewards(Client& client) : client(client) {}
    void InitSmokeBetPanel() {}
    void InitJadeTask() {}
    void HideJadeTaskPanel() {}
    void ApplyDefaultBet(int32_t force) { (void)force; }
    void UpdateLotteryDraw() {}
    void UpdateJackpotDigits() {}
    void UpdateJadeRewardDisplay() {}
    void UpdateHandEndDisplay() {}
    void AdvanceRewardSequence() {}

    Client& client;
    int16_t g_bet_fixed = 0;
    int16_t g_start_buy_flg = 0;
    int16_t g_can_buy_flg = 0;
    int32_t g_buy_smoke_num = 0;
    bool g_draw_running = false;
    bool g_jade_tick_on = false;
    bool g_jade_tick2_on = false;
    bool g_jade_tick3_on = false;
    bool g_pool_rolling = false;
    double g_room_base = 0;
    int16_t g_net_direction = 0;
};
