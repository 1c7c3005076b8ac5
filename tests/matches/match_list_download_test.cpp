// Command 80 and the match list it names: the frame's fields, the copy kept
// in matchlist/, the download from a web server on 127.0.0.1 and every way
// the list can fail without touching the copy or ending the client.
#include "connection/channel_commands.h"
#include "match_book_rows.h"
#include "media/md5.h"
#include "page_server.h"
#include "platform/http_get.h"
#include "test_client.h"

#include <QTest>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const std::string LIST = R"(<?xml version="1.0" encoding="GBK"?><list><matchinfo n="1"><m1 id="7" na="m" rm="1" mtype="1" ex="g:500" ut="4" utl="4" des="d" rl="r" pz="1;g:100"/></matchinfo></list>)";
const std::string OLD_LIST = R"(<list><matchinfo n="1"><m1 id="3" na="old" rm="1" mtype="1" ex="g:500" ut="4" utl="4" des="d" rl="r" pz="1;g:100"/></matchinfo></list>)";

std::string Md5(const std::string& bytes) {
    return Md5OfBytes(static_cast<int32_t>(bytes.size()), reinterpret_cast<const uint8_t*>(bytes.data()));
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Command 80: the MD5 from byte 16, the URL from byte 48, then the tail
// right after the URL's zero byte (version, side, membership, room base).
Frame ListFrame(const std::string& md5, const std::string& url, std::array<uint8_t, 7> tail = {0, 1, 0, 0, 1, 0, 0}) {
    Frame f{};
    f[3] = CMD_MATCH_LIST;
    std::copy_n(md5.begin(), std::min<size_t>(md5.size(), 32), f.begin() + 16);
    std::copy_n(url.begin(), std::min<size_t>(url.size(), 208), f.begin() + 48);
    const size_t z = 48 + url.size();
    for (size_t i = 0; i < tail.size() && z + 1 + i < f.size(); ++i) f[z + 1 + i] = tail[i];
    return f;
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void Write(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every file under the program folder with its bytes, the event log aside.
std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (name != "events.log") files[name] = entry.is_regular_file() ? Read(entry.path().string()) : "<folder>";
    }
    return files;
}

class MatchListDownload : public ::testing::Test {
protected:
    MatchListDownload() { server.Add("/lists/m2.xml", LIST); }

    Matches& matches() { return tc.client->matches; }
    Shop& shop() { return tc.client->shop; }
    std::string Kept(const std::string& name = "m2.xml") { return tc.Path("matchlist/" + name); }
    void Receive(const Frame& frame) { matches().MatchMsgDecode(FrameReader(frame)); }
    // Command 80, and the download it may start run to its end.
    void ReceiveAndWait(const Frame& frame) {
        Receive(frame);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !matches().list_fetch.list_state.IsDownloading(); }, 5000));
    }
    bool ListReady() {
        const MatchListStage stage = matches().list_fetch.list_state.Stage();
        return stage == MatchListStage::Read || stage == MatchListStage::Shown;
    }
    bool FlagsOff() { return matches().list_fetch.list_state.Stage() == MatchListStage::Off; }

    TestClient tc;
    PageServer server;
};

TEST_F(MatchListDownload, ListIsFetchedOnceAndKeptForTheNextLocation) {
    ReceiveAndWait(ListFrame(Md5(LIST), server.Url("/lists/m2.xml")));
    EXPECT_TRUE(ListReady());
    EXPECT_EQ(Read(Kept()), LIST);
    EXPECT_EQ(server.Requests("/lists/m2.xml"), 1);
    EXPECT_FALSE(fs::exists(Kept(".tmp.xml")));
    EXPECT_EQ(tc.Logged("unknown"), std::vector<std::vector<std::string>>{});

    // The same list again, its MD5 in capitals: read from the copy at once.
    matches().list_fetch.list_state.SwitchOff();
    Receive(ListFrame(Upper(Md5(LIST)), " " + server.Url("/lists/m2.xml") + " "));
    EXPECT_TRUE(ListReady());
    EXPECT_FALSE(matches().list_fetch.list_state.IsDownloading());
    EXPECT_FALSE(matches().list_fetch.Inet1->StillExecuting());
    QTest::qWait(50);
    EXPECT_EQ(server.Requests("/lists/m2.xml"), 1);
}

// The server's address is GBK: its bytes past ASCII are sent percent-encoded
// as they stand, not as the characters a byte would be on its own.
TEST_F(MatchListDownload, GbkBytesOfTheAddressAreSentAsTheyStand) {
    server.Add("/ok/%B1%C8%C8%FC/a%20b/m2.xml", LIST);
    ReceiveAndWait(ListFrame(Md5(LIST), server.Url("/ok/\xB1\xC8\xC8\xFC/a b/m2.xml")));
    EXPECT_EQ(server.Requests("/ok/%B1%C8%C8%FC/a%20b/m2.xml"), 1);
    EXPECT_TRUE(ListReady());
    EXPECT_EQ(Read(Kept()), LIST);
}

