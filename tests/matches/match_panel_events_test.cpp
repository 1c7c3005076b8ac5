// The match list panel as the player works it: opening, paging, row clicks,
// sign-up, dragging both panels, the toggle and the buttons' hover pictures.
#include "connection/channel_commands.h"
#include "control_input.h"
#include "match_book_rows.h"
#include "match_features.h"
#include "game_server.h"
#include "test_client.h"

#include <functional>
#include <utility>
#include <gtest/gtest.h>

namespace {

class PanelEvents : public ::testing::Test {
protected:
    void SetUp() override {
        t.client->mainForm.Show();
        p.emplace(LayOutMatchFeatures(m));
        ASSERT_TRUE(m.buttons.LaidOut());
        // Brought out as the channel does once the list is ready.
        m.buttons.ShowMatchButtons();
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

    // The match button pressed: the list panel opens, or closes.
    void PressMatchButton() { Press(*p->buttons.ImgShowMatch, {3, 3}); }
    void Open() {
        PressMatchButton();
        ASSERT_TRUE(p->list.Pic_matchDetail->Visible());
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
    // The button is free again: the next press closes the panel.
    PressMatchButton();
    EXPECT_FALSE(p->list.Pic_matchDetail->Visible());
}

// A press while the handler still runs (its zoom lets events in) starts no
// second opening: the zoom waits no longer than one alone; a later press
// closes the panel.
TEST_F(PanelEvents, PressWhileBusyIsIgnored) {
    List(3);
    const double before = t.clock.waited;
    Open();
    const double one_zoom = t.clock.waited - before;
    PressMatchButton();
    const double before_second = t.clock.waited;
    bool pressed = false;
    t.clock.during_wait = [&] {
        if (!std::exchange(pressed, true)) PressMatchButton();
    };
    Open();
    t.clock.during_wait = nullptr;
    ASSERT_TRUE(pressed);
    EXPECT_DOUBLE_EQ(t.clock.waited - before_second, one_zoom);
    PressMatchButton();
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
    Click(*p->list.ImgUppage);
    EXPECT_EQ(Page(), 1);
    Click(*p->list.ImgDownpage);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(DetailRow(), 6);
    Click(*p->list.ImgDownpage);
    Click(*p->list.ImgDownpage);
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(DetailRow(), 11);
    Click(*p->list.ImgCloseList);
    EXPECT_FALSE(p->list.Pic_matchDetail->Visible());
    Open();
    EXPECT_EQ(Page(), 3);
    Click(*p->list.ImgUppage);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(DetailRow(), 6);

    // A click on the panel gives it the keys.
    Click(*p->list.Pic_matchDetail, BARE_PANEL);
    Type(*p->list.Pic_matchDetail, Qt::Key_Escape);
    EXPECT_FALSE(p->list.Pic_matchDetail->Visible());
    std::vector<MatchRecord> seven = ScheduleRows(m.book);
    seven.resize(8);
    m.book.SetSchedule(std::move(seven));
    m.book.splitMatchInfo();
    Click(*p->list.ImgDownpage);  // closed: the page stays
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
        Click(*part, QPoint(1, 1));
        EXPECT_EQ(DetailRow(), 3) << part->Name();
    }
    Click(*p->list.LblMathName[4], QPoint(1, 1));
    EXPECT_EQ(DetailRow(), 3);
    // A row whose match has no type shows nothing new.
    EditRun(m.book, 2, [](MatchRecord& r) { r.TypeIdx = 0; });
    m.book.splitMatchInfo();
    Click(*p->list.ImgMatch[1], QPoint(1, 1));
    EXPECT_EQ(DetailRow(), 3);
}

TEST_F(PanelEvents, SignUpSendsCommand72AndWaits) {
    List(3);
    Open();
    Click(*p->list.ImgMatch[1]);
    ASSERT_TRUE(p->list.ImgSign->Visible());
    Click(*p->list.ImgSign, QPoint(2, 2));
    FrameLink& link = t.connection().link;
    ASSERT_TRUE(link.HasFrameToSend());
    EXPECT_EQ(link.TakeFrameToSend(), MakeFrame(CMD_MATCH_SIGNUP, {{16, 102}}));
    EXPECT_FALSE(p->list.ImgSign->Enabled());
    EXPECT_EQ(p->list.ImgSign->Picture(), 544);
    EXPECT_EQ(p->list.ImgSign->Tag, "2");
    // Waiting: further clicks, hovers and the panel's restore leave it so.
    Click(*p->list.ImgSign, QPoint(2, 2));
    Move(*p->list.ImgSign, {2, 2});
    Move(*p->list.Pic_matchDetail, BARE_PANEL);
    EXPECT_FALSE(link.HasFrameToSend());
    EXPECT_EQ(p->list.ImgSign->Picture(), 544);
    // The detail shown again brings the button back.
    m.listPanel.ShowMatchDetail(2);
    EXPECT_TRUE(p->list.ImgSign->Enabled());
    // The match is marked as signed up for: the automatic sign-up leaves it.
    EXPECT_NE(m.book.RunAt(2).ActTick, 0u);
    EXPECT_EQ(m.book.RunAt(1).ActTick, 0u);
}

// The button stays while the book's detail row leaves the list under it.
TEST_F(PanelEvents, SignUpWithoutAShownMatchSendsNothing) {
    List(3);
    Open();
    Click(*p->list.ImgMatch[1]);
    ASSERT_TRUE(p->list.ImgSign->Visible() && p->list.ImgSign->Enabled());
    for (const int16_t row : {0, 4, -1}) {
        m.book.ShowDetailRow(row);
        Click(*p->list.ImgSign, QPoint(2, 2));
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
    Press(panel, {300, 200});
    EXPECT_EQ(p->list.ImgShowSign->Tag, "1");
    Move(panel, {304, 196}, Qt::LeftButton);
    EXPECT_EQ(panel.Left(), left);
    EXPECT_EQ(panel.Top(), top);
    Move(panel, {300, 205}, Qt::LeftButton);
    EXPECT_EQ(panel.Left(), left);
    EXPECT_EQ(panel.Top(), top + 5);
    Release(panel, {303, 198});
    EXPECT_EQ(p->list.ImgShowSign->Tag, "");
    EXPECT_EQ(panel.Left(), left + 3);
    EXPECT_EQ(panel.Top(), top + 3);
    // Off the table, the next opening centres it again.
    Press(panel, {0, 0});
    Release(panel, {-2000, 0});
    Click(*p->list.ImgCloseList);
    Open();
    EXPECT_EQ(panel.Left(), left);
}

TEST_F(PanelEvents, OnlyTheLeftButtonAloneDrags) {
    for (PictureBox* panel : {p->list.Pic_matchDetail.get(), p->ranking.Pic_sortDetail.get()}) {
        panel->Move(100, 100, 620, 400);
        panel->SetVisible(true);
        Press(*panel, {300, 200}, Qt::RightButton);
        Move(*panel, {350, 250}, Qt::RightButton);
        Release(*panel, {350, 250}, Qt::RightButton);
        EXPECT_EQ(panel->Left(), 100) << panel->Name();
        // Left and right held together: no move either, until the left release.
        Press(*panel, {300, 200});
        Move(*panel, {350, 250}, Qt::LeftButton | Qt::RightButton);
        EXPECT_EQ(panel->Left(), 100) << panel->Name();
        Release(*panel, {310, 200});
        EXPECT_EQ(panel->Left(), 110) << panel->Name();
    }
    // The ranking panel's drag flag is its own Tag.
    Press(*p->ranking.Pic_sortDetail, {10, 10});
    EXPECT_EQ(p->ranking.Pic_sortDetail->Tag, "1");
    Move(*p->ranking.Pic_sortDetail, {40, 10}, Qt::LeftButton);
    EXPECT_EQ(p->ranking.Pic_sortDetail->Left(), 140);
}

// Hiding the match button leaves an open panel open; showing it puts the
// button at the left edge and the toggle 94 pixels right of it.
TEST_F(PanelEvents, ToggleSlidesTheMatchButton) {
    List(1);
    Open();
    p->buttons.ImgShowMatch->SetLeft(40);
    p->buttons.ImgOpenMatchBtn->Tag = "1";
    Image& toggle = *p->buttons.ImgOpenMatchBtn;
    Click(toggle);
    EXPECT_FALSE(p->buttons.ImgShowMatch->Visible());
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Left(), 3);
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Picture(), 562);
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Tag, "0");
    EXPECT_TRUE(p->list.Pic_matchDetail->Visible());
    Move(toggle, {2, 2});
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Picture(), 563);
    Click(toggle);
    EXPECT_TRUE(p->buttons.ImgShowMatch->Visible());
    EXPECT_EQ(p->buttons.ImgShowMatch->Left(), 3);
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Left(), 97);
    EXPECT_EQ(p->buttons.ImgOpenMatchBtn->Picture(), 564);
    Move(toggle, {2, 2});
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
        Move(*c.button, {2, 2});
        EXPECT_EQ(c.button->Picture(), c.hover) << c.button->Name();
        EXPECT_EQ(c.button->Tag, "1");
        Move(*c.panel, BARE_PANEL);
        EXPECT_EQ(c.button->Picture(), c.normal) << c.button->Name();
        EXPECT_EQ(c.button->Tag, "0");
        Move(*c.button, {2, 2});
        t.client->panels.hover.Pic1_MouseMove(0, 0);
        if (c.button != p->list.ImgMatch[0].get()) EXPECT_EQ(c.button->Picture(), c.normal) << c.button->Name();
    }
    // A disabled button keeps its picture.
    p->ranking.ImgDownpage->SetEnabled(false);
    p->ranking.ImgDownpage->SetVisible(true);
    Move(*p->ranking.ImgDownpage, {2, 2});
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

// Before the first list there are no controls to work: what the client asks
// of the panels and buttons does nothing.
TEST(PanelEventsBeforeTheList, CallsDoNothing) {
    TestClient t;
    Matches& m = t.client->matches;
    ASSERT_FALSE(m.buttons.LaidOut() || m.listPanel.Pic_matchDetail || m.rankingPanel.LaidOut());
    m.RestoreTablePictures();
    m.HideMatchPanels();
    m.HideDetailPanels();
    m.ResetToIdle();
    t.client->panels.hover.Pic1_MouseMove(0, 0);
    EXPECT_FALSE(t.connection().link.HasFrameToSend());
}

}  // namespace
