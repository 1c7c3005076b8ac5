/*
 * Tests HallLink, the client side of a local socket link to a hall, against a FakeHall listening
 * at the socket path. SetUp runs for each case: it points XDG_RUNTIME_DIR at a new temporary
 * folder that holds an owner-only mjhall subfolder, and it gathers each value HallLink hands to
 * onMessage into orders. Records are (kind, value) pairs. Post sends kind 1, and SysCommand sends
 * kind 2 and waits for kind 3. Incoming kind 1 records become orders, and other kinds are dropped.
 * The connection is kept between calls and is opened again at the next lookup after the hall has
 * gone.
 */
#include "fake_hall.h"
#include "platform/hall_link.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A private runtime folder for the hall sockets.
class HallLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // If the temporary folder could not be made, the fatal assertion stops the case before
        // anything uses its path.
        ASSERT_TRUE(runtime.isValid());
        // The test records whether the variable was set, not only its value, so TearDown can unset
        // it instead of leaving an empty one behind.
        had_runtime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        ASSERT_TRUE(QDir(runtime.path()).mkdir("mjhall"));
        // The mode is set explicitly, because mkdir's mode depends on the umask and a folder open
        // to others is refused, as FolderOpenToOthersIsRefused shows.
        ASSERT_EQ(chmod(Folder().c_str(), 0700), 0);
        hall.onMessage = [this](uint32_t message) { orders.push_back(message); };
    }
    void TearDown() override {
        if (had_runtime) qputenv("XDG_RUNTIME_DIR", saved);
        else qunsetenv("XDG_RUNTIME_DIR");
    }

    std::string Folder() const { return runtime.path().toStdString() + "/mjhall"; }

    QTemporaryDir runtime;
    bool had_runtime = false;
    QByteArray saved;
    // This member is built before SetUp runs, so it gets the folder directly; it relies on runtime
    // being declared above it, since members initialise in declaration order.
    HallLink hall{Folder()};
    std::vector<uint32_t> orders;
};

const std::string kTitle = "Revizuz";

TEST_F(HallLinkTest, SocketPathIsTheTitleInThePrivateFolder) {
    EXPECT_EQ(HallLink::DefaultSocketFolder(), Folder());
    EXPECT_EQ(hall.SocketPath(kTitle), Folder() + "/" + kTitle);
    EXPECT_EQ(hall.SocketPath("\xB4\xF3\xCC\xFC"), Folder() + "/大厅");  // GBK title, UTF-8 path
}

TEST_F(HallLinkTest, TitlesThatNameNoHall) {
    // std::string("a\0b", 3) keeps the embedded NUL byte that the plain literal constructor would
    // stop at.
    for (const std::string& title : std::vector<std::string>{"", "  ", "a/b", "/", "..", std::string("a\0b", 3)}) {
        SCOPED_TRACE(title);
        EXPECT_EQ(hall.SocketPath(title), "");
        EXPECT_FALSE(hall.Exists(title));
        EXPECT_FALSE(hall.Post(title, 1125));
    }
}

TEST_F(HallLinkTest, FolderOpenToOthersIsRefused) {
    FakeHall fake(FakeHall::AtPath{Folder() + "/" + kTitle});
    ASSERT_TRUE(fake.Listening());
    // The hall is listening, so the only cause of refusal is mode 0755, which opens the folder to
    // group and others.
    ASSERT_EQ(chmod(Folder().c_str(), 0755), 0);
    EXPECT_EQ(hall.SocketFolder(), "");
    EXPECT_FALSE(hall.Exists(kTitle));
}

TEST_F(HallLinkTest, NoHallListening) {
    EXPECT_FALSE(hall.Exists(kTitle));
    EXPECT_FALSE(hall.Post(kTitle, 1125));
    EXPECT_FALSE(hall.SysCommand(kTitle, HallLink::SC_RESTORE));
}

