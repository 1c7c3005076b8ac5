// The match list panel as the player works it: opening, paging, row clicks,
// sign-up, dragging both panels, the toggle and the buttons' hover pictures.
#include "connection/channel_commands.h"
#include "match_book_rows.h"
#include "match_features.h"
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
        LayOutMatchFeatures(m);
        ASSERT_TRUE(m.buttons.LaidOut());
        p.emplace(FeaturesOf(m));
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
        m.listPanel.InitCurMatchShow(page);
    }

    // The display row whose detail the panel shows.
    int DetailRow() const { return m.book.DetailRow(); }
    int Page() const { return m.book.ListPage(); }

    void Open() {
        m.buttons.ImgShowMatch_MouseDown();
        ASSERT_TRUE(p->list.Pic_matchDetail->Visible());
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
    std::optional<MatchFeatures> p;
};

TEST_F(PanelEvents, OpensCentredFromTheButtonAndHidesTheRankingPanel) {
    List(7);
    p->ranking.Pic_sortDetail->SetVisible(true);
    p->list.Pic_matchDetail->SetLeft(-500);
    Open();
    const PictureBox& table = t.client->mainForm.Pic1;
    EXPECT_EQ(p->list.Pic_matchDetail->Left(), float((table.Width() - 620) / 2));
    EXPECT_EQ(p->list.Pic_matchDetail->Top(), float((table.Height() - 400) / 2));
    EXPECT_EQ(p->list.Pic_matchDetail->Width(), 620);
    EXPECT_EQ(p->list.Pic_matchDetail->Height(), 400);
    EXPECT_FALSE(p->ranking.Pic_sortDetail->Visible());
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(DetailRow(), 1);
    EXPECT_FALSE(m.buttons.g_match_button_busy);
}

// A press while the handler still runs (its zoom lets events in) changes
// nothing; a later press closes the panel.
TEST_F(PanelEvents, PressWhileBusyIsIgnored) {
    List(3);
    Open();
    m.buttons.g_match_button_busy = true;
    m.buttons.ImgShowMatch_MouseDown();
    EXPECT_TRUE(p->list.Pic_matchDetail->Visible());
    m.buttons.g_match_button_busy = false;
    m.buttons.ImgShowMatch_MouseDown();
    EXPECT_FALSE(p->list.Pic_matchDetail->Visible());
}

TEST_F(PanelEvents, EmptyListStillOpens) {
    List(0);
    Open();
    EXPECT_EQ(DetailRow(), 0);
    EXPECT_FALSE(p->list.ImgSign->Visible());
}

// Twelve rows make three pages; the arrows do nothing past the ends, and the
// panel reopens on the page it showed, or the last one left.
TEST_F(PanelEvents, PagingStopsAtTheEndsAndReopeningKeepsThePage) {
    List(12);
    Open();
    m.listPanel.ImgUppage_Click();
    EXPECT_EQ(Page(), 1);
    m.listPanel.ImgDownpage_Click();
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(DetailRow(), 6);
    m.listPanel.ImgDownpage_Click();
    m.listPanel.ImgDownpage_Click();
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(DetailRow(), 11);
    m.listPanel.ImgCloseList_Click();
    EXPECT_FALSE(p->list.Pic_matchDetail->Visible());
    Open();
    EXPECT_EQ(Page(), 3);
    m.listPanel.ImgUppage_Click();
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(DetailRow(), 6);

    m.listPanel.Pic_matchDetail_KeyDown(27);
    EXPECT_FALSE(p->list.Pic_matchDetail->Visible());
    std::vector<MatchRecord> seven = ScheduleRows(m.book);
    seven.resize(8);
    m.book.SetSchedule(std::move(seven));
    m.book.splitMatchInfo();
    m.listPanel.ImgDownpage_Click();  // closed: the page stays
    Open();
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(DetailRow(), 6);
}

// A click on any of the five controls of row slot 2 of page 1 shows display
// row 3; a click on an empty slot changes nothing.
TEST_F(PanelEvents, TheFiveControlsOfARowGiveTheSameDetail) {
    List(4);
    Open();
    for (Control* part : {static_cast<Control*>(p->list.ImgMatch[2].get()), static_cast<Control*>(p->list.LblMathName[2].get()),
                          static_cast<Control*>(p->list.LblMathStart[2].get()),
                          static_cast<Control*>(p->list.LblMathLeft[2].get()),
                          static_cast<Control*>(p->list.LblMathNum[2].get())}) {
        m.listPanel.ShowMatchDetail(1);
        ASSERT_EQ(DetailRow(), 1);
        QTest::mouseClick(part->Widget(), Qt::LeftButton, {}, QPoint(1, 1));
        QCoreApplication::processEvents();
        EXPECT_EQ(DetailRow(), 3) << part->Name();
    }
    m.listPanel.MatchRow_Click(4);
    EXPECT_EQ(DetailRow(), 3);
    // A row whose match has no type shows nothing new.
    EditRun(m.book, 2, [](MatchRecord& r) { r.TypeIdx = 0; });
    m.book.splitMatchInfo();
    m.listPanel.MatchRow_Click(1);
    EXPECT_EQ(DetailRow(), 3);
}

