// Buying cigarettes: the price, the limit, the count box's rule, the steps of
// 100, orders outside and during a hand, and the recharge pages.
#include "shop_table.h"

#include "connection/commands.h"
#include "game_server.h"
#include "platform/profile.h"

#include <algorithm>

namespace {

// Fixture with a price of 200 and 2550 spare coins, which gives a buy limit of 12.
class Purchase : public ShopTable {
protected:
    Purchase() {
        SetCigarettePrice(200);
        SetSpare(2550);
    }
    // The coins are stored as the room base plus the spare amount, so spare means what lies above
    // the base.
    void SetSpare(double spare) { client().dispatch.Detail[0].ucoin = client().shop.g_room_base + spare; }
    TextBox& count() { return *buy().Txt_buy_num; }
    std::string Typed(const std::string& text) {
        count().SetText(text);
        return count().Text();
    }
    // Opens the purchase window and sets the hand's pending count, as if that many had already
    // been ordered during the hand.
    void InHand(int32_t pending) {
        rewards().buyPanel.OpenPurchaseWindow();
        rewards().buyPanel.g_buy_smoke_num = pending;
    }
};

// The limit is the whole part of spare divided by price, kept between 1 and 1000. For example,
// 2550/200 = 12.75 gives 12, and 199/200 gives 0, raised to 1. 1e12/200 is held to 1000, a price
// of 0 or below gives 1, and 5e9/2147483647 ≈ 2.33 gives 2.
TEST_F(Purchase, LimitIsTheWholeNumberOfCigarettesTheSpareCoinsPayFor) {
    struct Case {
        double spare;
        int32_t price;
        int64_t limit;
    };
    const Case cases[] = {
        {2550, 200, 12}, {200, 200, 1}, {199, 200, 1},   {1e12, 200, 1000}, {-500, 200, 1},
        {2550, 0, 1},    {2550, -5, 1}, {1e300, 1, 1000}, {5e9, 2147483647, 2},
    };
    for (const Case& k : cases) {
        SetSpare(k.spare);
        SetCigarettePrice(k.price);
        EXPECT_EQ(rewards().buyPanel.BuyLimit(), k.limit) << k.spare << " / " << k.price;
    }
}

// The first click opens the panel at 408,376 with a count of 1, and the second closes it. With a
// price of 0 it does not open.
TEST_F(Purchase, BuyButtonOpensThePanelAtOneAndClosesIt) {
    Click(*strip().Img_buy_bt);
    EXPECT_TRUE(buy().Pic_buy->Visible());
    EXPECT_EQ(buy().Pic_buy->Left(), 408);
    EXPECT_EQ(buy().Pic_buy->Top(), 376);
    EXPECT_EQ(count().Text(), "1");
    EXPECT_EQ(Caption(*buy().Lb_buy_all), "合计：200");
    EXPECT_EQ(Caption(*buy().Lb_buy_my), "可用金额：2550金");
    Click(*strip().Img_buy_bt);
    EXPECT_FALSE(buy().Pic_buy->Visible());
    SetCigarettePrice(0);
    Click(*strip().Img_buy_bt);
    EXPECT_FALSE(buy().Pic_buy->Visible()) << "no price, no panel";
}

// Counts are kept between 1 and the limit of 12: "7.9" becomes 7, and 5000000000 and "20" become
// 12. Empty, negative and non-numeric input becomes 1, which leaves a total of one price.
TEST_F(Purchase, CountOutsideAHandStaysWithinOneAndTheLimit) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "1"}, {"20", "12"}, {"abc", "1"}, {"7.9", "7"}, {"-4", "1"}, {"5000000000", "12"}, {"", "1"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(Typed(typed), kept) << typed;
    EXPECT_EQ(Caption(*buy().Lb_buy_all), "合计：200");
}

// Plus rounds up to the next multiple of 100, so 1 gives 100 and 150 gives 200, held to 1000.
// Minus takes 100 off, raising a result of 0 to 1. A count below 100 stays as it is. The last
// count, 99, gives a total of 99 × 200 = 19800. With 2550 spare coins, plus from 1 stops at the
// limit of 12.
TEST_F(Purchase, StepsOfAHundred) {
    SetSpare(1e9);
    const std::pair<const char*, const char*> up[] = {{"1", "100"}, {"100", "200"}, {"150", "200"}, {"950", "1000"},
                                                      {"1000", "1000"}};
    for (const auto& [from, to] : up) {
        Typed(from);
        Click(*buy().Img_buy_add_bt);
        EXPECT_EQ(count().Text(), to) << from;
    }
    const std::pair<const char*, const char*> down[] = {{"100", "1"}, {"150", "50"}, {"99", "99"}};
    for (const auto& [from, to] : down) {
        Typed(from);
        Click(*buy().Img_buy_reduce_bt);
        EXPECT_EQ(count().Text(), to) << from;
    }
    EXPECT_EQ(Caption(*buy().Lb_buy_all), "合计：19800");
    SetSpare(2550);
    Typed("1");
    Click(*buy().Img_buy_add_bt);
    EXPECT_EQ(count().Text(), "12") << "the limit below 100";
}

