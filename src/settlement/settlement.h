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

    // --- What the dispatcher's settlement frames and leaving call.
    // Score.State(position) and Score.State(position + 4) emptied.
    void ClearSeatLines(int position) { (void)position; }  // NOT BUILT: settlement
    // Score.Tou and Score.ID of every position show g_score_players.
    void ShowScorePlayers() {}  // NOT BUILT: settlement
    // A drawn hand without the plug-in: Hero.Num gets `hand` padded to 12;
    // every Score.State(p) "      黄  庄", every Score.State(p + 4)
    // "最终分：0金币", every Hero.Grade(p) "0" padded to 9 and "金币".
    void WriteDrawnHandLines(int16_t hand) { (void)hand; }  // NOT BUILT: settlement
    // The Score window made visible where it stands.
    void ShowScore() {}  // NOT BUILT: settlement
    void SaveScoreList(int16_t hand) { (void)hand; }  // NOT BUILT: settlement
    // Hero centred over the table window, shown modeless and in front.
    void ShowHero() {}  // NOT BUILT: settlement
    // Back to idle: Score and Hero lose their avatars, names, lists and
    // totals, and both are hidden.
    void ResetToIdle() {}  // NOT BUILT: settlement

    Client& client;
    int16_t g_round_result[4][41] = {};
    std::array<double, 4> g_hand_score{};
    std::array<double, 4> g_running_total{};
};
