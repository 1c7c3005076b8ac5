#pragma once
// The match book: the list file's match types, the server's schedule and the
// rows the list panel shows, with their lookups, the linking of the schedule
// to its types, the list's page arithmetic and which page, rows and ranking
// page the panels show. Plain state without controls, owned by `Matches` as
// `book`; the panels write what they show through the routines below and the
// clock reads it here. Every table keeps rows 1 to its count; row 0 stays
// empty.
#include "matches/match_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Rows of the match list on one page.
constexpr int LIST_ROWS = 5;
// Places of the ranking on one page.
constexpr int PAGE_PLACES = 10;

class MatchBook {
public:
    // --- the tables ------------------------------------------------------
    // Every table empty; what the panels show is theirs to forget as they
    // are laid out again.
    void ClearTables();
    // A list was read: its match types replace the old ones (none: the
    // types are forgotten).
    void SetMatchTypes(std::vector<MatchTypeRecord> types);
    // Row of AllMatch whose TypeId is the record's CId; 0 for none.
    int16_t FindMatchTypeIndex(const MatchRecord& match) const;
    // Row of CurMatch whose CId is `match_id`; 0 for none.
    int16_t FindCurMatchIndex(int32_t match_id) const;
    // The table kind of a match id: the mtype of its type, 1 when the list
    // lacks it.
    int16_t GetMatchType(int32_t match_id) const;
    // The linked type of a run; null when it names none.
    const MatchTypeRecord* TypeOfRun(const MatchRecord& run) const;
    // CurMatchShow from CurMatch: each current run, then each finished run
    // whose champion was announced.
    void splitMatchInfo();
    // The current run's display row whose shown name is `prefix` and its
    // type's name and whose start is `start`; 0 for none. Finished-run rows
    // never match.
    int16_t FindShownRow(std::string_view prefix, const std::string& name, const std::string& start) const;

    // --- the list page ---------------------------------------------------
    // The display rows in use: the count, never past the table.
    int16_t ShownRows() const;
    // The pages of `rows` display rows, five a page; the page that shows for
    // a wanted one (1 at least, no later than the last); the first display
    // row of a page.
    static int PageCount(int rows) { return (rows + LIST_ROWS - 1) / LIST_ROWS; }
    static int16_t PageShown(int16_t page, int16_t rows);
    static int FirstRowOfPage(int page) { return (page - 1) * LIST_ROWS + 1; }
    // The list panel shows page `page` of `pages`, its row slots empty until
    // each is given the current run's display row it shows; without rows the
    // page is 0 and the page count stays.
    void ShowListPage(int16_t page, int pages);
    void ForgetListPage();
    void ShowRowInSlot(int k, int16_t row);
    int16_t ListPage() const { return list_page_; }
    int ListPages() const { return list_pages_; }
    // The display row in row slot k; 0 for an empty slot or a finished run's
    // result card.
    int16_t SlotRow(int k) const { return k >= 0 && k < LIST_ROWS ? slot_rows_[k] : 0; }
    // The display row whose detail the panel shows; 0 for none.
    void ShowDetailRow(int16_t row) { detail_row_ = row; }
    int16_t DetailRow() const { return detail_row_; }

    // --- the ranking page ------------------------------------------------
    // The match whose ranking the panel shows; 0 for none.
    void PointRankingAt(int32_t match_id) { ranked_match_ = match_id; }
    int32_t RankedMatchId() const { return ranked_match_; }
    // The ranking page shown and the page count; page 0 while a requested
    // ranking is on its way.
    void ShowRankingPage(int page, int pages) {
        rank_page_ = page;
        rank_pages_ = pages;
    }
    void SetRankingPages(int pages) { rank_pages_ = pages; }
    void ForgetRankingPage() { rank_page_ = 0; }
    int RankingPage() const { return rank_page_; }
    int RankingPages() const { return rank_pages_; }

    // The list file's match types, the server's schedule and the list
    // panel's rows.
    std::vector<MatchTypeRecord> AllMatch{1};
    int16_t AllMatchNum = 0;
    std::vector<MatchRecord> CurMatch{1};
    int16_t CurMatchNum = 0;
    std::vector<MatchRecord> CurMatchShow{1};
    int16_t CurMatchShowNum = 0;

private:
    int16_t list_page_ = 0;
    std::array<int16_t, LIST_ROWS> slot_rows_{};
    int list_pages_ = 0;
    int16_t detail_row_ = 0;
    int32_t ranked_match_ = 0;
    int rank_page_ = 0;
    int rank_pages_ = 0;
};