// "20" is held to 12, and BUY 12 is sent at once. The spare shown drops to 2550 − 12 × 200 = 150.
// No flag is left set and no system message is added.
TEST_F(Purchase, OrderOutsideAHandGoesAtOnce) {
    const auto messages = SysMessages();
    Typed("20");
    Click(*buy().Img_buy_buy_bt);
    EXPECT_EQ(SmokeRequests(), (Requests{{BUY, 12}}));
    EXPECT_EQ(Caption(*buy().Lb_buy_my), "可用金额：150金");
    EXPECT_FALSE(rewards().buyPanel.g_can_buy_flg);
    EXPECT_EQ(SysMessages(), messages);
}

// Coins of 1000 under a base of 2000 are shown as 1000, not as a negative spare. Buying sends
// nothing and adds a system message.
TEST_F(Purchase, CoinsBelowTheRoomBaseShowThemselvesAndBuyNothing) {
    client().dispatch.Detail[0].ucoin = 1000;
    client().shop.g_room_base = 2000;
    Click(*strip().Img_buy_bt);
    EXPECT_EQ(Caption(*buy().Lb_buy_my), "可用金额：1000金");
    Click(*buy().Img_buy_buy_bt);
    EXPECT_TRUE(SmokeRequests().empty());
    EXPECT_EQ(SysMessages().back(), "您的可用金额不足！");
}

// With 5 pending and a limit of 12, the box allows 12 − 5 = 7. Buying adds them up to 12, sets the
// flag and adds a message, but sends nothing yet. Once the pending count equals the limit, "3"
// becomes 0 and buying changes nothing. CloseHandBets then sends BUY 12 first and clears the flag.
TEST_F(Purchase, OrdersDuringAHandAddUpForTheHandEnd) {
    InHand(5);
    EXPECT_EQ(Typed("10"), "7");
    Click(*buy().Img_buy_buy_bt);
    EXPECT_EQ(rewards().buyPanel.g_buy_smoke_num, 12);
    EXPECT_TRUE(rewards().buyPanel.g_can_buy_flg);
    EXPECT_EQ(SysMessages().back(), "您提交购买12根香烟的订单，游戏结束时交易生效！");
    EXPECT_TRUE(SmokeRequests().empty());

    EXPECT_EQ(Typed("3"), "0");
    const auto messages = SysMessages();
    Click(*buy().Img_buy_buy_bt);
    EXPECT_EQ(rewards().buyPanel.g_buy_smoke_num, 12);
    EXPECT_EQ(SysMessages(), messages);

    rewards().CloseHandBets();
    const Requests sent = SmokeRequests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), (std::pair<int, uint32_t>{BUY, 12}));
    EXPECT_FALSE(rewards().buyPanel.g_can_buy_flg);
}

// Spare coins for 8 fall under the 10 already pending, so the box shows 8 − 10 = −2. Buying lowers
// the pending total to 8 without a message.
TEST_F(Purchase, LimitFallenUnderThePendingTotalLowersIt) {
    InHand(10);
    rewards().buyPanel.g_can_buy_flg = -1;
    SetSpare(8 * 200);
    EXPECT_EQ(Typed("2"), "-2");
    const auto messages = SysMessages();
    Click(*buy().Img_buy_buy_bt);
    EXPECT_EQ(rewards().buyPanel.g_buy_smoke_num, 8);
    EXPECT_EQ(SysMessages(), messages);
}

// The order was confirmed as taking effect at the hand's end; leaving before
// it drops the order. The table is then minimised and the next login clears
// its message box, so the player is told once, below the next login's lines.
TEST_F(Purchase, OrderDroppedByLeavingIsSaidToBeCancelledAtTheNextTable) {
    // Feeds a successful login reply, as the next table's login would.
    const auto log_in = [this] {
        client().connection.ReceiveLoginReply(FrameReader(MakeFrame(CMD_LOGIN, {{15, LOGIN_OK}})));
    };
    const std::string dropped = "您购买7根香烟的订单已取消！";
    InHand(0);
    EXPECT_EQ(Typed("7"), "7");
    Click(*buy().Img_buy_buy_bt);
    // Leaving the table clears the order flag and the pending count without sending the order. The
    // next login's last system line reports the cancelled 7.
    client().connection.ResetToIdle();
    EXPECT_FALSE(rewards().buyPanel.g_can_buy_flg);
    EXPECT_EQ(rewards().buyPanel.g_buy_smoke_num, 0);
    EXPECT_TRUE(SmokeRequests().empty());
    log_in();
    std::vector<std::string> lines = SysMessages();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), dropped);

    // The second round places no order, so leaving and logging in adds no cancel line.
    InHand(0);
    client().connection.ResetToIdle();
    log_in();
    lines = SysMessages();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), dropped), 0) << "said once; no order, nothing to cancel";
}

