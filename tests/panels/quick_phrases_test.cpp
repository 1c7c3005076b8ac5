// The quick-phrase window: the phrase file's rows, the window's design, the
// word button that opens, switches and closes it, its tabs, and the frame a
// double click on a phrase sends.
#include "../table/table_client.h"
#include "connected_client.h"
#include "word_windows.h"

#include "connection/commands.h"
#include "panels/emoticon_picker.h"
#include "panels/quick_phrases.h"
#include "platform/gbk.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

namespace {

// ReadPhrases returns GBK bytes, so each row is converted to UTF-8 before it is compared with the
// UTF-8 literals in the cases.
std::vector<std::string> Utf8(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const std::string& text : texts) out.push_back(gbk::ToUtf8(text));
    return out;
}

// Reads every row from index 0 to ListCount()-1 and converts each from GBK. An empty list gives an
// empty vector.
std::vector<std::string> Rows(const ListBox& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.ListCount(); ++i) rows.push_back(gbk::ToUtf8(list.List(i)));
    return rows;
}

// Only keys 1 and 3 are written, so every other row the count asks for comes back empty. For
// example, num=3.5 rounds to 4 rows: "一", "", "三", "".
TEST(PhraseFile, RowsFollowNumAndItsKeys) {
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/chat.ini").toStdString();
    struct Case {
        const char* num;  // null: no "num" key
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"3", {"一", "", "三"}},  // key 2 is missing
        {"2.5", {"一", ""}},      // halves go to the even neighbour
        {"3.5", {"一", "", "三", ""}},
        {"2abc", {"一", ""}},
        {"abc", {}},
        {nullptr, {}},
        {"-2", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.num ? row.num : "(none)");
        if (row.num)
            WriteIni(path, {"[Phrase1]", std::string("num=") + row.num, "1=一", "3=三"});
        else
            WriteIni(path, {"[Phrase1]", "1=一"});
        EXPECT_EQ(Utf8(ReadPhrases(path, "Phrase1")), row.rows);
    }
    // A section that is absent from the file and a file that does not exist both give no rows.
    EXPECT_TRUE(ReadPhrases(path, "Phrase2").empty());
    EXPECT_TRUE(ReadPhrases((folder.path() + "/none.ini").toStdString(), "Phrase1").empty());
}

// Each of these counts, including one past the 32-bit signed range, yields exactly MAX_PHRASES
// rows even though no phrase keys exist.
TEST(PhraseFile, AHugeCountIsCapped) {
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/chat.ini").toStdString();
    for (const char* num : {"1000", "1001", "4000000000"}) {
        WriteIni(path, {"[Phrase2]", std::string("num=") + num});
        EXPECT_EQ(ReadPhrases(path, "Phrase2").size(), size_t(MAX_PHRASES)) << num;
    }
}

// The constructor writes chat.ini before any test reaches the form: two phrases under Phrase1 and
// one under Phrase2. The screen size is a parameter so SmallQuickPhrases can build the same
// fixture at 800x600.
class QuickPhrases : public ::testing::Test {
protected:
    explicit QuickPhrases(QSize screen = QSize(1024, 768)) : tc(screen) {
        WriteIni(tc.t.Path("chat.ini"), {"[Phrase1]", "num=2", "1=你好", "2=再见", "[Phrase2]", "num=1", "1=快点"});
    }
    Client& client() { return tc.client(); }
    Panels& panels() { return client().panels; }
    // words.huifu stays null until a phrase lookup or a hide creates the form, as the next two
    // tests check.
    QuickPhraseForm& huifu() { return panels().words.QuickPhrases(); }
    void ClickWordButton() { Click(*client().table.imgword2); }
    // Gives the window's position relative to the table, which the opening tests compare with
    // fractions of the table's size.
    QPointF Offset() { return OffsetOverTable(client(), huifu()); }

    TableClient tc;
};

class SmallQuickPhrases : public QuickPhrases {
protected:
    SmallQuickPhrases() : QuickPhrases(QSize(800, 600)) {}
};