TEST_F(HallLinkTest, PostWritesOneRecordOnTheKeptConnection) {
    FakeHall fake(FakeHall::AtPath{Folder() + "/" + kTitle});
    ASSERT_TRUE(hall.Exists(kTitle));
    EXPECT_TRUE(hall.Post(kTitle, 1126));
    EXPECT_TRUE(hall.Post(kTitle, 0x12345678));
    // The fake accepts one connection only, so receiving both records shows that the second Post
    // reused the first connection.
    ASSERT_TRUE(fake.WaitReceived(2));  // the hall accepts one connection only
    EXPECT_EQ(fake.Received(), (std::vector<HallRecord>{{1, 1126}, {1, 0x12345678}}));
}

TEST_F(HallLinkTest, ReconnectsAtTheNextLookupAfterTheHallWentAway) {
    const std::string path = Folder() + "/" + kTitle;
    {
        FakeHall first(FakeHall::AtPath{path});
        ASSERT_TRUE(hall.Exists(kTitle));
    }
    // Destroying first closes its socket, so this lookup finds no hall and gives up the old
    // connection.
    EXPECT_FALSE(hall.Exists(kTitle));
    FakeHall second(FakeHall::AtPath{path});
    // Post connects again by itself, without an Exists call first.
    EXPECT_TRUE(hall.Post(kTitle, 22));
    ASSERT_TRUE(second.WaitReceived(1));
    EXPECT_EQ(second.Received().front(), (HallRecord{1, 22}));
}

TEST_F(HallLinkTest, HallOrdersReachOnMessage) {
    // The fake sends these three records as soon as the link connects; kind 7 is not a known kind.
    FakeHall fake(FakeHall::AtPath{Folder() + "/" + kTitle}, {{1, 1125}, {7, 99}, {1, 771}});
    ASSERT_TRUE(hall.Exists(kTitle));
    // Orders arrive from the event loop, and qWaitFor keeps that loop running while it waits.
    ASSERT_TRUE(QTest::qWaitFor([this] { return orders.size() == 2; }, 5000));
    EXPECT_EQ(orders, (std::vector<uint32_t>{1125, 771}));  // an unknown kind is skipped
}

TEST_F(HallLinkTest, SysCommandWaitsForTheAnswerAndKeepsOrdersArrivingMeanwhile) {
    // The fake answers the command with an order, then the kind 3 answer, then two more orders,
    // the last echoing the command's value.
    FakeHall fake(FakeHall::AtPath{Folder() + "/" + kTitle}, {}, [](HallRecord r) {
        return std::vector<HallRecord>{{1, 1024}, {3, 0}, {1, 22}, {1, r.value}};
    });
    EXPECT_TRUE(hall.SysCommand(kTitle, HallLink::SC_MINIMIZE));
    EXPECT_EQ(fake.Received(), (std::vector<HallRecord>{{2, 0xF020}}));
    // The 1024 order was read while SysCommand waited, but, like the orders after the answer, it
    // is delivered only later from the event loop.
    EXPECT_TRUE(orders.empty());  // not inside the command
    ASSERT_TRUE(QTest::qWaitFor([this] { return orders.size() == 3; }, 5000));
    EXPECT_EQ(orders, (std::vector<uint32_t>{1024, 22, 0xF020}));
}

// Only a kind 3 record answers: posts, a kind 2 record and an unknown kind
// leave the command waiting its full 2 s, and the posts still arrive as orders.
TEST_F(HallLinkTest, SysCommandGivesUpAfterTwoSecondsWithoutAnAnswerOfKindThree) {
    FakeHall fake(FakeHall::AtPath{Folder() + "/" + kTitle}, {}, [](HallRecord) {
        return std::vector<HallRecord>{{1, 0}, {2, 0}, {4, 0}};
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(hall.SysCommand(kTitle, HallLink::SC_RESTORE));
    // The lower bound allows 100 ms of timer slack below 2 s; the upper bound allows for
    // scheduling delay.
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(fake.Received(), (std::vector<HallRecord>{{2, 0xF120}}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !orders.empty(); }, 5000));
    // Of the three replies, only the kind 1 record with value 0 becomes an order; kinds 2 and 4
    // are dropped.
    EXPECT_EQ(orders, std::vector<uint32_t>{0});
}

}  // namespace
