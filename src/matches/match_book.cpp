// The match book: its tables, the lookups by id, the display list and what
// the panels show.
#include "matches/match_book.h"

#include <algorithm>

namespace {

// The used rows of a table: 1 to its count, never past its end.
template <typename Row>
size_t UsedRows(const std::vector<Row>& table, int16_t count) {
    return table.empty() ? 0 : std::clamp<size_t>(count > 0 ? count : 0, 0, table.size() - 1);
}

// A list without the type names the ordinary table.
constexpr int16_t ORDINARY_TABLE = 1;

}  // namespace

void MatchBook::ClearTables() {
    SetMatchTypes({});
    CurMatch.assign(1, {});
    CurMatchNum = 0;
    CurMatchShow.assign(1, {});
    CurMatchShowNum = 0;
}

void MatchBook::SetMatchTypes(std::vector<MatchTypeRecord> types) {
    AllMatch = types.empty() ? std::vector<MatchTypeRecord>(1) : std::move(types);
    AllMatchNum = static_cast<int16_t>(AllMatch.size() - 1);
}

int16_t MatchBook::FindMatchTypeIndex(const MatchRecord& match) const {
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

int16_t MatchBook::GetMatchType(int32_t match_id) const {
    for (size_t i = 1; i <= UsedRows(AllMatch, AllMatchNum); ++i)
        if (AllMatch[i].TypeId == match_id) return AllMatch[i].TypeKind;
    return ORDINARY_TABLE;
}

const MatchTypeRecord* MatchBook::TypeOfRun(const MatchRecord& run) const {
    if (run.TypeIdx < 1 || static_cast<size_t>(run.TypeIdx) > UsedRows(AllMatch, AllMatchNum)) return nullptr;
    return &AllMatch[run.TypeIdx];
}

// A match whose champion was announced shows twice: its current run, then
// the finished run under the champion's start text.
void MatchBook::splitMatchInfo() {
    CurMatchShow.assign(1, {});
    for (size_t i = 1; i <= UsedRows(CurMatch, CurMatchNum); ++i) {
        const MatchRecord& match = CurMatch[i];
        if (!match.StratTime.empty()) {
            CurMatchShow.push_back(match);
            CurMatchShow.back().CLastFlg = 0;
        }
        if (!match.LStratTime.empty() && match.CLastFlg != 0) {
            MatchRecord finished = match;
            finished.StratTime = match.LStratTime;
            finished.CLastFlg = -1;
            finished.SignFlg = 0;
            finished.CMstate = 0;
            finished.SignNum = 0;
            CurMatchShow.push_back(std::move(finished));
        }
    }
    CurMatchShowNum = static_cast<int16_t>(CurMatchShow.size() - 1);
}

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
    const int16_t last = static_cast<int16_t>((rows - 1) / LIST_ROWS + 1);
    return std::clamp<int16_t>(page, 1, std::max<int16_t>(last, 1));
}

void MatchBook::ShowListPage(int16_t page, int pages) {
    list_page_ = page;
    list_pages_ = pages;
    slot_rows_.fill(0);
}

void MatchBook::ForgetListPage() {
    list_page_ = 0;
    slot_rows_.fill(0);
}

void MatchBook::ShowRowInSlot(int k, int16_t row) {
    if (k >= 0 && k < LIST_ROWS) slot_rows_[k] = row;
}