TEST_F(PanelEvents, SignUpSendsCommand72AndWaits) {
    List(3);
    Open();
    m.listPanel.MatchRow_Click(1);
    ASSERT_TRUE(p->list.ImgSign->Visible());
    QTest::mouseClick(p->list.ImgSign->Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    QCoreApplication::processEvents();
    FrameLink& link = t.connection().link;
    ASSERT_TRUE(link.HasFrameToSend());
    EXPECT_EQ(link.TakeFrameToSend(), MakeFrame(CMD_MATCH_SIGNUP, {{16, 102}}));
    EXPECT_FALSE(p->list.ImgSign->Enabled());
    EXPECT_EQ(p->list.ImgSign->Picture(), 544);
    EXPECT_EQ(p->list.ImgSign->Tag, "2");
    // Waiting: further clicks, hovers and the panel's restore leave it so.
    QTest::mouseClick(p->list.ImgSign->Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    MoveOver(*p->list.ImgSign);
    MoveOver(*p->list.Pic_matchDetail, BARE_PANEL);
    QCoreApplication::processEvents();
    EXPECT_FALSE(link.HasFrameToSend());
    EXPECT_EQ(p->list.ImgSign->Picture(), 544);
    // The detail shown again brings the button back.
    m.listPanel.ShowMatchDetail(2);
    EXPECT_TRUE(p->list.ImgSign->Enabled());
    // The match is marked as signed up for: the automatic sign-up leaves it.
    EXPECT_NE(m.book.RunAt(2).ActTick, 0u);
    EXPECT_EQ(m.book.RunAt(1).ActTick, 0u);
}

TEST_F(PanelEvents, SignUpWithoutAShownMatchSendsNothing) {
    List(3);
    for (const int16_t row : {0, 4, -1}) {
        m.book.ShowDetailRow(row);
        m.listPanel.ImgSign_Click();
        EXPECT_FALSE(t.connection().link.HasFrameToSend()) << row;
    }
}

// The left button drags from 5 pixels on, in either direction; the release
// moves the rest of the way.
TEST_F(PanelEvents, DragThresholdAndRelease) {
    List(1);
    Open();
    PictureBox& panel = *p->list.Pic_matchDetail;
    const double left = panel.Left(), top = panel.Top();
    Send(panel, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {300, 200});
    EXPECT_EQ(p->list.ImgShowSign->Tag, "1");
    Send(panel, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {304, 196});
    EXPECT_EQ(panel.Left(), left);
    EXPECT_EQ(panel.Top(), top);
    Send(panel, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {300, 205});
    EXPECT_EQ(panel.Left(), left);
    EXPECT_EQ(panel.Top(), top + 5);
    Send(panel, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {303, 198});
    EXPECT_EQ(p->list.ImgShowSign->Tag, "");
    EXPECT_EQ(panel.Left(), left + 3);
    EXPECT_EQ(panel.Top(), top + 3);
    // Off the table, the next opening centres it again.
    m.listPanel.Pic_matchDetail_MouseDown(1, 0, 0);
    m.listPanel.Pic_matchDetail_MouseUp(1, -2000, 0);
    m.listPanel.ImgCloseList_Click();
    Open();
    EXPECT_EQ(panel.Left(), left);
}

TEST_F(PanelEvents, OnlyTheLeftButtonAloneDrags) {
    for (PictureBox* panel : {p->list.Pic_matchDetail.get(), p->ranking.Pic_sortDetail.get()}) {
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
    m.rankingPanel.Pic_sortDetail_MouseDown(1, 10, 10);
    EXPECT_EQ(p->ranking.Pic_sortDetail->Tag, "1");
    m.rankingPanel.Pic_sortDetail_MouseMove(1, 40, 10);
    EXPECT_EQ(p->ranking.Pic_sortDetail->Left(), 140);
}

// Hiding the match button leaves an open panel open; showing it puts the
// button at the left edge and the toggle 94 pixels right of it.
TEST_F(PanelEvents, ToggleSlidesTheMatchButton) {
    List(1);
    Open();
    // Brought out as the channel does once the list is ready.
    p->buttons.ImgShowMatch->SetVisible(true);
    p->buttons.ImgShowMatch->SetLeft(40);
    p->buttons.ImgOpenMatchBtn->SetVisible(true);
    p->buttons.ImgOpenMatchBtn->SetEnabled(true);
    p->buttons.ImgOpenMatchBtn->Tag = "1";
    m.buttons.ImgOpenMatchBtn_MouseUp();
    EXPECT_FALSE(p->buttons.ImgShowMatch->Visible());
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Left(), 3);
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Picture(), 562);
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Tag, "0");
    EXPECT_TRUE(p->list.Pic_matchDetail->Visible());
    m.buttons.ImgOpenMatchBtn_MouseMove();
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Picture(), 563);
    m.buttons.ImgOpenMatchBtn_MouseUp();
    EXPECT_TRUE(p->buttons.ImgShowMatch->Visible());
    EXPECT_EQ(p->buttons.ImgShowMatch->Left(), 3);
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Left(), 97);
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Picture(), 564);
    m.buttons.ImgOpenMatchBtn_MouseMove();
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Picture(), 565);
}

