// Received chat frames: lines into the chat history and the system-message
// box, the chat button's blink, emoticons over the seats, the props plug-in's
// frames, and bytes that must show nothing wrong.
#include "../dispatch/received_frames.h"
#include "../dispatch/seated_client.h"
#include "word_windows.h"

#include "media/ani_gif.h"
#include "panels/panels_constants.h"
#include "panels/speech_bubbles.h"
#include "platform/gbk.h"

#include <QListWidget>
#include <QScrollBar>
#include <QWidget>
#include <functional>

namespace {

struct Chat {
    Chat(uint8_t seat_bit, uint8_t kind = CHAT_KIND_TEXT, uint8_t number = 0, std::string text = {},
         std::string sender = {})
        : seat_bit(seat_bit), kind(kind), number(number), text(std::move(text)), sender(std::move(sender)) {}
    uint8_t seat_bit;
    uint8_t kind;
    uint8_t number;
    std::string text;  // UTF-8
    std::string sender;
};

Frame ChatFrame(const Chat& chat) {
    Frame frame = MakeFrame(CMD_CHAT, {{6, chat.seat_bit}, {9, chat.kind}, {15, chat.number}});
    const std::string text = gbk::FromUtf8(chat.text);
    std::memcpy(&frame[16], text.data(), std::min<size_t>(text.size(), 200));
    std::memcpy(&frame[217], chat.sender.data(), std::min<size_t>(chat.sender.size(), 16));
    return frame;
}

// The box and the history without the login's greeting.
void ClearLines(Client& client) {
    for (auto& list : client.table.Sysmsg) list->Clear();
    client.panels.chat.Text1->Clear();
}

std::vector<std::string> Items(const ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(gbk::ToUtf8(list.List(i)));
    return items;
}

// Seated as "alice" at seat index 0: position 1 is "dave" (seat bit 8),
// 2 "carol" (4), 3 "bob" (2). The local nickname is "Alice".
class ReceivedChat : public ::testing::Test {
protected:
    ReceivedChat() {
        client().dispatch.Detail[0].username = "Alice";
        ClearLines(client());
    }
    Client& client() { return *seated.s.t.client; }
    void Receive(const Chat& chat) { seated.s.Receive(ChatFrame(chat)); }
    std::vector<std::string> History() { return Items(*client().panels.chat.Text1); }
    // The two lines of the system-message box, upper first.
    std::vector<std::string> Box() {
        std::vector<std::string> lines;
        for (auto& list : client().table.Sysmsg)
            for (const auto& item : Items(*list)) lines.push_back(item);
        return lines;
    }
    int16_t Blink() { return client().panels.chat.g_chat_blink; }
    ucAniGIF* Player(int k) { return client().panels.words.ucAni_BBQS[k].get(); }
    bool Playing(int k) { return Player(k) && Player(k)->Visible() && Player(k)->FrameCount() > 0; }
    int PlayersPlaying() {
        int n = 0;
        for (int k = 0; k < 4; ++k) n += Playing(k);
        return n;
    }

