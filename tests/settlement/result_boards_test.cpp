// The result windows: their design, the rows kept in step across Hero's
// lists, the double click that opens a hand's board, dragging, closing and
// the return to idle.
#include "control_input.h"
#include "settlement_table.h"

#include "platform/colors.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QMouseEvent>
#include <QTest>

namespace {

class ResultBoards : public SettlementTable {
protected:
    // Drawn hands numbered 1..n, each with its number in list 0.
    void Hands(int n) {
        for (int16_t hand = 1; hand <= n; ++hand) {
            client().session.g_hand_count = hand;
            Amounts({0, 0, 0, 0});
            client().props.g_prop_result_names[0] = "hand" + std::to_string(hand);
            settlement().ShowDrawHandResult();
        }
        score().Hide();
    }
    static void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
};

TEST_F(ResultBoards, WindowsAreLoadedHiddenTranslucentAndCentred) {
    const PictureBox& table = client().mainForm.Pic1;
    for (Form* window : {static_cast<Form*>(&score()), static_cast<Form*>(&hero())}) {
        EXPECT_FALSE(window->Visible()) << window->Name();
        EXPECT_NEAR(window->Widget()->windowOpacity(), 200 / 255.0, 1e-3) << window->Name();
        EXPECT_NEAR(window->Left(), client().mainForm.Left() + table.Left() + (table.Width() - window->Width()) / 2, 1e-6);
        EXPECT_NEAR(window->Top(), client().mainForm.Top() + table.Top() + (table.Height() - window->Height()) / 2, 1e-6);
    }
    EXPECT_EQ(U(score().Caption()), "战绩板");
    EXPECT_EQ(U(hero().Caption()), "英雄榜");
    EXPECT_EQ(score().Width(), 640);
    EXPECT_EQ(hero().Height(), 454);
    EXPECT_EQ(U(hero().Label1->Caption()), "点击查看明细");
    EXPECT_EQ(U(hero().Label2->Caption()), "输赢总分：");
}

TEST_F(ResultBoards, PressedRowIsSelectedInEveryList) {
    Hands(6);
    hero().Grade[1]->SetListIndex(4);
    hero().Grade_MouseDown(1);
    for (auto& grade : hero().Grade) EXPECT_EQ(grade->ListIndex(), 4);
    EXPECT_EQ(hero().Num->ListIndex(), 4);
    hero().Num->SetListIndex(2);
    hero().Num_MouseDown();
    for (auto& grade : hero().Grade) EXPECT_EQ(grade->ListIndex(), 2);
    hero().Num->SetListIndex(-1);
    hero().Num_MouseDown();
    for (auto& grade : hero().Grade) EXPECT_EQ(grade->ListIndex(), -1);
}

// The mouse itself: a double click on row 4 of Grade(2) opens hand 5.
TEST_F(ResultBoards, DoubleClickOnAGradeRowOpensThatHand) {
    Hands(6);
    hero().Show();
    ListBox& grade = *hero().Grade[2];
    DoubleClickList(grade, RowCentre(grade, 4));
    EXPECT_EQ(hero().Num->ListIndex(), 4);
    EXPECT_TRUE(score().Visible());
    EXPECT_EQ(Lines(*score().State[0]).at(2), "hand5");
}

// A press below the rows leaves the chosen row chosen: a double click there
// opens the chosen hand, in each kind of list.
TEST_F(ResultBoards, DoubleClickBelowTheRowsOpensTheChosenHand) {
    Hands(2);
    hero().Show();
    for (ListBox* list : {hero().Grade[2].get(), hero().Num.get()}) {
        settlement().HideScore();
        QTest::mouseClick(ListViewport(*list), Qt::LeftButton, {}, RowCentre(*list, 0));
        DoubleClickList(*list, BelowTheRows(*list));
        EXPECT_EQ(list->ListIndex(), 0) << list->Name();
        EXPECT_TRUE(score().Visible()) << list->Name();
        EXPECT_EQ(Lines(*score().State[0]).at(2), "hand1") << list->Name();
    }
}

// A double click below the rows, with none selected, leaves the board on
// show as it is, however the lists came by the keyboard focus.
TEST_F(ResultBoards, DoubleClickWithoutARowShowsTheBoardAsItIs) {
    Hands(2);
    settlement().ToggleScore(2);
    hero().Show();
    QApplication::setActiveWindow(hero().Widget());
    hero().Num->Widget()->setFocus(Qt::ActiveWindowFocusReason);
    for (ListBox* list : {hero().Grade[2].get(), hero().Num.get()}) {
        ASSERT_GT(BelowTheRows(*list).y(), RowCentre(*list, 1).y() + 20) << list->Name();
        DoubleClickList(*list, BelowTheRows(*list));
        EXPECT_EQ(list->ListIndex(), -1) << list->Name();
        EXPECT_TRUE(score().Visible());
        EXPECT_EQ(Lines(*score().State[0]).at(2), "hand2") << list->Name();
    }
}

// The toolbar's board button: a hand's board, and hidden at the next press.
TEST_F(ResultBoards, ToggleShowsAHandsBoardThenHidesIt) {
    Hands(3);
    settlement().ToggleScore(2);
    EXPECT_TRUE(score().Visible());
    EXPECT_EQ(Lines(*score().State[0]).at(2), "hand2");
    settlement().ToggleScore(2);
    EXPECT_FALSE(score().Visible());
}

TEST_F(ResultBoards, HeroOpensOnTheLastRows) {
    Hands(40);
    settlement().ToggleHero();
    EXPECT_TRUE(hero().Visible());
    // Scrolled as far as the list goes: its last rows fill it.
    for (auto& grade : hero().Grade) EXPECT_GT(grade->TopIndex(), 15);
    settlement().ToggleHero();
    EXPECT_FALSE(hero().Visible());
    settlement().ShowHero();
    settlement().ShowHero();
    EXPECT_TRUE(hero().Visible());
}

// Hero is built at its first use; the columns shown before then are on it,
// those a return to idle cleared are not.
TEST_F(ResultBoards, HeroBuiltLaterShowsTheColumnsShownSinceIdle) {
    Settlement later(client());
    later.ShowPlayerInResults(0, "gone", 5);
    later.ResetToIdle();
    later.ShowPlayerInResults(2, "carol", 7);
    later.ShowPlayerInResults(2, "erin", 3);
    later.ShowPlayerInResults(3, "frank", -1);
    HeroForm& built = later.Hero();
    const std::array<std::string, 4> names = {"", "", "erin", "frank"};
    const std::array<int, 4> avatars = {-1, -1, client().media.g_avatar_gifs[3], -1};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(built.ID[p]->Caption(), names[p]) << p;
        EXPECT_EQ(built.Tou[p]->Picture(), avatars[p]) << p;
    }
    later.ShowPlayerInResults(1, "bob", 1);
    EXPECT_EQ(built.ID[1]->Caption(), "bob");
    EXPECT_EQ(built.Tou[1]->Picture(), client().media.g_avatar_gifs[1]);
}

