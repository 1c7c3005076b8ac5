#pragma once
// Settlement and results: the server's result of every hand, the settlement
// board with its fan lines and totals, the score list file and the two
// result windows.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Client;
class Form;
class FrameReader;
class ListBox;
struct MsgInfo;
class ScoreForm;
class HeroForm;

// The player shown on the result boards at a screen position.
struct ScorePlayer {
    std::string name;
    std::string avatar;  // the avatar index, "0" to "19", as text
};

class Settlement {
public:
    explicit Settlement(Client& client);
    ~Settlement();

    // Command 17: one seat's result of a won hand; the fourth frame starts
    // the settlement board.
    void ReceiveScoreDetail(const MsgInfo& info, const FrameReader& frame);
    // The boards of a won hand and of a drawn hand.
    void ShowRoundResult();
    void ShowDrawHandResult();
    // The hand-result window (Score) and the all-results window (Hero).
    void HideScore();
    void HideHero();
    // Hidden when shown; else filled with the list of `hand`, centred on the
    // table and shown.
    void ToggleScore(int16_t hand);
    // Hidden when shown; else centred on the table and shown.
    void ToggleHero();
    // The table broke up: Hero centred over the table window, in front.
    void ShowHero();
    // A player's column of the result windows: Hero's name and avatar, the
    // score list's name and avatar index; an index outside 0..19 shows no
    // picture.
    void ShowPlayerInResults(int position, const std::string& name, int avatar_index);
    // The hand's first win: the result board shows every name in green and
    // the winner's in red.
    void MarkWinnerName(int position);
    // A new login starts the running totals again.
    void StartSession() { g_running_total.fill(0); }
    // The per-hand reset: no result or score of a hand stands.
    void ClearHandScores() {
        for (int i = 0; i < 4; ++i) {
            g_round_result[i][16] = 0;
            g_hand_score[i] = 0;
        }
    }
    // A command 9 frame: the position's detail and final lists start empty.
    void EmptySeatLists(int position);
    // The players of the hand on the Score window: avatars and names.
    void ShowScorePlayers();
    // Back to idle: both windows empty and hidden.
    void ResetToIdle();

    // The score list file: one section per settled hand.
    void SaveScoreList(int16_t hand);
    void LoadScoreList(int16_t hand);
    std::string ScoreListPath() const;

    // The two windows, loaded on first use.
    ScoreForm& Score();
    HeroForm& Hero();
    // The Score window shown over the middle of the table window.
    void ShowScoreOverWindow();
    // Centred over the table picture.
    void CentreOverTable(Form& window) const;

    Client& client;
    int16_t g_round_result[4][41] = {};
    std::array<double, 4> g_hand_score{};
    std::array<double, 4> g_running_total{};
    // The result text of the last command 17 frame, and whether it is shown.
    std::string g_result_text;
    int16_t g_result_flag = 0;
    std::array<ScorePlayer, 4> g_score_players;
    // The positions whose result record came at this table; a drawn hand
    // brings none.
    std::array<bool, 4> g_result_received{};

private:
    // The settlement board's steps (settlement_board.cpp).
    void AddFanDetailLines(int list, int seat);
    void AddHeadLines(int position, int winner);
    void AddFanBlocks(int position, int winner);
    void AddTotalLines(int position, bool all_zero);
    void AddResultText(int winner);
    void AddPluginLines(int position, bool take_colour);
    void SettlePlayerRecord(int position);
    std::string NameLine(int position) const;
    // What both boards end with (board_end.cpp).
    void AddHandRow();
    void ShowFinalScore(int position, const std::string& currency);
    ListBox& State(int list);
    // The currency word of a position's room, for every line of both boards:
    // as its last result record at this table gave it, coins until one came.
    std::string Currency(int position) const;
    // The first position whose hand score is below 0, 4 when none.
    int FirstLoser() const;

    // A Hero column shown before Hero was built.
    struct HeroColumn {
        std::string name;
        int avatar_index;
    };
    void ShowHeroColumn(int position, const std::string& name, int avatar_index);

    std::unique_ptr<ScoreForm> score_;
    std::unique_ptr<HeroForm> hero_;
    std::array<std::optional<HeroColumn>, 4> hero_columns_;
};
