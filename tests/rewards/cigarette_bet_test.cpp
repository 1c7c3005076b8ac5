// The cigarette bet: the room's cap, the bet box's rule, plus and minus, the
// bet button, the default bet in userinfo.ini and the bet's answers to the
// item bag.
#include "shop_table.h"

#include "connection/commands.h"
#include "game_server.h"

#include <QDir>
#include <chrono>

namespace {

// Fixture with a cigarette price of 200 and a stock of 1000. The stock is high enough that the
// room caps of 99, 499 or 30 bound the bet in most tests rather than the stock. box() and Typed()
// reach the strip's bet box.
class CigaretteBet : public ShopTable {
protected:
    CigaretteBet() {
        SetCigarettePrice(200);
        Own(1000);
    }
    TextBox& box() { return *strip().Txt_chip; }
    // A text typed into the bet box, and what its rule left there.
    std::string Typed(const std::string& text) {
        // Empties the box first, so each call starts from an empty box rather than from the
        // previous test's bet.
        box().SetText("");
        box().SetText(text);
        // Returns what the box's rule left, which may differ from the text typed.
        return box().Text();
    }
};

// The item bag may come before the room is known (the demo sends it first):
// the cap it works out stands only until the list's room-chip table is read
// or the own record names another room kind.
class BagBeforeTheRoom : public CigaretteBet {
protected:
    // Writes a match list whose room-chip table has two rows: kind "7" capped at room7_cap (499 by
    // default) and kind "other" at 30. It then loads the list through the client's own list fetch,
    // so the cap is worked out along the client's usual path.
    void ReadRoomChipTable(int32_t room7_cap = 499) {
        QDir(t.folder.path()).mkpath("matchlist");
        WriteFile("matchlist/m.xml", R"(<matchlist><room_chip n="2"><roomchipnum1 id="7" num=")" +
                                         std::to_string(room7_cap) +
                                         R"("/><roomchipnum2 id="other" num="30"/></room_chip></matchlist>)");
        client().matches.list_fetch.MatchFileName = "m.xml";
        client().matches.list_fetch.GetAllMatch();
    }
    // The server's command 20 with the own record, in a room of this kind.
    void ReceiveOwnRecord(int kind) {
        Frame frame = MakeFrame(CMD_PLAYER_INFO, {{6, 15}});
        const std::string account = "alice";
        // The account name goes at byte 168. The room kind goes 16 bits up in the little-endian
        // 64-bit field at byte 144, so kind 7 writes 0x70000 there.
        std::copy(account.begin(), account.end(), frame.begin() + 168);
        WriteLittleEndian<uint64_t>(&frame[144], static_cast<uint64_t>(kind) << 16);
        // Dispatched as a server command, so the own-record handling is what changes the room
        // kind.
        client().dispatch.DispatchServerCommand(ParseHeader(frame), FrameReader(frame));
    }
};

// With room kind 7 but no table rows, the cap after the bag is 99, so "600" becomes "99". Reading
// the table afterwards raises it to row 7's 499.
TEST_F(BagBeforeTheRoom, ListReadAfterTheBagSetsTheCap) {
    SetRoomKind(7);
    rewards().betStrip.ReceiveOwnedBag();
    EXPECT_EQ(Typed("600"), "99") << "no rows yet";
    ReadRoomChipTable();
    EXPECT_EQ(Typed("600"), "499");
}

// The reverse order. With rows known but no room kind, the cap is the "other" row's 30. The own
// record for kind 7 then raises it to 499.
TEST_F(BagBeforeTheRoom, OwnRecordAfterTheBagSetsTheCap) {
    ReadRoomChipTable();
    rewards().betStrip.ReceiveOwnedBag();
    EXPECT_EQ(Typed("600"), "30") << "no room kind yet";
    ReceiveOwnRecord(7);
    EXPECT_EQ(Typed("600"), "499");
    // Plus at 499 stays at 499, so the new cap bounds the plus button too.
    Click(*strip().Img_add_bt);
    EXPECT_EQ(box().Text(), "499");
}