    SeatedClient seated;
};

TEST_F(ReceivedChat, LinesShowWithYouForTheOwnNicknameAndBlinkForOthers) {
    struct Case {
        Chat chat;
        std::string shown;
        int16_t blink;
    } cases[] = {
        {{1, 0, 0, "Alice说道: 你好"}, "你说道: 你好", 0},
        {{8, 0, 0, "dave对Alice说: 嗨 Alice"}, "dave对你说: 嗨 你", 8},
        {{4, 0, 0, "系统提示: Alice 离开"}, "系统提示: Alice 离开", 8},
        {{2, 7, 0, "Alic e"}, "Alic e", 8},
    };
    for (const Case& c : cases) {
        client().panels.chat.g_chat_blink = 0;
        Receive(c.chat);
        ASSERT_FALSE(History().empty()) << c.shown;
        EXPECT_EQ(History().back(), " " + c.shown);
        EXPECT_EQ(Box().back(), c.shown);
        EXPECT_EQ(Blink(), c.blink) << c.shown;
    }
    // The box keeps the two newest lines.
    EXPECT_EQ(Box(), (std::vector<std::string>{"系统提示: Alice 离开", "Alic e"}));
}

TEST_F(ReceivedChat, LongLinesWrapAtFiftyAndEmptyLinesReachOnlyTheBox) {
    Receive({8, 0, 0, std::string(75, 'x')});
    EXPECT_EQ(History(), (std::vector<std::string>{" " + std::string(50, 'x'), " " + std::string(25, 'x')}));
    EXPECT_EQ(Box(), (std::vector<std::string>{std::string(50, 'x')}));
    Receive({8, 0, 0, ""});
    EXPECT_EQ(History().size(), 2u);
    EXPECT_EQ(Box(), (std::vector<std::string>{std::string(50, 'x'), ""}));
}

// The text region without a zero byte is read whole, a lead byte at 215
// taking 216; a character cut by a zero trail byte ends the line.
TEST_F(ReceivedChat, TextRegionIsReadToItsEndAndNoFurther) {
    Frame full = ChatFrame({8});
    std::fill(&full[16], &full[215], 'a');
    full[215] = 0xC4, full[216] = 0xE3;  // 你
    for (int i = 217; i < 272; ++i) full[i] = 'z';
    seated.s.Receive(full);
    // 201 columns: three lines of 50 and the rest with the last character.
    const std::vector<std::string> history = History();
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history.back(), " " + std::string(49, 'a') + "你");

    Frame cut = ChatFrame({8, 0, 0, "ab"});
    cut[18] = 0xC4;
    seated.s.Receive(cut);
    EXPECT_EQ(History().back(), " ab");
}

// Relayed lines and system lines keep the history's cap as the chat box's
// keys do: a history past the cap is cleared before the next line, which
// stays in view; the line that passes the cap is kept until then.
TEST_F(ReceivedChat, HistoryKeepsItsCapWhateverWritesIt) {
    const std::function<void(const std::string&)> writers[] = {
        [&](const std::string& line) { Receive({8, 0, 0, line}); },
        [&](const std::string& line) { client().media.ShowSysMsg(line); },
    };
    ListBox& history = *client().panels.chat.Text1;
    for (size_t w = 0; w < std::size(writers); ++w) {
        history.Clear();
        for (int i = 0; i < 3 * CHAT_HISTORY_CAP; ++i) {
            writers[w]("dave: " + std::to_string(i));
            ASSERT_EQ(history.ListCount(), i % (CHAT_HISTORY_CAP + 1) + 1) << w << " line " << i;
        }
        EXPECT_EQ(History().back(), " dave: " + std::to_string(3 * CHAT_HISTORY_CAP - 1)) << w;
        const QScrollBar* scroll = static_cast<QListWidget*>(history.Widget())->verticalScrollBar();
        EXPECT_EQ(scroll->value(), scroll->maximum()) << w;
    }
}

// Control bytes in the text, a trail byte included, show as blanks: a line
// break would split the line in the history and blank the box's newest line.
TEST_F(ReceivedChat, ControlBytesShowAsBlanks) {
    const struct {
        std::string text;  // GBK
        std::string shown;
    } cases[] = {
        {"dave: a\nb", " dave: a b"},
        {"dave: a\r\nb\tc\x1F", " dave: a  b c "},
        {"dave: \xC4\nb", " dave: \xC4 b"},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        Frame frame = ChatFrame({8});
        std::memcpy(&frame[16], cases[k].text.data(), cases[k].text.size());
        seated.s.Receive(frame);
        const ListBox& history = *client().panels.chat.Text1;
        ASSERT_EQ(history.ListCount(), static_cast<int>(k) + 1) << k;
        EXPECT_EQ(history.List(k), cases[k].shown);
        // The box fills from the top.
        EXPECT_EQ(client().table.Sysmsg[k == 0 ? 0 : 1]->List(0), cases[k].shown.substr(1)) << k;
    }
}

