// The treasure boxes after a won hand, on fake time: the stages for the local
// player, for the others, for nobody and for a name without a prize; the
// prize count; the board shown once.
#include "../rewards/activity_frame.h"
#include "plugin_table.h"
#include "platform/gbk.h"

#include <QImage>
#include <algorithm>
#include <utility>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The plug-in's box and prize pictures, written once, each smaller than the
// size it is shown in.
std::string PictureFolder() {
    static QTemporaryDir folder;
    static const bool written = [] {
        QImage box(32, 32, QImage::Format_RGB32), prize(20, 20, QImage::Format_RGB32);
        box.fill(Qt::darkYellow);
        prize.fill(Qt::yellow);
        return box.save(folder.filePath("box.png")) && prize.save(folder.filePath("prize.png"));
    }();
    EXPECT_TRUE(written);
    return folder.path().toStdString();
}

// Box k stands at (100 + 60 k, 300), 40 x 30; the prize, 30 x 24, of
// position p flies to (10 p, 500).
std::string Script(const std::string& scores, const std::string& timer, const std::string& folder) {
    std::string pos;
    for (int k = 0; k < 15; ++k) pos += (k ? ", [" : "[") + std::to_string(100 + 60 * k) + ", 300]";
    return R"({"GetBaoInfo": true, "boxes": {"box_pos": [)" + pos +
           R"(], "box_centre": [400, 200], "prize_target": [[0, 500], [10, 500], [20, 500], [30, 500]],
              "box_label_pos": [400, 100], "box_timer": )" + timer +
           R"(, "box_size": [40, 30], "prize_size": [30, 24], "box_picture": ")" + folder +
           R"(/box.png", "prize_picture": ")" + folder + R"(/prize.png"},
              "scores": )" + scores + "}";
}

const char* const LOCAL_PRIZE =
    R"({"names": ["", "", "", ""], "scores": [100, 0, 0, 0], "texts": [["道具奖励", "", "", ""], ["宝箱|双倍卡", "", "", ""]]})";

// The plug-in loaded with its boxes; unless told otherwise, a hand has ended
// and the box stage begun.
struct BoxTable : PluginTable {
    explicit BoxTable(const std::string& scores = LOCAL_PRIZE, const std::string& timer = "[80, 5]",
                      bool hand_end = true)
        : PluginTable(Script(scores, timer, PictureFolder())) {
        Arrive();
        EXPECT_EQ(props.Prop_GameDllState, PROP_STATE_BOXES);
        if (!hand_end) return;
        HandEnd();
        Tick(s.c);
    }
    Image& Box(int k) { return *s.table.ImgProp.at(k); }
    std::string Caption() { return gbk::ToUtf8(s.table.LbProp->Caption()); }
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (int k = 0; k < 15; ++k)
            if (Box(k).Visible()) shown.push_back(k);
        return shown;
    }
    // One second of the pick countdown.
    void Second() { Tick(s.c, 20); }
    // The prize count's timer events until it stops.
    int CountToTheEnd() {
        int events = 0;
        while (props.TimerProp.Enabled() && events < 1000) props.TimerProp.Fire(), ++events;
        return events;
    }
    // The colour in the middle of an image as the table shows it.
    QColor Drawn(int k) {
        const QImage drawn = Box(k).Widget()->grab().toImage();
        return drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
    }
    size_t BoardsShown() {
        const Calls told = Of("InitShowNext");
        return std::count(told.begin(), told.end(), std::vector<std::string>{"0"});
    }
    // The chat history's lines, in UTF-8.
    std::vector<std::string> History() {
        ListBox& list = *s.t.client->panels.chat.Text1;
        std::vector<std::string> lines;
        for (int k = 0; k < list.ListCount(); ++k) lines.push_back(gbk::ToUtf8(list.List(k)));
        return lines;
    }
};

