#pragma once
// The hand-end sequence: the jade reward on show for 5 s, the lottery draw
// with its rolling digits, the settlement board that waits 2 s and for both,
// and the hurried way through them that the start button takes, which ends
// in the ready frame. Plain state on the clock's milliseconds, passed in: a
// step answers what is to show, in order, and the rewards perform it on
// their controls.
#include <cstdint>
#include <vector>

enum class HandEndAction : uint8_t {
    HideJadeReward,     // the jade digits, frame and animation hidden
    ReshowJadeDigits,   // the jade digits again at once, in their final state
    StartLotteryDraw,   // the prize banner opens and plays
    RollPrizeDigits,    // the prize digits start rolling slowly
    RollPrizeFast,      // and faster
    StopPrizeDigits,    // they stop on the prize
    ShowLotteryFinal,   // the banner with the prize at once
    HideLottery,        // the banner and its digits hidden
    ShowBoard,          // the pending settlement board over the table
    SendReady,          // the ready frame goes out from the seat of the press
};

class HandEndSequence {
public:
    using Actions = std::vector<HandEndAction>;

    // --- events ------------------------------------------------------------
    // The jade reward went on show at `now`.
    void JadeRewardShown(int64_t now) {
        g_jade_show_stamp = now;
        g_jade_tick_on = true;
        g_jade_on_show = true;
    }
    // The jade tasks were laid out again: no jade reward is timed.
    void ForgetJadeReward() {
        g_jade_show_stamp = 0;
        g_jade_tick_on = false;
    }
    // A hand's lottery prize waits to be drawn.
    void PrizeWon() { g_jade_state = true; }
    // The settlement board waits for the sequence, which shows it 2000 ms
    // after `now` at the soonest.
    void ScheduleScoreBoard(int64_t now) {
        g_jade_tick2_on = true;
        g_jade_stamp = now;
    }
    // The start button at `now`, from the own seat bit `seat`: what is on show
    // or waiting shows at once in its final state; the hurried sequence then
    // steps every 2000 ms and always ends in one ready frame from `seat`.
    Actions Hurry(int64_t now, uint8_t seat);
    // The jade digits could be shown again: the jade reward is off show.
    void JadeDigitsReshown() { g_jade_on_show = false; }
    // A new hand, a break-up or a table reset: every reward display hidden,
    // no step left to run and no ready frame to come.
    Actions End();
    // The lottery banner back to its first state: closed, no draw.
    void ResetDraw();

    // --- the main tick's step ------------------------------------------------
    // In this order: the draw, the jade reward, the waiting board, the
    // hurried sequence; each sees what the ones before it changed.
    Actions Step(int64_t now);
    // The jade finish animation or the lottery draw stands over the table's
    // middle.
    bool OnShow() const { return g_jade_tick_on || g_draw_running; }
    // Something of the sequence is timed: a step may have work.
    bool Running() const { return g_draw_running || g_jade_tick_on || g_jade_tick2_on || g_jade_tick3_on; }
    bool BoardWaits() const { return g_jade_tick2_on; }
    bool Hurried() const { return g_jade_tick3_on; }
    uint8_t ReadySeat() const { return g_ready_seat; }
    // A hand's lottery prize waits to be drawn or is being drawn.
    bool PrizeWaits() const { return g_jade_state; }
    bool Drawing() const { return g_draw_running; }

private:
    // The jade reward: timed, its stamp, on show.
    bool g_jade_tick_on = false;
    int64_t g_jade_show_stamp = 0;
    bool g_jade_on_show = false;
    // The board waits, since its stamp.
    bool g_jade_tick2_on = false;
    int64_t g_jade_stamp = 0;
    // The hurried sequence, its last step's stamp and the seat of its press.
    bool g_jade_tick3_on = false;
    int64_t g_reward_step_stamp = 0;
    uint8_t g_ready_seat = 0;
    // A lottery prize waits or is being drawn; the draw runs, at its stage
    // since its stamp; the banner is open.
    bool g_jade_state = false;
    bool g_draw_running = false;
    uint8_t g_draw_stage = 0;
    int64_t g_draw_stamp = 0;
    bool g_banner_open = false;

    void Do(HandEndAction action, Actions& out);
    void StepDraw(int64_t now, Actions& out);
    void StepJade(int64_t now, Actions& out);
    void StepBoard(int64_t now, Actions& out);
    void StepHurried(int64_t now, Actions& out);
};
