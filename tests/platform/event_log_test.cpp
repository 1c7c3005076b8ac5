/*
 * Checks EventLog, which writes one line per event with its fields joined by tabs, turning each
 * tab, CR or LF inside a field into a space. An empty path, or MJTABLE_LOG unset for
 * FromEnvironment, turns it off and no file appears. Notifier logs a box as title then text in
 * UTF-8, unless onBox takes it.
 */
#include "platform/event_log.h"
#include "platform/gbk.h"
#include "platform/notifier.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
class EventLogTest : public ::testing::Test {
protected:
    std::string Contents() const {
        QFile file(QString::fromStdString(path));
        // "<missing>" stands for a file that was never created.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }
    QTemporaryDir dir;
    // Declared after dir, so the temporary folder exists when this path is built.
    std::string path = dir.filePath("events.log").toStdString();
};
}  // namespace

TEST_F(EventLogTest, WritesOneTabSeparatedLinePerEvent) {
    const EventLog log(path);
    ASSERT_TRUE(log.On());
    log.Write({"sound", "deal.wav"});
    log.Write({"box", "a\tb", "line1\r\nline2"});
    EXPECT_EQ(Contents(), "sound\tdeal.wav\nbox\ta b\tline1  line2\n");
}

TEST_F(EventLogTest, OffWritesNothing) {
    const EventLog log("");
    EXPECT_FALSE(log.On());
    log.Write({"exit", "0"});
    EXPECT_EQ(Contents(), "<missing>");
}

TEST_F(EventLogTest, PathComesFromTheEnvironment) {
    setenv("MJTABLE_LOG", path.c_str(), 1);
    EventLog::FromEnvironment().Write({"exit", "0"});
    // Unset at once so the second FromEnvironment call finds no path.
    unsetenv("MJTABLE_LOG");
    EXPECT_EQ(Contents(), "exit\t0\n");
    EXPECT_FALSE(EventLog::FromEnvironment().On());
}

TEST_F(EventLogTest, BoxIsLoggedInUtf8NotShown) {
    const EventLog log(path);
    Notifier notifier(log);
    notifier.MsgBox(gbk::FromUtf8("连接失败"), gbk::FromUtf8("提示"));
    EXPECT_EQ(Contents(), "box\t提示\t连接失败\n");
}

TEST_F(EventLogTest, ReplacedBoxIsNeitherLoggedNorShown) {
    const EventLog log(path);
    Notifier notifier(log);
    std::string seen;
    notifier.onBox = [&](const std::string& text, const std::string& title) { seen = title + "|" + text; };
    notifier.MsgBox("text", "title");
    EXPECT_EQ(seen, "title|text");
    EXPECT_EQ(Contents(), "<missing>");
}