// A bet left above a cap that came down is cut to it at once, as typing it
// is, so that the bet button sends what the box shows; a cap that rises
// leaves the bet alone.
TEST_F(BagBeforeTheRoom, ABetAboveALoweredCapIsCutToIt) {
    ReadRoomChipTable(499);
    ReceiveOwnRecord(7);
    rewards().betStrip.ReceiveOwnedBag();
    EXPECT_EQ(Typed("400"), "400");
    // Kind 5 has no row of its own, so the cap falls to the "other" row's 30. The 400 already in
    // the box is cut to 30 at once.
    ReceiveOwnRecord(5);
    EXPECT_EQ(box().Text(), "30") << "another room's cap";
    // Discards the frames queued so far, so SmokeRequests sees only what the bet button sends.
    Drain();
    Click(*strip().Img_chip_bt);
    EXPECT_EQ(SmokeRequests(), (Requests{{SET_BET, 30}}));

    // Re-enables the bet button that the click above disabled.
    rewards().betStrip.ResetBetButton();
    // Going back to kind 7 raises the cap to 499, but the bet of 30 stays as it is.
    ReceiveOwnRecord(7);
    EXPECT_EQ(box().Text(), "30");
    EXPECT_EQ(Typed("400"), "400");
    // Row 7 now caps at 50, lowering the cap under the typed 400. The box drops to 50 and the
    // button sends 50.
    ReadRoomChipTable(50);
    EXPECT_EQ(box().Text(), "50") << "a new list's cap";
    Click(*strip().Img_chip_bt);
    EXPECT_EQ(SmokeRequests(), (Requests{{SET_BET, 50}}));
}

// Non-numbers become 0. Fractions and trailing letters are cut to their whole part, and a leading
// space is skipped. A negative becomes 1 and empty stays empty. Anything above the cap becomes
// 499, including a value past 64 bits and 4294967303, which is 2^32 + 7 and would wrap to 7 in 32
// bits.
TEST_F(CigaretteBet, BoxKeepsAWholeBetWithinTheCapAndTheStock) {
    SetRoomKind(7);
    RoomChips({{"7", 499}});
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "0"},  {"12.7", "12"}, {"-3", "1"},   {"600", "499"},
        {"8x", "8"},   {" 42", "42"},  {"", ""},      {"99999999999999999999999", "499"},
        {"4294967303", "499"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(Typed(typed), kept) << typed;
    // No case reaches the stock of 1000, so the buy prompt never opens.
    EXPECT_FALSE(buy().Pic_buy->Visible());
}

// A cap or stock below 0 from the list or the server would have the box's
// rule set "1" and the bound by turns without end.
TEST_F(CigaretteBet, NegativeCapsAndStocksLeaveTheBoxAtRest) {
    // A row cap of -5, then no rows with a stock of -4. Each negative bound leaves "3" as "0", and
    // the call returns instead of looping.
    SetRoomKind(7);
    RoomChips({{"7", -5}});
    EXPECT_EQ(Typed("3"), "0");
    // With no rows the cap is 99, so the stock of -4 is the binding bound.
    RoomChips({});
    Own(-4);
    EXPECT_EQ(Typed("3"), "0");
}

// With a stock of 5, a bet of 4 stays below it and the prompt stays hidden. A bet of 9 is cut to
// 5, which reaches the stock and opens the buy prompt. The prompt starts at a count of 1 with a
// total of one price, 200.
TEST_F(CigaretteBet, BetReachingTheStockOpensTheBuyPrompt) {
    Own(5);
    EXPECT_EQ(Typed("4"), "4");
    EXPECT_FALSE(buy().Pic_buy->Visible());
    EXPECT_EQ(Typed("9"), "5");
    EXPECT_TRUE(buy().Pic_buy->Visible());
    EXPECT_EQ(Text(*buy().Txt_buy_num), "1");
    EXPECT_EQ(Caption(*buy().Lb_buy_all), "合计：200");
    EXPECT_EQ(Caption(*buy().Lb_buy_my), "可用金额：9800金");
}

