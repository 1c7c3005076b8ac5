// The pointer over the table: the player info card's texts and places, the
// multiplier tooltips, the bare table and the bottom strip taking hover
// effects back, the raised tile's strip, and the seat-shuffle caption.
#include "../play/play_table.h"

#include "panels/info_card.h"
#include "platform/gbk.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// A move of the pointer onto a control, as the window system sends it.
void MoveOnto(Control& control, QPoint at = QPoint(2, 2)) {
    QWidget* widget = control.Widget();
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

std::string Text(const Label& label) { return gbk::ToUtf8(label.Caption()); }

class InfoCard : public ::testing::Test {
protected:
    explicit InfoCard(QSize screen = QSize(1024, 768)) : tc(screen) {}
    Client& client() { return tc.client(); }
    Panels& panels() { return client().panels; }
    InformationForm& card() { return panels().hover.Information(); }
    PlayerDetail& Player(int position) { return client().dispatch.Detail[position]; }
    void Seat(int position, const char* name) { Player(position).username = gbk::FromUtf8(name); }
    // The card's place less the table window's and its table's.
    QPointF Offset() {
        const MainForm& form = client().mainForm;
        return {card().Left() - form.Left() - form.Pic1.Left(), card().Top() - form.Top() - form.Pic1.Top()};
    }

    TableClient tc;
};

class SmallInfoCard : public InfoCard {
protected:
    SmallInfoCard() : InfoCard(QSize(800, 600)) {}
};

TEST_F(InfoCard, LoadedHiddenTranslucentWithItsCaptions) {
    EXPECT_FALSE(panels().hover.information_);
    panels().hover.HideInformation();
    ASSERT_TRUE(panels().hover.information_);
    EXPECT_FALSE(card().Visible());
    EXPECT_NEAR(card().Widget()->windowOpacity(), 200 / 255.0, 1e-3);
    EXPECT_EQ(card().Width(), 220);
    EXPECT_EQ(card().Height(), 330);
    // Its picture is decoded as it is first drawn.
    EXPECT_TRUE(card().PictureImage().isNull());
    card().Widget()->grab();
    EXPECT_FALSE(card().PictureImage().isNull());
    EXPECT_EQ(Text(*card().Labels[1]), "性    别");
    EXPECT_EQ(Text(*card().Labels[8]), "败场次数");
    EXPECT_EQ(card().Inf[4]->Left(), 128);
    EXPECT_EQ(card().Inf[4]->Top(), 40 + 4 * 32);
    EXPECT_EQ(card().Inf[4]->FontSize(), 12);
}

TEST_F(InfoCard, ShowsTheNineFactsOfThePlayer) {
    PlayerDetail& p = Player(2);
    Seat(2, "小龙女");
    p.sex = 0;
    p.location = gbk::FromUtf8("杭州");
    p.score = -1250;
    p.member = 4;
    p.logins = 4294967295;
    p.drops = 3;
    p.wins = 120;
    p.losses = 98;
    MoveOnto(*client().table.Nid[2]);
    ASSERT_TRUE(card().Visible());
    const char* expected[] = {"小龙女", "女", "杭州", "-1250", "黄金会员", "4294967295", "3", "120", "98"};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Text(*card().Inf[k]), expected[k]) << k;
    // The value labels take the size of their texts.
    EXPECT_GT(card().Inf[5]->Width(), card().Inf[6]->Width());
}

TEST_F(InfoCard, SexAndMembershipLevelTexts) {
    const struct {
        uint8_t sex;
        double member;
        const char* sex_text;
        const char* level_text;
    } cases[] = {
        {0, 0, "女", "非会员"},   {1, 1, "男", "初级会员"}, {2, 2, "男", "高级会员"}, {255, 3, "男", "白银会员"},
        {0, 5, "女", "铂金会员"}, {0, 6, "女", "钻石会员"},
        // A level the table does not name empties the label, so no earlier
        // player's level stays on the card.
        {1, 7, "男", ""}, {1, -1, "男", ""}, {1, 2.5, "男", ""},
    };
    Seat(1, "tom");
    for (const auto& c : cases) {
        Player(1).sex = c.sex;
        Player(1).member = c.member;
        panels().hover.Tou_MouseMove(1);
        EXPECT_EQ(Text(*card().Inf[1]), c.sex_text) << c.member;
        EXPECT_EQ(Text(*card().Inf[4]), c.level_text) << c.member;
        panels().hover.HideInformation();
    }
}

