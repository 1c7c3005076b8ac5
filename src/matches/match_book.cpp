// The match book: its tables, the lookups by id, the display list and what
// the panels show.
#include "matches/match_book.h"

#include "matches/start_texts.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// The used rows of a table: 1 to its count, never past its end.
template <typename Row>
size_t UsedRows(const std::vector<Row>& table, int16_t count) {
    // Clamps the count into 1 to the last index, and an empty table gives 0. For a table of 4 rows
    // (0 to 3), a count of 7 gives 3 and a count of -2 gives 0.
    return table.empty() ? 0 : std::clamp<size_t>(count > 0 ? count : 0, 0, table.size() - 1);
}

// Row i of a table, or its empty row 0.
template <typename Row>
const Row& RowOf(const std::vector<Row>& table, int16_t count, int16_t i) {
    // Any index outside 1 to the used rows, including 0 and negatives, falls back to row 0, so
    // readers never index past the table.
    return i >= 1 && static_cast<size_t>(i) <= UsedRows(table, count) ? table[i] : table[0];
}

// A list without the type names the ordinary table.
constexpr int16_t ORDINARY_TABLE = 1;

// CMstate of a run under way.
constexpr uint8_t RUN_UNDER_WAY = 1;

}  // namespace

// The list page, row slots and ranking page are left as they are.
void MatchBook::ClearTables() {
    SetMatchTypes({});
    ForgetSchedule();
    CurMatchShow.assign(1, {});
    CurMatchShowNum = 0;
}

// An empty input still leaves one empty row 0, so the count is 0 rather than -1. Five rows give a
// count of 4.
void MatchBook::SetMatchTypes(std::vector<MatchTypeRecord> types) {
    AllMatch = types.empty() ? std::vector<MatchTypeRecord>(1) : std::move(types);
    AllMatchNum = static_cast<int16_t>(AllMatch.size() - 1);
}

std::vector<MatchTypeRecord> MatchBook::TakeMatchTypes() {
    // The caller gets the old storage, row 0 included, and the book keeps a single empty row.
    std::vector<MatchTypeRecord> types = std::exchange(AllMatch, std::vector<MatchTypeRecord>(1));
    AllMatchNum = 0;
    return types;
}

void MatchBook::SetSchedule(std::vector<MatchRecord> matches) {
    // As with the types: an empty schedule becomes one empty row 0 with count 0.
    CurMatch = matches.empty() ? std::vector<MatchRecord>(1) : std::move(matches);
    CurMatchNum = static_cast<int16_t>(CurMatch.size() - 1);
}

const MatchTypeRecord& MatchBook::MatchTypeAt(int16_t i) const { return RowOf(AllMatch, AllMatchNum, i); }
const MatchRecord& MatchBook::RunAt(int16_t i) const { return RowOf(CurMatch, CurMatchNum, i); }
const MatchRecord& MatchBook::ShownRunAt(int16_t row) const { return RowOf(CurMatchShow, CurMatchShowNum, row); }

// Unlike the lookups, an index outside 1 to CurMatchNum throws instead of falling back to row 0,
// so every editing routine below throws the same way.
MatchRecord& MatchBook::EditRun(int16_t i) {
    if (i < 1 || i > CurMatchNum) throw std::out_of_range("match book: no scheduled match " + std::to_string(i));
    return CurMatch[i];
}

int16_t MatchBook::FindMatchTypeIndex(const MatchRecord& match) const {
    // A CId of 0 names no type. Otherwise the first row whose TypeId equals the CId wins.
    if (match.CId == 0) return 0;
    for (size_t i = 1; i <= UsedRows(AllMatch, AllMatchNum); ++i)
        if (AllMatch[i].TypeId == match.CId) return static_cast<int16_t>(i);
    return 0;
}

int16_t MatchBook::FindCurMatchIndex(int32_t match_id) const {
    if (match_id == 0) return 0;
    for (size_t i = 1; i <= UsedRows(CurMatch, CurMatchNum); ++i)
        if (CurMatch[i].CId == match_id) return static_cast<int16_t>(i);
    return 0;
}

// There is no zero check here: the first type whose TypeId equals the id gives its TypeKind, and
// any miss gives the ordinary table kind, 1.
int16_t MatchBook::GetMatchType(int32_t match_id) const {
    for (size_t i = 1; i <= UsedRows(AllMatch, AllMatchNum); ++i)
        if (AllMatch[i].TypeId == match_id) return AllMatch[i].TypeKind;
    return ORDINARY_TABLE;
}

const MatchTypeRecord* MatchBook::TypeOfRun(const MatchRecord& run) const {
    // This relies on the TypeIdx that LinkRun stored. An index beyond the current type count, left
    // over after the types were replaced, gives null.
    if (run.TypeIdx < 1 || static_cast<size_t>(run.TypeIdx) > UsedRows(AllMatch, AllMatchNum)) return nullptr;
    return &AllMatch[run.TypeIdx];
}

