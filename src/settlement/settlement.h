#pragma once
// Settlement and results.
#include <array>
#include <cstdint>
#include <string>

class Client;
struct MsgInfo;

class Settlement {
public:
    explicit Settlement(Client& client) : client(client) {}
    // Command 17: one seat's result of a won hand; the fourth frame starts
    // the settlement board.
    void ReceiveScoreDetail(MsgInfo& info) { (void)info; }  // NOT BUILT: settlement
    void ShowRoundResult() {}  // NOT BUILT: settlement
    void ShowDrawHandResult() {}  // NOT BUILT: settlement
    // The hand-result window (Score) and the all-results window (Hero).
    void HideScore() {}  // NOT BUILT: settlement
    void HideHero() {}  // NOT BUILT: settlement
    // Hidden when shown; else filled with the list of `hand`, centred on the
    // table and shown.
    void ToggleScore(int16_t hand) { (void)hand; }  // NOT BUILT: settlement
    // Hidden when shown; else centred on the table and shown.
    void ToggleHero() {}  // NOT BUILT: settlement
    // A player's column of the result windows: the Score avatar's tag, Hero's
    // name and avatar, the score list's name and avatar index; an index
    // outside 0..19 shows no picture.
    void ShowPlayerInResults(int position, const std::string& name, int avatar_index) {
        (void)position, (void)name, (void)avatar_index;
    }  // NOT BUILT: settlement
    // The hand's first win: the result board shows every name in green and
    // the winner's in red.
    void MarkWinnerName(int position) { (void)position; }  // NOT BUILT: settlement
    // A new login starts the running totals again.
    void StartSession() { g_running_total.fill(0); }
    // The per-hand reset: no result or score of a hand stands.
    void ClearHandScores() {
        for (int i = 0; i < 4; ++i) {
            g_round_result[i][16] = 0;
            g_hand_score[i] = 0;
        }
    }

    Client& client;
    int16_t g_round_result[4][41] = {};
    std::array<double, 4> g_hand_score{};
    std::array<double, 4> g_running_total{};
};
