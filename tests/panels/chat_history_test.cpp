// The chat history window: its design, its placements from the toolbar, the
// system-message box and the chat label on both screen sizes, the close bar,
// the Alt-then-C chord in its list, and its widest lines in the client font.
#include "../table/table_client.h"

#include "panels/chat_history.h"
#include "platform/gbk.h"
#include "platform/text_lines.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

constexpr int16_t TOOL_CHAT_HISTORY = 1;

class ChatHistory : public ::testing::Test {
protected:
    explicit ChatHistory(QSize screen = QSize(1024, 768)) : tc(screen) {}
    Client& client() { return tc.client(); }
    TalkForm& talk() { return *client().panels.chat.Talk; }
    // Where the window stands, less the table window's and its table's place.
    QPointF Offset() {
        const MainForm& form = client().mainForm;
        const PictureBox& table = form.Pic1;
        return {talk().Left() - form.Left() - table.Left(), talk().Top() - form.Top() - table.Top()};
    }
    void Type(std::initializer_list<Qt::Key> keys) {
        QWidget* list = client().panels.chat.Text1->Widget();
        list->setFocus();
        for (Qt::Key key : keys) QTest::keyClick(list, key);
    }

    TableClient tc;
};

class SmallChatHistory : public ChatHistory {
protected:
    SmallChatHistory() : ChatHistory(QSize(800, 600)) {}
};

TEST_F(ChatHistory, LoadedHiddenAndTranslucentWithItsListOnIt) {
    EXPECT_FALSE(talk().Visible());
    EXPECT_EQ(gbk::ToUtf8(talk().Caption()), "聊天");
    EXPECT_NEAR(talk().Widget()->windowOpacity(), 200 / 255.0, 1e-3);
    EXPECT_EQ(talk().Width(), 319);
    EXPECT_EQ(talk().Height(), 181);
    const ListBox& list = *client().panels.chat.Text1;
    EXPECT_EQ(list.Widget()->parentWidget(), talk().Widget());
    EXPECT_EQ(talk().Label1.Widget()->cursor().shape(), Qt::BitmapCursor);
}

// The toolbar's button and a press on either system-message line toggle it;
// each opening is topmost at the standard place.
TEST_F(ChatHistory, ToolbarAndSystemLinesToggleItAtTheStandardPlace) {
    const PictureBox& table = client().mainForm.Pic1;
    const std::function<void()> openers[] = {
        [&] { client().play.AnNiu_Click(TOOL_CHAT_HISTORY); },
        [&] { client().table.Sysmsg[0]->MouseDown(); },
        [&] { client().table.Sysmsg[1]->MouseDown(); },
    };
    for (size_t k = 0; k < std::size(openers); ++k) {
        talk().SetTopmost(false);
        openers[k]();
        ASSERT_TRUE(talk().Visible()) << k;
        EXPECT_TRUE(talk().Topmost()) << k;
        EXPECT_NEAR(Offset().x(), 0.3 * table.Width(), 1e-6) << k;
        EXPECT_NEAR(Offset().y(), 0.66 * table.Height(), 1e-6) << k;
        openers[k]();
        EXPECT_FALSE(talk().Visible()) << k;
    }
}