// A match whose champion was announced shows twice: its current run, then
// the finished run under the champion's start text.
void MatchBook::splitMatchInfo() {
    // The display rows are rebuilt from scratch on each call. A match whose start text is set and
    // that also has an announced champion gives two rows: the current run, then the finished card.
    // A match with a champion but no current start gives only the card.
    CurMatchShow.assign(1, {});
    for (size_t i = 1; i <= UsedRows(CurMatch, CurMatchNum); ++i) {
        const MatchRecord& match = CurMatch[i];
        if (!match.StratTime.empty()) {
            CurMatchShow.push_back(match);
            // The copy's flag is set to 0 so a current run's row is never mistaken for a finished
            // card, which carries -1.
            CurMatchShow.back().CLastFlg = 0;
        }
        if (!match.LStratTime.empty() && match.CLastFlg != 0) {
            MatchRecord finished = match;
            finished.StratTime = match.LStratTime;
            finished.CLastFlg = -1;
            // The card shows the past run, so sign-up, state and entrants are cleared from the
            // copy.
            finished.SignFlg = 0;
            finished.CMstate = 0;
            finished.SignNum = 0;
            CurMatchShow.push_back(std::move(finished));
        }
    }
    CurMatchShowNum = static_cast<int16_t>(CurMatchShow.size() - 1);
}

// The name must be exactly the prefix followed by the type name. For prefix "A" and type "Cup",
// only "ACup" passes: its length 4 equals 1 + 3, and it starts and ends right.
int16_t MatchBook::FindShownRow(std::string_view prefix, const std::string& name, const std::string& start) const {
    for (size_t r = 1; r <= UsedRows(CurMatchShow, CurMatchShowNum); ++r) {
        const MatchRecord& row = CurMatchShow[r];
        if (row.CLastFlg == -1 || row.StratTime != start) continue;
        const MatchTypeRecord* type = TypeOfRun(row);
        if (type && name.size() == prefix.size() + type->TypeName.size() && name.starts_with(prefix) &&
            name.ends_with(type->TypeName))
            return static_cast<int16_t>(r);
    }
    return 0;
}

int16_t MatchBook::ShownRows() const { return static_cast<int16_t>(UsedRows(CurMatchShow, CurMatchShowNum)); }

int16_t MatchBook::PageShown(int16_t page, int16_t rows) {
    // The last page is (rows - 1) / 5 + 1. For 12 rows that is 3, so page 9 shows as 3. For 0
    // rows, -1 / 5 truncates to 0, giving 1, and page 0 shows as 1.
    const int16_t last = static_cast<int16_t>((rows - 1) / LIST_ROWS + 1);
    return std::clamp<int16_t>(page, 1, std::max<int16_t>(last, 1));
}

void MatchBook::ShowListPage(int16_t page, int pages) {
    // The slots are emptied so the caller fills each with ShowRowInSlot after choosing the page.
    list_page_ = page;
    list_pages_ = pages;
    slot_rows_.fill(0);
}

void MatchBook::ForgetListPage() {
    // The page count is kept on purpose; only the page and the slots are reset.
    list_page_ = 0;
    slot_rows_.fill(0);
}

void MatchBook::ShowRowInSlot(int k, int16_t row) {
    if (k >= 0 && k < LIST_ROWS) slot_rows_[k] = row;
}

void MatchBook::SetTypePrizes(int16_t i, PrizeTable prizes) {
    // An index outside the types is ignored silently, whereas the run edits throw.
    if (i >= 1 && i <= AllMatchNum) AllMatch[i].TypePrize = std::move(prizes);
}

int16_t MatchBook::LinkRun(int16_t i) {
    MatchRecord& match = EditRun(i);
    match.TypeIdx = FindMatchTypeIndex(match);
    // CMType changes only when the type is found, so a missing type keeps the old kind.
    if (match.TypeIdx > 0) match.CMType = AllMatch[match.TypeIdx].TypeKind;
    return match.TypeIdx;
}

void MatchBook::SetEndPrizeRows(int16_t i, size_t rows) { EditRun(i).EndPrize.assign(rows, {}); }
void MatchBook::SetRunPrizes(int16_t i, PrizeTable prizes) { EditRun(i).Prize = std::move(prizes); }
void MatchBook::SetRunState(int16_t i, uint8_t state) { EditRun(i).CMstate = state; }

bool MatchBook::StartRun(int16_t i) {
    MatchRecord& match = EditRun(i);
    // Clearing the champion and the flag removes the finished card at the next splitMatchInfo.
    match.CLastFlg = 0;
    match.LStratTime.clear();
    match.LChampPrize.clear();
    match.LChampName.clear();
    if (match.SignFlg == 0) {
        // With no start text the run gets no display row and is skipped by the automatic sign-up.
        // ActTick 0 lets that sign-up act again once a start is set.
        match.StratTime.clear();
        match.ActTick = 0;
        return false;
    }
    match.CMstate = RUN_UNDER_WAY;
    match.EndStratTime.clear();
    // The ranking and the finished prizes are reset to just their empty row 0.
    match.EndPrize.assign(1, {});
    match.SortList.assign(1, {});
    return true;
}

