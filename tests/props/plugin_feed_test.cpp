// The plug-in's queued messages as the main tick collects them: each type's
// effect on the table, the label's timed hiding, and messages the client
// ignores and logs.
#include "plugin_table.h"
#include "platform/gbk.h"
#include "panels/info_card.h"

#include <gtest/gtest.h>

namespace {

// Each byte becomes two lowercase hex digits, high half first, so 0xAB gives "ab" and a frame
// becomes a string twice its length for the script's "bytes".
std::string Hex(const Frame& frame) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t byte : frame) out += {digits[byte >> 4], digits[byte & 15]};
    return out;
}

// A table whose plug-in has the given queue waiting at its load.
struct FeedTable : PluginTable {
    // `more` is pasted inside the script's object after the queue, so a test can add keys such as
    // CheckSendBuff; Arrive then delivers the player record that loads the plug-in.
    explicit FeedTable(const std::string& queue, const std::string& more = "")
        : PluginTable(R"({"queue": )" + queue + more + "}") {
        Arrive();
        EXPECT_TRUE(props.Loaded());
    }
};

TEST(PluginFeed, SystemLinesGoToTheHistoryAndTheTwoLineBox) {
    FeedTable t(R"([{"type": 0, "text": "道具一"}, {"type": 0, "text": "道具二"}, {"type": 0, "text": "道具三"}])");
    // The two-line box keeps only the last two of the three lines: the second goes to Sysmsg[0]
    // and the third to Sysmsg[1], while the history takes all three.
    Tick(t.s.c);
    EXPECT_EQ(gbk::ToUtf8(t.s.table.Sysmsg[0]->List(0)), "道具二");
    EXPECT_EQ(gbk::ToUtf8(t.s.table.Sysmsg[1]->List(0)), "道具三");
    ListBox& history = *t.s.t.client->panels.chat.Text1;
    ASSERT_GE(history.ListCount(), 3);
    // The history's line carries one leading space before the text.
    EXPECT_EQ(gbk::ToUtf8(history.List(history.ListCount() - 1)), " 道具三");
    EXPECT_EQ(t.Unknown(), Calls{});
}

TEST(PluginFeed, ALabelShowsWhereTheGeometrySaysAndHidesAfterItsCount) {
    // Geometry is read as width, height, left, top: 120 and 40 become the size and 300 and 200 the
    // position. The style gives the timer's interval 100, the count 3, font size 12 and the colour
    // 65280.
    FeedTable t(R"([{"type": 1, "text": "加油", "geometry": [120, 40, 300, 200], "style": [100, 3, 12, 65280, 2]}])");
    Tick(t.s.c);
    Label& label = *t.s.table.LbProp;
    EXPECT_TRUE(label.Visible());
    EXPECT_EQ((std::array<double, 4>{label.Left(), label.Top(), label.Width(), label.Height()}),
              (std::array<double, 4>{300, 200, 120, 40}));
    EXPECT_EQ(gbk::ToUtf8(label.Caption()), "加油");
    EXPECT_EQ(label.ForeColor(), 65280u);
    EXPECT_EQ(label.FontSize(), 12);
    EXPECT_TRUE(t.props.TimerProp.Enabled());
    EXPECT_EQ(t.props.TimerProp.Interval(), 100);
    // With a count of 3 the label survives two firings; the third hides it, empties its caption
    // and stops the timer.
    t.props.TimerProp.Fire();
    t.props.TimerProp.Fire();
    EXPECT_TRUE(label.Visible());
    t.props.TimerProp.Fire();
    EXPECT_FALSE(label.Visible());
    EXPECT_EQ(label.Caption(), "");
    EXPECT_FALSE(t.props.TimerProp.Enabled());
}

TEST(PluginFeed, ALabelWithoutIntervalOrCountStays) {
    // The first style has interval 0 and the second count 0; either leaves the label shown with
    // the timer off, and a firing by hand hides nothing.
    for (const char* style : {"[0, 3, 12, 255, 0]", "[100, 0, 12, 255, 0]"}) {
        SCOPED_TRACE(style);
        FeedTable t(std::string(R"([{"type": 1, "text": "x", "geometry": [50, 20, 0, 0], "style": )") + style + "}]");
        Tick(t.s.c);
        EXPECT_TRUE(t.s.table.LbProp->Visible());
        EXPECT_FALSE(t.props.TimerProp.Enabled());
        t.props.TimerProp.Fire();
        EXPECT_TRUE(t.s.table.LbProp->Visible());
    }
}