TEST(TreasureBoxes, TheLocalPlayerHasFiveSecondsThenARandomBoxOpensAndThePrizeFlies) {
    BoxTable t;
    EXPECT_EQ(t.Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(t.Box(k).Enabled());
        EXPECT_EQ((std::array<double, 4>{t.Box(k).Left(), t.Box(k).Top(), t.Box(k).Width(), t.Box(k).Height()}),
                  (std::array<double, 4>{100.0 + 60 * k, 300, 40, 30}))
            << "the box picture stretched to the box";
    }
    EXPECT_EQ(t.Caption(), "请选择一个宝箱打开\r\n5");
    EXPECT_EQ(t.s.table.LbProp->ForeColor(), 0x0000FFu);
    EXPECT_EQ(t.BoardsShown(), 0u);

    t.s.t.clock.rnd = 0.6;  // 2.4 to the nearest: box 2
    std::vector<std::string> captions;
    for (int second = 0; second < 5; ++second) {
        t.Second();
        captions.push_back(t.Caption());
        if (second < 4) {
            EXPECT_EQ(t.Of("ShowGif"), Calls{});
        }
    }
    EXPECT_EQ(captions[0], "请选择一个宝箱打开\r\n4");
    EXPECT_EQ(captions[3], "请选择一个宝箱打开\r\n1");
    EXPECT_EQ(t.props.Prop_BaoChs[0], 2);
    EXPECT_EQ(t.Of("ShowGif"), (Calls{{"1", "1"}}));
    EXPECT_EQ(t.Shown(), std::vector<int>{}) << "the chosen box slid to the centre and went";
    EXPECT_FALSE(t.Box(0).Enabled());

    EXPECT_EQ(t.CountToTheEnd(), 5);
    EXPECT_EQ(t.Of("ShowGif"), (Calls{{"1", "1"}, {"1", "0"}}));
    EXPECT_EQ(t.Shown(), std::vector<int>{2}) << "the prize picture";
    EXPECT_EQ((std::array<double, 4>{t.Box(2).Left(), t.Box(2).Top(), t.Box(2).Width(), t.Box(2).Height()}),
              (std::array<double, 4>{0, 500, 30, 24}))
        << "the prize picture stretched to its size";
    EXPECT_EQ(t.Drawn(2).name(), QColor(Qt::yellow).name()) << "the prize in its own colours";
    EXPECT_EQ(t.BoardsShown(), 1u);
    EXPECT_EQ(t.props.g_prop_show_end, 2);
    EXPECT_FALSE(t.s.table.LbProp->Visible());
    Tick(t.s.c, 200);
    EXPECT_EQ(t.BoardsShown(), 1u);
}

// Step k shows k - 1 steps of the prize; the last the exact amount and the
// prize lines.
TEST(TreasureBoxes, ThePrizeCountsUpInTheLabel) {
    BoxTable t;
    t.props.ImgProp_Click(1);
    EXPECT_EQ(t.props.Prop_BaoChs[0], 1);
    EXPECT_EQ(t.Caption(), "");
    std::vector<std::string> captions;
    while (t.props.g_prize_running) {
        t.props.TimerProp.Fire();
        captions.push_back(t.Caption());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"道具奖励  0金币", "道具奖励 20金币", "道具奖励 40金币",
                                                  "道具奖励 60金币", "道具奖励100金币\r\n宝箱\r\n双倍卡"}));
    const std::vector<std::string> history = t.History();
    const std::vector<std::string> prize_lines = {" 道具奖励100金币", " 宝箱", " 双倍卡"};
    EXPECT_NE(std::search(history.begin(), history.end(), prize_lines.begin(), prize_lines.end()), history.end());
    EXPECT_EQ(t.s.table.LbProp->ForeColor(), 0x00FFFFu);
}

// A prize past a single-precision number's range counts up as a number.
TEST(TreasureBoxes, AHugePrizeCountsUpAsANumber) {
    BoxTable t(R"({"names": ["", "", "", ""], "scores": [1e300, 0, 0, 0], "texts": [["道具奖励", "", "", ""], []]})");
    t.props.ImgProp_Click(0);
    while (t.props.g_prize_running) {
        t.props.TimerProp.Fire();
        EXPECT_EQ(t.Caption().find("inf"), std::string::npos) << t.Caption();
    }
    EXPECT_EQ(t.Caption(), "道具奖励1e+300金币");
}

// A click counts once and only while the pick runs; once it ends every box
// not chosen is gone and a late click shows nothing again.
TEST(TreasureBoxes, AClickOpensTheBoxAndLateClicksDoNothing) {
    BoxTable t;
    t.props.ImgProp_Click(3);
    t.props.ImgProp_Click(4);
    EXPECT_EQ(t.props.Prop_BaoChs[0], 3);
    EXPECT_EQ(t.Of("ShowGif").size(), 1u);
    t.CountToTheEnd();
    t.Second();
    EXPECT_EQ(t.props.g_box_state, 0);
    EXPECT_EQ(t.Shown(), std::vector<int>{3});
    t.props.ImgProp_Click(0);
    EXPECT_EQ(t.CountToTheEnd(), 0);
    EXPECT_EQ(t.BoardsShown(), 1u);
}

