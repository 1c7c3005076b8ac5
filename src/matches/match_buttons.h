#pragma once
// The match buttons on the table: the match button with its rotating lines,
// which opens the match list panel, its slide toggle that puts it away and
// brings it back, and the ranking button, which opens the ranking panel.
#include "matches/match_button_pictures.h"
#include "matches/match_panels.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Client;
class DesignedControls;
class Matches;
struct Scale;

class MatchButtons {
public:
    explicit MatchButtons(Client& client);
    ~MatchButtons();

    // Takes the buttons from their design, sets their pictures, places them
    // and hooks the handlers; once, at the first verified list.
    void LayOut(DesignedControls& made, const Scale& s);
    // The match button and its toggle at their places, the toggle hidden.
    void ResetMatchButtons();
    // False until the first verified list laid the buttons out.
    bool LaidOut() const { return ImgShowMatch != nullptr; }

    // --- bringing them out (match_buttons.cpp) --------------------------------
    // The match button and its toggle brought out; the ranking button for a
    // run the player is in, the ranking panel pointed at it; the three
    // buttons hidden and disabled again; the ranking button alone.
    void ShowMatchButtons();
    void ShowRankingButton(int32_t match_id);
    void HideMatchButtons();
    void HideRankingButton();
    bool RankingButtonShown() const;
    // The ranking panel pointed at the match, its button brought out.
    void PointRankingAt(const MatchRecord& match);
    // The match type the match button names, kept for its lines.
    void ShowTypeName(const std::string& name);

    // --- the lines (match_button_lines.cpp) -----------------------------------
    // The match button's lines, `now` the clock's start text, turned when
    // their kind changes or their time comes.
    void UpdateMatchButtonLines(const std::string& now, uint64_t now_tick);
    // The lines emptied and their rotation stopped: the next update starts
    // them over with their first line.
    void ForgetButtonLines();

    // Normal pictures back on the buttons as the pointer moves over the bare
    // table.
    void RestoreTablePictures();

    std::unique_ptr<inode_pic> ImgShowMatch;
    std::unique_ptr<Image> ImgOpenMatchBtn;
    std::unique_ptr<inode_pic> ImgShowSort;

private:
    Matches& matches();
    void PlaceMatchButtons();
    void RotateMatchButtonLine(bool forced, uint64_t now_tick);
    const ButtonPictures& TogglePictures() const;

    // --- the handlers (match_button_events.cpp) -------------------------------
    // Hooked by LayOut: the handlers run only once the controls are made.
    void ConnectHandlers();
    void ImgShowMatch_MouseDown();
    void ImgShowSort_MouseDown();
    void ImgOpenMatchBtn_MouseUp();
    void ImgOpenMatchBtn_MouseMove();

    Client& client;
    // Set while the match button's or the ranking button's handler runs.
    bool g_match_button_busy = false;
    bool g_ranking_button_busy = false;
    // The match button's lines, the one shown next in its Tag; the tick of
    // the last turn; the match type they name (the last linked by a
    // schedule).
    std::vector<std::string> g_banner_lines{1};
    uint64_t g_banner_tick = 0;
    std::string g_banner_type_name;
    // The toggle's hooks, dropped before it.
    ControlHooks events;
};