TEST(PluginFeed, AFrameGoesToTheServerWithTheEchoTag) {
    Frame frame{};
    // Byte 3 carries 45, the command the frame is looked for under in Received; bytes 8 and 100
    // are marks that must arrive unchanged.
    frame[3] = 45;
    frame[8] = 0x12;
    frame[100] = 0xAB;
    FeedTable t(R"([{"type": 2, "bytes": ")" + Hex(frame) + R"("}])");
    Tick(t.s.c, 3);
    const std::vector<Frame> sent = t.s.Received(45);
    ASSERT_EQ(sent.size(), 1u);
    Frame expected = frame;
    // Only bytes 260 and 261 change in transit, taking the login frame's values.
    expected[260] = t.s.login[260];
    expected[261] = t.s.login[261];
    EXPECT_EQ(sent[0], expected);
}

// The messages are taken in the tick that loads the plug-in, after the new
// player's record: the clicks and hovers find a name at one of the places.
// F1 comes first, as it hides the player's card.
TEST(PluginFeed, ClicksKeysAndHoversActAsThePlayersOwn) {
    PluginTable t(R"({"queue": [{"type": 4, "text": "112"}, {"type": 3, "text": "1"}, {"type": 3, "text": "2abc"},
                                {"type": 3, "text": "3"}, {"type": 5, "text": "1"}, {"type": 5, "text": "2"},
                                {"type": 5, "text": "3"}]})");
    Client& client = *t.s.t.client;
    // The chat line is made before Arrive, as the queue is handled within that arrival.
    if (!client.panels.chat.Chat) client.panels.chat.CreateChatLine();
    t.Arrive();
    const std::string prefix = gbk::ToUtf8(client.panels.chat.g_private_prefix);
    EXPECT_EQ(prefix.rfind("你对", 0), 0u) << prefix;
    EXPECT_TRUE(client.panels.hover.Information().Visible());
    EXPECT_EQ(t.s.session.g_auto_play, -1);
    EXPECT_EQ(t.Of("SetKeyDown"), (Calls{{"112"}}));
    // A click text such as "2abc" is not rejected: nothing reaches the unknown log.
    EXPECT_EQ(t.Unknown(), Calls{});
}

// Each does nothing but its line in the log.
TEST(PluginFeed, MessagesTheClientCannotUseAreIgnoredAndLogged) {
    // Zero frames of 271 and 273 bytes, written as hex, are one byte either side of the length the
    // plug-in's frames pass at.
    const std::string frame271(271 * 2, '0'), frame273(273 * 2, '0');
    struct Case {
        std::string message;
        const char* logged;
    };
    // The rows cover an empty system line, geometry of three and of five values, frame lengths one
    // byte off, click positions 0 and 65538, a key below 16 bits, hover position 4, an unknown
    // type 9, and a text with length -1, which logs no type number.
    const Case cases[] = {
        {R"({"type": 0, "text": ""})", "GetSendBuff 0"},
        {R"({"type": 1, "text": "x", "geometry": [1, 2, 3], "style": [0, 0, 9, 0, 0]})", "GetSendBuff 1"},
        {R"({"type": 1, "text": "x", "geometry": [1, 2, 3, 4, 5], "style": [0, 0, 9, 0, 0]})", "GetSendBuff 1"},
        {R"({"type": 2, "bytes": ")" + frame271 + R"("})", "GetSendBuff 2"},
        {R"({"type": 2, "bytes": ")" + frame273 + R"("})", "GetSendBuff 2"},
        {R"({"type": 3, "text": "0"})", "GetSendBuff 3"},
        {R"({"type": 3, "text": "65538"})", "GetSendBuff 3"},
        {R"({"type": 4, "text": "-40000"})", "GetSendBuff 4"},
        {R"({"type": 5, "text": "4"})", "GetSendBuff 5"},
        {R"({"type": 9, "text": "x"})", "GetSendBuff 9"},
        {R"({"type": 0, "text": {"text": "x", "length": -1}})", "GetSendBuff"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.message);
        FeedTable t("[" + row.message + "]");
        Tick(t.s.c, 3);
        EXPECT_EQ(t.Unknown(), (Calls{{"plugin", row.logged}}));
        // Every rejected row checks that no label shows, no frame goes out and no private prefix
        // is set.
        EXPECT_FALSE(t.s.table.LbProp->Visible());
        EXPECT_EQ(t.s.Received(45).size(), 0u);
        EXPECT_EQ(t.s.t.client->panels.chat.g_private_prefix, "");
    }
}

// A count past 16 bits counts as 32,767 messages; none waits for a count
// below 1.
TEST(PluginFeed, TheWaitingCountIsTakenIn16Bits) {
    struct Case {
        int32_t count;
        size_t asked;
    };
    for (const Case row : {Case{-5, 0}, Case{0, 0}, Case{70000, 32767}}) {
        SCOPED_TRACE(row.count);
        FeedTable t("[]", R"(, "CheckSendBuff": )" + std::to_string(row.count));
        // GetSendBuff calls made during the loading arrival are subtracted, so only the tick's own
        // requests count.
        const size_t before = t.Of("GetSendBuff").size();
        Tick(t.s.c);
        EXPECT_EQ(t.Of("GetSendBuff").size() - before, row.asked);
    }
}

}  // namespace
