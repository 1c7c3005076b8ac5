// Commands 91 and 92: coins won or spent outside a hand, the local player's
// with a message, another player's silently.
#include "connection/channel_commands.h"
#include "match_frames.h"
#include "test_client.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class CoinNotices : public ::testing::Test {
protected:
    CoinNotices() {
        for (int p = 0; p < 4; ++p) {
            t.client->dispatch.Detail[p].ucoin = 1000;
            t.client->dispatch.Detail[p].account = "acct" + std::to_string(p);
            t.client->table.Cash[p]->SetCaption("");
        }
    }
    void Receive(const Frame& frame) { t.client->matches.MatchMsgDecode(FrameReader(frame)); }
    static MatchFrame Coins(uint8_t command, uint8_t sign, uint64_t amount) {
        return MatchFrame(command).U8(16, sign).U32(17, static_cast<uint32_t>(amount)).U32(21, static_cast<uint32_t>(amount >> 32));
    }
    static MatchFrame Own(uint8_t sign, uint64_t amount, const std::string& message) {
        return Coins(CMD_COINS_CHANGE, sign, amount).Text(25, message);
    }
    static MatchFrame Other(uint8_t sign, uint64_t amount, const std::string& account) {
        return Coins(CMD_OTHER_COINS, sign, amount).Text(25, account);
    }
    double Coins(int p) const { return t.client->dispatch.Detail[p].ucoin; }
    std::string Cash(int p) const { return gbk::ToUtf8(t.client->table.Cash[p]->Caption()); }
    // The system messages as the chat history keeps them (after its margin).
    std::vector<std::string> SysLines() const {
        const ListBox& history = *t.client->panels.chat.Text1;
        std::vector<std::string> lines;
        for (int i = 0; i < history.ListCount(); ++i) lines.push_back(gbk::ToUtf8(history.List(i)).substr(1));
        return lines;
    }

    TestClient t;
};

// Every "%d" or "%D" is the amount without its sign; other marks stay as
// they are, and the server's text is never taken as a format.
TEST_F(CoinNotices, OwnCoinsChangeAndTheMessageShowsTheAmount) {
    struct Case {
        uint8_t sign;
        uint64_t amount;
        const char* message;
        double coins;
        const char* shown;
    } cases[] = {
        {1, 300, "比赛报名扣除%d金币", 700, "比赛报名扣除300金币"},
        {0, 50, "获得%d金币，共%D", 750, "获得50金币，共50"},
        {0, 0, "无变化", 750, "无变化"},
        {1, 0, "扣%d", 750, "扣0"},
        {0, 1, "%s%n%%d%", 751, "%s%n%1%"},
        {0, 1, "%d", 752, "1"},
        {0, 5000000000, "奖励%d", 5000000752, "奖励5000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Receive(Own(c.sign, c.amount, c.message));
        EXPECT_EQ(Coins(0), c.coins);
        EXPECT_EQ(SysLines().back(), c.shown);
    }
    EXPECT_EQ(Cash(0), "5000000752金币");
    EXPECT_EQ(Cash(1), "");
}

// A loss beyond the coins held leaves 0; the largest amount is no fault; an
// empty message shows nothing.
TEST_F(CoinNotices, HugeAmountsAndEmptyMessages) {
    Receive(Own(1, UINT64_MAX, ""));
    EXPECT_EQ(Coins(0), 0);
    EXPECT_EQ(Cash(0), "0金币");
    EXPECT_TRUE(SysLines().empty());
    Receive(Own(0, UINT64_MAX, "%d"));
    EXPECT_EQ(Cash(0), "18446744073709551616金币");
    EXPECT_EQ(SysLines().back(), "18446744073709551616");
}

// Only the seat with that account, never the local player's, and silently;
// a name not at the table, or none, changes nothing.
TEST_F(CoinNotices, OtherCoinsGoToTheNamedSeatOnly) {
    Receive(Other(1, 300, "acct2"));
    EXPECT_EQ(Coins(2), 700);
    EXPECT_EQ(Cash(2), "700金币");
    for (int p : {0, 1, 3}) EXPECT_EQ(Cash(p), "");
    Receive(Other(1, 5000, "acct3"));
    EXPECT_EQ(Cash(3), "0金币");

    t.client->dispatch.Detail[1].account.clear();
    for (const char* name : {"acct0", "nobody", ""}) Receive(Other(0, 300, name));
    EXPECT_EQ(Coins(0), 1000);
    EXPECT_EQ(Coins(1), 1000);
    EXPECT_EQ(Cash(1), "");
    EXPECT_TRUE(SysLines().empty());
    const auto lines = t.Logged("unknown");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::vector<std::string>{"frame", "92"}), 3);
}

}  // namespace