TEST_F(InfoCard, EmptySeatShowsNoCard) {
    for (int16_t i = 0; i < 4; ++i) panels().hover.Tou_MouseMove(i);
    EXPECT_FALSE(card().Visible());
}

// Seat 0 over the left of the hand row; the others near the top, from the
// table's left edge in thirds of its width.
TEST_F(InfoCard, PlacedBySeat) {
    const PictureBox& table = client().mainForm.Pic1;
    const QPointF expected[] = {{0, 0.42 * table.Height()},
                                {0, 0.11 * table.Height()},
                                {341, 0.11 * table.Height()},
                                {682, 0.11 * table.Height()}};
    for (int16_t i = 0; i < 4; ++i) {
        Seat(i, "p");
        panels().hover.Tou_MouseMove(i);
        EXPECT_NEAR(Offset().x(), expected[i].x(), 1e-6) << i;
        EXPECT_NEAR(Offset().y(), expected[i].y(), 1e-6) << i;
        panels().hover.Pic1_MouseMove(0, 0);
        EXPECT_FALSE(card().Visible()) << i;
    }
}

TEST_F(SmallInfoCard, LocalPlayersCardStandsHigher) {
    Seat(0, "me");
    MoveOnto(*client().table.Tou[0]);
    EXPECT_NEAR(Offset().y(), 0.3 * client().mainForm.Pic1.Height(), 1e-6);
}

// Shown only while hidden: moving straight to another seat keeps the first
// card until the pointer crosses the bare table.
TEST_F(InfoCard, KeepsTheFirstSeatUntilTheBareTable) {
    Seat(1, "left");
    Seat(3, "right");
    MoveOnto(*client().table.Cash[1]);
    MoveOnto(*client().table.Level[3]);
    EXPECT_EQ(Text(*card().Inf[0]), "left");
    MoveOnto(client().mainForm.Pic1, QPoint(500, 400));
    EXPECT_FALSE(card().Visible());
    MoveOnto(*client().table.Level[3]);
    EXPECT_EQ(Text(*card().Inf[0]), "right");
}

TEST_F(InfoCard, UnloadedCardLoadsAgain) {
    Seat(1, "a");
    panels().hover.Tou_MouseMove(1);
    panels().hover.UnloadInformation();
    EXPECT_FALSE(panels().hover.information_);
    panels().hover.Tou_MouseMove(1);
    EXPECT_TRUE(card().Visible());
}

TEST_F(InfoCard, MultiplierTooltipsShowTheCaptionOfTheMoment) {
    Table& t = client().table;
    Dispatch& d = client().dispatch;
    const std::string before = "before";
    for (Control* c : Controls(t.imgBeishu, t.lblDifen, t.Imgwealth, t.lbwealth)) c->SetToolTip(before);
    t.lblDifen->SetCaption("8");
    t.lbwealth->SetCaption("3");
    // No doubling: nothing changes.
    MoveOnto(*t.imgBeishu);
    MoveOnto(*t.lbwealth);
    for (Control* c : Controls(t.imgBeishu, t.lblDifen, t.Imgwealth, t.lbwealth))
        EXPECT_EQ(c->Widget()->toolTip().toStdString(), before) << c->Name();
    d.g_dice_doubling = -1;
    d.g_wealth_mult = 3;
    MoveOnto(*t.imgBeishu);
    MoveOnto(*t.lbwealth);
    for (Control* c : Controls(t.imgBeishu, t.lblDifen))
        EXPECT_EQ(c->Widget()->toolTip().toStdString(), "骰子加倍 ×8") << c->Name();
    for (Control* c : Controls(t.Imgwealth, t.lbwealth))
        EXPECT_EQ(c->Widget()->toolTip().toStdString(), "财富加倍 ×3") << c->Name();
    t.lblDifen->SetCaption("16");
    MoveOnto(*t.lblDifen);
    EXPECT_EQ(t.imgBeishu->Widget()->toolTip().toStdString(), "骰子加倍 ×16");
}

