// The emoticon picker: its first page, its paging buttons and their hover
// pictures, its opening from the word button, and the coin and interval
// rules of a click on a cell and the frame it sends.
#include "../table/table_client.h"
#include "connected_client.h"
#include "word_windows.h"

#include "connection/commands.h"
#include "media/ani_gif.h"
#include "media/gif_reader.h"
#include "panels/emoticon_picker.h"
#include "panels/quick_phrases.h"
#include "platform/gbk.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

namespace {

// What tells the emoticons apart: their frames' places, sizes and delays and
// their colours (the file itself is dropped once every frame is decoded).
std::vector<int64_t> Signature(const GifIndex& gif) {
    // Flattens the geometry and delay of every frame, then the colours of every palette, into one
    // vector. Two GIFs count as the same emoticon when their vectors are equal.
    std::vector<int64_t> values;
    for (const GifFrame& f : gif.m_Frames) values.insert(values.end(), {f.Left, f.Top, f.Width, f.Height, f.Delay});
    for (const GifPalette& palette : gif.m_Palettes) values.insert(values.end(), palette.Colors.begin(), palette.Colors.end());
    return values;
}

// The resource ids the cells play, 0 for an empty cell.
std::vector<int> CellGifs(Client& client) {
    std::vector<int> ids;
    for (const auto& cell : client.panels.words.Emoticons().ucAni_DBQ) {
        int shown = 0;
        // Each cell is compared against resources 668 to 685. A cell with no frames skips the loop
        // and stays 0.
        for (int id = 668; id <= 685 && !cell->Gif().m_Frames.empty(); ++id) {
            GifIndex gif;
            GifReader(client.media.ReadGifResource(id)).ParseGifBlocks(gif);
            if (Signature(gif) == Signature(cell->Gif())) shown = id;
        }
        ids.push_back(shown);
    }
    return ids;
}

// Builds one page of eight cells: count ids from first, then zeros. For example, IdRun(684, 2)
// gives {684, 685, 0, 0, 0, 0, 0, 0}.
std::vector<int> IdRun(int first, int count) {
    std::vector<int> ids(8, 0);
    for (int i = 0; i < count; ++i) ids[size_t(i)] = first + i;
    return ids;
}

class Picker : public ::testing::Test {
protected:
    // The screen size goes to TableClient. SmallPicker passes 800x600 to get the smaller layout.
    explicit Picker(QSize screen = QSize(1024, 768)) : tc(screen) {}
    Client& client() { return tc.client(); }
    EmoticonForm& picker() { return client().panels.words.Emoticons(); }
    void ClickWordButton() { Click(*client().table.imgword1); }
    QPointF Offset() { return OffsetOverTable(client(), picker()); }