// With the shop's item count and net direction zeroed and no stock, "3" becomes "0". The buy
// prompt stays hidden, yet its count box is still set to 1.
TEST_F(CigaretteBet, WithoutAPriceTheBuyPromptOnlyResetsTheCount) {
    client().shop.g_item_count = 0;
    client().shop.g_net_direction = 0;
    Own(0);
    EXPECT_EQ(Typed("3"), "0");
    EXPECT_FALSE(buy().Pic_buy->Visible());
    EXPECT_EQ(Text(*buy().Txt_buy_num), "1");
}

// With no rows the cap is 99. Plus from 98 reaches 99 and stops there, and minus from 2 reaches 1
// and stops. Minus leaves a bet of 0 at 0, and plus from 0 gives 1. Neither button sends a
// request.
TEST_F(CigaretteBet, PlusStopsAtTheCapAndMinusAtOne) {
    RoomChips({});
    Typed("98");
    Click(*strip().Img_add_bt);
    EXPECT_EQ(box().Text(), "99");
    Click(*strip().Img_add_bt);
    EXPECT_EQ(box().Text(), "99");
    Typed("2");
    Click(*strip().Img_reduce_bt);
    EXPECT_EQ(box().Text(), "1");
    Click(*strip().Img_reduce_bt);
    EXPECT_EQ(box().Text(), "1");
    Typed("0");
    Click(*strip().Img_reduce_bt);
    EXPECT_EQ(box().Text(), "0");
    Click(*strip().Img_add_bt);
    EXPECT_EQ(box().Text(), "1");
    EXPECT_TRUE(SmokeRequests().empty());
}

// One click sends SET_BET 7, disables the button and changes its picture and tag. It also writes
// the bet as the account's default, with CRLF rows. A second click sends nothing. After
// ResetBetButton the button is enabled again and the saved 7 loads back.
TEST_F(CigaretteBet, BetButtonSendsTheBetOnceAndKeepsItAsTheDefault) {
    Typed("7");
    Click(*strip().Img_chip_bt);
    EXPECT_EQ(SmokeRequests(), (Requests{{SET_BET, 7}}));
    EXPECT_FALSE(strip().Img_chip_bt->Enabled());
    EXPECT_EQ(strip().Img_chip_bt->Picture(), 654);
    EXPECT_EQ(strip().Img_chip_bt->Tag, "2");
    EXPECT_EQ(ReadFile("userinfo.ini"), "[user]\r\nnum=1\r\nusername1=alice\r\nchip1=7\r\n");
    Click(*strip().Img_chip_bt);
    EXPECT_TRUE(SmokeRequests().empty());
    rewards().betStrip.ResetBetButton();
    EXPECT_TRUE(strip().Img_chip_bt->Enabled());
    EXPECT_EQ(strip().Img_chip_bt->Picture(), 652);
    EXPECT_EQ(rewards().betStrip.LoadDefaultBet(), 7);
}

// Each click is set up to fail one check. First, 11 is typed under a cap of 20 and the cap is then
// set to 10 directly, bypassing the box's rule. Then 0 is typed. Last, 3 is typed with a stock of
// 3 and the stock then drops to 2. Nothing is sent, the button stays enabled and no file is
// written.
TEST_F(CigaretteBet, BetButtonIgnoresNoBetAndBetsBeyondCapOrStock) {
    Own(20);
    client().shop.g_bet_cap = 20;
    box().SetText("11");
    client().shop.g_bet_cap = 10;
    Click(*strip().Img_chip_bt);
    box().SetText("0");
    Click(*strip().Img_chip_bt);
    Own(3);
    box().SetText("3");
    Own(2);
    Click(*strip().Img_chip_bt);
    EXPECT_TRUE(SmokeRequests().empty());
    EXPECT_TRUE(strip().Img_chip_bt->Enabled());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(t.Path("userinfo.ini"))));
}