TEST_F(ReceivedChat, PluginFramesShowNothing) {
    for (uint8_t mark : {0x10, 0x04}) {
        Frame frame = ChatFrame({8, CHAT_KIND_EMOTICON, 3, "plug-in", "dave"});
        frame[238] = 1, frame[239] = mark;
        seated.s.Receive(frame);
    }
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(Box().empty());
    EXPECT_EQ(Blink(), 0);
    EXPECT_EQ(PlayersPlaying(), 0);
    EXPECT_EQ(seated.s.t.Logged("unknown"), (std::vector<std::vector<std::string>>(2, {"frame", "19"})));
}

// A phrase row the receiver's list does not hold: no bubble, no voice, the line.
TEST_F(ReceivedChat, MissingPhraseRowShowsOnlyTheLine) {
    const size_t sounds = seated.s.t.Logged("sound").size();
    Receive({4, CHAT_KIND_PHRASE1, 255, "carol: 快点吧", "carol"});
    EXPECT_EQ(History().back(), " carol: 快点吧");
    EXPECT_EQ(Blink(), 8);
    EXPECT_EQ(client().panels.bubbles->Find("2speak"), nullptr);
    EXPECT_EQ(seated.s.t.Logged("sound").size(), sounds);
}

// A phrase the receiver's list holds: the bubble of the sender's position
// and the sender's voice, only while the table window is in its normal state.
TEST_F(ReceivedChat, PhraseShowsTheBubbleAndVoiceOfTheSendersSeat) {
    WriteIni(seated.s.t.Path("chat.ini"), {"[Phrase2]", "num=3", "1=甲", "2=乙", "3=快点吧"});
    const std::string phrase = client().panels.words.QuickPhrase(2, 3);
    ASSERT_EQ(phrase, gbk::FromUtf8("快点吧"));
    client().dispatch.Detail[2].voice_group = "ab";
    client().dispatch.Detail[2].voice_set = "cd";
    client().dispatch.Detail[2].sex = 0;
    client().dispatch.Detail[2].voice_tone = 2;
    client().mainForm.SetState(Form::Minimized);
    Receive({4, CHAT_KIND_PHRASE2, 3, "carol: phrase", "carol"});
    EXPECT_EQ(client().panels.bubbles->Find("2speak"), nullptr);
    EXPECT_EQ(SoundsPlayed(seated.s.t, "vabcd0200203.wav"), 0);
    client().mainForm.SetState(Form::Normal);
    Receive({4, CHAT_KIND_PHRASE2, 3, "carol: phrase", "carol"});
    SpeakBoxForm* bubble = client().panels.bubbles->Find("2speak");
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->Visible());
    EXPECT_EQ(bubble->labPhrase.Caption(), phrase);
    EXPECT_EQ(SoundsPlayed(seated.s.t, "vabcd0200203.wav"), 1);
    EXPECT_EQ(History().back(), " carol: phrase");
}

TEST_F(ReceivedChat, EmoticonsPlayOverTheSendersSeat) {
    Receive({1, CHAT_KIND_EMOTICON, 5, "", "alice"});
    EXPECT_EQ(Box(), (std::vector<std::string>{"您使用动态表情，消耗50金币!"}));
    EXPECT_TRUE(Playing(0));
    EXPECT_EQ(Blink(), 0);
    Receive({4, CHAT_KIND_EMOTICON, 18, "", "carol"});
    EXPECT_TRUE(Playing(2));
    EXPECT_EQ(Blink(), 8);
    EXPECT_EQ(History().size(), 1u);  // only the coin line
    // Design places times the scales, brought to the front.
    const double sx = client().session.g_scale_x, sy = client().session.g_scale_y;
    EXPECT_DOUBLE_EQ(Player(3)->Left(), 752 * sx);
    EXPECT_DOUBLE_EQ(Player(3)->Top(), 262 * sy);
    EXPECT_DOUBLE_EQ(Player(3)->Width(), 65 * sx);
    EXPECT_EQ(Player(2)->Widget()->parentWidget(), client().mainForm.Pic1.Widget());
}

