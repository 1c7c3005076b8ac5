#pragma once
// Tests lay the match book's tables out row by row: each helper copies a
// table, changes it and hands it back through the book's writers, as the
// list's read and the server's schedule hand theirs.
#include <vector>

#include "matches/match_book.h"

inline std::vector<MatchRecord> ScheduleRows(const MatchBook& book) {
    std::vector<MatchRecord> rows(1);
    for (int16_t i = 1; i <= book.CurMatchCount(); ++i) rows.push_back(book.RunAt(i));
    return rows;
}

inline std::vector<MatchTypeRecord> MatchTypeRows(const MatchBook& book) {
    std::vector<MatchTypeRecord> rows(1);
    for (int16_t i = 1; i <= book.MatchTypeCount(); ++i) rows.push_back(book.MatchTypeAt(i));
    return rows;
}

// Scheduled match i changed by `edit`, in its place: the rows a test holds
// stay valid.
template <typename Edit>
void EditRun(MatchBook& book, int16_t i, Edit edit) {
    MatchRecord match = book.RunAt(i);
    edit(match);
    book.SetScheduledMatch(i, std::move(match));
}

// A match added to the schedule; its row.
inline int16_t AddRun(MatchBook& book, MatchRecord match) {
    std::vector<MatchRecord> rows = ScheduleRows(book);
    rows.push_back(std::move(match));
    book.SetSchedule(std::move(rows));
    return book.CurMatchCount();
}

// Match type i changed by `edit`.
template <typename Edit>
void EditMatchType(MatchBook& book, int16_t i, Edit edit) {
    std::vector<MatchTypeRecord> rows = MatchTypeRows(book);
    edit(rows.at(i));
    book.SetMatchTypes(std::move(rows));
}

// A match type added to the list; its row.
inline int16_t AddMatchType(MatchBook& book, MatchTypeRecord type) {
    std::vector<MatchTypeRecord> rows = MatchTypeRows(book);
    rows.push_back(std::move(type));
    book.SetMatchTypes(std::move(rows));
    return book.MatchTypeCount();
}