TEST_F(ChatHistory, ChatLabelOpensItWithoutTopmostAndTogglesIt) {
    QTest::mouseClick(client().table.Lbchat->Widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(talk().Visible());
    EXPECT_FALSE(talk().Topmost());
    EXPECT_NEAR(Offset().y(), 0.66 * client().mainForm.Pic1.Height(), 1e-6);
    client().panels.chat.ToggleChatHistoryFromLabel();
    EXPECT_FALSE(talk().Visible());
}

TEST_F(SmallChatHistory, ChatLabelOpensItHalfAPercentHigher) {
    const MainForm& form = client().mainForm;
    ASSERT_LT(client().session.g_scale_y, 1);
    client().panels.chat.OpenChatHistory();
    const QPointF standard = Offset();
    EXPECT_NEAR(standard.x(), 0.22 * form.Width(), 1e-6);
    EXPECT_NEAR(standard.y(), 0.6 * form.Height(), 1e-6);
    talk().Hide();
    client().panels.chat.ToggleChatHistoryFromLabel();
    EXPECT_NEAR(Offset().x(), standard.x(), 1e-6);
    EXPECT_NEAR(standard.y() - Offset().y(), 0.005 * form.Height(), 1e-6);
}

TEST_F(ChatHistory, CloseBarHidesIt) {
    client().panels.chat.OpenChatHistory();
    QTest::mouseClick(talk().Label1.Widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(talk().Visible());
}

TEST_F(ChatHistory, AltThenCInTheListHidesItAnyKeyBetweenCancels) {
    const struct {
        std::initializer_list<Qt::Key> keys;
        bool hidden;
    } cases[] = {
        {{Qt::Key_Alt, Qt::Key_C}, true},
        {{Qt::Key_C, Qt::Key_Alt}, true},
        {{Qt::Key_Alt, Qt::Key_Down, Qt::Key_C}, false},
        {{Qt::Key_C}, false},
    };
    for (const auto& c : cases) {
        client().panels.chat.TakeChordKey(0);
        client().panels.chat.OpenChatHistory();
        Type(c.keys);
        EXPECT_EQ(!talk().Visible(), c.hidden) << c.keys.size();
    }
}

// Lines survive hiding and showing; the return to idle empties the list.
TEST_F(ChatHistory, LinesSurviveHidingAndIdleEmptiesThem) {
    client().media.ShowSysMsg(gbk::FromUtf8("欢迎"));
    client().panels.chat.ToggleChatHistory();
    client().panels.chat.ToggleChatHistory();
    client().panels.chat.ToggleChatHistory();
    EXPECT_EQ(client().panels.chat.Text1->ListCount(), 1);
    client().panels.ResetToIdle();
    EXPECT_EQ(client().panels.chat.Text1->ListCount(), 0);
}

// The client's own font, as its start-up sets it, while the client lives.
struct ClientFont {
    ClientFont() { QApplication::setFont(QFont("WenQuanYi Micro Hei", 9)); }
    ~ClientFont() { QApplication::setFont(saved); }
    QFont saved = QApplication::font();
};

class ChatHistoryInClientFont : public ::testing::Test {
protected:
    ClientFont font;
    TableClient tc;
};

// Received lines wrap at 50 columns: the widest such lines of Chinese, the
// 51 columns of a single-byte character and 25 double-byte ones included,
// show whole beside the scroll bar, with no character given to an ellipsis.
TEST_F(ChatHistoryInClientFont, WidestFiftyColumnLinesShowWhole) {
    Panels& panels = tc.client().panels;
    const std::string lines[] = {
        "麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤",
        "W鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫",
        "小梅说道：快点吧，我等得花儿都谢了！到底还打不打？",
        "ＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷ",
    };
    // Enough rows for the scroll bar.
    for (int round = 0; round < 5; ++round)
        for (const std::string& line : lines) {
            const std::vector<std::string> items = WrapText(gbk::FromUtf8(line), 50);
            ASSERT_EQ(items.size(), 1u) << line;
            panels.chat.AddChatHistory(items);
        }
    panels.chat.OpenChatHistory();
    auto* list = static_cast<QListWidget*>(panels.chat.Text1->Widget());
    list->doItemsLayout();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < static_cast<int>(std::size(lines)); ++row) {
        const QString text = list->item(row)->text();
        const int needed = list->sizeHintForIndex(list->model()->index(row, 0)).width();
        EXPECT_GE(needed, metrics.horizontalAdvance(text)) << text.toStdString();
        EXPECT_LE(needed, list->viewport()->width()) << text.toStdString();
    }
}

// The system-message box takes the same lines cut at 50 columns: each shows
// whole in its newest row, no scroll bar taking the end of it.
TEST_F(ChatHistoryInClientFont, WidestFiftyColumnLinesShowWholeInTheSystemMessageBox) {
    tc.client().mainForm.Show();
    auto* box = static_cast<QListWidget*>(tc.table().Sysmsg[1]->Widget());
    for (const char* line : {"麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤麤", "W鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫",
                             "小梅说道：快点吧，我等得花儿都谢了！到底还打不打？"}) {
        tc.client().media.PushSysLine(gbk::Left(gbk::FromUtf8(line), 50));
        box->doItemsLayout();
        QCoreApplication::processEvents();
        EXPECT_FALSE(box->verticalScrollBar()->isVisible()) << line;
        const int needed = box->sizeHintForIndex(box->model()->index(0, 0)).width();
        EXPECT_GE(needed, QFontMetrics(box->font()).horizontalAdvance(box->item(0)->text())) << line;
        EXPECT_LE(needed, box->viewport()->width()) << line;
    }
}

}  // namespace
