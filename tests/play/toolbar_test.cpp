// The toolbar's buttons and the table surface's mouse on a logged-in client:
// the hover pictures, the start button, the chat line, the window toggles and
// the table click that closes them.
#include "connected_client.h"

#include "connection/commands.h"

#include "media/vos_set_form.h"
#include "platform/gbk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The values are indexes into client.table.AnNiu and the toolbar state arrays, so START is 2,
// which is why the start checks read g_toolbar_state[2]; HAND_RESULT and ALL_RESULTS keep the
// later indexes in place.
enum { SEND_CHAT, CHAT_HISTORY, START, SOUND, MINIMISE, HAND_RESULT, ALL_RESULTS, RULES, EXIT };

// SetUp puts the own player in seat 2 as alice, the seat and name the ready and chat frames are
// checked against, then drains the link so each test sees only the frames its own clicks queue.
struct Toolbar : ::testing::Test {
    ConnectedClient s;
    Client& client = *s.t.client;
    Connection& c = s.c;
    Play& play = client.play;

    void SetUp() override {
        ASSERT_TRUE(s.LogIn());
        client.mainForm.SetState(Form::Normal);
        client.table.custom[0].seat = 2;
        client.dispatch.Detail[0].username = "alice";
        Queued();
    }
    void Click(int button) {
        // processEvents lets any handler the click queued run before the test's checks.
        QTest::mouseClick(client.table.AnNiu[button]->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    int Gif(int entry) { return client.media.g_toolbar_gifs[entry]; }
    // A point of the table surface with no control over it.
    QPoint Bare() {
        // Scans a 7-pixel grid and returns the first point no child control covers; with none it
        // records a failure and returns (0, 0).
        QWidget* table = client.mainForm.Pic1.Widget();
        for (int y = 0; y < table->height(); y += 7)
            for (int x = 0; x < table->width(); x += 7)
                if (!table->childAt(x, y)) return {x, y};
        ADD_FAILURE() << "no bare point on the table";
        return {};
    }
    void MoveOver(QWidget* widget, QPoint at) {
        // A move with no button held, delivered straight to the widget so that widget's own
        // handler sees it.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(widget, &move);
    }
    // Taking the frames empties the outgoing queue, so a second call returns only what was queued
    // in between.
    std::vector<Frame> Queued() {
        std::vector<Frame> frames;
        while (c.link.HasFrameToSend()) frames.push_back(c.link.TakeFrameToSend());
        return frames;
    }
};

TEST_F(Toolbar, HoverShowsTheHighlightUntilThePointerIsBackOnTheTable) {
    struct Case {
        int button;
        int16_t hands;
        int normal;
    };
    // `normal` is the gif entry of the resting picture and normal + 1 the highlighted one, so
    // CHAT_HISTORY rests on entry 2 and hovers on 3; START rests on 4 before any hand and on 6
    // once g_hand_count is 1.
    const Case cases[] = {
        {SEND_CHAT, 0, 0}, {CHAT_HISTORY, 0, 2}, {START, 0, 4}, {START, 1, 6},
        {SOUND, 0, 8},     {MINIMISE, 0, 10},    {RULES, 0, 16}, {EXIT, 0, 18},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.button);
        c.client.session.g_hand_count = row.hands;
        Image& button = *client.table.AnNiu[row.button];
        // The hover handler is called directly; g_toolbar_state2 goes to -1 while highlighted and
        // back to 0 only after a move over a bare point of the table.
        play.AnNiu_MouseMove(static_cast<int16_t>(row.button));
        EXPECT_EQ(button.Picture(), Gif(row.normal + 1));
        EXPECT_EQ(play.g_toolbar_state2[row.button], -1);
        // A move over a button is the button's own.
        MoveOver(button.Widget(), QPoint(3, 3));
        EXPECT_EQ(button.Picture(), Gif(row.normal + 1));
        MoveOver(client.mainForm.Pic1.Widget(), Bare());
        EXPECT_EQ(button.Picture(), Gif(row.normal));
        EXPECT_EQ(play.g_toolbar_state2[row.button], 0);
    }
}

TEST_F(Toolbar, StartButtonReadiesThePlayerOncePerHand) {
    play.UnblockStartButton();
    client.dispatch.SetTablePrepared(false);
    c.g_start_countdown_on = true;
    Click(START);
    EXPECT_EQ(play.g_toolbar_state[2], -1);
    EXPECT_TRUE(client.table.OK[0]->Visible());
    EXPECT_EQ(client.table.AnNiu[START]->Picture(), Gif(6));
    EXPECT_EQ(c.g_ready_pressed, -1);
    EXPECT_EQ(c.g_entered_ok, 0);
    EXPECT_FALSE(c.g_start_countdown_on);
    EXPECT_EQ(client.dispatch.g_table_prepared, -1);
    // The second click of the hand does nothing.
    client.dispatch.SetTablePrepared(false);
    c.g_ready_pressed = 0;
    Click(START);
    EXPECT_EQ(client.dispatch.g_table_prepared, 0);
    EXPECT_EQ(c.g_ready_pressed, 0);
}

// Ready frames the server received: command 16 from the own seat with
// Value(3) = 1.
int ReadyFrames(ConnectedClient& s) {
    const auto frames = s.Received(CMD_CONTINUE);
    // Byte 6 is the sender's seat, 2 as set in SetUp, and byte 15 the continue sub-code.
    return static_cast<int>(std::count_if(frames.begin(), frames.end(), [](const Frame& f) {
        return f[6] == 2 && f[15] == CONT_READY;
    }));
}

TEST_F(Toolbar, StartButtonEndsInOneReadyFrameTwoSecondsLater) {
    play.UnblockStartButton();
    c.g_start_countdown_on = true;
    Click(START);
    Click(START);
    // Even with the start button clicked twice, no ready frame goes out at 1990 ms; after the
    // further 10 ms (2000 ms) and another 10 seconds of ticks, exactly one has gone out.
    s.t.clock.ms += 1990;
    Tick(c, 4);
    EXPECT_EQ(ReadyFrames(s), 0);
    s.t.clock.ms += 10;
    Tick(c, 4);
    s.t.clock.ms += 10000;
    Tick(c, 4);
    EXPECT_EQ(ReadyFrames(s), 1);
}

TEST_F(Toolbar, StartButtonAfterTheTableBrokeUpReturnsToTheHallWithoutLeaving) {
    // With g_leaving at -1 the start button only minimises the table and logs one "restore" to the
    // hall; no continue frame is sent.
    c.g_leaving = -1;
    const auto restores = [this] {
        const auto lines = s.t.Logged("hall-sys");
        return std::count(lines.begin(), lines.end(), std::vector<std::string>{"restore"});
    };
    const auto before = restores();
    QTest::mouseClick(client.table.AnNiu[START]->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(client.mainForm.State(), Form::Minimized);
    EXPECT_EQ(restores(), before + 1);
    EXPECT_TRUE(s.Received(CMD_CONTINUE).empty());
}

TEST_F(Toolbar, SendChatWritesTheLineWithItsSender) {
    const std::string prefix = gbk::FromUtf8("你对bob说: ");
    struct Case {
        std::string text, prefix;
        const char* line;  // UTF-8; null: nothing goes out
        int target;
    };
    // Blank or whitespace text, or text that is only the private prefix, sends nothing and leaves
    // the chat line as typed; the target, 4, reaches the frame only when a prefix is set.
    const Case cases[] = {
        {"hello", "", "alice说道: hello", 0},
        {prefix + "hi", prefix, "alice对bob说: hi", 4},
        {"", "", nullptr, 0},
        {"   ", "", nullptr, 0},
        {prefix, prefix, nullptr, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        client.panels.chat.Chat->SetText(row.text);
        client.panels.chat.g_private_prefix = row.prefix;
        client.panels.chat.g_private_target = 4;
        Click(SEND_CHAT);
        const std::vector<Frame> frames = Queued();
        if (!row.line) {
            EXPECT_TRUE(frames.empty());
            EXPECT_EQ(client.panels.chat.Chat->Text(), row.text);
            continue;
        }
        ASSERT_EQ(frames.size(), 1u);
        const Frame& f = frames[0];
        // Bytes 3, 6, 10 and 11 hold the command, the own seat, 0 and the private target; the GBK
        // text starts at byte 16.
        EXPECT_EQ((std::vector<int>{f[3], f[6], f[10], f[11]}), (std::vector<int>{CMD_CHAT, 2, 0, row.target}));
        EXPECT_EQ(gbk::ToUtf8(reinterpret_cast<const char*>(&f[16])), row.line);
        EXPECT_EQ(client.panels.chat.Chat->Text(), "");
        EXPECT_TRUE(client.panels.chat.g_private_prefix.empty());
    }
}

TEST_F(Toolbar, WindowButtonsToggleAndTheTableClickClosesThem) {
    struct Case {
        int button;
        std::function<bool()> shown;
    };
    const Case cases[] = {
        {CHAT_HISTORY, [this] { return client.panels.chat.Talk->Visible(); }},
        {SOUND, [this] { return client.media.VosSet().Visible(); }},
        {EXIT, [this] { return c.frmExit && c.frmExit->Visible(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.button);
        Click(row.button);
        EXPECT_TRUE(row.shown());
        Click(row.button);
        EXPECT_FALSE(row.shown());
        // The third click leaves each window open, so the table click below has all three to
        // close.
        Click(row.button);
    }
    QTest::mouseClick(client.mainForm.Pic1.Widget(), Qt::LeftButton, {}, Bare());
    for (const Case& row : cases) EXPECT_FALSE(row.shown()) << row.button;
    // A click on a button is not the table's.
    Click(SOUND);
    EXPECT_TRUE(client.media.VosSet().Visible());
}

}  // namespace
