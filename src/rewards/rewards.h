#pragma once
// Rewards and shop.
#include "rewards/exchange_window.h"
#include "rewards/hand_end_sequence.h"
#include "rewards/jackpot.h"
#include "rewards/member_panel.h"
#include "rewards/prize_rank.h"
#include "rewards/reward_controls.h"
#include "shop/shop_state.h"

#include <array>

#include <cstdint>
#include <string>
#include <vector>

class Client;
class FrameReader;

// A level of the jade tasks file.
struct JadeLevel {
    uint8_t level = 0;
    int32_t color = 0;
    uint8_t multiple = 0;
};

// A task of the jade tasks file: its prize as pairs of kind and count.
struct JadeTask {
    int32_t id = 0;
    std::string des;
    std::string des2;
    std::vector<int32_t> prize_kinds;
    std::vector<int32_t> prize_counts;
    int16_t prize_pairs = 0;
};

class Rewards {
public:
    static constexpr int16_t SMOKE_BUY = 2;
    static constexpr int16_t SMOKE_SET_BET = 3;
    explicit Rewards(Client& client) : client(client), prizeRanking(client), jackpot(client), memberPanel(client) {}

    // --- the bet and rules panels (bet_panels.cpp, bet_panel_hover.cpp) ----
    // Places the betting strip, the buy, rules and prize ranking panels and
    // the lottery banner (made on the first call), and puts them and the
    // state behind them back to their first state.
    void InitSmokeBetPanel();
    void MakeBetControls();
    void ConnectBetHandlers();
    void PlaceBuyPanel();
    void ResetBetButtonPictures();
    void PlaceRulesPanel();
    void Img_yan_Click();
    // The pointer over the table's surface: its buttons in their normal
    // pictures.
    void RestoreTablePictures();
    void Pic_buy_KeyDown(int16_t key);
    void Pic_chipinfo_KeyDown(int16_t key);

    // --- the cigarette bet (cigarette_bet.cpp, default_bet.cpp) ------------
    // The command-93 request: a purchase or the bet.
    void SendSmokeRequest(int16_t operation, int32_t item, int64_t count);
    // The own account's stored default bet, at least 1.
    int32_t LoadDefaultBet();
    // Stores the bet as the own account's default; the bet when the
    // account's row existed, 0 when one was added.
    int32_t SaveDefaultBet(int64_t bet);
    std::string DefaultBetFile() const;
    // The default bet into the bet box; the server told of a new bet, or of
    // any bet when forced.
    void ApplyDefaultBet(int32_t force);
    // The bet box's number: the leading number of its text.
    double Bet() const;
    void Txt_chip_Change();
    void Img_add_bt_Click();
    void Img_reduce_bt_Click();
    void Img_chip_bt_Click();
    // A whole item bag arrived: the owned cigarettes shown, the default bet
    // applied (not forced) and the jackpot asked for.
    void ReceiveOwnedBag();
    // The cigarette count changed from `before` to what the owned items now
    // hold: the default bet applied again where the count calls for it, the
    // next forced application held back after a fall, the count shown.
    void ReceiveCigaretteChange(int64_t before);

    // --- buying cigarettes (cigarette_purchase.cpp) ------------------------
    // The total and the money available in the buy panel.
    void RefreshBuyLabels();
    // The count box back to 1 with its labels, as the buy prompt leaves it.
    void StartBuyCount();
    void ShowBuyPanel();
    // The most cigarettes one order may hold, 1 to 1000.
    int64_t BuyLimit() const;
    // Coins above the room base; below 0 when the coins are fewer.
    double SpareMoney() const;
    // The count box's whole number, the fraction dropped.
    int64_t BuyCount() const;
    // The count cut to 1 and to the limit, the pending total counted in
    // during a hand.
    void CutBuyCount(int64_t limit);
    void Img_buy_bt_Click();
    void Txt_buy_num_Change();
    void Img_buy_add_bt_Click();
    void Img_buy_reduce_bt_Click();
    void Img_buy_buy_bt_Click();
    // Recharge image 1 (online bank) or 2 (Alipay).
    void img_chzhi_Click(int index);

    // --- the site's pages (site_links.cpp) ---------------------------------
    // The own account's signed membership purchase page; nothing for a
    // blank name or without the site's settings.
    void OpenMemberLink();
    bool OwnNameIsBlank() const;
    // A page of the operator's site; nothing without a site address.
    void OpenSitePage(const std::string& path);

    // --- the prize exchange window (exchange_window.cpp, exchange_button.cpp)
    // The window hidden when shown; else made on the first use, centred
    // over the table window and shown.
    void ImgJadeExch_MouseUp();
    // The jade exchange button's handlers, connected once.
    void ConnectExchangeButton();

    // --- jade tasks (jade_tasks.cpp) ---------------------------------------
    // Reads "jadetask.xml", lays out the task panel and the jade reward
    // controls, hides them and ends any hand-end reward sequence. A defect of
    // the file raises RuntimeError.
    void InitJadeTask();
    void LoadJadeTaskXml();
    void LayOutJadeControls();
    void HideJadeTaskPanel();