// Writes the site address that the recharge images build their pages from. image(i) is the panel's
// i-th recharge image.
class Recharge : public Purchase {
protected:
    void SetSite(const std::string& address) {
        profile::Write(t.Path("site.ini"), "site", "address", address);
    }
    Image& image(int i) { return *buy().img_chzhi[i]; }
};

// Two clicks on image 1 open its page under the netpay path only once. Moving onto the image and
// then off onto the panel lets the next click open it again. Image 2 opens the alipay page, and
// each opening is logged.
TEST_F(Recharge, ImagesOpenTheSitePagesOncePerVisitOfThePointer) {
    SetSite("http://pay.example.org/");
    Click(image(1));
    Click(image(1));
    EXPECT_EQ(image(1).Picture(), 782);
    EXPECT_EQ(t.shell.opened, std::vector<std::string>{"http://pay.example.org/netpay/netpaylog.php"});
    Move(image(1), {2, 2});
    EXPECT_EQ(image(1).Picture(), 781);
    Move(*buy().Pic_buy, {2, 2});
    EXPECT_EQ(image(1).Picture(), 780);
    Click(image(1));
    Click(image(2));
    EXPECT_EQ(image(2).Picture(), 785);
    EXPECT_EQ(t.shell.opened, (std::vector<std::string>{"http://pay.example.org/netpay/netpaylog.php",
                                                        "http://pay.example.org/netpay/netpaylog.php",
                                                        "http://pay.example.org/alipay"}));
    EXPECT_EQ(t.Logged("open").size(), 3u);
}

// None of these addresses opens a page or logs an opening. The Tag is reset before each click, so
// an earlier click on the image cannot be what held it back.
TEST_F(Recharge, NoPageOpensWithoutAWebSite) {
    for (const char* address : {"", "file:///etc", "javascript:alert(1)//"}) {
        SetSite(address);
        for (int i = 1; i <= 2; ++i) {
            image(i).Tag = "0";
            Click(image(i));
        }
    }
    EXPECT_TRUE(t.shell.opened.empty());
    EXPECT_TRUE(t.Logged("open").empty());
}

}  // namespace

#include "connected_client.h"

namespace {

// The orders as the game server receives them: command 93, the operation at
// byte 16, item 3 and the count little-endian, every other byte 0.
TEST(PurchaseOnTheWire, OrderAndBetReachTheServerByteForByte) {
    // With 2550 spare coins at a price of 200, the order of 20 goes out as 12 at byte 21. The bet
    // of 258 lies under the "other" row's 499 cap and the stock of 300. As 0x0102 it is written
    // little-endian as 2 at byte 21 and 1 at byte 22. The ticks let both queued frames reach the
    // server.
    ConnectedClient s;
    ASSERT_TRUE(s.LogIn());
    Client& client = *s.t.client;
    s.c.link.g_echo_tag = {0xAB, 0xCD};
    client.table.custom[0].name = "alice";
    client.dispatch.Detail[0].ucoin = 200 + 2550;
    client.shop.SetNetDirectionAndRoomBase(1, 200);
    client.shop.g_owned_items = {{}, {ShopState::ITEM_CIGARETTE, 300, 0}};
    client.shop.g_room_chip = {{}, {"other", 499}};
    client.shop.g_room_chip_count = 1;
    client.rewards.buyPanel.Txt_buy_num->SetText("20");
    Click(*client.rewards.buyPanel.Img_buy_buy_bt);
    client.rewards.betStrip.Txt_chip->SetText("258");
    Click(*client.rewards.betStrip.Img_chip_bt);
    Tick(s.c, 6);

    const std::vector<Frame> sent = s.Received(CMD_SMOKE);
    ASSERT_EQ(sent.size(), 2u);
    Frame order{}, bet{};
    order[3] = bet[3] = CMD_SMOKE;
    order[16] = SMOKE_BUY, order[17] = 3, order[21] = 12;
    bet[16] = SMOKE_SET_BET, bet[17] = 3, bet[21] = 2, bet[22] = 1;
    EXPECT_EQ(sent[0], order);
    EXPECT_EQ(sent[1], bet);
}

}  // namespace
