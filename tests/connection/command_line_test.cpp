/*
 * Tests for Connection::ParseCommandLine, which reads a '$'-separated launch line into the
 * connection, table, props, matches and dispatch state. Each test builds a ParsedLine from a line,
 * usually made by HallLine with a server port and some replaced fields, then calls Parse and
 * checks the stored values. A line can be malformed in several ways, and each throws RuntimeError.
 * Text after the fifteenth field makes a watch line that carries the watched player's id. A line
 * of spaces shows a message box and ends the process.
 */
#include "platform/gbk.h"
#include "test_client.h"

#include <gtest/gtest.h>

namespace {

// Building the client and parsing are separate steps, so a test can change session state such as
// g_scale_x before the line is read.
struct ParsedLine : TestClient {
    explicit ParsedLine(const QString& line) : TestClient(line) {}
    void Parse() { client->connection.ParseCommandLine(); }
};

TEST(CommandLine, FifteenFieldsFillTheLaunchState) {
    ParsedLine t(HallLine(8000, {{9, "puser"}, {10, "ppass"}, {12, "Hall"}, {13, "Cap"}, {15, "7"}}));
    t.Parse();
    Connection& c = t.connection();
    EXPECT_EQ(c.g_launch_user, "alice");
    EXPECT_EQ(t.client->table.custom[0].name, "alice");
    EXPECT_EQ(c.g_launch_key, "KEY123");
    EXPECT_EQ(c.g_server_host, "127.0.0.1");
    EXPECT_EQ(c.g_server_port, 8000);
    // The caption is held as GBK bytes, so it is converted to UTF-8 before the comparison.
    EXPECT_EQ(gbk::ToUtf8(t.client->table.Location->Caption()), "新手房");
    EXPECT_EQ(c.g_proxy_type, 0);
    EXPECT_EQ(c.g_proxy_user, "puser");
    // Both lengths are 5 because "puser" and "ppass" each have five characters.
    EXPECT_EQ(c.g_proxy_user_len, 5);
    EXPECT_EQ(c.g_proxy_password_len, 5);
    EXPECT_EQ(c.g_alt_mode, 0);
    EXPECT_EQ(c.g_hall_title, "Hall");
    EXPECT_EQ(c.g_alt_caption, "Cap");
    EXPECT_EQ(t.client->props.Prop_swicth, 1);
    EXPECT_EQ(c.g_launch_field15, 7);
    EXPECT_EQ(c.client.session.g_watch_mode, 0);
    Matches& matches = t.client->matches;
    // The match type is not a field of its own. It must equal the book's lookup of the parsed
    // match id.
    EXPECT_EQ(matches.G_MatchType, matches.book.GetMatchType(matches.G_MatchID));
}

TEST(CommandLine, TextAfterTheFifteenthFieldIsIgnored) {
    // A sixteenth field that ends in '$' does not shift the earlier fields: field 15 and the match
    // id both stay 0.
    ParsedLine t(HallLine(8000) + "sixteenth$");
    t.Parse();
    EXPECT_EQ(t.connection().g_launch_field15, 0);
    EXPECT_EQ(t.client->matches.G_MatchID, 0);
}

TEST(CommandLine, MalformedLinesRaise) {
    const QString good = HallLine(8000);
    // In the first case, lastIndexOf('$', -2) skips the trailing '$' and finds the one that ends
    // field 14. Keeping up to and including it drops field 15, leaving fourteen fields.
    const QString cases[] = {
        good.left(good.lastIndexOf('$', -2) + 1),    // fourteen fields
        HallLine(40000),                             // port beyond 16 bits
        HallLine(8000, {{4, "-25536"}}),             // port below 1 (40000 as an unsigned 16-bit number)
        HallLine(8000, {{4, "0"}}),
        HallLine(8000, {{6, "5"}, {8, "-25536"}}),   // the proxy's port below 1
        HallLine(8000, {{6, "5"}, {8, "0"}}),
        HallLine(8000, {{4, "80a"}}),                // port not a number
        HallLine(8000, {{4, ""}}),                   // empty number
        HallLine(8000, {{14, "x"}}),                 // plug-in switch not a number
        HallLine(8000, {{9, QString(256, 'u')}}),    // proxy user too long
        HallLine(8000, {{10, QString(256, 'p')}}),   // proxy password too long
        good + "extra",                              // watch line: the id is no number
        good + "12a",
        good + "12$34",                              // a sixteenth field, then an id
        "alice$KEY$127.0.0.1$8000$room$123456",      // the id right after the room text
    };
    // Each case gets a fresh client, so state from a line that threw cannot reach the next one.
    for (const QString& line : cases) {
        ParsedLine t(line);
        EXPECT_THROW(t.Parse(), RuntimeError) << line.toStdString();
    }
}

TEST(CommandLine, WatchLineReadsAllFifteenFieldsThenTheWatchedId) {
    // The id is held as a double. 4294967296 is one past the 32-bit range and still compares
    // exactly, and a leading space is accepted.
    const std::pair<QString, double> cases[] = {{"123456", 123456}, {"4294967296", 4294967296.0}, {" 42", 42}};
    for (const auto& [id, uid] : cases) {
        ParsedLine t(HallLine(8000, {{12, "Hall"}, {15, "7"}}) + id);
        t.Parse();
        Connection& c = t.connection();
        // A plain line leaves g_watch_mode at 0; a line with a trailing id sets it to -1.
        EXPECT_EQ(c.client.session.g_watch_mode, -1) << id.toStdString();
        EXPECT_EQ(t.client->dispatch.Detail[0].uid, uid) << id.toStdString();
        EXPECT_EQ(c.g_server_port, 8000);
        EXPECT_EQ(c.g_hall_title, "Hall");
        EXPECT_EQ(c.g_launch_field15, 7);
    }
}

TEST(CommandLine, PortsFromOneUpAreAcceptedAndAnUnusedProxyPortIsNotChecked) {
    struct Case { QString server_port, proxy_type, proxy_port; };
    // Each row gives the server port, the proxy type and the proxy port. With proxy type 0 a proxy
    // port of -1 passes, but with type 5 the proxy port must be at least 1.
    const Case cases[] = {{"1", "0", "0"}, {"32767", "5", "1"}, {"8000", "5", "32767"}, {"8000", "0", "-1"}};
    for (const Case& row : cases) {
        ParsedLine t(HallLine(8000, {{4, row.server_port}, {6, row.proxy_type}, {8, row.proxy_port}}));
        t.Parse();
        EXPECT_EQ(t.connection().g_server_port, row.server_port.toInt());
        EXPECT_EQ(t.connection().g_proxy_port, row.proxy_port.toInt());
    }
}

// 255 characters is the largest accepted proxy user; 256 is among the malformed cases.
TEST(CommandLine, ProxyFieldsOfMaximalLengthAreAccepted) {
    ParsedLine t(HallLine(8000, {{9, QString(255, 'u')}}));
    t.Parse();
    EXPECT_EQ(t.connection().g_proxy_user_len, 255);
}

TEST(CommandLine, AlternateModeFollowsTheLeadingNumber) {
    // Only a leading number 1 sets -1: "1abc" and " 1.0" qualify, while "2", "abc" and an empty
    // field give 0.
    const std::pair<QString, int16_t> cases[] = {{"1", -1}, {"1abc", -1}, {" 1.0", -1}, {"abc", 0}, {"", 0}, {"2", 0}};
    for (const auto& [field, expected] : cases) {
        ParsedLine t(HallLine(8000, {{11, field}}));
        t.Parse();
        EXPECT_EQ(t.connection().g_alt_mode, expected) << field.toStdString();
    }
}

TEST(CommandLine, RoomTextSizesTheLocationFont) {
    struct Case { QString room; float scale; double size; };
    // A ten-character room at scale 1 gives size 12 and eleven characters give 10. At scale
    // 0.78125 the same rooms give 10 and 8.
    const Case cases[] = {{"0123456789", 1.0f, 12}, {"01234567890", 1.0f, 10},
                          {"0123456789", 0.78125f, 10}, {"01234567890", 0.78125f, 8}};
    for (const Case& c : cases) {
        ParsedLine t(HallLine(8000, {{5, c.room}}));
        t.session().g_scale_x = c.scale;
        t.Parse();
        EXPECT_EQ(t.client->table.Location->FontSize(), c.size) << c.room.toStdString() << " " << c.scale;
    }
}

// The process end shows up as a ProcessEnded exception, so the test catches it and then checks
// that exactly one box was recorded.
TEST(CommandLine, EmptyLineShowsItsBoxAndEnds) {
    ParsedLine t("   ");
    try {
        t.Parse();
        FAIL() << "the process should end";
    } catch (const ProcessEnded&) {
    }
    ASSERT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(t.boxes[0], "警告|本游戏需从游戏大厅中启动！");
}

}  // namespace
