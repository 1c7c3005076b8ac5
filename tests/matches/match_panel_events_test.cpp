// The match list panel as the player works it: opening, paging, row clicks,
// sign-up, dragging both panels, the toggle and the buttons' hover pictures.
#include "connection/channel_commands.h"
#include "match_book_rows.h"
#include "game_server.h"
#include "test_client.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A point of both panels where no control lies.
constexpr QPointF BARE_PANEL{345, 200};

class PanelEvents : public ::testing::Test {
protected:
    void SetUp() override {
        t.client->mainForm.Show();
        m.initMatchUI();
        p = m.Panels();
        ASSERT_NE(p, nullptr);
    }

    // `count` waiting runs, each of its own match type.
    void List(int count) {
        std::vector<MatchTypeRecord> types(1);
        std::vector<MatchRecord> matches(1);
        for (int i = 1; i <= count; ++i) {
            MatchTypeRecord type;
            type.TypeId = 100 + i;
            type.TypeName = "M" + std::to_string(i);
            types.push_back(type);
            MatchRecord match;
            match.CId = 100 + i;
            match.StratTime = "12-15 20:00:" + std::to_string(10 + i);
            match.LeftTime = 600;
            matches.push_back(match);
        }
        m.book.SetMatchTypes(std::move(types));
        m.book.SetSchedule(std::move(matches));
        int16_t page = 1;
        m.InitCurMatchShow(page);
    }

    // The display row whose detail the panel shows.
    int DetailRow() const { return m.book.DetailRow(); }
    int Page() const { return m.book.ListPage(); }

    void Open() {
        m.ImgShowMatch_MouseDown();
        ASSERT_TRUE(p->Pic_matchDetail->Visible());
    }