TEST_F(ResultBoards, ClosePictureHidesAndAPressDragsTheWindow) {
    score().Show();
    const double left = score().Left(), top = score().Top();
    QWidget* surface = score().Widget();
    Mouse(surface, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    Mouse(surface, QEvent::MouseMove, QPoint(150, 130), Qt::LeftButton);
    Mouse(surface, QEvent::MouseButtonRelease, QPoint(150, 130), Qt::NoButton);
    EXPECT_NEAR(score().Left(), left + 50, 1);
    EXPECT_NEAR(score().Top(), top + 30, 1);
    for (const auto& close : score().Image1) EXPECT_EQ(close->Widget()->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseClick(score().Image1[1]->Widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(score().Visible());
}

// What the boards show stands whole at the design's sizes with the program's
// font: no scroll bar, no line wider than its list or cut at its foot through
// the total, no label's text larger than the label.
void ExpectListShownWhole(ListBox& list, const std::string& last_line) {
    auto* view = static_cast<QListWidget*>(list.Widget());
    SCOPED_TRACE(list.Name());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(view->font());
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    ASSERT_GE(view->count(), 1);
    const auto rect = [view](int i) { return view->visualItemRect(view->item(i)); };
    // Rows laid out on a grid stand one grid row apart, however tall an item asks to be.
    const int pitch = view->count() > 1 ? rect(1).top() - rect(0).top()
                      : view->gridSize().isValid() ? view->gridSize().height() : rect(0).height();
    int last = -1;
    for (int i = 0; i < view->count(); ++i) {
        const QString text = view->item(i)->text();
        EXPECT_LE(metrics.horizontalAdvance(text) + 2 * margin, view->viewport()->width()) << text.toStdString();
        EXPECT_LE(metrics.tightBoundingRect(text).height(), pitch) << text.toStdString();
        if (!last_line.empty() && text.toStdString().find(last_line) != std::string::npos) last = i;
    }
    // Every row the list shows stands whole.
    EXPECT_EQ(view->viewport()->height() % pitch, 0);
    if (last_line.empty()) return;
    ASSERT_GE(last, 0) << last_line;
    EXPECT_LE(rect(last).top() + pitch, view->viewport()->height());
}

void ExpectLabelShownWhole(const Label& label) {
    const QFontMetrics metrics(label.Widget()->font());
    const QString text = DisplayText(label.Caption());
    EXPECT_LE(metrics.horizontalAdvance(text), label.Width()) << label.Name();
    EXPECT_LE(metrics.ascent() + metrics.descent(), label.Height()) << label.Name();
}

TEST_F(ResultBoards, BoardsShowEveryTextWholeWithOneCloseButton) {
    // The program's font, as the client sets it.
    const QFont before = QApplication::font();
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 9));
    DoubledByDice();
    Amounts({-40, 80, -20, -20}, {2, 4, 1, 1});
    ReceiveHand(WonHand(), "Good");
    score().Show();
    hero().Show();
    for (int p = 0; p < 4; ++p) {
        ExpectListShownWhole(*score().State[p], "总分");
        ExpectListShownWhole(*score().State[p + 4], "最终分");
        ExpectListShownWhole(*hero().Grade[p], "");
        ExpectLabelShownWhole(*score().ID[p]);
        ExpectLabelShownWhole(*hero().ID[p]);
        ExpectLabelShownWhole(*hero().sumScore[p]);
    }
    ExpectListShownWhole(*hero().Num, "");
    ExpectLabelShownWhole(*hero().Label1);
    ExpectLabelShownWhole(*hero().Label2);
    for (Form* board : {static_cast<Form*>(&score()), static_cast<Form*>(&hero())}) {
        const auto& close = board == &score() ? score().Image1 : hero().Image1;
        EXPECT_TRUE(close[0]->Visible()) << board->Name();
        EXPECT_FALSE(close[1]->Visible()) << board->Name();
        // The second picture is the first's look under the pointer.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(close[0]->Widget(), &enter);
        EXPECT_TRUE(close[1]->Visible());
        EXPECT_EQ(close[1]->Widget()->geometry(), close[0]->Widget()->geometry());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(close[1]->Widget(), &leave);
        EXPECT_FALSE(close[1]->Visible());
    }
    QApplication::setFont(before);
}

TEST_F(ResultBoards, WinnerNameIsRedAndTheOthersGreen) {
    settlement().MarkWinnerName(2);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(score().ID[p]->ForeColor(), p == 2 ? COLOR_LIGHT_RED : COLOR_GREEN);
}

TEST_F(ResultBoards, IdleEmptiesAndHidesBoth) {
    Hands(2);
    settlement().ShowScorePlayers();
    score().Show();
    hero().Show();
    settlement().ResetToIdle();
    EXPECT_FALSE(score().Visible());
    EXPECT_FALSE(hero().Visible());
    EXPECT_EQ(hero().Num->ListCount(), 0);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(hero().Grade[p]->ListCount(), 0);
        EXPECT_EQ(hero().ID[p]->Caption(), "");
        EXPECT_EQ(hero().sumScore[p]->Caption(), "");
        EXPECT_EQ(hero().Tou[p]->Picture(), -1);
        EXPECT_EQ(score().ID[p]->Caption(), "");
        EXPECT_EQ(score().Tou[p]->Picture(), -1);
    }
    for (auto& list : score().State) EXPECT_EQ(list->ListCount(), 0);
}

}  // namespace
