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
#include <utility>
#include <vector>

// Rows of the match list on one page.
constexpr int LIST_ROWS = 5;
// Places of the ranking on one page.
constexpr int PAGE_PLACES = 10;

// How a sign-up reply found its run: not among the match's runs, its current
// run, or a later run that now becomes the current one.
enum class SignUpRun { Other, Current, Later };

class MatchBook {
public:
    // --- the tables ------------------------------------------------------
    // Every table empty; what the panels show is theirs to forget as they
    // are laid out again.
    void ClearTables();
    // A list was read: its match types (rows 0 to n) replace the old ones
    // (none: the types are forgotten).
    void SetMatchTypes(std::vector<MatchTypeRecord> types);
    // The match types are forgotten; their table comes back, for the next
    // list to be read into its storage.
    std::vector<MatchTypeRecord> TakeMatchTypes();
    // The server's schedule (rows 0 to n) replaces the old one; none, or no
    // list to read it by, forgets it.
    void SetSchedule(std::vector<MatchRecord> matches);
    void ForgetSchedule() { SetSchedule({}); }
    // Match i of the schedule, as the server describes it.
    void SetScheduledMatch(int16_t i, MatchRecord match) { EditRun(i) = std::move(match); }
    // The rows in use and row i of each table; row 0, empty, for a row past
    // the table.
    int16_t MatchTypeCount() const { return AllMatchNum; }
    const MatchTypeRecord& MatchTypeAt(int16_t i) const;
    int16_t CurMatchCount() const { return CurMatchNum; }
    const MatchRecord& RunAt(int16_t i) const;
    const MatchRecord& ShownRunAt(int16_t row) const;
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

    // --- a type's prizes ---------------------------------------------------
    // Type i's prize table, kept once made from its notation.
    void SetTypePrizes(int16_t i, PrizeTable prizes);

    // --- linking the schedule --------------------------------------------
    // Match i learns the row of its type and the type's table kind; the row
    // comes back, 0 when the list lacks the type.
    int16_t LinkRun(int16_t i);
    // The finished run's prize table of match i: `rows` empty rows.
    void SetEndPrizeRows(int16_t i, size_t rows);
    // The current run's prize table of match i.
    void SetRunPrizes(int16_t i, PrizeTable prizes);

    // --- a run's course --------------------------------------------------
    // The server's new state for match i's current run.
    void SetRunState(int16_t i, uint8_t state);
    // Match i's current run started: the last run's champion is forgotten.
    // A run the player is in starts with an empty ranking and no finished
    // run (true); one the player is not in leaves the list until its next
    // run (false).
    bool StartRun(int16_t i);
    // Match i's current run ended (kept as the finished run, with its
    // entrants and prizes) or was cancelled (its ranking dropped); either way
    // it leaves the list, and the next run, when known, moves up (true).
    bool EndRun(int16_t i, bool ended);
    // Match i's next run becomes its current run, neither signed up for nor
    // started.
    void MoveNextRunUp(int16_t i);
    // The next run of match i: its start text and seconds and its length.
    void SetNextRun(int16_t i, const std::string& start, int32_t secs, int32_t duration, const std::string& length);
    // The entrants of match i's current run, and of its next run.
    void SetEntrants(int16_t i, int32_t entrants) { EditRun(i).SignNum = entrants; }
    void SetNextEntrants(int16_t i, int32_t entrants) { EditRun(i).NextSignNum = entrants; }
    // The champion of match i's finished run that started at `start`: the
    // run gets a result card in the list until the next run starts.
    void SetChampion(int16_t i, const std::string& start, const std::string& name, const std::string& prize);

    // --- the player's runs -----------------------------------------------
    // A registration of the player's for the run of match i at `start`
    // (`secs`), under way or waiting, marked at `tick`: that run becomes the
    // current run when it comes first, else the next run.
    void ApplyRegistration(int16_t i, const std::string& start, int32_t secs, bool running, uint64_t tick);
    // The server confirmed the player's sign-up for the run of match i at
    // `start` (`secs`), with `entrants` in it, at `tick`: the current run or
    // a later one is marked, a later one becoming the current run.
    SignUpRun ConfirmSignUp(int16_t i, const std::string& start, int32_t secs, int32_t entrants, uint64_t tick);
    // The server cancelled the sign-up at `tick`.
    void CancelSignUp(int16_t i, uint64_t tick);
    // A sign-up was sent for match i at `tick`: not sent again by itself.
    void MarkRunActed(int16_t i, uint64_t tick) { EditRun(i).ActTick = tick; }
    // The player's place (0: none) and score in match i's current run.
    void SetPlace(int16_t i, int16_t place, double score);
    // The ranking of match i holds rows 0 to `rows` - 1; row `place` is
    // `entry` (a place past them is dropped).
    void SizeRanking(int16_t i, size_t rows);
    void SetRankEntry(int16_t i, size_t place, RankEntry entry);

    // --- the seconds left ------------------------------------------------
    // The seconds left of match i's current run, and of display row `row`.
    void SetRunLeftTime(int16_t i, int32_t secs) { EditRun(i).LeftTime = secs; }
    void SetShownLeftTime(int16_t row, int32_t secs);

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

private:
    // Row i of CurMatch to change; the caller found i among rows 1 to
    // CurMatchNum.
    MatchRecord& EditRun(int16_t i);

    // The list file's match types, the server's schedule and the list
    // panel's rows; each count is its table's size less row 0.
    std::vector<MatchTypeRecord> AllMatch{1};
    int16_t AllMatchNum = 0;
    std::vector<MatchRecord> CurMatch{1};
    int16_t CurMatchNum = 0;
    std::vector<MatchRecord> CurMatchShow{1};
    int16_t CurMatchShowNum = 0;
    int16_t list_page_ = 0;
    std::array<int16_t, LIST_ROWS> slot_rows_{};
    int list_pages_ = 0;
    int16_t detail_row_ = 0;
    int32_t ranked_match_ = 0;
    int rank_page_ = 0;
    int rank_pages_ = 0;
};