TEST_F(InfoCard, BareTableAndBottomStripRestoreHighlightedPictures) {
    Table& t = client().table;
    t.ImgJadeExch->Tag = "1";
    t.ImgJadeExch->ClearPicture();
    t.ImgJadeTask->Tag = "0";
    t.ImgJadeTask->ClearPicture();
    MoveOnto(client().mainForm.Pic1, QPoint(500, 400));
    EXPECT_EQ(t.ImgJadeExch->Tag, "0");
    EXPECT_EQ(t.ImgJadeExch->Picture(), 560);
    EXPECT_EQ(t.ImgJadeTask->Picture(), -1);

    // The chat buttons go back only from their own hover's tag 1.
    const struct {
        const char* tag;
        const char* after;
        int picture;
    } cases[] = {{"1", "0", 660}, {"1abc", "0", 660}, {"2", "2", -1}, {"", "", -1}};
    for (const auto& c : cases) {
        t.imgword1->Tag = c.tag;
        t.imgword1->ClearPicture();
        t.imgword2->Tag = c.tag;
        t.imgword2->ClearPicture();
        MoveOnto(*t.imgLocation);
        EXPECT_EQ(t.imgword1->Tag, c.after) << c.tag;
        EXPECT_EQ(t.imgword1->Picture(), c.picture) << c.tag;
        EXPECT_EQ(t.imgword2->Picture(), c.picture == -1 ? -1 : 664) << c.tag;
    }
}

TEST_F(InfoCard, ShuffleCaptionCyclesItsFourTexts) {
    Connection& c = client().connection;
    Table& t = client().table;
    c.client.panels.shuffle.g_shuffle_step = 0;
    c.client.panels.shuffle.TimerShuffle.SetEnabled(true);
    std::vector<std::string> shown;
    for (int k = 0; k < 5; ++k) {
        c.client.panels.shuffle.TimerShuffle.Fire();
        shown.push_back(Text(*t.LblShuffle));
    }
    const std::vector<std::string> expected = {"正在随机换座中..", "正在随机换座中...", "正在随机换座中....",
                                               "正在随机换座中.....", "正在随机换座中.."};
    EXPECT_EQ(shown, expected);
}

// The raised own tile and the bare table under it.
class RaisedTile : public PlayTable {
protected:
    RaisedTile() {
        play().BlockStartButton();
        for (int k = 0; k < 3; ++k) Deal(0, {0x11, 0x12, 0x13, 0x14});
        raised = Slot(0, 5).image;
        play().MJ_Image_MouseMove(raised);
    }
    const SeatRecord& Own() { return table().custom[0]; }
    void MoveOnTable(double x, double y) { tc.client().panels.hover.Pic1_MouseMove(float(x), float(y)); }
    int16_t raised = 0;
};

TEST_F(RaisedTile, StaysWhileThePointerIsInItsStripElseDrops) {
    const Image& tile = Tile(raised);
    const double top = Own().hand_y - 10;
    ASSERT_EQ(tile.Top(), top);
    const double x = tile.Left() + 1, below = tile.Top() + tile.Height() + 9;
    MoveOnTable(x, below);
    EXPECT_EQ(tile.Top(), top);
    // The strip's edges count as outside.
    MoveOnTable(tile.Left(), below);
    EXPECT_EQ(tile.Top(), Own().hand_y);
    play().MJ_Image_MouseMove(raised);
    MoveOnTable(x, tile.Top() + tile.Height() + 10);
    EXPECT_EQ(tile.Top(), Own().hand_y);
}

TEST_F(RaisedTile, StaysBeforeTheStartOrWhileWatching) {
    play().UnblockStartButton();
    MoveOnTable(0, 0);
    EXPECT_EQ(Tile(raised).Top(), Own().hand_y - 10);
    play().BlockStartButton();
    tc.client().session.g_watch_mode = -1;
    MoveOnTable(0, 0);
    EXPECT_EQ(Tile(raised).Top(), Own().hand_y - 10);
}

// A count past the hand's slots is cut to end at slot 17 for the look only.
TEST_F(RaisedTile, CountPastTheSlotsIsCutButKept) {
    SeatRecord& own = table().custom[0];
    own.first_concealed = 4;
    own.concealed_count = 20;
    // Slot 18 lies past the cut: its raised tile is not looked at.
    own.slot[18].image = raised;
    own.slot[5].image = own.slot[4].image;
    MoveOnTable(0, 0);
    EXPECT_EQ(Tile(raised).Top(), own.hand_y - 10);
    EXPECT_EQ(own.concealed_count, 20);
}

}  // namespace
