// The score list file: its bytes after two hands, the boards reloaded from
// Hero, and damaged or foreign files read as far as they are valid.
#include "settlement_table.h"

#include "file_size_limit.h"
#include "platform/colors.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class ScoreList : public SettlementTable {
protected:
    ScoreList() { settlement().ShowPlayerInResults(3, G("小明"), 3); }

    std::string FileBytes() {
        std::ifstream in(settlement().ScoreListPath(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void WriteFile(const std::string& bytes) {
        std::ofstream(settlement().ScoreListPath(), std::ios::binary) << bytes;
    }
    void DrawnHand(int16_t hand) {
        client().session.g_hand_count = hand;
        Amounts({0, 0, 0, 0});
        settlement().ShowDrawHandResult();
    }
    // Every list holds three lines "old" and the detail lists a colour.
    void Prefill() {
        for (int i = 0; i < 8; ++i) {
            score().State[i]->Clear();
            for (int v = 0; v < 3; ++v) score().State[i]->AddItem("old");
            score().State[i]->SetForeColor(0x123456);
        }
    }
};

// The section of a drawn hand; list 2 has `list2` lines after its mark.
std::string DrawnSection(int hand, const std::vector<std::string>& list2, const char* final2) {
    std::string s = "[juNum:" + std::to_string(hand) + "]\r\n";
    const char* names[] = {"alice", "bob", "carol", "小明"};
    for (int i = 0; i < 4; ++i)
        s += "name( " + std::to_string(i) + " )=" + names[i] + "\r\nPicIndex( " + std::to_string(i) + " )=" +
             std::to_string(i) + "\r\n";
    for (int i = 0; i < 8; ++i) {
        std::vector<std::string> lines = {i < 4 ? "      黄  庄" : "最终分：0金币"};
        if (i == 2) lines.insert(lines.end(), list2.begin(), list2.end());
        if (i == 6) lines = {final2};
        const std::string count = "count( " + std::to_string(i) + " )";
        s += count + "=" + std::to_string(lines.size()) + "\r\n";
        for (size_t v = 0; v < lines.size(); ++v) s += count + "( " + std::to_string(v) + " )=" + lines[v] + "\r\n";
    }
    for (int i = 0; i < 4; ++i) s += "count( " + std::to_string(i) + " ) ForeColor=0\r\n";
    return s;
}

TEST_F(ScoreList, TwoHandsGiveTheFileByteForByte) {
    DrawnHand(1);
    client().props.g_prop_result_names[2] = G("  礼物|x");
    client().props.g_prop_result_scores[2] = 20;
    DrawnHand(2);
    const std::string expected = DrawnSection(1, {}, "最终分：0金币") +
                                 DrawnSection(2, {"", "  礼物", "x", ""}, "最终分：20金币");
    EXPECT_EQ(FileBytes(), G(expected.c_str()));
    // The temporary file the save wrote first has been renamed.
    const auto folder = std::filesystem::path(settlement().ScoreListPath()).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("info.vr")) EXPECT_EQ(entry.path().filename(), "info.vr");
}

// A save the disk cannot take (here past the process's file-size limit)
// leaves the earlier hands whole; it is logged once and the table plays on.
TEST_F(ScoreList, FailedSaveKeepsTheEarlierHandsAndIsLogged) {
    DrawnHand(1);
    const std::string before = FileBytes();
    {
        const FileSizeLimit limit(before.size() + 64);
        DrawnHand(2);
    }
    EXPECT_TRUE(FileBytes() == before) << FileBytes().size() << " bytes left of " << before.size();
    const auto failed = tc.t.Logged("save-failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0][0], settlement().ScoreListPath());
    EXPECT_TRUE(client().connection.g_start_countdown_on);
    DrawnHand(3);
    EXPECT_EQ(FileBytes().find("[juNum:2]"), std::string::npos);
    EXPECT_NE(FileBytes().find("[juNum:3]"), std::string::npos);
}

// A double click in Hero opens the board of the row's hand, lines without
// their indentation and empty lines as one blank.
TEST_F(ScoreList, HeroRowReloadsItsHandsBoard) {
    client().props.g_prop_result_names[2] = G("  礼物|x");
    DrawnHand(1);
    DrawnHand(2);
    score().Hide();
    hero().Num->SetListIndex(0);
    hero().List_DblClick();
    EXPECT_EQ(Lines(*score().State[2]), (std::vector<std::string>{"黄  庄", " ", "礼物", "x", " "}));
    EXPECT_EQ(Lines(*score().State[6]), std::vector<std::string>{"最终分：0金币"});
    EXPECT_EQ(U(score().ID[3]->Caption()), "小明");
    EXPECT_EQ(score().ID[3]->ForeColor(), COLOR_LIGHT_RED);
    EXPECT_TRUE(score().Visible());
    EXPECT_TRUE(score().Topmost());
    hero().Num->SetListIndex(1);
    hero().List_DblClick();
    EXPECT_EQ(Lines(*score().State[2]), std::vector<std::string>{"黄  庄"});
}

// Rows name their hands: a hand started but never settled leaves a gap in
// the numbers, and every later row still opens its own hand.
TEST_F(ScoreList, RowOpensTheHandItShowsAfterAnUnsettledHand) {
    DrawnHand(1);
    client().props.g_prop_result_names[2] = "third";
    DrawnHand(3);
    Prefill();
    hero().Grade[2]->SetListIndex(1);
    hero().Grade_MouseDown(2);
    hero().List_DblClick();
    EXPECT_EQ(Lines(*score().State[2]), (std::vector<std::string>{"黄  庄", " ", "third", " "}));
}

TEST_F(ScoreList, DamagedFileIsReadAsFarAsItIsValid) {
    const std::string names = "[juNum:1]\r\nname( 0 )=ann\r\nPicIndex( 0 )=25\r\n";
    const std::string two_lists = "count( 0 )=2\r\ncount( 0 )( 0 )=a\r\ncount( 0 )( 1 )=b\r\n"
                                  "count( 1 )=1\r\ncount( 1 )( 0 )=c\r\n";
    const std::vector<std::string> old = {"old", "old", "old"};
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::vector<std::string>> lists;  // lists 0..2 after the load
        uint32_t colour0;
    };
    const std::vector<Case> cases = {
        {"list 2 count missing", names + two_lists, {{"a", "b"}, {"c"}, old}, 0},
        {"negative count", names + two_lists + "count( 2 )=-5\r\n", {{"a", "b"}, {"c"}, old}, 0},
        {"huge count", names + two_lists + "count( 2 )=99999999\r\n", {{"a", "b"}, {"c"}, old}, 0},
        {"count no number",
         names + "count( 0 )=1\r\ncount( 0 )( 0 )=a\r\ncount( 1 )=x\r\ncount( 1 )( 0 )=c\r\ncount( 2 )=0\r\n"
                 "count( 3 )=0\r\ncount( 4 )=0\r\ncount( 5 )=0\r\ncount( 6 )=0\r\ncount( 7 )=0\r\n"
                 "count( 0 ) ForeColor=255\r\ncount( 1 ) ForeColor=red\r\n",
         {{"a"}, {"c"}, {}}, 255},
        {"no such section", "[juNum:2]\r\ncount( 0 )=1\r\n", {old, old, old}, 0},
        {"not an INI file", std::string("\x00\xff[juNum:1\r\n=\x81\r\r\n[", 12), {old, old, old}, 0},
    };
    for (const Case& c : cases) {
        WriteFile(c.file);
        Prefill();
        settlement().LoadScoreList(1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Lines(*score().State[i]), c.lists[i]) << c.what << " list " << i;
        EXPECT_EQ(score().State[0]->ForeColor(), c.colour0) << c.what;
        // A colour that is no number repeats the previous list's.
        if (c.colour0 == 255) EXPECT_EQ(score().State[1]->ForeColor(), 255u);
        EXPECT_EQ(score().Tou[0]->Picture(), -1) << c.what;
    }
}

TEST_F(ScoreList, CountShrinksOrGrowsTheList) {
    std::string file = "[juNum:4]\r\ncount( 0 )=25\r\n";
    for (int v = 0; v < 40; ++v) file += "count( 0 )( " + std::to_string(v) + " )=line" + std::to_string(v) + "\r\n";
    WriteFile(file);
    score().State[0]->Clear();
    for (int v = 0; v < 40; ++v) score().State[0]->AddItem("old");
    settlement().LoadScoreList(4);
    const auto lines = Lines(*score().State[0]);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines.front(), "line0");
    EXPECT_EQ(lines.back(), "line24");
    score().ID[0]->SetCaption("kept");
    settlement().LoadScoreList(0);
    EXPECT_EQ(score().ID[0]->Caption(), "kept");
}

}  // namespace