TEST_F(MatchListDownload, CopyWithTheRightMd5IsReadWithoutARequest) {
    Write(Kept(), LIST);
    Receive(ListFrame(Upper(Md5(LIST)), server.Url("/lists/m2.xml")));
    EXPECT_TRUE(ListReady());
    EXPECT_FALSE(matches().list_fetch.Inet1) << "the transfer is made only for a download";
    EXPECT_EQ(server.Requests("/lists/m2.xml"), 0);
}

// Registrations that arrive while the list downloads: the list is shown at
// its end.
TEST_F(MatchListDownload, ListIsShownAtItsEndWhenTheRegistrationsCameMeanwhile) {
    Receive(ListFrame(Md5(LIST), server.Url("/lists/m2.xml")));
    ASSERT_TRUE(matches().list_fetch.list_state.IsDownloading());
    matches().list_fetch.list_state.RegistrationsArrived();
    matches().book.SetSchedule({{}, {.CId = 7, .StratTime = "10:00:00"}});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !matches().list_fetch.list_state.IsDownloading(); }, 5000));
    EXPECT_TRUE(ListReady());
    EXPECT_TRUE(matches().list_fetch.list_state.IsShown());
    EXPECT_EQ(matches().book.ShownRows(), 1);
}

// A new location while a transfer runs drops it for the new one.
TEST_F(MatchListDownload, NewLocationReplacesARunningTransfer) {
    server.AddStalled("/lists/stalled.xml");
    Receive(ListFrame(Md5(LIST), server.Url("/lists/stalled.xml")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.Requests("/lists/stalled.xml") == 1; }, 5000));
    ReceiveAndWait(ListFrame(Md5(LIST), server.Url("/lists/m2.xml")));
    EXPECT_TRUE(ListReady());
    EXPECT_EQ(Read(Kept()), LIST);
    EXPECT_FALSE(fs::exists(Kept("stalled.xml")));
    EXPECT_EQ(tc.Logged("unknown"), std::vector<std::vector<std::string>>{});
}

