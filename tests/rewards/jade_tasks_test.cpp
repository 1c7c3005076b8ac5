// The jade task definitions file, the jade reward's place on the table and
// its digits.
#include "reward_table.h"

#include "platform/runtime_error.h"

#include <QFile>
#include <algorithm>
#include <fstream>

namespace {

class JadeTasks : public RewardTable {
protected:
    void WriteFile(const std::string& body) {
        // Wraps the body in a jadetask root element and writes it in binary mode, so the GBK bytes
        // and line ends reach the file as given. Each call truncates and replaces the previous
        // file.
        std::ofstream(tc.t.Path("jadetask.xml"), std::ios::binary) << "<jadetask>" << body << "</jadetask>";
    }
};

TEST_F(JadeTasks, ShippedFileIsReadWhole) {
    ASSERT_TRUE(QFile::copy(AssetsFolder() + "/jadetask.xml", QString::fromStdString(tc.t.Path("jadetask.xml"))));
    rewards().jadeTasks.LoadJadeTaskXml();
    // A table holds one row more than its n attribute, and row 0 is left unread, as the next test
    // shows. Four level rows therefore mean three levels, and five task rows mean four tasks.
    ASSERT_EQ(rewards().jadeTasks.g_jade_levels.size(), 4u);
    EXPECT_EQ(rewards().jadeTasks.g_jade_levels[3].multiple, 3);
    ASSERT_EQ(rewards().jadeTasks.g_jade_tasks.size(), 5u);
    const JadeTask& task = rewards().jadeTasks.g_jade_tasks[3];
    EXPECT_EQ(task.id, 103);
    EXPECT_EQ(U(task.des), "清一色获胜");
    EXPECT_EQ(task.prize_pairs, 2);
    // The prize text gives kind:count pairs. Here it gives two pairs, kinds 1 and 3 with counts 5
    // and 2.
    EXPECT_EQ(task.prize_kinds, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(task.prize_counts, (std::vector<int32_t>{5, 2}));
}

TEST_F(JadeTasks, MissingRowsStayEmptyAndNumbersReadAsTheirLeadingPart) {
    // A rank of n="2" with only lvl1 leaves row 2 at its defaults. Task 1's prize "7:1:9" reads as
    // one pair. Task 2's empty prize reads as no pair. Task 3's prize reads each field by its
    // leading number only.
    WriteFile(R"(<rank n="2"><lvl1 color="255" mutiple="2.5"/></rank>)"
              R"(<task n="3"><task_1 id="7" des="a" des2="b" prize="7:1:9"/>)"
              R"(<task_2 id="8" des="" des2="" prize=""/><task_3 id="9" des="" des2="" prize=" 1.5x:y"/></task>)");
    rewards().jadeTasks.LoadJadeTaskXml();
    const auto& levels = rewards().jadeTasks.g_jade_levels;
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].color, 255);
    // The mutiple attribute "2.5" is read as 2.
    EXPECT_EQ(levels[1].multiple, 2);
    // No lvl2 element exists, so row 2 keeps level 0.
    EXPECT_EQ(levels[2].level, 0);
    const auto& tasks = rewards().jadeTasks.g_jade_tasks;
    EXPECT_EQ(tasks[1].prize_kinds, (std::vector<int32_t>{7}));
    EXPECT_EQ(tasks[1].prize_counts, (std::vector<int32_t>{1}));
    EXPECT_EQ(tasks[2].prize_pairs, 0);
    // " 1.5x" is taken as kind 2 and "y" as count 0.
    EXPECT_EQ(tasks[3].prize_kinds, (std::vector<int32_t>{2}));
    EXPECT_EQ(tasks[3].prize_counts, (std::vector<int32_t>{0}));
}

TEST_F(JadeTasks, DefectsAreRaised) {
    // Each body carries one defect that must raise RuntimeError: a missing color, a color with
    // trailing letters, a mutiple of 256, a rank count of 40000, a prize ending in a separator, a
    // prize without a count, and a task without des. Unlike prize fields, a color is not read by
    // its leading part.
    const char* defects[] = {
        R"(<rank n="1"><lvl1 mutiple="1"/></rank>)",
        R"(<rank n="1"><lvl1 color="12a" mutiple="1"/></rank>)",
        R"(<rank n="1"><lvl1 color="1" mutiple="256"/></rank>)",
        R"(<rank n="40000"/>)",
        R"(<task n="1"><task_1 id="1" des="" des2="" prize="1:100;"/></task>)",
        R"(<task n="1"><task_1 id="1" des="" des2="" prize="1"/></task>)",
        R"(<task n="1"><task_1 id="1" des2="" prize="1:1"/></task>)",
    };
    for (const char* body : defects) {
        WriteFile(body);
        // Streaming the body into the failure message shows which defect loaded without raising.
        EXPECT_THROW(rewards().jadeTasks.LoadJadeTaskXml(), RuntimeError) << body;
    }
}