// QuickPhrase(1, 2) both creates the form and returns row 2 of list 1. Rows are numbered from 1
// here, so row 2 is "再见".
TEST_F(QuickPhrases, LoadsHiddenAndTranslucentWithTheFilesLists) {
    EXPECT_EQ(panels().words.huifu, nullptr);
    EXPECT_EQ(gbk::ToUtf8(panels().words.QuickPhrase(1, 2)), "再见");
    ASSERT_NE(panels().words.huifu, nullptr);
    EXPECT_FALSE(huifu().Visible());
    EXPECT_NEAR(huifu().Widget()->windowOpacity(), 200 / 255.0, 1e-3);
    EXPECT_EQ(huifu().Width(), 319);
    EXPECT_EQ(huifu().Height(), 180);
    EXPECT_EQ(Rows(*huifu().List1), (std::vector<std::string>{"你好", "再见"}));
    EXPECT_EQ(Rows(*huifu().List2), (std::vector<std::string>{"快点"}));
    EXPECT_EQ(huifu().List2->Widget()->toolTip().toStdString(), "双击后发送你想说的话");
    EXPECT_EQ(huifu().List1->FontSize(), 14.25);
    // Rows past either end of a list, and lists that do not exist, are empty.
    for (auto [list, row] : std::vector<std::pair<int, int>>{{1, 0}, {1, 3}, {2, 2}, {0, 1}, {3, 1}, {1, -1}})
        EXPECT_EQ(panels().words.QuickPhrase(int16_t(list), int16_t(row)), "") << list << "," << row;
}

// Hiding before any opening still builds the form and fills its lists from the file.
TEST_F(QuickPhrases, HidingLoadsItToo) {
    panels().words.HideQuickPhrases();
    ASSERT_NE(panels().words.huifu, nullptr);
    EXPECT_EQ(huifu().List1->ListCount(), 2);
}

// First click: open on list 2; second: closed. With list 1 shown a click
// switches back to list 2 instead of closing.
TEST_F(QuickPhrases, WordButtonOpensSwitchesAndCloses) {
    // The chat history is opened first so the test can see that showing the phrases hides its Talk
    // panel.
    panels().chat.OpenChatHistory();
    ClickWordButton();
    ASSERT_TRUE(huifu().Visible());
    EXPECT_FALSE(panels().chat.Talk->Visible());
    EXPECT_TRUE(huifu().Topmost());
    EXPECT_TRUE(huifu().List2->Visible());
    EXPECT_FALSE(huifu().List1->Visible());
    // At the default 1024x768 screen the offset follows Pic1's size. For example, a
    // 1000-pixel-wide table puts the window 300 pixels from its left edge.
    const PictureBox& table = client().mainForm.Pic1;
    EXPECT_NEAR(Offset().x(), 0.30 * table.Width(), 1e-6);
    EXPECT_NEAR(Offset().y(), 0.66 * table.Height(), 1e-6);
    ClickWordButton();
    EXPECT_FALSE(huifu().Visible());

    // Picture2_Click switches the open window to list 1. The following word-button click then
    // returns it to list 2 instead of closing it.
    ClickWordButton();
    huifu().Picture2_Click();
    EXPECT_TRUE(huifu().List1->Visible());
    ClickWordButton();
    EXPECT_TRUE(huifu().Visible());
    EXPECT_TRUE(huifu().List2->Visible());
    EXPECT_FALSE(huifu().List1->Visible());
}

// On an 800x600 screen the offset is taken from the main form's size, with 22% and 60% in place of
// Pic1's 30% and 66%.
TEST_F(SmallQuickPhrases, OpensByTheTableWindowsSize) {
    ClickWordButton();
    const MainForm& form = client().mainForm;
    EXPECT_NEAR(Offset().x(), 0.22 * form.Width(), 1e-6);
    EXPECT_NEAR(Offset().y(), 0.60 * form.Height(), 1e-6);
}