bool MatchBook::EndRun(int16_t i, bool ended) {
    MatchRecord& match = EditRun(i);
    match.SignFlg = 0;
    match.CMstate = 0;
    match.CLastFlg = 0;
    if (ended) {
        // The start, entrants and prizes are copied before the start and entrants are cleared
        // below.
        match.EndStratTime = match.StratTime;
        match.EndSignNum = match.SignNum;
        match.EndPrize = match.Prize;
    } else {
        match.EndStratTime.clear();
        match.SortList.assign(1, {});
    }
    match.StratTime.clear();
    match.SignNum = 0;
    // Without a known next run, the match keeps no start text and so has no display row.
    if (match.NextTime.empty()) return false;
    MoveNextRunUp(i);
    return true;
}

void MatchBook::MoveNextRunUp(int16_t i) {
    MatchRecord& match = EditRun(i);
    // Each next field is swapped out for an empty value, so a second call moves empties.
    // NextSignNum is not moved.
    match.StratTime = std::exchange(match.NextTime, {});
    match.StratSecs = std::exchange(match.NextSecs, 0);
    match.Duration = std::exchange(match.NextDuration, 0);
    match.StrDuration = std::exchange(match.NextStrDuration, {});
    match.CMstate = 0;
    match.SignFlg = 0;
    match.ActTick = 0;
}

void MatchBook::SetNextRun(int16_t i, const std::string& start, int32_t secs, int32_t duration,
                           const std::string& length) {
    MatchRecord& match = EditRun(i);
    match.NextTime = start;
    match.NextSecs = secs;
    match.NextDuration = duration;
    match.NextStrDuration = length;
}

void MatchBook::SetChampion(int16_t i, const std::string& start, const std::string& name, const std::string& prize) {
    MatchRecord& match = EditRun(i);
    match.LStratTime = start;
    match.LChampName = name;
    match.LChampPrize = prize;
    // A flag of -1 is what makes splitMatchInfo add the finished card.
    match.CLastFlg = -1;
}

void MatchBook::ApplyRegistration(int16_t i, const std::string& start, int32_t secs, bool running, uint64_t tick) {
    MatchRecord& match = EditRun(i);
    match.SignFlg = 1;
    // Setting the tick keeps the automatic sign-up from sending this run again.
    match.ActTick = tick;
    match.CMstate = running ? RUN_UNDER_WAY : 0;
    if (match.StratTime.empty()) {
        match.StratTime = start;
        match.StratSecs = secs;
        return;
    }
    if (start == match.StratTime) return;
    // When the current start is later than the new one, the new run becomes current and the old
    // one moves to next. Otherwise the new run is the next. In both cases the next run takes the
    // current run's length.
    if (StartTextLater(match.StratTime, start)) {
        match.NextTime = std::exchange(match.StratTime, start);
        match.NextSecs = std::exchange(match.StratSecs, secs);
    } else {
        match.NextTime = start;
        match.NextSecs = secs;
    }
    match.NextDuration = match.Duration;
    match.NextStrDuration = match.StrDuration;
}

SignUpRun MatchBook::ConfirmSignUp(int16_t i, const std::string& start, int32_t secs, int32_t entrants,
                                   uint64_t tick) {
    MatchRecord& match = EditRun(i);
    // A start matching neither the current run nor a later one changes nothing and gives Other.
    const bool current = start == match.StratTime;
    const bool later =
        !current && (start == match.NextTime || (!match.StratTime.empty() && StartTextLater(start, match.StratTime)));
    if (!current && !later) return SignUpRun::Other;
    if (later) {
        match.StratTime = start;
        match.StratSecs = secs;
        // A later run replaces the current start and resets its state. The next fields are left as
        // they were.
        match.CMstate = 0;
    }
    match.SignNum = entrants;
    match.SignFlg = 1;
    match.ActTick = tick;
    return current ? SignUpRun::Current : SignUpRun::Later;
}

void MatchBook::CancelSignUp(int16_t i, uint64_t tick) {
    MatchRecord& match = EditRun(i);
    match.SignFlg = 0;
    // A cancelled run is not signed up again by the automatic sign-up.
    match.ActTick = tick;
}

void MatchBook::SetPlace(int16_t i, int16_t place, double score) {
    MatchRecord& match = EditRun(i);
    match.match_sort = place;
    match.MyScore = score;
}

// Resizing keeps the entries that stay in range.
void MatchBook::SizeRanking(int16_t i, size_t rows) { EditRun(i).SortList.resize(rows); }

void MatchBook::SetRankEntry(int16_t i, size_t place, RankEntry entry) {
    MatchRecord& match = EditRun(i);
    if (place < match.SortList.size()) match.SortList[place] = std::move(entry);
}

void MatchBook::SetShownLeftTime(int16_t row, int32_t secs) {
    // A row outside 1 to the display count is ignored.
    if (row >= 1 && row <= CurMatchShowNum) CurMatchShow[row].LeftTime = secs;
}
