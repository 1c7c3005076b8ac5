#pragma once
// Rewards: the betting strip and the buy panel, the jackpot, the prize
// ranking, the membership panel, the prize exchange, and the hand-end
// sequence with its jade reward and lottery draw. The shop's state is the
// shop's (src/shop).
#include "rewards/bet_strip.h"
#include "rewards/buy_panel.h"
#include "rewards/exchange_window.h"
#include "rewards/hand_end_sequence.h"
#include "rewards/jackpot.h"
#include "rewards/jade_tasks.h"
#include "rewards/lottery_draw.h"
#include "rewards/member_panel.h"
#include "rewards/prize_rank.h"
#include "shop/shop_state.h"

#include <cstdint>
#include <string>

class Client;
class Control;
class FrameReader;

class Rewards {
public:
    explicit Rewards(Client& client);

    // --- the bet panels (bet_panels.cpp) ------------------------------------
    // Places the betting strip, the buy, rules and prize ranking panels and
    // the lottery banner (made on the first call), and puts them and the
    // state behind them back to their first state.
    void InitSmokeBetPanel();
    // The pointer over the table's surface: its buttons in their normal
    // pictures.
    void RestoreTablePictures();

    // --- the activity notices (activity_notices.cpp) ----------------------
    // Command 95 of the match channel: the jackpot, the server's messages,
    // banner texts, the lottery prize and jade reward, the wealth text.
    void ReceiveActivity(const FrameReader& frame);

    // --- the hand-end sequence (hand_end_sequence.h, hand_end_steps.cpp) ---
    // The jade finish animation or the lottery draw stands over the table's
    // middle.
    bool HandEndDisplayOnShow() const { return handEnd.OnShow(); }
    // The main tick's step: what the sequence says is due shows.
    void StepHandEnd();
    // The start button: starts the hurried sequence, which always ends in
    // one ready frame.
    void ShowRewardsNow();
    // A new hand, a break-up or a table reset: every reward display hidden,
    // no step of the sequence left to run and no ready frame to come.
    void EndRewardSequence();

    // Of the buy, chip-info and prize-list panels (Pic_buy, Pic_chipinfo,
    // Pic_prizesort), the one shown in front of the others; null when none
    // is shown. Esc hides it.
    Control* FrontShopPanel();
    void HideFrontShopPanel();
    // The chip-info and prize-list panels are hidden.
    void HideChipPanels();
    // No cigarette purchase under way. The bet panels are made and reset
    // as the table window is first shown.
    void StartUp() { buyPanel.StopCigarettePurchase(); }
    void ResetToIdle() {
        buyPanel.CancelPendingPurchase();
        InitSmokeBetPanel();
        jadeTasks.InitJadeTaskAtIdle();
    }
    // The hand settled: a purchase ordered during it goes out, the bet
    // button is free again and the coming hand's bet is set.
    void CloseHandBets();

    // The settlement board waits for the reward sequence, which shows it
    // 2000 ms after `now` (milliseconds of the clock).
    void ScheduleScoreBoard(int64_t now) { handEnd.ScheduleScoreBoard(now); }

    Client& client;
    // The betting strip with its rules panel (bet_strip.cpp,
    // bet_strip_hover.cpp, cigarette_bet.cpp, default_bet.cpp), before the
    // jackpot whose labels lie on it.
    BetStrip betStrip;
    // The buy panel (buy_panel.cpp, cigarette_purchase.cpp).
    BuyPanel buyPanel;
    // The prize ranking box, its rows and its query (prize_rank_list.cpp,
    // prize_rank_panel.cpp).
    PrizeRanking prizeRanking;
    // The jackpot amount on the betting strip (jackpot.cpp).
    Jackpot jackpot;
    // The membership panel over the table (member_panel.cpp).
    MemberPanel memberPanel;
    // The prize exchange window and its button (exchange_window.cpp,
    // exchange_button.cpp).
    ExchangeWindow exchangeWindow;
    // The hand-end sequence, and the jade reward and lottery draw it times
    // (jade_tasks.cpp, jade_reward.cpp, lottery_draw.cpp).
    HandEndSequence handEnd;
    JadeTasks jadeTasks;
    LotteryDraw lottery;

private:
    // The strip, the panels and their handlers, made once: by the first
    // reset, or by the strip when the item bag comes first.
    void MakeBetControls();
    // A hand's lottery prize (below 1000 none) and jade reward text.
    void ReceiveHandRewards(double prize, const std::string& jade_text);
    // Shows what the sequence answered, in order.
    void PerformHandEnd(const HandEndSequence::Actions& actions);
};