TEST_F(CigaretteBet, DefaultBetFileRows) {
    EXPECT_EQ(rewards().betStrip.LoadDefaultBet(), 1) << "no file";
    WriteFile("userinfo.ini", "[user]\nnum=2\nusername1=bob\nchip1=9\nusername2=alice\nchip2=0\n");
    EXPECT_EQ(rewards().betStrip.LoadDefaultBet(), 1) << "a chip of 0";
    WriteFile("userinfo.ini", "[user]\nnum=2\nusername1=Alice\nchip1=9\nusername2=alice\nchip2=12.5\n");
    EXPECT_EQ(rewards().betStrip.LoadDefaultBet(), 12) << "names by case, halves to even";
    EXPECT_EQ(rewards().betStrip.SaveDefaultBet(30), 30);
    EXPECT_EQ(rewards().betStrip.LoadDefaultBet(), 30);
    client().table.custom[0].name = "carol";
    EXPECT_EQ(rewards().betStrip.SaveDefaultBet(4), 0);
    EXPECT_EQ(ReadFile("userinfo.ini"),
              "[user]\nnum=3\nusername1=Alice\nchip1=9\nusername2=alice\nchip2=30\nusername3=carol\r\nchip3=4\r\n");
}

// The num line claims two billion rows, but only rows up to 1000 are read. The 5-second bound
// checks that neither load nor save walks the claimed count.
TEST_F(CigaretteBet, HugeRowCountsAndChipsStayBounded) {
    std::string rows = "[user]\nnum=2000000000\n";
    for (int i = 1; i <= 1001; ++i) rows += "username" + std::to_string(i) + "=u" + std::to_string(i) + "\n";
    rows += "chip1000=99999999999\n";
    WriteFile("userinfo.ini", rows);
    const auto start = std::chrono::steady_clock::now();
    client().table.custom[0].name = "u1000";
    // The chip of 99999999999 is above the int32 range and is clamped to INT32_MAX.
    EXPECT_EQ(rewards().betStrip.LoadDefaultBet(), INT32_MAX);
    client().table.custom[0].name = "u1001";
    EXPECT_EQ(rewards().betStrip.LoadDefaultBet(), 1) << "rows past 1000 are never read";
    // The save appends the account as row 1001 and rewrites num to 1001. The next load still finds
    // no default, because row 1001 lies past the 1000 rows read.
    EXPECT_EQ(rewards().betStrip.SaveDefaultBet(6), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const std::string file = ReadFile("userinfo.ini");
    EXPECT_NE(file.find("num=1001\n"), std::string::npos);
    EXPECT_NE(file.find("chip1001=6"), std::string::npos);
    EXPECT_EQ(rewards().betStrip.LoadDefaultBet(), 1) << "row 1001 lies past the rows read";
}

// The default of 10 is put in the box and sent. Applying it again with 0 sends nothing, since the
// bet is unchanged, while -1 sends it anyway. With a stock of 4 the default of 10 is too high, so
// 1 is applied and sent.
TEST_F(CigaretteBet, ApplyingTheDefaultSendsOnlyANewBetUnlessForced) {
    WriteFile("userinfo.ini", "[user]\nnum=1\nusername1=alice\nchip1=10\n");
    rewards().betStrip.ApplyDefaultBet(0);
    EXPECT_EQ(box().Text(), "10");
    EXPECT_EQ(SmokeRequests(), (Requests{{SET_BET, 10}}));
    rewards().betStrip.ApplyDefaultBet(0);
    EXPECT_TRUE(SmokeRequests().empty());
    rewards().betStrip.ApplyDefaultBet(-1);
    EXPECT_EQ(SmokeRequests(), (Requests{{SET_BET, 10}}));
    Own(4);
    rewards().betStrip.ApplyDefaultBet(0);
    EXPECT_EQ(box().Text(), "1") << "a default above the stock applies 1";
    EXPECT_EQ(SmokeRequests(), (Requests{{SET_BET, 1}}));
}

// The stock drops to 0 under a bet of 3. Even a forced apply then shows 0, opens the buy prompt
// and sends nothing.
TEST_F(CigaretteBet, WithoutCigarettesTheDefaultShowsNothingOwnedAndSendsNothing) {
    Own(5);
    box().SetText("3");
    Own(0);
    rewards().betStrip.ApplyDefaultBet(-1);
    EXPECT_EQ(box().Text(), "0");
    EXPECT_TRUE(buy().Pic_buy->Visible());
    EXPECT_TRUE(SmokeRequests().empty());
}

// The bag shows the stock of 25 and queues two frames. The first is a CMD_SMOKE frame whose byte
// 21 is 1, the default bet when no file exists. The second is a CMD_ACTIVITY query with every
// other byte 0. A second bag with the same bet queues only the query.
TEST_F(CigaretteBet, ItemBagShowsTheStockThenSetsTheBetThenAsksForTheJackpot) {
    Own(25);
    rewards().betStrip.ReceiveOwnedBag();
    EXPECT_EQ(Caption(*strip().Lb_mysmoke), "25");
    const std::vector<Frame> frames = Drain();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0][3], CMD_SMOKE);
    EXPECT_EQ(frames[0][21], 1);
    Frame query{};
    query[3] = CMD_ACTIVITY;
    EXPECT_EQ(frames[1], query);
    rewards().betStrip.ReceiveOwnedBag();
    EXPECT_EQ(Drain(), std::vector<Frame>{query}) << "a repeated bag sends no unchanged bet";
}

