// The two-line system-message box and its copy in the chat history.
#include "platform/gbk.h"
#include "test_client.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

Texts Lines(const ListBox& list) {
    Texts lines;
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(gbk::ToUtf8(list.List(i)));
    return lines;
}

std::string Repeat(const std::string& unit, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}

// A fresh client's box and history, in UTF-8.
struct Box {
    void Show(const std::string& utf8) { t.client->media.ShowSysMsg(gbk::FromUtf8(utf8)); }
    Texts Upper() const { return Lines(*t.client->table.Sysmsg[0]); }
    Texts Lower() const { return Lines(*t.client->table.Sysmsg[1]); }
    Texts History() const { return Lines(*t.client->panels.chat.Text1); }
    int HistoryTop() const { return t.client->panels.chat.Text1->TopIndex(); }
    TestClient t;
};

TEST(SysMsg, BlankTextChangesNothing) {
    Box box;
    box.Show("A");
    for (const char* blank : {"", " ", "    "}) {
        box.Show(blank);
        EXPECT_EQ(box.Upper(), Texts{"A"});
        EXPECT_EQ(box.Lower(), Texts{});
        EXPECT_EQ(box.History(), Texts{" A"});
    }
}

TEST(SysMsg, BoxFillsFromTheTopThenScrolls) {
    struct Step {
        const char* text;
        Texts upper, lower;
    };
    const Step steps[] = {
        {"A", {"A"}, {}},
        {"B", {"A"}, {"B"}},
        {"C", {"B"}, {"C"}},
    };
    Box box;
    for (const Step& step : steps) {
        box.Show(step.text);
        EXPECT_EQ(box.Upper(), step.upper) << step.text;
        EXPECT_EQ(box.Lower(), step.lower) << step.text;
    }
    EXPECT_EQ(box.History(), (Texts{" A", " B", " C"}));
}

// The history wraps at 44 columns, a double-byte character taking two; the
// box shows the first 45 characters, not bytes.
TEST(SysMsg, LongTextIsWrappedInTheHistoryAndCutInTheBox) {
    struct Case {
        std::string unit;  // the one character of the text
        Texts history;
    };
    const Case cases[] = {
        {"x", {" " + Repeat("x", 44), " " + Repeat("x", 16)}},
        {"中", {" " + Repeat("中", 22), " " + Repeat("中", 22), " " + Repeat("中", 16)}},
    };
    for (const Case& row : cases) {
        Box box;
        box.Show(Repeat(row.unit, 60));
        EXPECT_EQ(box.Upper(), Texts{Repeat(row.unit, 45)}) << row.unit;
        EXPECT_EQ(box.History(), row.history) << row.unit;
    }
}

// The history scrolls as far as it can towards its newest line; its list of
// 420 pixels shows fewer than 40 rows.
TEST(SysMsg, HistoryScrollsToTheNewestLine) {
    Box box;
    for (int i = 0; i < 100; ++i) box.Show("line " + std::to_string(i));
    EXPECT_GT(box.HistoryTop(), 100 - 40);
}

TEST(SysMsg, LoneLowerLineMovesUp) {
    Box box;
    box.t.client->table.Sysmsg[1]->AddItem("L");
    box.Show("N");
    EXPECT_EQ(box.Upper(), Texts{"L"});
    EXPECT_EQ(box.Lower(), Texts{"N"});
}

}  // namespace
