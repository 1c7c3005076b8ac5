// The rules window: rule.ini shown as written and read once, its place, the
// toolbar's toggle, and dragging by the left button only.
#include "../table/table_client.h"

#include "panels/rules_window.h"
#include "platform/gbk.h"

#include <QApplication>
#include <QMouseEvent>
#include <fstream>

namespace {

// Toolbar index passed to AnNiu_Click; the first test shows that clicking it once shows the rules
// window and clicking it again hides it.
constexpr int16_t TOOL_RULES = 7;

class RulesWindow : public ::testing::Test {
protected:
    Client& client() { return tc.client(); }
    RulesForm& rules() { return client().panels.rules.Rules(); }
    // Writes in binary mode so GBK bytes and "\r\n" reach the file unchanged. The temporary stream
    // is closed at the end of the statement, so the file is complete before the client reads it.
    void WriteRules(const std::string& bytes) {
        std::ofstream(tc.t.Path("rule.ini"), std::ios::binary) << bytes;
    }
    // Sends one mouse event synchronously. A release holds no buttons, while a press or move holds
    // `button`. A move reports NoButton as the event's own button. The global position comes from
    // mapToGlobal so that a drag can be measured in screen terms.
    static void Press(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // A press at (100, 100), a move by (40, 25) and the release.
    void Drag(Qt::MouseButton button) {
        QWidget* surface = rules().Widget();
        Press(surface, QEvent::MouseButtonPress, QPoint(100, 100), button);
        Press(surface, QEvent::MouseMove, QPoint(140, 125), button);
        Press(surface, QEvent::MouseButtonRelease, QPoint(140, 125), button);
    }

    TableClient tc;
};

// The expected place centres the window over the table window. For example, with a 1024x768 main
// form the expected left is main.Left() + 344.5 and the top is main.Top() + 117.5. The 1e-6
// tolerance admits that half pixel.
TEST_F(RulesWindow, WithoutTheFileItShowsOnlyItsTitleOpaqueAndCentred) {
    client().play.AnNiu_Click(TOOL_RULES);
    const Form& main = client().mainForm;
    EXPECT_TRUE(rules().Visible());
    EXPECT_EQ(gbk::ToUtf8(rules().Caption()), "规则");
    EXPECT_EQ(gbk::ToUtf8(rules().Label1.Caption()), "规则");
    // No rule.ini has been written in this test, so the text label stays empty.
    EXPECT_EQ(rules().Label2.Caption(), "");
    EXPECT_DOUBLE_EQ(rules().Widget()->windowOpacity(), 1.0);
    EXPECT_EQ(rules().Width(), 335);
    EXPECT_EQ(rules().Height(), 533);
    EXPECT_NEAR(rules().Left(), main.Left() + (main.Width() - rules().Width()) / 2, 1e-6);
    EXPECT_NEAR(rules().Top(), main.Top() + (main.Height() - rules().Height()) / 2, 1e-6);
    client().play.AnNiu_Click(TOOL_RULES);
    EXPECT_FALSE(rules().Visible());
}

// Comparing with the written bytes shows that nothing is converted: not the GBK text, not "\r\n",
// and not the blank line. Each case overwrites the same file, and a missing file reads as "".
TEST_F(RulesWindow, FileIsReadByteForByte) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"Chinese lines", gbk::FromUtf8("一、基本规则\r\n每局四人。\r\n\r\n二、胡牌\r\n") + std::string(600, 'x')},
        {"no final line break", gbk::FromUtf8("红中可代替任意牌")},
    };
    for (const auto& c : cases) {
        WriteRules(c.bytes);
        EXPECT_EQ(ReadRulesText(tc.t.Path("rule.ini")), c.bytes) << c.what;
    }
    EXPECT_EQ(ReadRulesText(tc.t.Path("missing.ini")), "");
}

// Read at the first use, even a hide; later changes to the file are not seen.
TEST_F(RulesWindow, FileIsReadOnceAtTheFirstUse) {
    const std::string text = gbk::FromUtf8("规则一\r\n规则二");
    WriteRules(text);
    // The picture click creates the rules panel and reads the file without showing the window.
    client().play.Pic1_Click();
    ASSERT_TRUE(client().panels.rules.rule);
    EXPECT_FALSE(rules().Visible());
    EXPECT_EQ(rules().Label2.Caption(), text);
    // Rewritten after the first read: the caption still holds the earlier text once shown, so
    // showing does not read the file again.
    WriteRules(gbk::FromUtf8("新规则"));
    client().panels.rules.ToggleRules();
    EXPECT_TRUE(rules().Visible());
    EXPECT_EQ(rules().Label2.Caption(), text);
}

TEST_F(RulesWindow, OnlyTheLeftButtonDragsIt) {
    client().panels.rules.ToggleRules();
    const double left = rules().Left(), top = rules().Top();
    // A right-button drag must leave the place exactly unchanged, hence EXPECT_EQ rather than a
    // tolerance.
    Drag(Qt::RightButton);
    EXPECT_EQ(rules().Left(), left);
    EXPECT_EQ(rules().Top(), top);
    Drag(Qt::LeftButton);
    // A tolerance of one pixel absorbs rounding between the fractional Left/Top and widget pixels.
    EXPECT_NEAR(rules().Left(), left + 40, 1);
    EXPECT_NEAR(rules().Top(), top + 25, 1);
    // It keeps the dragged place when shown again.
    client().panels.rules.HideRules();
    client().panels.rules.ToggleRules();
    EXPECT_NEAR(rules().Left(), left + 40, 1);
}

}  // namespace