TEST_F(CigaretteBet, CigaretteCountChanges) {
    WriteFile("userinfo.ini", "[user]\nnum=1\nusername1=alice\nchip1=6\n");
    Own(10);
    box().SetText("9");
    Own(8);
    // The argument is the count before the change: here 10, then 8, then 20, while Own has already
    // set the new stock. A fall from 10 to 8 under a bet of 9 brings back the saved default of 6,
    // sets g_bet_fixed and sends 6.
    rewards().betStrip.ReceiveCigaretteChange(10);
    EXPECT_EQ(box().Text(), "6") << "a bet above a fallen stock gives way to the default";
    EXPECT_TRUE(rewards().betStrip.g_bet_fixed);
    EXPECT_EQ(Caption(*strip().Lb_mysmoke), "8");
    EXPECT_EQ(SmokeRequests(), (Requests{{SET_BET, 6}}));

    rewards().betStrip.g_bet_fixed = 0;
    box().SetText("3");
    Own(20);
    // A rise from 8 to 20 also restores the default of 6 over the typed 3, and clears g_bet_fixed.
    rewards().betStrip.ReceiveCigaretteChange(8);
    EXPECT_EQ(box().Text(), "6") << "a rise brings the default back";
    EXPECT_FALSE(rewards().betStrip.g_bet_fixed);
    EXPECT_EQ(SmokeRequests(), (Requests{{SET_BET, 6}}));

    Own(0);
    // A fall to 0 shows 0 in both the caption and the box, and sends no bet.
    rewards().betStrip.ReceiveCigaretteChange(20);
    EXPECT_EQ(Caption(*strip().Lb_mysmoke), "0");
    EXPECT_EQ(box().Text(), "0");
    EXPECT_TRUE(SmokeRequests().empty()) << "nothing to bet";
}

}  // namespace

namespace {

// The item bag may come before the strip was ever reset.
TEST(ItemBagFirst, MakesTheStripAndSetsTheBet) {
    // Builds a bare client with only slot 1 of the owned items set, holding 4 cigarettes. The bag
    // alone must build the strip, show 4 and set the bet to 1.
    TestClient t;
    t.client->shop.g_owned_items = {{}, {ShopState::ITEM_CIGARETTE, 4, 0}};
    t.client->rewards.betStrip.ReceiveOwnedBag();
    EXPECT_EQ(t.client->rewards.betStrip.Lb_mysmoke->Caption(), "4");
    EXPECT_EQ(t.client->rewards.betStrip.Txt_chip->Text(), "1");
}

}  // namespace
