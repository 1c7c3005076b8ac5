/*
 * Tests Process. JoinArguments builds the command line from argv without the program name, and
 * ProgramFolder drops a trailing slash. PrevInstance reports whether another live Process holds
 * the same folder. End writes an exit line to the EventLog and then calls onEnd.
 */
#include "platform/process.h"

#include "platform/event_log.h"
#include "platform/runtime_error.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Join(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return Process::JoinArguments(static_cast<int>(argv.size()), argv.data());
}

TEST(ProcessTest, CommandLineIsTheArgumentsJoinedBySingleSpaces) {
    // A lone program name gives an empty command line.
    EXPECT_EQ(Join({"mjtable"}), "");
    EXPECT_EQ(Join({"mjtable", "alice$KEY$127.0.0.1$8000$"}), "alice$KEY$127.0.0.1$8000$");
    // Arguments are neither quoted nor trimmed, so an empty one leaves two spaces in a row.
    EXPECT_EQ(Join({"mjtable", "a b", "", "c"}), "a b  c");
    EXPECT_EQ(Join({"mjtable", "张三$"}), "张三$");
}

TEST(ProcessTest, ProgramFolderLosesItsTrailingSlash) {
    const EventLog log("");
    EXPECT_EQ(Process("/opt/mj/app/", "", log).ProgramFolder(), "/opt/mj/app");
    EXPECT_EQ(Process("/opt/mj/app", "x", log).ProgramFolder(), "/opt/mj/app");
}

TEST(ProcessTest, SecondCopyInTheSameFolderSeesTheFirst) {
    QTemporaryDir folder;
    const EventLog log("");
    auto first = std::make_unique<Process>(folder.path().toStdString(), "", log);
    EXPECT_FALSE(first->PrevInstance());
    // A Process never counts itself as the earlier copy, however often it asks.
    EXPECT_FALSE(first->PrevInstance());  // asking again: still this copy
    EXPECT_TRUE(Process(folder.path().toStdString(), "", log).PrevInstance());

    // Destroying the first Process gives up its hold on the folder.
    first.reset();  // the first copy ended: the folder is free again
    EXPECT_FALSE(Process(folder.path().toStdString(), "", log).PrevInstance());
}

TEST(ProcessTest, EndLogsTheCodeAndRunsTheHook) {
    QTemporaryDir folder;
    const QString path = folder.filePath("events.log");
    const EventLog log(path.toStdString());
    Process process(folder.path().toStdString(), "", log);
    int seen = -1;
    process.onEnd = [&](int code) {
        seen = code;
        // Throwing from the hook brings control back to the test; FAIL catches End returning
        // normally.
        throw ProcessEnded{code};
    };
    try {
        process.End(3);
        FAIL() << "End returned";
    } catch (const ProcessEnded& ended) {
        EXPECT_EQ(ended.code, 3);
    }
    EXPECT_EQ(seen, 3);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The exit line, "exit", a tab, the code and a newline, was written before the hook threw.
    EXPECT_EQ(file.readAll(), "exit\t3\n");
}

}  // namespace