    TableClient tc;
};

class SmallPicker : public Picker {
protected:
    SmallPicker() : Picker(QSize(800, 600)) {}
};

// The form is checked right after a hide, without ever being opened.
TEST_F(Picker, LoadsHiddenOnTheFirstPage) {
    client().panels.words.HideEmoticons();
    EmoticonForm& form = picker();
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(gbk::ToUtf8(form.Caption()), "FormBQ");
    EXPECT_NEAR(form.Widget()->windowOpacity(), 200 / 255.0, 1e-3);
    EXPECT_EQ(form.g_emoticon_page, 1);
    EXPECT_EQ(form.Lbl_Dcp->Caption(), "1");
    EXPECT_EQ(CellGifs(client()), IdRun(668, 8));
    EXPECT_FALSE(form.Cmd_Dpp->Enabled());
    EXPECT_EQ((std::vector<int>{form.Cmd_Dpp->Picture(), form.Cmd_Dnp->Picture(), form.Img_dd->Picture()}),
              (std::vector<int>{772, 773, 767}));
    // Both tags are "0" while neither paging button shows its hover picture.
    EXPECT_EQ(form.Cmd_Dpp->Tag + form.Cmd_Dnp->Tag, "00");
    EXPECT_FALSE(form.Img_dd->Visible());
    EXPECT_EQ(gbk::ToUtf8(form.Label_tishi->Caption()), "使用一次动态表情，扣除50金币");
    ExpectBox(*form.ucAni_DBQ[5], {72, 88, 73, 65}, "cell 5");
    EXPECT_EQ(form.ucAni_DBQ[5]->Stretch(), 2);
}

// The page number stands clear of both paging buttons, centred between them.
TEST_F(Picker, PageNumberStandsBetweenThePagingButtons) {
    const EmoticonForm& form = picker();
    const QRect page = form.Lbl_Dcp->Widget()->geometry();
    const QRect previous = form.Cmd_Dpp->Widget()->geometry(), next = form.Cmd_Dnp->Widget()->geometry();
    EXPECT_FALSE(page.intersects(previous));
    EXPECT_FALSE(page.intersects(next));
    // The page label's centre must lie within one pixel of the midpoint between the previous
    // button's right edge and the next button's left edge.
    EXPECT_NEAR(page.center().x(), (previous.right() + next.left()) / 2.0, 1);
    EXPECT_TRUE(static_cast<QLabel*>(form.Lbl_Dcp->Widget())->alignment() & Qt::AlignHCenter);
}

// Pages hold 8, 8 and 2 emoticons, 18 in all. Paging past either end changes nothing, and each
// button's picture follows its enabled state.
TEST_F(Picker, PagesThroughTheEighteenEmoticons) {
    EmoticonForm& form = picker();
    struct Step {
        bool next;
        int page;
        std::vector<int> cells;
        bool previous_enabled, next_enabled;
        int previous_picture, next_picture;
    };
    const Step steps[] = {
        {true, 2, IdRun(676, 8), true, true, 769, 773},
        {true, 3, IdRun(684, 2), true, false, 769, 776},
        {true, 3, IdRun(684, 2), true, false, 769, 776},  // the disabled button does nothing
        {false, 2, IdRun(676, 8), true, true, 769, 773},
        {false, 1, IdRun(668, 8), false, true, 772, 773},
        {false, 1, IdRun(668, 8), false, true, 772, 773},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        // The click lands at (3,3) inside the button, so a disabled button ignores it.
        Click(*(step.next ? form.Cmd_Dnp : form.Cmd_Dpp), QPoint(3, 3));
        EXPECT_EQ(form.g_emoticon_page, step.page);
        EXPECT_EQ(form.Lbl_Dcp->Caption(), std::to_string(step.page));
        EXPECT_EQ(CellGifs(client()), step.cells);
        EXPECT_EQ(form.Cmd_Dpp->Enabled(), step.previous_enabled);
        EXPECT_EQ(form.Cmd_Dnp->Enabled(), step.next_enabled);
        EXPECT_EQ(form.Cmd_Dpp->Picture(), step.previous_picture);
        EXPECT_EQ(form.Cmd_Dnp->Picture(), step.next_picture);
    }
}

TEST_F(Picker, PagingButtonsHoverUntilTheMouseMovesOverThePanel) {
    EmoticonForm& form = picker();
    // Entering the enabled next button swaps in picture 775 and tags it "1".
    Enter(*form.Cmd_Dnp);
    Enter(*form.Cmd_Dpp);  // disabled: no hover
    EXPECT_EQ(form.Cmd_Dnp->Picture(), 775);
    EXPECT_EQ(form.Cmd_Dnp->Tag, "1");
    EXPECT_EQ(form.Cmd_Dpp->Picture(), 772);
    EXPECT_EQ(form.Cmd_Dpp->Tag, "0");
    // Beside the cells, on the bare panel.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 156), QPointF(300, 156), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // A move over the bare panel at (300,156), away from every cell, returns the next button to
    // 773 with tag "0".
    QCoreApplication::sendEvent(form.Pic_dynamicBQ->Widget(), &move);
    EXPECT_EQ(form.Cmd_Dnp->Picture(), 773);
    EXPECT_EQ(form.Cmd_Dnp->Tag, "0");
    EXPECT_EQ(form.Cmd_Dpp->Picture(), 772);

    // The word button has its own hover picture, 662, and its own tag.
    Image& word = *client().table.imgword1;
    Enter(word);
    EXPECT_EQ(word.Picture(), 662);
    EXPECT_EQ(word.Tag, "1");
}

TEST_F(Picker, WordButtonOpensAndClosesItAtItsPlace) {
    // The history is opened first to show that opening the picker hides it.
    client().panels.chat.OpenChatHistory();
    ClickWordButton();
    EmoticonForm& form = picker();
    ASSERT_TRUE(form.Visible());
    EXPECT_TRUE(form.Topmost());
    EXPECT_FALSE(client().panels.chat.Talk->Visible());
    EXPECT_TRUE(form.Pic_dynamicBQ->Visible());
    EXPECT_FALSE(form.Img_dd->Enabled());
    EXPECT_EQ(form.Img_dd->Picture(), 768);
    const PictureBox& table = client().mainForm.Pic1;
    // On 1024x768 the picker stands at 30% of the table's width and 62% of its height.
    EXPECT_NEAR(Offset().x(), 0.30 * table.Width(), 1e-6);
    EXPECT_NEAR(Offset().y(), 0.62 * table.Height(), 1e-6);
    ClickWordButton();
    EXPECT_FALSE(form.Visible());
    // The page survives hiding and showing.
    form.Cmd_Dnp_Click();
    ClickWordButton();
    EXPECT_EQ(form.g_emoticon_page, 2);
}

// On 800x600 the place is a share of the whole form's size (27% and 52%), not of the table's.
TEST_F(SmallPicker, OpensByTheTableWindowsSize) {
    ClickWordButton();
    const MainForm& form = client().mainForm;
    EXPECT_NEAR(Offset().x(), 0.27 * form.Width(), 1e-6);
    EXPECT_NEAR(Offset().y(), 0.52 * form.Height(), 1e-6);
}

// A logged-in client at a table with coins to spend.
struct EmoticonSending : ::testing::Test {
    ConnectedClient s;
    Client& client = *s.t.client;
    Panels& panels = client.panels;