    // --- the lottery draw and the jackpot (lottery_draw.cpp, jackpot.cpp) ---
    // The lottery banner and the jackpot labels back to their first state
    // (made on the first call), nothing drawn or rolling.
    void ResetLotteryDisplay();
    // The betting strip below the table shown (ordinary tables) or hidden
    // (match rooms).
    void ShowBettingStrip(bool on);
    // The lottery banner on the table: the draw's opening, its digits
    // rolling, faster and stopped on the prize; the prize at once; hidden.
    void StartLotteryDraw();
    void RollPrizeDigits();
    void RollPrizeFast();
    void StopPrizeDigits();
    void ShowLotteryFinal();
    void HideLotteryDisplay();
    // A hand's lottery prize (below 1000 none) and jade reward text.
    void ReceiveHandRewards(double prize, const std::string& jade_text);

    // --- the jade reward (jade_reward.cpp) ----------------------------------
    // The jade digits in their frame over the finish animation, timed from
    // now; hidden; shown again at once, false when they cannot be.
    void ShowJadeReward();
    void HideJadeReward();
    bool ReshowJadeDigits();
    // The jade finish animation or the lottery draw stands over the table's
    // middle.
    bool HandEndDisplayOnShow() const { return handEnd.OnShow(); }

    // --- the hand-end sequence (hand_end_sequence.h, hand_end_steps.cpp) ---
    // The main tick's step: what the sequence says is due shows.
    void StepHandEnd();
    // Shows what the sequence answered, in order.
    void PerformHandEnd(const HandEndSequence::Actions& actions);
    // The start button: starts the hurried sequence, which always ends in
    // one ready frame.
    void ShowRewardsNow();
    // A new hand, a break-up or a table reset: every reward display hidden,
    // no step of the sequence left to run and no ready frame to come.
    void EndRewardSequence();

    // The first shown of the buy, chip-info and prize-list panels (Pic_buy,
    // Pic_chipinfo, Pic_prizesort) is hidden; true when one was.
    bool HideFirstShopPanel();
    // The chip-info and prize-list panels are hidden.
    void HideChipPanels();
    // No cigarette purchase under way. The bet panels are made and reset
    // as the table window is first shown.
    void StartUp() { StopCigarettePurchase(); }
    void ResetToIdle();
    void StopCigarettePurchase() { g_start_buy_flg = g_can_buy_flg = 0, g_buy_smoke_num = 0; }
    // No cigarette purchase under way; an order placed during the hand and
    // never sent is said to be cancelled.
    void CancelPendingPurchase();
    // No cigarette purchase may be placed until the next hand opens it.
    void ClosePurchaseWindow() { g_start_buy_flg = 0; }
    // A player sat down, a hand started or the next hand is agreed: a
    // purchase order now accumulates until the settlement sends it.
    void OpenPurchaseWindow() { g_start_buy_flg = -1; }
    // Img_chip_bt enabled, showing GIF 652, its Tag "0".
    void ResetBetButton();
    // The hand settled: a purchase ordered during it goes out, the bet
    // button is free again and the coming hand's bet is set.
    void CloseHandBets() {
        if (g_can_buy_flg) {
            SendSmokeRequest(SMOKE_BUY, ShopState::ITEM_CIGARETTE, g_buy_smoke_num);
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
    void ScheduleScoreBoard(int64_t now) { handEnd.ScheduleScoreBoard(now); }

    // Milliseconds of the clock, and those passed since `stamp`.
    int64_t Now() const;
    int64_t Elapsed(int64_t stamp) const { return Now() - stamp; }

    Client& client;
    RewardControls controls;
    // The prize ranking box, its rows and its query (prize_rank_list.cpp,
    // prize_rank_panel.cpp).
    PrizeRanking prizeRanking;
    // The jackpot amount on the betting strip (jackpot.cpp).
    Jackpot jackpot;
    // The membership panel over the table (member_panel.cpp).
    MemberPanel memberPanel;
    std::unique_ptr<ExchangeForm> exchangeFrm;

    // The jade tasks file, rows from 1 (row 0 stays empty).
    std::vector<JadeLevel> g_jade_levels{1};
    std::vector<JadeTask> g_jade_tasks{1};

    // The hand-end sequence and the jade text it shows.
    HandEndSequence handEnd;
    std::string g_jade_text;

    // The lottery prize.
    double g_lottery_prize = 0;



    int16_t g_bet_fixed = 0;
    int16_t g_start_buy_flg = 0;
    int16_t g_can_buy_flg = 0;
    int32_t g_buy_smoke_num = 0;

    // --- the activity notices (activity_notices.cpp) ----------------------
    // Command 95 of the match channel: the jackpot, the server's messages,
    // banner texts, the lottery prize and jade reward, the wealth text.
    void ReceiveActivity(const FrameReader& frame);
};