    static void Send(Control& control, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at) {
        QMouseEvent event(type, at, control.Widget()->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(control.Widget(), &event);
    }
    static void MoveOver(Control& control, QPointF at = {2, 2}) {
        Send(control, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
    }

    TestClient t;
    Matches& m = t.client->matches;
    MatchPanels* p = nullptr;
};

TEST_F(PanelEvents, OpensCentredFromTheButtonAndHidesTheRankingPanel) {
    List(7);
    p->Pic_sortDetail->SetVisible(true);
    p->Pic_matchDetail->SetLeft(-500);
    Open();
    const PictureBox& table = t.client->mainForm.Pic1;
    EXPECT_EQ(p->Pic_matchDetail->Left(), float((table.Width() - 620) / 2));
    EXPECT_EQ(p->Pic_matchDetail->Top(), float((table.Height() - 400) / 2));
    EXPECT_EQ(p->Pic_matchDetail->Width(), 620);
    EXPECT_EQ(p->Pic_matchDetail->Height(), 400);
    EXPECT_FALSE(p->Pic_sortDetail->Visible());
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(DetailRow(), 1);
    EXPECT_FALSE(m.g_match_button_busy);
}

// A press while the handler still runs (its zoom lets events in) changes
// nothing; a later press closes the panel.
TEST_F(PanelEvents, PressWhileBusyIsIgnored) {
    List(3);
    Open();
    m.g_match_button_busy = true;
    m.ImgShowMatch_MouseDown();
    EXPECT_TRUE(p->Pic_matchDetail->Visible());
    m.g_match_button_busy = false;
    m.ImgShowMatch_MouseDown();
    EXPECT_FALSE(p->Pic_matchDetail->Visible());
}

TEST_F(PanelEvents, EmptyListStillOpens) {
    List(0);
    Open();
    EXPECT_EQ(DetailRow(), 0);
    EXPECT_FALSE(p->ImgSign->Visible());
}

// Twelve rows make three pages; the arrows do nothing past the ends, and the
// panel reopens on the page it showed, or the last one left.
TEST_F(PanelEvents, PagingStopsAtTheEndsAndReopeningKeepsThePage) {
    List(12);
    Open();
    m.ImgUppage_Click(0);
    EXPECT_EQ(Page(), 1);
    m.ImgDownpage_Click(0);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(DetailRow(), 6);
    m.ImgDownpage_Click(0);
    m.ImgDownpage_Click(0);
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(DetailRow(), 11);
    m.ImgCloseList_Click(0);
    EXPECT_FALSE(p->Pic_matchDetail->Visible());
    Open();
    EXPECT_EQ(Page(), 3);
    m.ImgUppage_Click(0);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(DetailRow(), 6);

    m.Pic_matchDetail_KeyDown(27);
    EXPECT_FALSE(p->Pic_matchDetail->Visible());
    std::vector<MatchRecord> seven = ScheduleRows(m.book);
    seven.resize(8);
    m.book.SetSchedule(std::move(seven));
    m.book.splitMatchInfo();
    m.ImgDownpage_Click(0);  // closed: the page stays
    Open();
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(DetailRow(), 6);
}

// A click on any of the five controls of row slot 2 of page 1 shows display
// row 3; a click on an empty slot changes nothing.
TEST_F(PanelEvents, TheFiveControlsOfARowGiveTheSameDetail) {
    List(4);
    Open();
    for (Control* part : {static_cast<Control*>(p->ImgMatch[2].get()), static_cast<Control*>(p->LblMathName[2].get()),
                          static_cast<Control*>(p->LblMathStart[2].get()),
                          static_cast<Control*>(p->LblMathLeft[2].get()),
                          static_cast<Control*>(p->LblMathNum[2].get())}) {
        m.ShowMatchDetail(1);
        ASSERT_EQ(DetailRow(), 1);
        QTest::mouseClick(part->Widget(), Qt::LeftButton, {}, QPoint(1, 1));
        QCoreApplication::processEvents();
        EXPECT_EQ(DetailRow(), 3) << part->Name();
    }
    m.MatchRow_Click(4);
    EXPECT_EQ(DetailRow(), 3);
    // A row whose match has no type shows nothing new.
    EditRun(m.book, 2, [](MatchRecord& r) { r.TypeIdx = 0; });
    m.book.splitMatchInfo();
    m.MatchRow_Click(1);
    EXPECT_EQ(DetailRow(), 3);
}

TEST_F(PanelEvents, SignUpSendsCommand72AndWaits) {
    List(3);
    Open();
    m.MatchRow_Click(1);
    ASSERT_TRUE(p->ImgSign->Visible());
    QTest::mouseClick(p->ImgSign->Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    QCoreApplication::processEvents();
    FrameLink& link = t.connection().link;
    ASSERT_TRUE(link.HasFrameToSend());
    EXPECT_EQ(link.TakeFrameToSend(), MakeFrame(CMD_MATCH_SIGNUP, {{16, 102}}));
    EXPECT_FALSE(p->ImgSign->Enabled());
    EXPECT_EQ(p->ImgSign->Picture(), 544);
    EXPECT_EQ(p->ImgSign->Tag, "2");
    // Waiting: further clicks, hovers and the panel's restore leave it so.
    QTest::mouseClick(p->ImgSign->Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    MoveOver(*p->ImgSign);
    MoveOver(*p->Pic_matchDetail, BARE_PANEL);
    QCoreApplication::processEvents();
    EXPECT_FALSE(link.HasFrameToSend());
    EXPECT_EQ(p->ImgSign->Picture(), 544);
    // The detail shown again brings the button back.
    m.ShowMatchDetail(2);
    EXPECT_TRUE(p->ImgSign->Enabled());
    // The match is marked as signed up for: the automatic sign-up leaves it.
    EXPECT_NE(m.book.RunAt(2).ActTick, 0u);
    EXPECT_EQ(m.book.RunAt(1).ActTick, 0u);
}

TEST_F(PanelEvents, SignUpWithoutAShownMatchSendsNothing) {
    List(3);
    for (const int16_t row : {0, 4, -1}) {
        m.book.ShowDetailRow(row);
        m.ImgSign_Click();
        EXPECT_FALSE(t.connection().link.HasFrameToSend()) << row;
    }
}

// The left button drags from 5 pixels on, in either direction; the release
// moves the rest of the way.
TEST_F(PanelEvents, DragThresholdAndRelease) {
    List(1);
    Open();
    PictureBox& panel = *p->Pic_matchDetail;
    const double left = panel.Left(), top = panel.Top();
    Send(panel, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {300, 200});
    EXPECT_EQ(p->ImgShowSign->Tag, "1");
    Send(panel, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {304, 196});
    EXPECT_EQ(panel.Left(), left);
    EXPECT_EQ(panel.Top(), top);
    Send(panel, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {300, 205});
    EXPECT_EQ(panel.Left(), left);
    EXPECT_EQ(panel.Top(), top + 5);
    Send(panel, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {303, 198});
    EXPECT_EQ(p->ImgShowSign->Tag, "");
    EXPECT_EQ(panel.Left(), left + 3);
    EXPECT_EQ(panel.Top(), top + 3);
    // Off the table, the next opening centres it again.
    m.Pic_matchDetail_MouseDown(1, 0, 0);
    m.Pic_matchDetail_MouseUp(1, -2000, 0);
    m.ImgCloseList_Click(0);
    Open();
    EXPECT_EQ(panel.Left(), left);
}

TEST_F(PanelEvents, OnlyTheLeftButtonAloneDrags) {
    for (PictureBox* panel : {p->Pic_matchDetail.get(), p->Pic_sortDetail.get()}) {
        panel->Move(100, 100, 620, 400);
        panel->SetVisible(true);
        Send(*panel, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {300, 200});
        Send(*panel, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {350, 250});
        Send(*panel, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {350, 250});
        EXPECT_EQ(panel->Left(), 100) << panel->Name();
        // Left and right held together: no move either, until the left release.
        Send(*panel, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {300, 200});
        Send(*panel, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, {350, 250});
        EXPECT_EQ(panel->Left(), 100) << panel->Name();
        Send(*panel, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {310, 200});
        EXPECT_EQ(panel->Left(), 110) << panel->Name();
    }
    // The ranking panel's drag flag is its own Tag.
    m.Pic_sortDetail_MouseDown(1, 10, 10);
    EXPECT_EQ(p->Pic_sortDetail->Tag, "1");
    m.Pic_sortDetail_MouseMove(1, 40, 10);
    EXPECT_EQ(p->Pic_sortDetail->Left(), 140);
}

// Hiding the match button leaves an open panel open; showing it puts the
// button at the left edge and the toggle 94 pixels right of it.
TEST_F(PanelEvents, ToggleSlidesTheMatchButton) {
    List(1);
    Open();
    // Brought out as the channel does once the list is ready.
    p->ImgShowMatch->SetVisible(true);
    p->ImgShowMatch->SetLeft(40);
    p->ImgOpenMatchBtn->SetVisible(true);
    p->ImgOpenMatchBtn->SetEnabled(true);
    p->ImgOpenMatchBtn->Tag = "1";
    m.ImgOpenMatchBtn_MouseUp();
    EXPECT_FALSE(p->ImgShowMatch->Visible());
    EXPECT_EQ(p->ImgOpenMatchBtn->Left(), 3);
    EXPECT_EQ(p->ImgOpenMatchBtn->Picture(), 562);
    EXPECT_EQ(p->ImgOpenMatchBtn->Tag, "0");
    EXPECT_TRUE(p->Pic_matchDetail->Visible());
    m.ImgOpenMatchBtn_MouseMove();
    EXPECT_EQ(p->ImgOpenMatchBtn->Picture(), 563);
    m.ImgOpenMatchBtn_MouseUp();
    EXPECT_TRUE(p->ImgShowMatch->Visible());
    EXPECT_EQ(p->ImgShowMatch->Left(), 3);
    EXPECT_EQ(p->ImgOpenMatchBtn->Left(), 97);
    EXPECT_EQ(p->ImgOpenMatchBtn->Picture(), 564);
    m.ImgOpenMatchBtn_MouseMove();
    EXPECT_EQ(p->ImgOpenMatchBtn->Picture(), 565);
}

// Each button's hover picture comes with the pointer over it and goes with
// the pointer over its panel or the bare table.
TEST_F(PanelEvents, HoverPicturesComeAndGo) {
    List(12);
    Open();
    p->Pic_sortDetail->SetVisible(true);
    // Usable as the list page and the ranking page leave them with more
    // than one page.
    for (auto* buttons : {&p->ImgUppage, &p->ImgDownpage, &p->ImgCloseList})
        for (auto& button : *buttons) {
            button->SetEnabled(true);
            button->SetVisible(true);
        }
    struct Case {
        Control* button;
        Control* panel;
        int normal, hover;
    } cases[] = {
        {p->ImgMatch[0].get(), p->Pic_matchDetail.get(), 522, 523},
        {p->ImgCloseList[0].get(), p->Pic_matchDetail.get(), 514, 515},
        {p->ImgUppage[0].get(), p->Pic_matchDetail.get(), 535, 536},
        {p->ImgDownpage[0].get(), p->Pic_matchDetail.get(), 538, 539},
        {p->ImgCloseList[1].get(), p->Pic_sortDetail.get(), 514, 515},
        {p->ImgUppage[1].get(), p->Pic_sortDetail.get(), 529, 530},
    };
    for (const Case& c : cases) {
        MoveOver(*c.button);
        EXPECT_EQ(c.button->Picture(), c.hover) << c.button->Name();
        EXPECT_EQ(c.button->Tag, "1");
        MoveOver(*c.panel, BARE_PANEL);
        EXPECT_EQ(c.button->Picture(), c.normal) << c.button->Name();
        EXPECT_EQ(c.button->Tag, "0");
        MoveOver(*c.button);
        t.client->panels.hover.Pic1_MouseMove(0, 0);
        if (c.button != p->ImgMatch[0].get()) EXPECT_EQ(c.button->Picture(), c.normal) << c.button->Name();
    }
    // A disabled button keeps its picture.
    p->ImgDownpage[1]->SetEnabled(false);
    p->ImgDownpage[1]->SetVisible(true);
    MoveOver(*p->ImgDownpage[1]);
    EXPECT_NE(p->ImgDownpage[1]->Tag, "1");
}

TEST_F(PanelEvents, EscapeLoginAndIdleHideThePanels) {
    auto open_all = [&] {
        for (Control* c : {static_cast<Control*>(p->Pic_matchDetail.get()), static_cast<Control*>(p->Pic_sortDetail.get()),
                           static_cast<Control*>(p->ImgShowMatch.get()), static_cast<Control*>(p->ImgShowSort.get()),
                           static_cast<Control*>(p->ImgOpenMatchBtn.get())}) {
            c->SetVisible(true);
            c->SetEnabled(true);
        }
    };
    open_all();
    m.HideDetailPanels();
    EXPECT_FALSE(p->Pic_matchDetail->Visible() || p->Pic_sortDetail->Visible());
    EXPECT_TRUE(p->ImgShowMatch->Visible());
    // The login's reply puts the toggle away with the match button, as the
    // return to idle does: it would bring back the emptied list.
    const auto hidden_by = [&](const char* moment, const std::function<void()>& hide) {
        SCOPED_TRACE(moment);
        open_all();
        hide();
        for (Control* c : {static_cast<Control*>(p->ImgShowMatch.get()), static_cast<Control*>(p->ImgShowSort.get()),
                           static_cast<Control*>(p->ImgOpenMatchBtn.get())})
            EXPECT_FALSE(c->Visible() || c->Enabled()) << c->Name();
        EXPECT_FALSE(p->Pic_matchDetail->Visible() || p->Pic_sortDetail->Visible());
    };
    hidden_by("the login reply", [&] { m.HideMatchPanels(); });
    hidden_by("the return to idle", [&] { m.ResetToIdle(); });
}

// Before the first list there are no controls: every handler does nothing.
TEST(PanelEventsBeforeTheList, HandlersDoNothing) {
    TestClient t;
    Matches& m = t.client->matches;
    ASSERT_EQ(m.Panels(), nullptr);
    m.ImgShowMatch_MouseDown();
    m.ImgOpenMatchBtn_MouseUp();
    m.ImgDownpage_Click(0);
    m.ImgUppage_Click(0);
    m.MatchRow_Click(0);
    m.ImgSign_Click();
    m.ImgCloseList_Click(0);
    m.Pic_matchDetail_MouseDown(1, 0, 0);
    m.Pic_sortDetail_MouseMove(1, 9, 9);
    m.RestoreTablePictures();
    m.HideMatchPanels();
    m.HideDetailPanels();
    m.ResetToIdle();
    t.client->panels.hover.Pic1_MouseMove(0, 0);
    EXPECT_FALSE(t.connection().link.HasFrameToSend());
}

}  // namespace