    void SetUp() override {
        ASSERT_TRUE(s.LogIn());
        client.table.custom[0].seat = 2;
        client.table.custom[0].name = "alice01";
        client.dispatch.Detail[0].username = "alice";
        // 1001 coins, one above the limit CoinsMustBeAboveOneThousand checks.
        client.dispatch.Detail[0].ucoin = 1001;
        client.dispatch.Detail[1].username = "bob";
        client.table.custom[1].seat = 4;
        // Drains the frames queued by login, so SentIds and Queued see only emoticon and chat
        // frames.
        Queued();
    }
    std::vector<Frame> Queued() {
        std::vector<Frame> frames;
        while (s.c.link.HasFrameToSend()) frames.push_back(s.c.link.TakeFrameToSend());
        return frames;
    }
    // The emoticon id each queued frame carries.
    std::vector<int> SentIds() {
        std::vector<int> ids;
        // Byte 15 carries the emoticon number.
        for (const Frame& f : Queued()) ids.push_back(f[15]);
        return ids;
    }
    // Advances the test clock that the seven-second interval is measured on.
    void After(double seconds) { s.t.clock.Advance(seconds); }
};

TEST_F(EmoticonSending, ACellSendsItsEmoticonWithTheSendersName) {
    Click(*client.table.imgword1);
    panels.words.Emoticons().Cmd_Dnp_Click();
    // The emoticon number is (page - 1) * 8 + cell + 1. Page 2, cell 2 gives 8 + 2 + 1 = 11.
    panels.words.ucAni_DBQ_Click(2);
    const std::vector<Frame> sent = Queued();
    ASSERT_EQ(sent.size(), 1u);
    Frame expected{};
    expected[3] = CMD_CHAT;
    expected[6] = 2;
    expected[9] = CHAT_KIND_EMOTICON;
    expected[15] = 11;
    // The account name is copied from byte 217 without a terminator, and the text field stays all
    // zero.
    for (size_t i = 0; i < 7; ++i) expected[217 + i] = static_cast<uint8_t>("alice01"[i]);
    // Bytes 260 and 261 are copied from the sent frame, so the comparison ignores them.
    expected[260] = sent[0][260];  // the echo tag
    expected[261] = sent[0][261];
    EXPECT_EQ(sent[0], expected);
    // Sending also hides the picker.
    EXPECT_FALSE(panels.words.Emoticons().Visible());
}

TEST_F(EmoticonSending, CoinsMustBeAboveOneThousand) {
    client.dispatch.Detail[0].ucoin = 1000;
    // ucAni_DBQ_Click works without the picker being open.
    panels.words.ucAni_DBQ_Click(0);
    EXPECT_TRUE(Queued().empty());
    ASSERT_GT(panels.chat.Text1->ListCount(), 0);
    // The history's line is indented by its wrapping.
    const std::string line = gbk::ToUtf8(panels.chat.Text1->List(panels.chat.Text1->ListCount() - 1));
    EXPECT_NE(line.find("您的金币低于1000，不能发送表情!"), std::string::npos) << line;
    // The refused click started no interval.
    client.dispatch.Detail[0].ucoin = 1001;
    panels.words.ucAni_DBQ_Click(0);
    // The second click sends at once, which shows the refusal started no interval.
    EXPECT_EQ(SentIds(), std::vector<int>{1});
}

TEST_F(EmoticonSending, SevenSecondsBetweenTwoEmoticons) {
    panels.words.ucAni_DBQ_Click(0);
    // 6.9 s after a send the next click is dropped; at 7.0 s it goes through.
    After(6.9);
    panels.words.ucAni_DBQ_Click(1);
    EXPECT_EQ(SentIds(), std::vector<int>{1});
    After(0.1);
    panels.words.ucAni_DBQ_Click(1);
    EXPECT_EQ(SentIds(), std::vector<int>{2});
}

TEST_F(EmoticonSending, AnEmptyCellSendsNothingButStartsTheInterval) {
    EmoticonForm& form = panels.words.Emoticons();
    form.Cmd_Dnp_Click();
    form.Cmd_Dnp_Click();
    // Page 3 has only two emoticons, so cell 5 is empty. Its click sends nothing but starts the
    // interval, so a click 3 s later is dropped. A click 7 s after the empty one sends 17, page 3
    // cell 0 (16 + 0 + 1).
    panels.words.ucAni_DBQ_Click(5);
    EXPECT_TRUE(Queued().empty());
    After(3);
    panels.words.ucAni_DBQ_Click(0);
    EXPECT_TRUE(Queued().empty());
    After(4);
    panels.words.ucAni_DBQ_Click(0);
    EXPECT_EQ(SentIds(), std::vector<int>{17});
}

// The emoticon goes to the chosen player only and the prefix is forgotten:
// its text stays in the box, and the next typed line goes to the table.
TEST_F(EmoticonSending, APrivatePrefixSendsItToThatPlayerOnce) {
    // Tou_Click(1) sets bob's private prefix, as an avatar click does in the chat entry tests.
    panels.chat.Tou_Click(1);
    panels.words.ucAni_DBQ_Click(0);
    const std::vector<Frame> sent = Queued();
    ASSERT_EQ(sent.size(), 1u);
    // Byte 11 holds bob's SeatBit 4.
    EXPECT_EQ(sent[0][11], 4);
    EXPECT_TRUE(panels.chat.g_private_prefix.empty());
    EXPECT_EQ(gbk::ToUtf8(panels.chat.Chat->Text()), "你对bob说: ");
    panels.chat.Chat->SetText(panels.chat.Chat->Text() + "hi");
    panels.chat.SendChatText();
    const std::vector<Frame> line = Queued();
    ASSERT_EQ(line.size(), 1u);
    // The next line goes to the table with target 0, even though the box still starts with bob's
    // prefix text.
    EXPECT_EQ(line[0][11], 0);
}

}  // namespace