TEST_F(ReceivedChat, EmoticonIdsOutsideTheTablePlayNothing) {
    for (uint8_t id : {0, 19, 255}) Receive({1, CHAT_KIND_EMOTICON, id, "", "alice"});
    EXPECT_EQ(PlayersPlaying(), 0);
    EXPECT_EQ(Items(*client().table.Sysmsg[1]), (std::vector<std::string>{"您使用动态表情，消耗50金币!"}));
    EXPECT_FALSE(client().panels.words.DBQS_flag);
    EXPECT_EQ(seated.s.t.Logged("unknown").size(), 3u);
}

// Seated, the seat byte places an emoticon whose name matches nobody, and
// no coin line is shown for it.
TEST_F(ReceivedChat, UnknownSenderNamePlaysAtTheSeatWithoutCoinLine) {
    Receive({8, CHAT_KIND_EMOTICON, 2, "", "mallory"});
    EXPECT_TRUE(Playing(1));
    EXPECT_FALSE(Playing(0));
    EXPECT_TRUE(Box().empty());
}

TEST_F(ReceivedChat, EmoticonsClearThreeSecondsAfterTheLatest) {
    Panels& panels = client().panels;
    Receive({8, CHAT_KIND_EMOTICON, 2, "", "dave"});
    for (int i = 0; i < 40; ++i) panels.words.CountEmoticonTick();
    Receive({4, CHAT_KIND_EMOTICON, 3, "", "carol"});
    for (int i = 0; i < 59; ++i) panels.words.CountEmoticonTick(), panels.words.ExpireEmoticons();
    EXPECT_EQ(PlayersPlaying(), 2);
    panels.words.CountEmoticonTick(), panels.words.ExpireEmoticons();
    EXPECT_EQ(PlayersPlaying(), 0);
}

// Before the seats are taken the name places the sender.
TEST(ReceivedChatUnseated, NamePlacesTheSenderAndOtherSeatsGiveOnlyLines) {
    ConnectedClient s;
    ASSERT_TRUE(s.LogIn());
    Client& client = *s.t.client;
    ClearLines(client);
    s.Receive(ChatFrame({4, CHAT_KIND_EMOTICON, 2, "", "carol"}));
    EXPECT_EQ(client.table.Sysmsg[0]->ListCount(), 1);
    EXPECT_EQ(client.table.Sysmsg[0]->List(0), "");
    EXPECT_EQ(client.panels.chat.Text1->ListCount(), 0);
    EXPECT_EQ(client.panels.chat.g_chat_blink, 8);
    s.Receive(ChatFrame({0, CHAT_KIND_EMOTICON, 2, "", "alice"}));
    EXPECT_EQ(gbk::ToUtf8(client.table.Sysmsg[1]->List(0)), "您使用动态表情，消耗50金币!");
    for (auto& player : client.panels.words.ucAni_BBQS) EXPECT_TRUE(!player || !player->Visible());
}

// The chat flash runs on the main tick's blink step, every eighth tick.
TEST(ChatFlash, ChatButtonFlashesFourTimes) {
    TestClient t(HallLine(1, {{6, "3"}}));  // never connects
    ASSERT_FALSE(LoadTickByHand(t));
    Connection& c = t.connection();
    const int plain = t.client->media.g_toolbar_gifs[2], lit = t.client->media.g_toolbar_gifs[3];
    ASSERT_NE(plain, lit);
    ProvidePictures(t, {plain, lit});
    Image& chat = *t.client->table.AnNiu[1];
    chat.ClearPicture();
    c.g_blink_on = true;
    c.g_blink_ticks = 0;
    t.client->panels.chat.g_chat_blink = 8;
    std::vector<int> shown;
    for (int step = 0; step < 9; ++step) {
        const int before = chat.Picture();
        Tick(c, 7);
        EXPECT_EQ(chat.Picture(), before) << "changed between blink steps";
        Tick(c);
        shown.push_back(chat.Picture());
    }
    EXPECT_EQ(shown, (std::vector<int>{plain, lit, plain, lit, plain, lit, plain, lit, plain}));
}

}  // namespace
