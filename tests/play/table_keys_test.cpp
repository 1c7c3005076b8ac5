// The table window's keys, typed on the real controls of a logged-in client:
// the boss key in its three variants, Esc, the Alt-then-C chord and a key
// typed on the table.
#include "connected_client.h"
#include "control_input.h"

#include "media/vos_set_form.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TableKeys : ::testing::Test {
    ConnectedClient s;
    Client& client = *s.t.client;
    Connection& c = s.c;

    void SetUp() override {
        ASSERT_TRUE(s.LogIn());
        client.mainForm.SetState(Form::Normal);
        c.client.session.g_countdown_secs = 8;
    }
    void Type(Control& control, Qt::Key key) {
        control.Widget()->setFocus();
        QTest::keyClick(control.Widget(), key);
    }
    void TypeOnTable(Qt::Key key) { Type(client.mainForm.Pic1, key); }
    // The windows the boss key hides, shown.
    void OpenWindows() {
        client.panels.chat.Talk->Show();
        client.media.VosSet().Show();
        client.connection.LoadExitForm().Show();
    }
    bool ExitShown() { return c.frmExit && c.frmExit->Visible(); }
    size_t HallMinimised() { return s.t.Logged("hall-sys").size(); }
    // A key typed where the window's focus is, as a player types it.
    void TypeAtTheFocus(Qt::Key key) {
        QWidget* focus = client.mainForm.Widget()->focusWidget();
        QTest::keyClick(focus ? focus : client.mainForm.Widget(), key);
    }

    // The panels Esc closes, and how each is opened.
    struct Panel {
        const char* name;
        std::function<void()> open;
        Control& panel;
    };
    std::vector<Panel> Panels() {
        Matches& m = client.matches;
        m.list_fetch.PrepareForList();
        m.buttons.ShowMatchButtons();
        Rewards& r = client.rewards;
        return {{"list", [&m] { Press(*m.buttons.ImgShowMatch, {3, 3}); }, *m.listPanel.Pic_matchDetail},
                {"buy", [&r] { r.buyPanel.ShowBuyPanel(); }, *r.buyPanel.Pic_buy},
                {"rules", [&r] { Click(*r.betStrip.Img_yan); }, *r.betStrip.Pic_chipinfo},
                {"prizes", [&r] { Click(*r.prizeRanking.bt_prizesort); }, *r.prizeRanking.Pic_prizesort}};
    }
};

TEST_F(TableKeys, BossKeyByWhereItIsPressed) {
    struct Case {
        const char* what;
        std::function<void(TableKeys&)> press;
        int16_t countdown_secs;
        bool settings_hidden;
        bool exit_unloaded;
    };
    const Case cases[] = {
        {"F1 on the table", [](TableKeys& k) { k.TypeOnTable(Qt::Key_F1); }, 0, true, false},
        {"F1 on a message list", [](TableKeys& k) { k.Type(*k.client.table.Sysmsg[1], Qt::Key_F1); }, 0, true, true},
        {"F1 at the window", [](TableKeys& k) { k.client.play.MainForm_KeyDown(112, 0); }, 8, false, false},
        {"the minimise button", [](TableKeys& k) { k.client.play.AnNiu_Click(4); }, 8, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        client.mainForm.SetState(Form::Normal);
        c.client.session.g_auto_play = 0;
        c.client.session.g_countdown_secs = 8;
        OpenWindows();
        const size_t minimised = HallMinimised();
        row.press(*this);
        EXPECT_EQ(c.client.session.g_auto_play, -1);
        EXPECT_EQ(c.client.session.g_countdown_secs, row.countdown_secs);
        EXPECT_FALSE(client.panels.chat.Talk->Visible());
        EXPECT_EQ(!client.media.VosSet().Visible(), row.settings_hidden);
        EXPECT_EQ(c.frmExit == nullptr, row.exit_unloaded);
        EXPECT_EQ(client.mainForm.State(), Form::Minimized);
        EXPECT_GT(HallMinimised(), minimised);
    }
}

TEST_F(TableKeys, KeyPreviewRunsTheWindowsBossKeyBeforeTheTables) {
    client.mainForm.KeyPreview = true;
    TypeOnTable(Qt::Key_F1);
    EXPECT_EQ(c.client.session.g_auto_play, -1);
    EXPECT_EQ(c.client.session.g_countdown_secs, 0);
    EXPECT_EQ(client.mainForm.State(), Form::Minimized);
}

TEST_F(TableKeys, EscTogglesTheExitPrompt) {
    TypeOnTable(Qt::Key_Escape);
    EXPECT_TRUE(ExitShown());
    TypeOnTable(Qt::Key_Escape);
    EXPECT_FALSE(ExitShown());
    TypeOnTable(Qt::Key_Escape);
    EXPECT_TRUE(ExitShown());
}

// One Esc closes one thing: the panel in front, which is the one opened
// last, then the next; the exit prompt only once none is left open.
TEST_F(TableKeys, EscClosesThePanelInFrontAndNothingElse) {
    const std::vector<Panel> panels = Panels();
    const Panel &list = panels[0], &buy = panels[1], &rules = panels[2], &prizes = panels[3];
    const std::vector<std::vector<const Panel*>> orders = {
        {&list}, {&list, &buy, &rules}, {&buy, &list}, {&prizes, &rules, &list, &buy}};
    for (const auto& order : orders) {
        for (const Panel* each : order) each->open();
        for (size_t open = order.size(); open > 0; --open) {
            SCOPED_TRACE(order.front()->name + std::string(", closing ") + order[open - 1]->name);
            ASSERT_TRUE(order[open - 1]->panel.Visible());
            TypeOnTable(Qt::Key_Escape);
            for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k]->panel.Visible(), k + 1 < open);
            EXPECT_FALSE(ExitShown());
        }
        TypeOnTable(Qt::Key_Escape);
        EXPECT_TRUE(ExitShown());
        TypeOnTable(Qt::Key_Escape);
    }
}