// The tail after the URL's zero byte; a URL filling its region has it only
// when the byte after the region is zero.
TEST_F(MatchListDownload, TailAfterTheUrlSetsTheNetworkSideAndRoomBase) {
    Write(Kept(), LIST);
    const std::string ends_at_70 = "http://hosts.io/m2.xml";
    ASSERT_EQ(48 + ends_at_70.size(), 70u);
    const std::string whole_region = "http://h.io/" + std::string(189, 'a') + "/m2.xml";
    ASSERT_EQ(whole_region.size(), 208u);
    Frame cut = ListFrame(Md5(LIST), whole_region, {0, 1, 0, 44, 1, 0, 0});
    cut[256] = 'x';
    Frame lead_at_255 = ListFrame(Md5(LIST), whole_region.substr(0, 207) + "\xc3", {});
    lead_at_255[256] = 0xfb;
    lead_at_255[259] = 1, lead_at_255[261] = 44, lead_at_255[262] = 1;
    const struct {
        const char* label;
        Frame frame;
        int16_t side;
        double base;
    } cases[] = {
        {"zeros", ListFrame(Md5(LIST), ends_at_70, {5, 0, 1, 0, 0, 0, 0}), 2, 200},
        {"base 300", ListFrame(Md5(LIST), ends_at_70, {0, 1, 0, 44, 1, 0, 0}), 1, 300},
        {"unsigned base", ListFrame(Md5(LIST), ends_at_70, {0, 2, 0, 0, 0, 0, 0x80}), 2, 2147483648.0},
        {"whole region", ListFrame(Md5(LIST), whole_region, {0, 1, 0, 44, 1, 0, 0}), 1, 300},
        {"region cut", cut, -7, -7},
        {"lead byte at 255", lead_at_255, 1, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        shop().SetNetDirectionAndRoomBase(-7, -7);
        Receive(c.frame);
        EXPECT_EQ(shop().g_net_direction, c.side);
        EXPECT_EQ(shop().g_room_base, c.base);
    }
}

// No URL or no MD5: the list is off and the buttons hidden, the page on the
// table kept up, withdrawn; nothing is logged.
TEST_F(MatchListDownload, LocationWithoutUrlOrMd5SwitchesTheListOff) {
    for (const Frame& frame : {ListFrame(Md5(LIST), "     "), ListFrame("   ", server.Url("/lists/m2.xml"))}) {
        matches().list_fetch.list_state.ShowPage();
        matches().list_fetch.list_state.RegistrationsArrived();
        matches().book.SetSchedule(std::vector<MatchRecord>(4));
        Receive(frame);
        EXPECT_EQ(matches().list_fetch.list_state.Stage(), MatchListStage::Withdrawn);
        EXPECT_TRUE(matches().list_fetch.list_state.PageUp());
        EXPECT_FALSE(matches().list_fetch.list_state.RegistrationsIn());
        EXPECT_EQ(matches().book.CurMatchCount(), 0);
    }
    EXPECT_EQ(server.Requests("/lists/m2.xml"), 0);
    EXPECT_EQ(tc.Logged("unknown"), std::vector<std::vector<std::string>>{});
}

// Each failure leaves the flags off, the copy kept and no download file,
// is logged once, and the client goes on.
TEST_F(MatchListDownload, FailuresChangeNoFileAndLeaveTheListOff) {
    server.Add("/lists/wrong.xml", LIST);
    server.Add("/lists/big.xml", std::string((1 << 20) + 1, 'x'));
    server.AddStalled("/lists/stalled.xml");
    const std::string refused = RefusedUrl();
    struct Case {
        std::string label;
        std::string url;
        std::string md5;
        std::function<void()> before;
        std::vector<std::string> logged;
        bool transfer;
    };
    const std::vector<Case> cases = {
        {"404", server.Url("/lists/gone.xml"), Md5(LIST), {}, {"list-transfer", "404"}, true},
        {"wrong md5", server.Url("/lists/wrong.xml"), Md5(OLD_LIST + "x"), {}, {"list-md5", "200"}, true},
        {"no server", refused + "m2.xml", Md5(LIST), {}, {"list-transfer", "11"}, true},
        {"past 1 MiB", server.Url("/lists/big.xml"), Md5(LIST), {}, {"list-transfer", "11"}, true},
        {"stalled", server.Url("/lists/stalled.xml"), Md5(LIST),
         [this] { matches().list_fetch.Inet1 = std::make_unique<HttpGet>(HttpGet::Limits{.time_ms = 100}); },
         {"list-transfer", "11"}, true},
        {"leaving", server.Url("/lists/m2.xml"), Md5(LIST), [this] { matches().g_match_flags[0] = -1; },
         {"list-leaving", "200"}, true},
        {"rename fails", server.Url("/lists/m2.xml"), Md5(LIST),
         [this] {
             fs::remove(Kept());
             Write(Kept() + "/inside", "a folder in the list's place");
         },
         {"list-file", "200"}, true},
        {"not http", "file:///etc/m2.xml", Md5(LIST), {}, {"list-address", "0"}, false},
        {"ftp", "ftp://127.0.0.1/m2.xml", Md5(LIST), {}, {"list-address", "0"}, false},
        {"no name", server.Url("/lists/"), Md5(LIST), {}, {"list-name", "0"}, false},
        {"parent", server.Url("/lists/.."), Md5(LIST), {}, {"list-name", "0"}, false},
        {"hidden", server.Url("/lists/.m2.xml"), Md5(LIST), {}, {"list-name", "0"}, false},
        {"space inside", server.Url("/lists/m 2.xml"), Md5(LIST), {}, {"list-name", "0"}, false},
        {"not ascii", server.Url("/lists/\xc3\xfb.xml"), Md5(LIST), {}, {"list-name", "0"}, false},
        {"65 letters", server.Url("/lists/" + std::string(61, 'a') + ".xml"), Md5(LIST), {}, {"list-name", "0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(Kept());
        Write(Kept(), OLD_LIST);
        matches().g_match_flags[0] = 0;
        matches().list_fetch.Inet1.reset();
        if (c.before) c.before();
        const auto files = Files(tc.folder.path().toStdString());
        const size_t logged = tc.Logged("unknown").size();

        ReceiveAndWait(ListFrame(c.md5, c.url));
        EXPECT_TRUE(FlagsOff());
        EXPECT_EQ(Files(tc.folder.path().toStdString()), files);
        const auto lines = tc.Logged("unknown");
        ASSERT_EQ(lines.size(), logged + 1);
        EXPECT_EQ(lines.back(), c.logged);
        EXPECT_EQ(matches().list_fetch.Inet1 != nullptr, c.transfer);
    }
}

// A list with the server's MD5 is the server's list: it replaces the copy
// even when it names no match types, and then leaves the list off.
TEST_F(MatchListDownload, VerifiedListWithoutMatchTypesIsKeptButNotUsed) {
    const std::string unusable = "<list><matchinfo n=\"0\"/></list>";
    server.Add("/lists/m3.xml", unusable);
    Write(Kept("m3.xml"), OLD_LIST);
    ReceiveAndWait(ListFrame(Md5(unusable), server.Url("/lists/m3.xml")));
    EXPECT_TRUE(FlagsOff());
    EXPECT_EQ(Read(Kept("m3.xml")), unusable);
    EXPECT_FALSE(fs::exists(Kept(".tmp.xml")));
    EXPECT_EQ(tc.Logged("unknown"), (std::vector<std::vector<std::string>>{{"list-read", "200"}}));

    // Read from the copy the next time: no second download, the same failure.
    Receive(ListFrame(Md5(unusable), server.Url("/lists/m3.xml")));
    EXPECT_TRUE(FlagsOff());
    EXPECT_EQ(server.Requests("/lists/m3.xml"), 1);
    EXPECT_EQ(tc.Logged("unknown").size(), 2u);
}

}  // namespace
