#pragma once
// The match list panel: five rows of the display list a page, the result
// card of a finished run laid over a row, the detail side of the row chosen
// with its sign-up button, the server's clock and the paging. It shows the
// match book's rows; the book keeps the page and the detail row.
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
struct Scale;

class MatchListPanel {
public:
    explicit MatchListPanel(Client& client);
    ~MatchListPanel();

    // Takes the panel's controls from their design, places the detail lines
    // and hooks the handlers; once, at the first verified list.
    void LayOut(DesignedControls& made, const Scale& s);
    // The contents emptied, the paging off, the rows' pictures normal.
    void ResetListPanel();
    void Hide();
    // The match button's press: an open panel closes; a closed one shows its
    // page, with the detail of the page's first match, and zooms open from
    // `button`, the ranking panel closed.
    void OpenOrClose(const Control& button);
    // The server's clock, once a second.
    void ShowServerTime(const std::string& text);

    // --- the list page (match_list_page.cpp) --------------------------------
    // Fills page `page` of the match list (five rows), linking the schedule
    // to its types first after a new schedule; `page` returns the page shown.
    // False with no schedule, an unknown type or an empty display list.
    bool InitCurMatchShow(int16_t& page);
    // The open panel's page built again; false when it is closed or the
    // display list is empty.
    bool RebuildOpenListPage();
    // After a run of `match_id` changed: the open panel's page redrawn and its
    // detail kept on the row shown.
    void RedrawMatchList(int32_t match_id);
    // A final result without a prize: the result card says so.
    void MarkCardWithoutPrize();

    // --- the detail side (match_detail.cpp) ----------------------------------
    // The run's prize table from its type's template, jade factors turned into
    // counts with `jadeBase` (0: the match's JadeBase). False, changing
    // nothing, for an unknown match, another run's start text or no type.
    bool SetMatchPrizeTable(const MatchRecord& match, int32_t jadeBase, const std::string& startText);
    // A type's prize table's first row, for a preview.
    std::array<std::string, 3> FirstTypePrize(const MatchTypeRecord& type) const;
    // The detail side for display row `row`; emptied for a row that is no
    // linked current run.
    void ShowMatchDetail(int16_t row);
    // After a reply for `match_id`: the detail redrawn when the open panel
    // shows that match.
    void RefreshShownDetail(int32_t match_id);
    // The open panel's detail back on the page's first row.
    void ShowFirstDetailWhenOpen();

    // --- the countdowns (match_list_countdowns.cpp) --------------------------
    // The page shown counts its runs down, `now` the clock's start text; then
    // the clock asks the server for its time again when due.
    void CountDownListPage(const std::string& now);

    // The pointer over the bare table: the close button's normal picture,
    // and the paging's while the panel is open.
    void RestoreTablePictures();

    // The panel; the page it shows is the match book's.
    std::unique_ptr<PictureBox> Pic_matchDetail;
    std::unique_ptr<inode_pic> ImgMatchListName;
    std::unique_ptr<Label> LblServerTime;
    std::array<std::unique_ptr<Image>, LIST_ROWS> ImgMatch;
    std::array<std::unique_ptr<Label>, LIST_ROWS> LblMathName;
    std::array<std::unique_ptr<Label>, LIST_ROWS> LblMathStart;
    std::array<std::unique_ptr<Label>, LIST_ROWS> LblMathLeft;
    std::array<std::unique_ptr<Label>, LIST_ROWS> LblMathNum;
    // The result card of a finished run, laid over one row.
    std::unique_ptr<PictureBox> LMatchShow;
    std::array<std::unique_ptr<Label>, 7> LblInfoLMatch;
    // The detail side.
    std::unique_ptr<Label> LblShowName;
    std::array<std::unique_ptr<Label>, 4> LblShowTip;
    std::array<std::unique_ptr<Label>, 4> LblShowInfo;
    std::unique_ptr<Label> LblNote;
    std::unique_ptr<Label> LblPrizeTip;
    // Element 0 is designed; ShowMatchDetail adds the others as needed.
    std::vector<std::unique_ptr<Label>> LblPrizeInfo;
    std::unique_ptr<Label> LblShowLeftTime;
    std::unique_ptr<Image> ImgSign;
    // Its Tag is the panel's drag flag.
    std::unique_ptr<Image> ImgShowSign;
    std::unique_ptr<Image> ImgCloseList;
    std::unique_ptr<Image> ImgUppage;
    std::unique_ptr<Image> ImgDownpage;
    std::unique_ptr<Label> LblshowPage;

private:
    Matches& matches();
    const Matches& matches() const;
    // False until the first verified list laid the panel out.
    bool LaidOut() const { return Pic_matchDetail != nullptr; }
    bool IsOpen() const;
    // The type named on the panel's title tab.
    void ShowTypeName(const std::string& name);
    // Each scheduled match learns its type, its kind and its prize table; the
    // buttons take the name of the last one. False for a match of no type.
    bool LinkSchedule();
    // A type's prize table, made from its notation the first time a run
    // needs it.
    const PrizeTable& TypePrizes(int16_t type_index);
    // The detail side's values, prize lines, stamp and sign-up button
    // emptied and hidden; the book keeps the row it showed.
    void ClearMatchDetail();

    // --- the handlers (match_list_events.cpp) ---------------------------------
    // Hooked by LayOut: the handlers run only once the controls are made.
    void ConnectHandlers();
    void ImgDownpage_Click();
    void ImgUppage_Click();
    // A click on any control of list row slot k.
    void MatchRow_Click(int k);
    void ImgSign_Click();
    void ImgCloseList_Click();
    // Esc closes the panel.
    void Pic_matchDetail_KeyDown(int16_t key);
    // The panel is dragged by the left button; its moves also put the normal
    // pictures back on its buttons.
    void Pic_matchDetail_MouseDown(int16_t button, float X, float Y);
    void Pic_matchDetail_MouseMove(int16_t button, float X, float Y);
    void Pic_matchDetail_MouseUp(int16_t button, float X, float Y);
    void RestoreListPanelPictures();

    void CountDownListRow(int16_t shown_row, int k, const std::string& now);
    void PlaceDetailLines(const Scale& s);
    void ResetDetailSide();
    // The page, with the detail of its first match.
    void ShowListPage(int16_t page);
    // The display row `row`; none past the list.
    const MatchRecord* ShownRow(int row) const;

    Client& client;
    PanelDrag drag_;
    // The mouse and key hooks of these controls, dropped before them.
    ControlHooks events;
};