TEST(TreasureBoxes, OnlyOthersWinTheirBoxesOpenAfterThreeSecondsAndTheirPrizesFly) {
    BoxTable t(R"({"names": ["", "", "", ""], "scores": [0, 0, 50, 0],
                   "texts": [["", "", "bob", ""], ["", "", "宝箱", ""]]})");
    EXPECT_EQ(t.Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(t.Box(0).Enabled());
    EXPECT_EQ(t.props.Prop_BaoChs, (std::array<int16_t, 4>{-1, -1, 0, -1}));
    EXPECT_EQ(t.Caption(), "请等待其他玩家打开宝箱\r\n5");
    t.Second();
    t.Second();
    EXPECT_EQ(t.Caption(), "请等待玩家打开宝箱\r\n3");
    EXPECT_EQ(t.Of("ShowGif"), Calls{});
    t.Second();
    EXPECT_EQ(t.Of("ShowGif"), (Calls{{"1", "1"}}));
    EXPECT_EQ(t.Shown(), std::vector<int>{});
    t.CountToTheEnd();
    EXPECT_EQ(t.Box(0).Left(), 20) << "to position 2's place";
    EXPECT_EQ(t.BoardsShown(), 1u);
}

TEST(TreasureBoxes, NobodyWinsABoxAndTheBoardFollowsAtOnce) {
    BoxTable t(R"({"names": ["", "", "", ""], "scores": [0, 0, 0, 0]})");
    EXPECT_EQ(t.Shown(), std::vector<int>{});
    EXPECT_EQ(t.BoardsShown(), 1u);
    EXPECT_EQ(t.props.g_box_state, 0);
}

// The local stage without a prize counts down as the others' stage; its end
// takes the local boxes away, unopened.
TEST(TreasureBoxes, ANameWithoutAPrizeEndsWithNoBoxLeft) {
    BoxTable t(R"({"names": ["", "", "", ""], "scores": [0, 0, 0, 0], "texts": [["me", "", "", ""], []]})");
    EXPECT_EQ(t.Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(t.Box(0).Enabled());
    t.Second();
    t.Second();
    EXPECT_EQ(t.Caption(), "请等待玩家打开宝箱\r\n3");
    t.Second();
    EXPECT_EQ(t.Of("ShowGif"), (Calls{{"1", "1"}}));
    EXPECT_EQ(t.Shown(), std::vector<int>{});
    EXPECT_FALSE(t.Box(0).Enabled());
    t.CountToTheEnd();
    t.props.ImgProp_Click(0);
    EXPECT_EQ(t.CountToTheEnd(), 0);
    EXPECT_EQ(t.BoardsShown(), 1u);
}

// The count lasts 5 s at the most (a timer runs no faster than every 16 ms):
// fewer steps of the plug-in's interval, or one step of 5 s. Timer values of
// 0 would stop it: one step of 50 ms instead. The board always follows.
TEST(TreasureBoxes, ThePrizeCountEndsInTheBoardWithinFiveSeconds) {
    struct Case {
        const char* timer;
        int interval;
        int steps;
    };
    const Case cases[] = {{"[80, 12]", 80, 12},     {"[1000, 1000]", 1000, 5}, {"[1, 32767]", 1, 312},
                          {"[32767, 32767]", 5000, 1}, {"[5000, 2]", 5000, 1}, {"[0, 0]", 50, 1}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.timer);
        BoxTable t(LOCAL_PRIZE, row.timer);
        t.props.ImgProp_Click(0);
        EXPECT_EQ(t.props.TimerProp.Interval(), row.interval);
        EXPECT_EQ(t.CountToTheEnd(), row.steps);
        EXPECT_LE(std::max(row.interval, 16) * row.steps, 5000);
        EXPECT_EQ(t.Caption(), "道具奖励100金币\r\n宝箱\r\n双倍卡");
        EXPECT_EQ(t.BoardsShown(), 1u);
    }
}

TEST(TreasureBoxes, AStageThatCannotRunHidesItselfAndShowsTheBoard) {
    PluginTable t(Script(LOCAL_PRIZE, "[80, 5]", PictureFolder()));
    t.Arrive();
    t.s.table.LbProp->SetVisible(true);
    t.s.table.ImgProp.resize(3);
    t.HandEnd();
    Tick(t.s.c);
    EXPECT_FALSE(t.s.table.LbProp->Visible());
    for (const auto& image : t.s.table.ImgProp) EXPECT_FALSE(image->Visible());
    EXPECT_EQ(t.props.g_box_state, 0);
    EXPECT_EQ(t.Of("InitShowNext"), (Calls{{"0"}}));
    EXPECT_EQ(t.props.g_prop_show_end, 2);
}