// A click inside a panel gives it the focus: its Esc closes it alone, and
// the next Esc, typed where the focus went, reaches the table.
TEST_F(TableKeys, EscAfterAClickInsideAPanelClosesItThenReachesTheTable) {
    for (const Panel& each : Panels()) {
        SCOPED_TRACE(each.name);
        each.open();
        Click(each.panel);
        ASSERT_EQ(client.mainForm.Widget()->focusWidget(), each.panel.Widget());
        TypeAtTheFocus(Qt::Key_Escape);
        EXPECT_FALSE(each.panel.Visible());
        EXPECT_FALSE(ExitShown());
        TypeAtTheFocus(Qt::Key_Escape);
        EXPECT_TRUE(ExitShown());
        TypeAtTheFocus(Qt::Key_Escape);
    }
}

TEST_F(TableKeys, AltThenCOpensTheChatHistory) {
    struct Case {
        std::vector<Qt::Key> keys;
        bool opens;
    };
    const Case cases[] = {
        {{Qt::Key_Alt, Qt::Key_C}, true},
        {{Qt::Key_C, Qt::Key_Alt}, true},
        {{Qt::Key_Alt, Qt::Key_X, Qt::Key_C}, false},
        {{Qt::Key_Alt, Qt::Key_Escape, Qt::Key_C}, true},  // Esc leaves the chord as it is
        {{Qt::Key_C}, false},
    };
    for (const Case& row : cases) {
        client.panels.chat.Talk->Hide();
        client.panels.chat.g_talk_buttons = {};
        for (Qt::Key key : row.keys) TypeOnTable(key);
        EXPECT_EQ(client.panels.chat.Talk->Visible(), row.opens) << row.keys.size();
        EXPECT_TRUE(client.panels.chat.g_talk_buttons[0] == 0 || !row.opens);
    }
}

TEST_F(TableKeys, TypingOnTheTableMovesToTheChatLineWithoutTheKey) {
    client.panels.chat.Chat->SetText("hi");
    auto* line = static_cast<QLineEdit*>(client.panels.chat.Chat->Widget());
    line->setCursorPosition(0);
    TypeOnTable(Qt::Key_A);
    EXPECT_EQ(client.mainForm.Widget()->focusWidget(), client.panels.chat.Chat->Widget());
    EXPECT_EQ(client.panels.chat.Chat->Text(), "hi");
    EXPECT_EQ(line->cursorPosition(), 2);
    // Esc, or a minimised window, leaves the focus where it is.
    TypeOnTable(Qt::Key_Escape);
    EXPECT_EQ(client.mainForm.Widget()->focusWidget(), client.mainForm.Pic1.Widget());
}

}  // namespace