// Each button's hover picture comes with the pointer over it and goes with
// the pointer over its panel or the bare table.
TEST_F(PanelEvents, HoverPicturesComeAndGo) {
    List(12);
    Open();
    p->ranking.Pic_sortDetail->SetVisible(true);
    // Usable as the list page and the ranking page leave them with more
    // than one page.
    for (Image* button : {p->list.ImgUppage.get(), p->list.ImgDownpage.get(), p->list.ImgCloseList.get(),
                          p->ranking.ImgUppage.get(), p->ranking.ImgDownpage.get(), p->ranking.ImgCloseList.get()}) {
        button->SetEnabled(true);
        button->SetVisible(true);
    }
    struct Case {
        Control* button;
        Control* panel;
        int normal, hover;
    } cases[] = {
        {p->list.ImgMatch[0].get(), p->list.Pic_matchDetail.get(), 522, 523},
        {p->list.ImgCloseList.get(), p->list.Pic_matchDetail.get(), 514, 515},
        {p->list.ImgUppage.get(), p->list.Pic_matchDetail.get(), 535, 536},
        {p->list.ImgDownpage.get(), p->list.Pic_matchDetail.get(), 538, 539},
        {p->ranking.ImgCloseList.get(), p->ranking.Pic_sortDetail.get(), 514, 515},
        {p->ranking.ImgUppage.get(), p->ranking.Pic_sortDetail.get(), 529, 530},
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
        if (c.button != p->list.ImgMatch[0].get()) EXPECT_EQ(c.button->Picture(), c.normal) << c.button->Name();
    }
    // A disabled button keeps its picture.
    p->ranking.ImgDownpage->SetEnabled(false);
    p->ranking.ImgDownpage->SetVisible(true);
    MoveOver(*p->ranking.ImgDownpage);
    EXPECT_NE(p->ranking.ImgDownpage->Tag, "1");
}

TEST_F(PanelEvents, EscapeLoginAndIdleHideThePanels) {
    auto open_all = [&] {
        for (Control* c : {static_cast<Control*>(p->list.Pic_matchDetail.get()), static_cast<Control*>(p->ranking.Pic_sortDetail.get()),
                           static_cast<Control*>(p->buttons.ImgShowMatch.get()), static_cast<Control*>(p->buttons.ImgShowSort.get()),
                           static_cast<Control*>(p->buttons.ImgOpenMatchBtn.get())}) {
            c->SetVisible(true);
            c->SetEnabled(true);
        }
    };
    open_all();
    m.HideDetailPanels();
    EXPECT_FALSE(p->list.Pic_matchDetail->Visible() || p->ranking.Pic_sortDetail->Visible());
    EXPECT_TRUE(p->buttons.ImgShowMatch->Visible());
    // The login's reply puts the toggle away with the match button, as the
    // return to idle does: it would bring back the emptied list.
    const auto hidden_by = [&](const char* moment, const std::function<void()>& hide) {
        SCOPED_TRACE(moment);
        open_all();
        hide();
        for (Control* c : {static_cast<Control*>(p->buttons.ImgShowMatch.get()), static_cast<Control*>(p->buttons.ImgShowSort.get()),
                           static_cast<Control*>(p->buttons.ImgOpenMatchBtn.get())})
            EXPECT_FALSE(c->Visible() || c->Enabled()) << c->Name();
        EXPECT_FALSE(p->list.Pic_matchDetail->Visible() || p->ranking.Pic_sortDetail->Visible());
    };
    hidden_by("the login reply", [&] { m.HideMatchPanels(); });
    hidden_by("the return to idle", [&] { m.ResetToIdle(); });
}

// Before the first list there are no controls: every handler does nothing.
TEST(PanelEventsBeforeTheList, HandlersDoNothing) {
    TestClient t;
    Matches& m = t.client->matches;
    ASSERT_FALSE(m.listPanel.LaidOut());
    m.buttons.ImgShowMatch_MouseDown();
    m.buttons.ImgOpenMatchBtn_MouseUp();
    m.listPanel.ImgDownpage_Click();
    m.listPanel.ImgUppage_Click();
    m.listPanel.MatchRow_Click(0);
    m.listPanel.ImgSign_Click();
    m.listPanel.ImgCloseList_Click();
    m.listPanel.Pic_matchDetail_MouseDown(1, 0, 0);
    m.rankingPanel.Pic_sortDetail_MouseMove(1, 9, 9);
    m.RestoreTablePictures();
    m.HideMatchPanels();
    m.HideDetailPanels();
    m.ResetToIdle();
    t.client->panels.hover.Pic1_MouseMove(0, 0);
    EXPECT_FALSE(t.connection().link.HasFrameToSend());
}

}  // namespace