TEST(TreasureBoxes, TheNextHandClearsTheBoxesAndTheLabel) {
    BoxTable t;
    t.props.ImgProp_Click(0);
    t.CountToTheEnd();
    t.s.table.LbProp->SetVisible(true);
    t.props.ClearPropShow();
    t.props.ResetPropShow();
    EXPECT_EQ(t.Shown(), std::vector<int>{});
    EXPECT_FALSE(t.s.table.LbProp->Visible());
}

// A table that forbids props while the boxes or their prize count run shuts
// the plug-in down, and the hand's board still shows.
TEST(TreasureBoxes, SwitchedOffDuringTheBoxesTheBoardStillShows) {
    for (const bool counting : {false, true}) {
        SCOPED_TRACE(counting ? "prize count" : "pick");
        BoxTable t;
        if (counting) t.props.ImgProp_Click(1);
        ASSERT_NE(t.props.g_prop_show_end, 2);
        t.Arrive(1, 500);
        EXPECT_EQ(t.props.Prop_GameDllState, PROP_STATE_OFF);
        EXPECT_EQ(t.props.g_prop_show_end, 2) << "the board was shown";
        for (const auto& image : t.s.table.ImgProp) EXPECT_FALSE(image->Visible()) << image->Name();
    }
}

// The jade reward and the lottery draw of the hand's end stand over the
// table's middle: the boxes wait until both are over, also when the jade
// comes after the boxes were put out, and the pick then has its five seconds.
TEST(TreasureBoxes, TheBoxesWaitForTheHandsRewardDisplays) {
    for (const bool jade_after : {false, true}) {
        SCOPED_TRACE(jade_after ? "the jade after the boxes" : "the jade first");
        BoxTable t(LOCAL_PRIZE, "[80, 5]", false);
        Rewards& rewards = t.s.t.client->rewards;
        const auto run = [&t](int ticks) {
            for (int k = 0; k < ticks; ++k) {
                t.s.t.clock.Advance(0.05);
                Tick(t.s.c);
            }
        };
        if (!jade_after) t.s.Receive(HandRewardsFrame(5000, "12"));
        t.HandEnd();
        run(1);
        if (jade_after) {
            ASSERT_EQ(t.Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
            t.s.Receive(HandRewardsFrame(5000, "12"));
            run(1);
        }
        int covered = 0;
        for (; rewards.HandEndDisplayOnShow() && covered < 1000; ++covered) {
            EXPECT_EQ(t.Shown(), std::vector<int>{});
            EXPECT_FALSE(t.s.table.LbProp->Visible());
            run(1);
        }
        EXPECT_GT(covered, 5 * 20) << "the jade's five seconds and the lottery draw";
        EXPECT_EQ(t.Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(t.Caption(), "请选择一个宝箱打开\r\n5");
        run(5 * 20);
        EXPECT_EQ(t.Of("ShowGif"), (Calls{{"1", "1"}}));
        t.CountToTheEnd();
        EXPECT_EQ(t.BoardsShown(), 1u);
    }
}

// A switch-off while a box or the prize slides shows the hand's board once:
// the hand enters the totals once.
TEST(TreasureBoxes, ASwitchOffDuringASlideShowsTheBoardOnce) {
    for (const bool prize : {false, true}) {
        SCOPED_TRACE(prize ? "the prize's slide" : "the opened box's slide");
        BoxTable t;
        Settlement& settlement = t.s.t.client->settlement;
        settlement.g_round_result[0][13] = 5;
        // At the first wait that follows, once.
        bool switched = false;
        const auto switch_off = [&t, &switched] {
            if (!std::exchange(switched, true)) t.Arrive(1, 500);
        };
        if (!prize) t.s.t.clock.during_wait = switch_off;
        t.props.ImgProp_Click(2);
        if (prize) {
            while (t.props.g_prize_step < t.props.g_prize_steps - 1) t.props.TimerProp.Fire();
            t.s.t.clock.during_wait = switch_off;
            t.props.TimerProp.Fire();
        }
        ASSERT_EQ(t.props.Prop_GameDllState, PROP_STATE_OFF);
        t.CountToTheEnd();
        Tick(t.s.c, 100);
        EXPECT_EQ(settlement.g_running_total[0], 5);
        EXPECT_EQ(t.props.g_prop_show_end, 2);
        for (const auto& image : t.s.table.ImgProp) EXPECT_FALSE(image->Visible()) << image->Name();
    }
}

}  // namespace
