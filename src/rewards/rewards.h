#pragma once
// Rewards and shop.
#include <cstdint>

class Client;

class Rewards {
public:
    static constexpr int16_t SMOKE_BUY = 2;
    static constexpr int32_t SMOKE_ITEM = 3;
    explicit Rewards(Client& client) : client(client) {}
    void InitSmokeBetPanel() {}  // NOT BUILT: rewards
    void InitJadeTask() {}  // NOT BUILT: rewards
    void HideJadeTaskPanel() {}  // NOT BUILT: rewards
    void ApplyDefaultBet(int32_t force) { (void)force; }  // NOT BUILT: rewards
    void UpdateLotteryDraw() {}  // NOT BUILT: rewards
    void UpdateJackpotDigits() {}  // NOT BUILT: rewards
    void UpdateJadeRewardDisplay() {}  // NOT BUILT: rewards
    // A main-tick step while a board is pending: more than 2 s after it was
    // asked for, and with no reward display still on show, the board shows
    // (hand_end_display.cpp).
    void UpdateHandEndDisplay();
    // The pending board over the middle of the table window.
    void ShowPendingResult();
    // The hurried sequence after the start button: one step every 2000 ms,
    // the last one sends the ready frame (reward_sequence.cpp).
    void AdvanceRewardSequence();
    // The start button: starts the hurried sequence, which always ends in
    // one ready frame.
    void ShowRewardsNow();
    void HideJadeReward() {}  // NOT BUILT: rewards
    void HideLotteryDisplay() {}  // NOT BUILT: rewards
    // The first shown of the buy, chip-info and prize-list panels (Pic_buy,
    // Pic_chipinfo, Pic_prizesort) is hidden; true when one was.
    bool HideFirstShopPanel() { return false; }  // NOT BUILT: rewards
    // The chip-info and prize-list panels are hidden.
    void HideChipPanels() {}  // NOT BUILT: rewards
    // The bet panels reset and no cigarette purchase under way.
    void StartUp() {
        InitSmokeBetPanel();
        StopCigarettePurchase();
    }
    void ResetToIdle() {
        StopCigarettePurchase();
        InitSmokeBetPanel();
        InitJadeTask();
    }
    void StopCigarettePurchase() { g_start_buy_flg = g_can_buy_flg = 0, g_buy_smoke_num = 0; }
    // The room's base before the server sends one, no net direction.
    void ResetRoomBase() {
        g_room_base = 200;
        g_net_direction = 0;
    }
    // No cigarette purchase may be placed until the next hand opens it.
    void ClosePurchaseWindow() { g_start_buy_flg = 0; }
    // A player sat down, a hand started or the next hand is agreed: a
    // purchase order now accumulates until the settlement sends it.
    void OpenPurchaseWindow() { g_start_buy_flg = -1; }
    void SendSmokeRequest(int16_t operation, int32_t item, int32_t count) {
        (void)operation, (void)item, (void)count;
    }  // NOT BUILT: rewards
    // Img_chip_bt enabled, showing GIF 652, its Tag "0".
    void ResetBetButton() {}  // NOT BUILT: rewards
    // The hand settled: a purchase ordered during it goes out, the bet
    // button is free again and the coming hand's bet is set.
    void CloseHandBets() {
        if (g_can_buy_flg) {
            SendSmokeRequest(SMOKE_BUY, SMOKE_ITEM, g_buy_smoke_num);
            g_can_buy_flg = 0;
            g_buy_smoke_num = 0;
        }
        ResetBetButton();
        ApplyBetForComingHand();
    }
    // The player's own bet stands for the coming hand once; otherwise the
    // default bet is applied.
    void ApplyBetForComingHand() {
        if (g_bet_fixed)
            g_bet_fixed = 0;
        else
            ApplyDefaultBet(-1);
    }

    // The settlement board waits for the reward sequence, which shows it
    // 2000 ms after `now` (milliseconds of the clock).
    void ScheduleScoreBoard(int64_t now) {
        g_jade_tick2_on = true;
        g_jade_stamp = now;
    }

    Client& client;
    int64_t g_jade_stamp = 0;
    int64_t g_reward_step_stamp = 0;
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
