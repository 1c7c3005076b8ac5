// The chat box of a logged-in client, typed on its real widget: the gate
// between two lines, the word filter, pasted text, the private prefix of an
// avatar click and the box's function keys.
#include "connected_client.h"

#include "connection/commands.h"
#include "panels/panels_constants.h"
#include "platform/gbk.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Fixture for the chat box tests. It logs in and sets the form to Normal. It gives the local
// player, at position 0, SeatBit 2, and seats bob at 4 and carol at 8.
struct ChatEntry : ::testing::Test {
    ConnectedClient s;
    Client& client = *s.t.client;
    Connection& c = s.c;
    Panels& panels = client.panels;

    void SetUp() override {
        ASSERT_TRUE(s.LogIn());
        client.mainForm.SetState(Form::Normal);
        // SeatBit 2 is the value SentLine checks in byte 6 of every chat frame as the sender.
        client.table.custom[0].seat = 2;
        client.dispatch.Detail[0].username = "alice";
        SitDown(1, "bob", 4);
        SitDown(2, "carol", 8);
        // Drains whatever the login left in the send queue, so Queued and SentLine see only frames
        // sent by the test itself.
        Queued();
    }
    // Fills both per-position tables: the name a private prefix shows and the SeatBit a private
    // line is addressed to. For example, carol's 8 comes back as the target byte in
    // AvatarClickMakesTheLinePrivate.
    void SitDown(int position, const std::string& name, uint8_t seat) {
        client.dispatch.Detail[position].username = name;
        client.table.custom[position].seat = seat;
    }
    // The chat control wraps a QLineEdit, and the cast relies on that widget type.
    QLineEdit& Box() { return *static_cast<QLineEdit*>(panels.chat.Chat->Widget()); }
    // Focus is set before the click so the key reaches the box as it would from the keyboard.
    void Key(Qt::Key key) {
        Box().setFocus();
        QTest::keyClick(&Box(), key);
    }
    // The text in the box, then Enter.
    void Enter(const std::string& utf8) {
        // Sets the text as GBK, the encoding the panel stores, without typing it, so the Enter
        // handler sees the whole string at once.
        panels.chat.Chat->SetText(gbk::FromUtf8(utf8));
        Key(Qt::Key_Return);
    }
    void ClickAvatar(int position) {
        // Clicks just inside the avatar at (3,3). processEvents then lets queued handlers finish
        // before the test reads the box.
        QTest::mouseClick(client.table.Tou[position]->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
    }
    // Taking a frame removes it from the link, so a second call returns only frames queued after
    // the first.
    std::vector<Frame> Queued() {
        std::vector<Frame> frames;
        while (c.link.HasFrameToSend()) frames.push_back(c.link.TakeFrameToSend());
        return frames;
    }
    // The text region of the one chat frame queued, in UTF-8; "" when none.
    std::string SentLine(int* target = nullptr) {
        const std::vector<Frame> frames = Queued();
        if (frames.empty()) return "";
        EXPECT_EQ(frames.size(), 1u);
        const Frame& f = frames[0];
        // Bytes 3, 6 and 9 must hold the chat command, the sender's SeatBit 2 and the text kind.
        EXPECT_EQ((std::vector<int>{f[3], f[6], f[9]}), (std::vector<int>{CMD_CHAT, 2, CHAT_KIND_TEXT}));
        if (target) *target = f[11];
        // The text field is a fixed 200 bytes from byte 16. Going through c_str cuts it at its
        // first zero byte, so the padding never reaches the comparison.
        return gbk::ToUtf8(std::string(reinterpret_cast<const char*>(&f[16]), 200).c_str());
    }
    std::string LastHistoryLine() {
        const ListBox& history = *panels.chat.Text1;
        // Converts the newest history row from GBK, or returns an empty string when the list has
        // no rows.
        return history.ListCount() ? gbk::ToUtf8(history.List(history.ListCount() - 1)) : "";
    }
    std::string BoxText() { return gbk::ToUtf8(panels.chat.Chat->Text()); }
};

// The first Enter sends the line, empties the box and starts the gate timer at CHAT_GATE_MS. Only
// the timer firing reopens the gate.
TEST_F(ChatEntry, EnterSendsOneLinePerGateInterval) {
    Enter("hello");
    EXPECT_EQ(SentLine(), "alice说道: hello");
    EXPECT_EQ(BoxText(), "");
    EXPECT_TRUE(panels.chat.TimerChat->Enabled());
    EXPECT_EQ(panels.chat.TimerChat->Interval(), CHAT_GATE_MS);

    // Too soon: the line is dropped with a note in the history.
    Enter("again");
    EXPECT_EQ(SentLine(), "");
    EXPECT_EQ(LastHistoryLine(), "（发送消息太快！）");
    EXPECT_EQ(BoxText(), "");
    // An empty box during the gate leaves no note.
    const int lines = panels.chat.Text1->ListCount();
    Enter("");
    EXPECT_EQ(panels.chat.Text1->ListCount(), lines);

    // Fire runs the timer's handler directly, standing in for the interval passing. It reopens the
    // gate and disables the timer.
    panels.chat.TimerChat->Fire();
    EXPECT_FALSE(panels.chat.TimerChat->Enabled());
    Enter("later");
    EXPECT_EQ(SentLine(), "alice说道: later");
}

// No case sends anything, and each leaves its text in the box. Only blank or fully filtered text
// closes the gate (g_chat_allowed 0). Watching or an inactive table leaves it open at -1.
TEST_F(ChatEntry, EnterThatSendsNothing) {
    struct Case {
        const char* what;
        std::function<void(ChatEntry&)> set;
        bool closes_gate;
    };
    const Case cases[] = {
        {"blanks only", [](ChatEntry&) {}, true},
        {"watching", [](ChatEntry& t) { t.client.session.g_watch_mode = -1; }, false},
        {"table not active", [](ChatEntry& t) { t.c.g_table_active = 0; }, false},
        {"all filtered", [](ChatEntry&) {}, true},
    };
    // texts[i] pairs with cases[i]. The last text is made only of filtered words, so filtering
    // leaves nothing to send.
    const char* texts[] = {"   ", "hello", "hello", "shitfuck"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Every round resets watch mode, marks the table active and fires the timer. This way each
        // case changes exactly one condition from an open gate.
        c.client.session.g_watch_mode = 0;
        c.g_table_active = -1;
        panels.chat.TimerChat->Fire();
        cases[i].set(*this);
        Enter(texts[i]);
        EXPECT_EQ(SentLine(), "");
        EXPECT_EQ(BoxText(), texts[i]);
        EXPECT_EQ(panels.chat.g_chat_allowed, cases[i].closes_gate ? 0 : -1);
    }
}

// With exactly CHAT_HISTORY_CAP rows a key leaves them alone. With one row more, the next key
// empties the whole history.
TEST_F(ChatEntry, HistoryIsClearedAtTheKeyAfterItPassedTheCap) {
    for (int count : {CHAT_HISTORY_CAP, CHAT_HISTORY_CAP + 1}) {
        panels.chat.Text1->Clear();
        for (int i = 0; i < count; ++i) panels.chat.Text1->AddItem("line");
        // Any key in the box runs the cap check; A is simply a printable key.
        Key(Qt::Key_A);
        EXPECT_EQ(panels.chat.Text1->ListCount(), count > CHAT_HISTORY_CAP ? 0 : count);
    }
}

TEST_F(ChatEntry, FilterRemovesTheListedWordsInOrder) {
    {
        // The block closes the stream, so the extra word is on disk before FilterChatText first
        // reads the file.
        std::ofstream ini(s.t.Path("chat_filter.ini"));
        ini << "[words]\n1=badword\n";
    }
    struct Case {
        const char* text;
        const char* filtered;
    };
    // Matching is case-sensitive and keeps the surrounding spaces, so a line made only of listed
    // words comes back empty.
    const Case cases[] = {
        {"oh shit", "oh "},
        {"oh Shit", "oh Shit"},
        {"婊子养的x", "x"},
        {"他妈他妈的的", "他妈的"},  // made by a removal: stays
        {"a badword b", "a  b"},
        {"黄色色情", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(gbk::ToUtf8(panels.chat.FilterChatText(gbk::FromUtf8(row.text))), row.filtered);
    }
    // A word is matched from a character only, never from the trail byte of
    // a double-byte one.
    const std::string trail_s = "\x81s" "hit";
    EXPECT_EQ(panels.chat.FilterChatText(trail_s), trail_s);
}

TEST_F(ChatEntry, PastedTextIsFilteredCutWholeAndGated) {
    // 4 characters of name and "说道: " leave 92 of the 100 characters.
    client.dispatch.Detail[0].username = "abcd";
    std::string text;
    // 120 double-byte characters, far more than the 92 that fit, so the cut must land on a
    // character boundary.
    for (int i = 0; i < 60; ++i) text += "中文";
    // The leading listed word must be removed before the cut. Otherwise the kept text would start
    // with it and lose four characters of the tail.
    QApplication::clipboard()->setText(QString::fromUtf8("shit" + text));
    Box().setFocus();
    Box().paste();
    Key(Qt::Key_Return);
    const std::vector<Frame> frames = Queued();
    ASSERT_EQ(frames.size(), 1u);
    const std::string sent(reinterpret_cast<const char*>(&frames[0][16]), 200);
    // gbk::Left counts characters, so the expected body is 92 characters, 184 bytes. Together with
    // the 10-byte prefix, that is 194 of the 200 bytes.
    const std::string expected = gbk::FromUtf8("abcd说道: ") + gbk::Left(gbk::FromUtf8(text), 92);
    EXPECT_EQ(sent.substr(0, expected.size()), expected);
    // Every byte after the expected text is zero, so no half character or leftover tail was
    // written.
    EXPECT_EQ(sent.find_first_not_of('\0', expected.size()), std::string::npos);

    // A second paste sent before the timer fires is refused by the gate.
    Box().paste();
    Key(Qt::Key_Return);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(LastHistoryLine(), "（发送消息太快！）");
}

TEST_F(ChatEntry, AvatarClickMakesTheLinePrivate) {
    ClickAvatar(1);
    EXPECT_EQ(BoxText(), "你对bob说: ");
    // The avatar click also moves focus to the box.
    EXPECT_EQ(client.mainForm.Widget()->focusWidget(), &Box());
    // The prefix alone is nothing to send.
    Key(Qt::Key_Return);
    EXPECT_EQ(SentLine(), "");
    // Reopens the gate in case the prefix-only Enter closed it, as blank text does in
    // EnterThatSendsNothing.
    panels.chat.TimerChat->Fire();

    panels.chat.Chat->SetText(panels.chat.Chat->Text() + "hi");
    // A second avatar click swaps bob's prefix for carol's and keeps the typed text after it.
    ClickAvatar(2);
    EXPECT_EQ(BoxText(), "你对carol说: hi");
    Key(Qt::Key_Return);
    int target = -1;
    // The sent line names the sender in place of the prefix's second person, and the target byte
    // carries carol's SeatBit 8.
    EXPECT_EQ(SentLine(&target), "alice对carol说: hi");
    EXPECT_EQ(target, 8);
    EXPECT_TRUE(panels.chat.g_private_prefix.empty());
}

// Position 0 is the local player, position 3 has an empty name, and the inactive table blocks
// position 1. None of these clicks sets a prefix.
TEST_F(ChatEntry, AvatarClicksThatDoNothing) {
    client.dispatch.Detail[3].username.clear();
    ClickAvatar(0);
    ClickAvatar(3);
    c.g_table_active = 0;
    ClickAvatar(1);
    EXPECT_EQ(BoxText(), "");
    EXPECT_TRUE(panels.chat.g_private_prefix.empty());
}

TEST_F(ChatEntry, BackspaceIntoThePrefixTakesItAllAway) {
    ClickAvatar(1);
    panels.chat.Chat->SetText(panels.chat.Chat->Text() + "hi");
    // At the end the key deletes as usual.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(BoxText(), "你对bob说: h");
    panels.chat.Chat->SetText(panels.chat.Chat->Text() + "i");
    // gbk::Length gives the prefix length in characters, which places the cursor right after the
    // prefix.
    Box().setCursorPosition(gbk::Length(panels.chat.g_private_prefix));
    Key(Qt::Key_Backspace);
    // Backspace at the prefix boundary removes the whole prefix and resets the target to 0, so the
    // line then goes to the table.
    EXPECT_EQ(BoxText(), "hi");
    EXPECT_EQ(Box().cursorPosition(), 2);
    EXPECT_TRUE(panels.chat.g_private_prefix.empty());
    EXPECT_EQ(panels.chat.g_private_target, 0);
    Key(Qt::Key_Return);
    int target = -1;
    EXPECT_EQ(SentLine(&target), "alice说道: hi");
    EXPECT_EQ(target, 0);
}

// F2 leaves the form state, auto play and the history window as they were. F1 minimizes the form,
// sets auto play to -1, zeroes the countdown and hides the history.
TEST_F(ChatEntry, F1InTheBoxIsTheBossKeyAndF2DoesNothingWithoutThePlugIn) {
    c.client.session.g_countdown_secs = 8;
    panels.chat.Talk->Show();
    Key(Qt::Key_F2);
    EXPECT_EQ(client.mainForm.State(), Form::Normal);
    EXPECT_EQ(c.client.session.g_auto_play, 0);
    EXPECT_TRUE(panels.chat.Talk->Visible());
    Key(Qt::Key_F1);
    EXPECT_EQ(client.mainForm.State(), Form::Minimized);
    EXPECT_EQ(c.client.session.g_auto_play, -1);
    EXPECT_EQ(c.client.session.g_countdown_secs, 0);
    EXPECT_FALSE(panels.chat.Talk->Visible());
}

TEST_F(ChatEntry, FocusInTheBoxIsNoted) {
    QWidget* window = client.mainForm.Widget()->window();
    window->activateWindow();
    // Focus events only arrive in an active window, so the test waits up to 2000 ms for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 2000));
    Box().setFocus();
    // The flag is -1 while the box has focus and returns to 0 once another control takes focus.
    EXPECT_EQ(panels.chat.g_prop_menu_flag, -1);
    client.mainForm.Pic1.Widget()->setFocus();
    EXPECT_EQ(panels.chat.g_prop_menu_flag, 0);
}

}  // namespace
