// With the plug-in loaded the table window previews its keys: F1 to F6 reach
// the plug-in from every control of the window, the bet box and the buy
// panel's count box included, and F1 is the window's boss key there. The
// chat line keeps F2 to F6 to itself.
#include "plugin_table.h"

#include "rewards/bet_strip.h"
#include "rewards/buy_panel.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct PluginKeys : ::testing::Test {
    PluginKeys() {
        if (!client.panels.chat.Chat) client.panels.chat.CreateChatLine();
        client.rewards.InitSmokeBetPanel();
        client.rewards.buyPanel.ShowBuyPanel();
        t.Arrive();
    }
    // The plug-in's SetKeyDown calls for a key typed on a control, and
    // whether it minimised the table.
    std::pair<Calls, bool> Type(Control& control, Qt::Key key) {
        client.mainForm.SetState(Form::Normal);
        const size_t before = t.Of("SetKeyDown").size();
        control.Widget()->setFocus();
        EXPECT_EQ(client.mainForm.Widget()->focusWidget(), control.Widget());
        QTest::keyClick(control.Widget(), key);
        const Calls calls = t.Of("SetKeyDown");
        return {Calls(calls.begin() + before, calls.end()), client.mainForm.State() == Form::Minimized};
    }

    PluginTable t;
    Client& client = *t.s.t.client;
};

TEST_F(PluginKeys, FunctionKeysReachThePluginFromEveryControl) {
    struct Case {
        const char* what;
        std::function<Control&(Client&)> control;
        Qt::Key key;
        Calls plugin;
        bool minimised;
    };
    const auto bet = [](Client& c) -> Control& { return *c.rewards.betStrip.Txt_chip; };
    const auto count = [](Client& c) -> Control& { return *c.rewards.buyPanel.Txt_buy_num; };
    const auto chat = [](Client& c) -> Control& { return *c.panels.chat.Chat; };
    const Case cases[] = {
        {"F1 in the bet box", bet, Qt::Key_F1, {{"112"}}, true},
        {"F3 in the bet box", bet, Qt::Key_F3, {{"114"}}, false},
        {"F1 in the count box", count, Qt::Key_F1, {{"112"}}, true},
        // The window's boss key, then the table's or the lists' own, which
        // tells the plug-in again.
        {"F1 on the table", [](Client& c) -> Control& { return c.mainForm.Pic1; }, Qt::Key_F1, {{"112"}, {"112"}},
         true},
        {"F1 on a message list", [](Client& c) -> Control& { return *c.table.Sysmsg[0]; }, Qt::Key_F1,
         {{"112"}, {"112"}}, true},
        {"F1 in the chat line", chat, Qt::Key_F1, {{"112"}, {"112"}}, true},
        {"F3 in the chat line, from the line alone", chat, Qt::Key_F3, {{"114"}}, false},
        {"F7, which no handler takes", bet, Qt::Key_F7, {}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Type(row.control(client), row.key), std::make_pair(row.plugin, row.minimised));
    }
    EXPECT_EQ(t.Unknown(), Calls{});
}

}  // namespace
