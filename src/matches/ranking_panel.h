#pragma once
// The ranking panel: a page of ten places of the ranking the match book
// points at, painted on the panel's picture, the player's own place, score
// and gap to the leader, the run's rules and time left, the paging and the
// refresh that asks the server again after a cool-down.
#include "matches/match_button_pictures.h"
#include "matches/match_panel_drag.h"
#include "matches/match_panels.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Client;
class DesignedControls;
class Matches;

class RankingPanel {
public:
    explicit RankingPanel(Client& client);
    ~RankingPanel();

    // Takes the panel's controls from their design, makes its drawing and
    // hooks the handlers; once, at the first verified list.
    void LayOut(DesignedControls& made);
    // The list and lines emptied, the paging and the refresh hidden.
    void ResetRankingPanel();
    // False until the first verified list laid the panel out.
    bool LaidOut() const { return Pic_sortDetail != nullptr; }
    bool IsOpen() const;
    void Hide();
    // The ranking button's press: an open panel closes; a closed one, for a
    // match the book points at, is filled, zooms open from `button`, the
    // list panel closed, and shows its first page.
    void OpenOrClose(const Control& button);
    // The open panel after a run of its match started anew: the refresh
    // ready, the drawing emptied, the new start shown, and the panel closed.
    void ResetOpenRankingPanel(const MatchRecord& match);
    // The refresh hidden, as the cool-down stops; shown ready again, when
    // the open panel shows it waiting, as the cool-down ends.
    void HideRefresh();
    void ShowRefreshReady();
    // The open panel's time left hidden, as its run is over.
    void HideTimeLeft();
    // The panel's place, score and points behind the leader.
    void ShowRankingFigures(const MatchRecord& match, int32_t score);
    // The open panel counts its run down, `now` the clock's start text; false
    // when the panel is shut.
    bool CountDownRanking(const std::string& now);

    // --- the ranking page (ranking_page.cpp) -----------------------------------
    // Paints the page of `list` (places 1 to its upper bound) that begins at
    // place `start` onto `pic`, ten places a page; a start that begins no page
    // or lies at or past the last place becomes the last page's first place.
    // The page, the page count and "page/pages" come back in the texts. An
    // empty ranking clears the drawing and changes no output. True when the
    // ranking has more than one page.
    static bool DrawSortList(SortDrawing& pic, const std::vector<RankEntry>& list, std::string& pageText,
                             std::string& pagesText, std::string& pageCaption, int16_t& start);
    // The open panel after a ranking page whose first place is `first`.
    void ShowRankingReply(const MatchRecord& match, int first);

    // The pointer over the bare table: the close button's normal picture,
    // and the paging's and refresh's while the panel is open.
    void RestoreTablePictures();

    // The panel; its Tag is the drag flag.
    std::unique_ptr<PictureBox> Pic_sortDetail;
    std::unique_ptr<Label> LblSortTime;
    std::unique_ptr<ListBox> ListSort;
    std::array<std::unique_ptr<Label>, 5> LblSortInfo;
    std::unique_ptr<Image> ImgRefresh;
    std::unique_ptr<Image> ImgCloseList;
    std::unique_ptr<Image> ImgUppage;
    std::unique_ptr<Image> ImgDownpage;
    std::unique_ptr<Label> LblshowPage;
    SortDrawing sort_drawing;

private:
    Matches& matches();
    // The drawing made again from the panel's background picture (taken from
    // the panel the first time) and shown on it.
    void ResetSortDrawing();
    // The ranking page from place `start` drawn on the panel; the paging
    // buttons and the page caption shown, the page and page count written to
    // the book, when there is more than one page, hidden otherwise.
    bool ShowRankingPage(const MatchRecord& match, int16_t start);
    // The points between the leader and the local player, "0" when the
    // player leads or no places are held.
    static std::string LeaderGapText(const MatchRecord& match);
    // Next or previous ranking page, from the places held.
    void StepRankingPage(bool next);
    // The match whose ranking the panel shows; none for no such match.
    const MatchRecord* RankedMatch();
    // The ranking asked for, the cool-down started and the page shown forgotten.
    void RequestRanking(const MatchRecord& match);
    // The panel's lines for `match`, before it zooms open.
    void FillRankingPanel(const MatchRecord& match);

    // --- the handlers (ranking_panel_events.cpp) ------------------------------
    // Hooked by LayOut: the handlers run only once the controls are made.
    void ConnectHandlers();
    void ImgRefresh_Click();
    void ImgUppage_Click() { StepRankingPage(false); }
    void ImgDownpage_Click() { StepRankingPage(true); }
    void ImgCloseList_Click();
    void Pic_sortDetail_KeyDown(int16_t key);
    // The panel is dragged by the left button; its moves also put the normal
    // pictures back on its buttons.
    void Pic_sortDetail_MouseDown(int16_t button, float X, float Y);
    void Pic_sortDetail_MouseMove(int16_t button, float X, float Y);
    void Pic_sortDetail_MouseUp(int16_t button, float X, float Y);
    void RestoreRankingPanelPictures();

    Client& client;
    PanelDrag drag_;
    // The mouse and key hooks of these controls, dropped before them.
    ControlHooks events;
};
