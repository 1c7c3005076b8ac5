#pragma once
// The table session: whether the client plays or watches, the layout scale,
// the hands counted, and the local seat's turn (its countdown, the player's
// input, the timeouts in a row and the automatic play). Plain state without
// controls, owned by `Client` as `session`; every subsystem reads it here and
// changes it through the routines below. The link (socket, frames, login, the
// main tick and its switches) stays in Connection, whose main tick counts the
// countdowns down through this class.
#include <cstdint>

class TableSession {
public:
    // --- watching --------------------------------------------------------
    // A watching client looks on: no prompt is its own to answer.
    bool IsWatching() const { return g_watch_mode != 0; }
    void SetWatching(bool watching) { g_watch_mode = watching ? -1 : 0; }

    // --- layout scale ----------------------------------------------------
    // The 800 x 600 layout of a screen smaller than 1024 x 768.
    bool IsSmallLayout() const { return g_scale_x < 1; }
    void UseFullLayout() { g_scale_x = g_scale_y = 1.0f; }
    void UseSmallLayout() {
        g_scale_y = 600.0f / 768;
        g_scale_x = 800.0f / 1024;
    }

    // --- hands -----------------------------------------------------------
    // At start-up: no hand dealt or counted, the normal speed.
    void StartUp() {
        g_fast_mode = 0;
        g_countdown_secs = 8;
        ForgetHands();
    }
    // The fast table of the alternative mode: a two-second turn countdown.
    void UseFastMode() {
        g_countdown_secs = 2;
        g_fast_mode = -1;
    }
    bool IsFastMode() const { return g_fast_mode != 0; }
    // A hand was dealt: it is counted.
    void CountHand() {
        g_hand_dealt = 1;
        ++g_hand_count;
    }
    // No hand was dealt at this table yet (the login reply).
    void ForgetHands() {
        g_hand_dealt = 0;
        g_hand_count = 0;
    }
    void ClearHandCount() { g_hand_count = 0; }
    bool AnyHandDealt() const { return g_hand_dealt != 0; }
    bool AnyHandCounted() const { return g_hand_count > 0; }

    // --- the turn --------------------------------------------------------
    // The server's rules of the login reply: the turn countdown's seconds
    // (one on the fast table) and the timeouts in a row before the
    // automatic play takes over (0: never).
    void SetTurnRules(int16_t seconds, int16_t timeouts_before_auto) {
        g_countdown_secs = g_fast_mode ? 1 : seconds;
        g_timeouts_before_auto = timeouts_before_auto;
    }
    // A countdown runs from `seconds`; a turn countdown is the local seat's
    // own or another seat's.
    void SetCountdown(int16_t seconds) { g_countdown_left = seconds; }
    void StartTurn(int16_t seconds, bool my_turn) {
        g_countdown_left = seconds;
        g_my_turn = my_turn ? -1 : 0;
    }
    // The turn countdown stopped: back at its start value.
    void RewindCountdown() { g_countdown_left = g_countdown_secs; }
    // One second counted down; false when none was left.
    bool CountDownSecond() {
        if (g_countdown_left <= 0) return false;
        --g_countdown_left;
        return true;
    }
    bool CountdownRanOut() const { return g_countdown_left <= 0; }
    // The last five seconds show in red, with a warning sound.
    bool CountdownNearEnd() const { return g_countdown_left <= 5; }
    bool IsMyTurn() const { return g_my_turn != 0; }

    // A prompt for the local seat: the player's input is free.
    void FreeTurnInput() { g_turn_state = TURN_FREE; }
    // The local player's input: an answer is being given, or was.
    void TakeTurnInput() { g_turn_state = TURN_ANSWERING; }
    void EndTurnInput() { g_turn_state = TURN_ANSWERED; }
    // The countdown ran out on the local seat's turn: the automatic play acts.
    void TimeOutTurn() { g_turn_state = TURN_TIMED_OUT; }
    bool IsTurnTimedOut() const { return g_turn_state == TURN_TIMED_OUT; }
    // An answer is being given, was given or timed out: no further input.
    bool IsTurnInputTaken() const { return g_turn_state != TURN_FREE; }
    // Free or answered: a countdown running out now times the turn out.
    bool MayTimeOut() const { return g_turn_state < TURN_ANSWERING; }

    // A turn answered by hand: the timeouts in a row start again from none.
    void ClearTimeouts() { g_timeout_count = 0; }
    // One more timeout in a row; true once the server's limit is reached.
    bool CountTimeout() {
        ++g_timeout_count;
        return g_timeouts_before_auto > 0 && g_timeout_count >= g_timeouts_before_auto;
    }

    // --- automatic play --------------------------------------------------
    bool IsAutoPlay() const { return g_auto_play != 0; }
    // The boss key: the automatic play takes the turns; `choices_at_once`
    // also has a chow or kong choice played at the next countdown step.
    void StartAutoPlay(bool choices_at_once) {
        g_auto_play = -1;
        if (choices_at_once) g_countdown_secs = 0;
    }
    // The hand's end handed the table back to the player.
    void StopAutoPlay() { g_auto_play = 0; }
    // The window came back: the player takes the table back, with the
    // countdown's usual seconds.
    void TakeBackFromAutoPlay() {
        if (!g_auto_play) return;
        g_auto_play = 0;
        g_countdown_secs = g_fast_mode ? 1 : 8;
    }

    int16_t g_watch_mode = 0;
    float g_scale_x = 1.0f;
    float g_scale_y = 1.0f;
    int16_t g_fast_mode = 0;
    int16_t g_hand_dealt = 0;
    int16_t g_hand_count = 0;
    int16_t g_countdown_left = 0;
    int16_t g_countdown_secs = 8;
    int16_t g_my_turn = 0;
    int16_t g_turn_state = 0;
    int16_t g_auto_play = 0;
    int16_t g_timeout_count = 0;
    int16_t g_timeouts_before_auto = 0;

private:
    // g_turn_state: the local player's input on a prompt.
    static constexpr int16_t TURN_FREE = 0, TURN_ANSWERED = 1, TURN_ANSWERING = 2, TURN_TIMED_OUT = 3;
};
