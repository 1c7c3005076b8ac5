#pragma once
// A client at a laid-out table whose match list and schedule a test fills
// directly: match types with their prize templates, scheduled matches with
// their runs. The match panels exist once a test calls LayOut.
#include "../table/table_client.h"
#include "match_book_rows.h"
#include "match_features.h"
#include "platform/gbk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class MatchListFixture : public ::testing::Test {
protected:
    Matches& m() { return tc.client().matches; }
    MatchFeatures LayOut() { return LayOutMatchFeatures(m()); }

    // GBK of a UTF-8 text, and back.
    static std::string G(const std::string& utf8) { return gbk::FromUtf8(utf8); }
    static std::string U(const std::string& bytes) { return gbk::ToUtf8(bytes); }

    // A prize row from UTF-8 place and reward texts and the jade factor.
    static std::array<std::string, 3> Prize(const std::string& place, const std::string& reward,
                                            const std::string& factor = {}) {
        return {G(place), G(reward), factor};
    }

    // Adds a match type; its row in AllMatch.
    int16_t AddType(int32_t id, const std::string& name, PrizeTable prizes = {}, int16_t kind = 1) {
        MatchTypeRecord type;
        type.TypeId = id;
        type.TypeName = G(name);
        type.TypeFee = G("10金币");
        type.MinUser = 4;
        type.MaxUser = 64;
        type.TypeDes = G("每晚八点开赛");
        type.TypePrize = std::move(prizes);
        type.TypeKind = kind;
        return AddMatchType(m().book, std::move(type));
    }

    // Adds a scheduled match, unlinked as the schedule leaves it, with what
    // `edit` changes; its row in CurMatch.
    int16_t AddMatch(int32_t id, const std::string& start, const std::function<void(MatchRecord&)>& edit = {}) {
        MatchRecord match;
        match.CId = id;
        match.StratTime = start;
        match.StrDuration = G("1小时");
        match.Prize.resize(1);
        if (edit) edit(match);
        return AddRun(m().book, std::move(match));
    }

    // The two lines of the system-message box, in UTF-8, and the box emptied.
    std::vector<std::string> SysLines() {
        std::vector<std::string> lines;
        for (const auto& box : tc.client().table.Sysmsg)
            for (int i = 0; i < box->ListCount(); ++i) lines.push_back(U(box->List(i)));
        return lines;
    }
    void ClearSysLines() {
        for (const auto& box : tc.client().table.Sysmsg) box->Clear();
    }

    TableClient tc;
};