// The picker and the phrases close each other.
TEST_F(QuickPhrases, ThePickerAndThePhrasesCloseEachOther) {
    // imgword1 opens the emoticon picker, which hides the phrases. Opening the phrases again hides
    // the picker.
    ClickWordButton();
    Click(*client().table.imgword1);
    EXPECT_FALSE(huifu().Visible());
    EXPECT_TRUE(panels().words.Emoticons().Visible());
    ClickWordButton();
    EXPECT_TRUE(huifu().Visible());
    EXPECT_FALSE(panels().words.Emoticons().Visible());
}

// The tabs are crossed: Picture2 shows List1 and Picture1 shows List2. Their resting pictures are
// 832 and 834.
TEST_F(QuickPhrases, TabsShowTheOtherListAndTheirPictures) {
    QuickPhraseForm& form = huifu();
    Click(*form.Picture2, QPoint(3, 3));
    EXPECT_TRUE(form.List1->Visible());
    EXPECT_FALSE(form.List2->Visible());
    EXPECT_EQ((std::pair{form.Picture1->Picture(), form.Picture2->Picture()}), (std::pair{832, 834}));
    form.Picture1_Click();
    EXPECT_TRUE(form.List2->Visible());
    EXPECT_FALSE(form.List1->Visible());

    // Entering each tab moves it to the next picture id, 833 and 835. ResetPhraseTabs puts both
    // back.
    Enter(*form.Picture1);
    Enter(*form.Picture2);
    EXPECT_EQ((std::pair{form.Picture1->Picture(), form.Picture2->Picture()}), (std::pair{833, 835}));
    panels().words.ResetPhraseTabs();
    EXPECT_EQ((std::pair{form.Picture1->Picture(), form.Picture2->Picture()}), (std::pair{832, 834}));
}

// Entering the word button swaps picture 664 for 666 and sets Tag to "1".
TEST_F(QuickPhrases, WordButtonShowsItsHoverPictureOnce) {
    Image& button = *client().table.imgword2;
    ASSERT_EQ(button.Picture(), 664);
    Enter(button);
    EXPECT_EQ(button.Picture(), 666);
    EXPECT_EQ(button.Tag, "1");
    // Disabled, or already showing it: nothing changes.
    button.Tag = "0";
    button.SetEnabled(false);
    // The picture and Tag are restored to their pre-hover values by hand, so the disabled state is
    // what keeps the next Enter from changing them.
    client().media.LoadResPicture(button, 664);
    Enter(button);
    EXPECT_EQ(button.Picture(), 664);
    EXPECT_EQ(button.Tag, "0");
}

// Label1 serves as the close bar.
TEST_F(QuickPhrases, CloseBarHidesIt) {
    ClickWordButton();
    Click(*huifu().Label1);
    EXPECT_FALSE(huifu().Visible());
}

// A logged-in client at a table: the phrase a double click sends.
struct PhraseSending : ::testing::Test {
    ConnectedClient s;
    Client& client = *s.t.client;
    Panels& panels = client.panels;

    // Phrase2 declares num=4 but defines only three keys, so its fourth row is empty. The seats
    // and names set here are the ones the sent frames carry.
    void SetUp() override {
        WriteIni(s.t.Path("chat.ini"), {"[Phrase1]", "num=4", "1=一", "2=二", "3=三", "4=四号", "[Phrase2]",
                                        "num=4", "1=甲", "2=乙", "3=丙"});
        ASSERT_TRUE(s.LogIn());
        client.table.custom[0].seat = 2;
        client.table.custom[0].name = "alice01";
        client.dispatch.Detail[0].username = "alice";
        client.dispatch.Detail[1].username = "bob";
        client.table.custom[1].seat = 4;
        // Drains the frames queued by logging in, so each test sees only its own.
        Queued();
    }
    // Takes every pending frame from the link, in send order.
    std::vector<Frame> Queued() {
        std::vector<Frame> frames;
        while (s.c.link.HasFrameToSend()) frames.push_back(s.c.link.TakeFrameToSend());
        return frames;
    }
    // Rows are 0-based here. A row at or past ListCount() is not selected, so the double click
    // acts on whatever selection was already there.
    void DoubleClick(int list, int row) {
        ListBox& rows = panels.words.QuickPhrases().PhraseList(list);
        if (row < rows.ListCount()) rows.SetListIndex(row);
        rows.DblClick();
    }
    // c_str() stops the string at the first zero byte, so the zero padding after the text is
    // dropped before the GBK-to-UTF-8 conversion.
    static std::string Text(const Frame& f, int at, int size) {
        return gbk::ToUtf8(std::string(reinterpret_cast<const char*>(&f[at]), size_t(size)).c_str());
    }
};