TEST(JadeTaskFile, DamagedFileEndsTheStartUp) {
    // Load returning true means the start-up ended. The sound client goes through, and the damaged
    // one ends on its non-numeric color.
    TestClient sound(HallLine(1));
    EXPECT_FALSE(Load(sound));
    TestClient damaged(HallLine(1));
    // This client is not the fixture's, so the file is written here directly. Its root element is
    // named j and not jadetask.
    std::ofstream(damaged.Path("jadetask.xml")) << R"(<j><rank n="1"><lvl1 color="x" mutiple="1"/></rank></j>)";
    EXPECT_TRUE(Load(damaged));
}

TEST_F(JadeTasks, DamagedFileAtTheReturnToIdleLeavesTheTablesEmpty) {
    WriteFile(R"(<rank n="1"><lvl1 color="x" mutiple="1"/></rank>)");
    // At the return to idle a damaged file raises nothing. It is logged once as unknown with the
    // fields jadetask and 0.
    client().connection.ResetToIdle();
    // One row, the size of a table that was never filled.
    EXPECT_EQ(rewards().jadeTasks.g_jade_levels.size(), 1u);
    const auto unknown = tc.t.Logged("unknown");
    EXPECT_EQ(std::count(unknown.begin(), unknown.end(), std::vector<std::string>{"jadetask", "0"}), 1);
}

TEST(JadeRewardPlace, ControlsStandWhereTheTaskLayoutPutsThem) {
    struct Expected {
        QSize screen;
        Box finish, frame, digit, panel;
    };
    // The 800x600 positions are the 1024x768 ones scaled by 800/1024 = 0.78125, for example 340
    // gives 265.625 and 471 gives 367.96875. Only the finish box also scales its size. The frame,
    // digit and panel keep their widths and heights.
    const Expected cases[] = {
        {{1024, 768}, {340, 171, 350, 350}, {310, 471, 418, 86}, {444, 501, 22, 29}, {680, 88, 200, 70}},
        {{800, 600}, {265.625, 133.59375, 273.4375, 273.4375}, {242.1875, 367.96875, 418, 86},
         {346.875, 391.40625, 22, 29}, {531.25, 68.75, 200, 70}},
    };
    for (const Expected& e : cases) {
        TableClient tc(e.screen);
        auto& c = tc.client().rewards.jadeTasks;
        ExpectBox(*c.APNG_Jadefinish, e.finish, "finish");
        ExpectBox(*c.APNG_JadeKuang, e.frame, "frame");
        ExpectBox(*c.APNG_JadeNum[0], e.digit, "digit");
        ExpectBox(*c.Pic_Jadetask, e.panel, "panel");
        EXPECT_FALSE(c.Pic_Jadetask->Visible());
    }
}

TEST_F(JadeTasks, JadeDigitsStandCentredInTheFrame) {
    struct Case {
        const char* text;
        std::vector<double> offsets;
        const char* shown;
    };
    // Up to three places step 20 px about an offset of 190, so "12" sits at 180 and 200. Five
    // places step 16 px from 140. The point in "1.5" takes a place of its own and shows as 0.
    const Case cases[] = {
        {"7", {190}, "7"},
        {"12", {180, 200}, "12"},
        {"1.5", {170, 190, 210}, "105"},
        {"12345", {140, 156, 172, 188, 204}, "12345"},
    };
    for (const Case& c : cases) {
        // The jade text is the fourth ';'-separated field of a lottery activity frame.
        Dispatch(ActivityFrame(ACTIVITY_LOTTERY, std::string("0;0;0;") + c.text));
        const auto& digits = rewards().jadeTasks.APNG_JadeNum;
        ASSERT_EQ(digits.size(), c.offsets.size()) << c.text;
        for (size_t i = 0; i < digits.size(); ++i)
            EXPECT_DOUBLE_EQ(digits[i]->Left() - rewards().jadeTasks.APNG_JadeKuang->Left(), c.offsets[i]) << c.text;
        EXPECT_EQ(Shown(digits), c.shown);
    }
}

}  // namespace
