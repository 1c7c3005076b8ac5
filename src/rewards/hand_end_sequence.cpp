#include "rewards/hand_end_sequence.h"

namespace {

constexpr int64_t JADE_ON_SHOW_MS = 5000;
constexpr int64_t BOARD_DELAY_MS = 2000;
constexpr int64_t REWARD_STEP_MS = 2000;
constexpr int64_t SLOW_ROLL_FOR_MS = 1000;
constexpr int64_t FAST_ROLL_FOR_MS = 2000;
constexpr int64_t PRIZE_ON_SHOW_MS = 5000;

enum DrawStage : uint8_t { STAGE_START = 0, STAGE_ROLLING = 1, STAGE_FAST = 5, STAGE_STOP = 10, STAGE_ON_SHOW = 11 };

}  // namespace

// What an action changes of the sequence, then the action noted for the
// controls.
void HandEndSequence::Do(HandEndAction action, Actions& out) {
    switch (action) {
    case HandEndAction::HideJadeReward: g_jade_tick_on = false; break;
    case HandEndAction::StartLotteryDraw:
        g_draw_stamp = 0;
        g_draw_stage = STAGE_START;
        g_draw_running = true;
        g_banner_open = true;
        break;
    case HandEndAction::RollPrizeDigits: g_banner_open = true; break;
    case HandEndAction::ShowLotteryFinal:
        g_banner_open = true;
        g_jade_state = false;
        break;
    case HandEndAction::HideLottery:
        g_draw_running = false;
        g_banner_open = false;
        break;
    case HandEndAction::ShowBoard: g_jade_tick2_on = false; break;
    case HandEndAction::SendReady: g_jade_tick3_on = false; break;
    case HandEndAction::ReshowJadeDigits:
    case HandEndAction::RollPrizeFast:
    case HandEndAction::StopPrizeDigits: break;
    }
    out.push_back(action);
}

// The press's seat is taken now: a seat shuffle the press starts forgets the
// seat numbers until the server seats the player again.
HandEndSequence::Actions HandEndSequence::Hurry(int64_t now, uint8_t seat) {
    Actions out;
    g_ready_seat = seat;
    if (g_jade_on_show)
        Do(HandEndAction::ReshowJadeDigits, out);
    else if (g_jade_state)
        Do(HandEndAction::ShowLotteryFinal, out);
    g_jade_tick3_on = true;
    g_reward_step_stamp = now;
    return out;
}

HandEndSequence::Actions HandEndSequence::End() {
    Actions out;
    Do(HandEndAction::HideJadeReward, out);
    Do(HandEndAction::HideLottery, out);
    g_jade_on_show = false;
    g_jade_state = false;
    g_jade_tick2_on = false;
    g_jade_tick3_on = false;
    return out;
}

void HandEndSequence::ResetDraw() {
    g_draw_stamp = 0;
    g_draw_running = false;
    g_draw_stage = STAGE_START;
    g_banner_open = false;
}

HandEndSequence::Actions HandEndSequence::Step(int64_t now) {
    Actions out;
    if (g_draw_running) StepDraw(now, out);
    if (g_jade_tick_on) StepJade(now, out);
    if (g_jade_tick2_on) StepBoard(now, out);
    if (g_jade_tick3_on) StepHurried(now, out);
    return out;
}

// The digits roll slowly for 1 s and fast for 2 s, stop on the prize, stay
// 5 s and close; a board that waits then shows.
void HandEndSequence::StepDraw(int64_t now, Actions& out) {
    if (!g_jade_state) {
        g_draw_running = false;
        return;
    }
    const int64_t elapsed = now - g_draw_stamp;
    switch (g_draw_stage) {
    case STAGE_START:
        Do(HandEndAction::RollPrizeDigits, out);
        g_draw_stage = STAGE_ROLLING;
        break;
    case STAGE_ROLLING:
        if (elapsed <= SLOW_ROLL_FOR_MS) return;
        Do(HandEndAction::RollPrizeFast, out);
        g_draw_stage = STAGE_FAST;
        break;
    case STAGE_FAST:
        if (elapsed <= FAST_ROLL_FOR_MS) return;
        g_draw_stage = STAGE_STOP;
        break;
    case STAGE_STOP:
        Do(HandEndAction::StopPrizeDigits, out);
        g_draw_stage = STAGE_ON_SHOW;
        break;
    case STAGE_ON_SHOW:
        if (elapsed <= PRIZE_ON_SHOW_MS) return;
        Do(HandEndAction::HideLottery, out);
        g_jade_state = false;
        if (g_jade_tick2_on) Do(HandEndAction::ShowBoard, out);
        return;
    default: return;
    }
    g_draw_stamp = now;
}

// After 5 s on show the jade reward gives way to the draw, else to a board
// that waits.
void HandEndSequence::StepJade(int64_t now, Actions& out) {
    if (now - g_jade_show_stamp < JADE_ON_SHOW_MS) return;
    Do(HandEndAction::HideJadeReward, out);
    if (g_jade_state)
        Do(HandEndAction::StartLotteryDraw, out);
    else if (g_jade_tick2_on)
        Do(HandEndAction::ShowBoard, out);
    g_jade_on_show = false;
}

// More than 2 s after it was asked for, the board waits for no reward
// display: a prize not yet drawn starts its draw first.
void HandEndSequence::StepBoard(int64_t now, Actions& out) {
    if (now - g_jade_stamp <= BOARD_DELAY_MS) return;
    if (!g_banner_open && g_jade_state && !g_jade_on_show) {
        Do(HandEndAction::StartLotteryDraw, out);
        Do(HandEndAction::HideJadeReward, out);
    } else if (!g_jade_on_show && !g_jade_state && !g_jade_tick3_on) {
        Do(HandEndAction::HideLottery, out);
        Do(HandEndAction::ShowBoard, out);
    }
}

// One step every 2000 ms: the prize at once, then the board, then the ready
// frame.
void HandEndSequence::StepHurried(int64_t now, Actions& out) {
    if (now - g_reward_step_stamp < REWARD_STEP_MS) return;
    if (g_jade_state) {
        Do(HandEndAction::HideJadeReward, out);
        Do(HandEndAction::ShowLotteryFinal, out);
        g_reward_step_stamp = now;
    } else if (g_jade_tick2_on) {
        Do(HandEndAction::HideLottery, out);
        Do(HandEndAction::ShowBoard, out);
        g_reward_step_stamp = now;
    } else {
        Do(HandEndAction::HideJadeReward, out);
        Do(HandEndAction::HideLottery, out);
        Do(HandEndAction::SendReady, out);
    }
}