// Index 3 of list 1 is "四号". The frame carries the list number at byte 9, the 1-based row 4 at
// byte 15, the sender's seat 2 at byte 6, 0 at byte 11 for a public line, and custom[0].name from
// byte 217.
TEST_F(PhraseSending, DoubleClickSendsTheRowsNumberAndTheLine) {
    Click(*client.table.imgword2);
    DoubleClick(1, 3);
    const std::vector<Frame> sent = Queued();
    ASSERT_EQ(sent.size(), 1u);
    const Frame& f = sent[0];
    EXPECT_EQ((std::vector<int>{f[3], f[6], f[9], f[11], f[15]}), (std::vector<int>{CMD_CHAT, 2, 1, 0, 4}));
    EXPECT_EQ(Text(f, 16, 200), "alice说道: 四号");
    EXPECT_EQ(Text(f, 217, 16), "alice01");
    EXPECT_FALSE(panels.words.QuickPhrases().Visible());
    // No line is shown until the server relays it.
    EXPECT_EQ(panels.chat.Text1->ListCount(), 0);
}

// Tou_Click(1) aims the line at bob, so byte 11 becomes bob's seat, 4. Sending clears both the
// typed text and the prefix.
TEST_F(PhraseSending, WithThePrivatePrefixItGoesToThatPlayer) {
    panels.chat.Tou_Click(1);
    panels.chat.Chat->SetText(panels.chat.Chat->Text() + "typed");
    DoubleClick(2, 1);
    const std::vector<Frame> sent = Queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][9], 2);
    EXPECT_EQ(sent[0][11], 4);
    EXPECT_EQ(Text(sent[0], 16, 200), "alice对bob说: 乙");
    EXPECT_EQ(panels.chat.Chat->Text(), "");
    EXPECT_TRUE(panels.chat.g_private_prefix.empty());
}

TEST_F(PhraseSending, NothingGoesOutFromAnEmptyListOrAnInactiveTable) {
    // With the table inactive, even row 0 of list 1, which holds "一", sends nothing.
    s.c.g_table_active = 0;
    DoubleClick(1, 0);
    EXPECT_TRUE(Queued().empty());
    s.c.g_table_active = -1;
    // Once List1 is empty, DoubleClick cannot select row 0, so there is no row to send.
    panels.words.QuickPhrases().List1->Clear();
    DoubleClick(1, 0);
    EXPECT_TRUE(Queued().empty());
    // No row selected, or a row without its phrase: a line saying nothing.
    DoubleClick(2, -1);
    DoubleClick(2, 3);
    EXPECT_TRUE(Queued().empty());
}

// Three phrases leave room below the rows: a double click there sends the row
// chosen before, and nothing when none was chosen.
TEST_F(PhraseSending, ADoubleClickBelowTheRowsSendsTheChosenRow) {
    // The first double click below the rows finds no chosen row, so nothing is sent and the window
    // stays open. After index 2 ("丙") is clicked, the same double click sends row number 3.
    Click(*client.table.imgword2);
    ListBox& rows = *panels.words.QuickPhrases().List2;
    DoubleClickList(rows, BelowTheRows(rows));
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(panels.words.QuickPhrases().Visible());
    QTest::mouseClick(ListViewport(rows), Qt::LeftButton, {}, RowCentre(rows, 2));
    DoubleClickList(rows, BelowTheRows(rows));
    const std::vector<Frame> sent = Queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][15], 3);
    EXPECT_EQ(Text(sent[0], 16, 200), "alice说道: 丙");
}

}  // namespace
