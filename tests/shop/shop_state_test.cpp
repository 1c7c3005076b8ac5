// The shop's state on its own: items and room caps of the list file in,
// prices, owned counts, the bet cap and the held purchase frames out.
#include "connection/commands.h"
#include "shop/shop_state.h"

#include <gtest/gtest.h>

namespace {

// Builds an item-table row with only its code and price set.
MatchItem Item(int32_t code, int32_t price) {
    MatchItem item;
    item.ItemCode = code;
    item.ItemPrice = price;
    return item;
}

// A props frame of command 45 whose bytes 8-9 carry `value` (sub-code x 8).
Frame PropsFrame(int value, uint8_t command = CMD_PROP_USE) {
    Frame frame{};
    frame[3] = command;
    // The value is written big-endian. For example, 129 * 8 = 1032 = 0x0408 gives byte 8 = 4 and
    // byte 9 = 8.
    frame[8] = static_cast<uint8_t>(value >> 8);
    frame[9] = static_cast<uint8_t>(value & 255);
    return frame;
}

// Row 0 is left empty, so codes sit at rows 1..3. For a missing code, FindItemRow answers 0 while
// FindItemIndex answers -1.
TEST(ShopState, ItemRowsIndexesAndPrices) {
    ShopState shop;
    shop.SetItems({{}, Item(3, 150), Item(7, 20), Item(7, 99)});
    EXPECT_EQ(shop.FindItemRow(7), 2) << "the first row with the code";
    EXPECT_EQ(shop.FindItemRow(12), 0);
    EXPECT_EQ(shop.FindItemIndex(7), 2);
    EXPECT_EQ(shop.FindItemIndex(12), -1);
    EXPECT_EQ(shop.ItemAtRow(3)->ItemPrice, 99);
    for (int row : {0, 4, -1}) EXPECT_EQ(shop.ItemAtRow(row), nullptr) << row;
    EXPECT_EQ(shop.GetItemPrice(7), 20);
    // A count below the table's rows hides the rows past it.
    shop.g_item_count = 1;
    // With a count of 1, only row 1 (code 3) is searched.
    EXPECT_EQ(shop.FindItemRow(7), 0);
    EXPECT_EQ(shop.ItemAtRow(2), nullptr);
    EXPECT_EQ(shop.GetItemPrice(7), 0);
    shop.ForgetItems();
    EXPECT_EQ(shop.FindItemIndex(3), -1) << "an empty table finds nothing";
}

// A list price wins on either network side. Once g_item_count is 0, the cigarette's price depends
// on the side: with a base of 200, side 1 gives 200, side 2 gives 300, and sides 0 and 3 give 0.
// Code 4 never gets a price from the side.
TEST(ShopState, PriceComesFromTheListElseFromTheNetworkSide) {
    ShopState shop;
    shop.SetItems({{}, Item(ShopState::ITEM_CIGARETTE, 200)});
    for (int16_t side : {1, 2}) {
        shop.SetNetDirectionAndRoomBase(side, 200);
        EXPECT_EQ(shop.GetItemPrice(3), 200);
    }
    shop.g_item_count = 0;
    const std::pair<int16_t, int64_t> sides[] = {{1, 200}, {2, 300}, {0, 0}, {3, 0}};
    for (const auto& [side, price] : sides) {
        shop.SetNetDirectionAndRoomBase(side, 200);
        EXPECT_EQ(shop.GetItemPrice(3), price) << side;
        EXPECT_EQ(shop.GetItemPrice(4), 0);
    }
    // The base stays at 200, yet the price drops to 0 until a side is named again.
    shop.ResetRoomBase();
    EXPECT_EQ(shop.g_room_base, 200);
    EXPECT_EQ(shop.GetItemPrice(3), 0) << "no side before the server names one";
}

// Row 0 ({3, 50}) is ignored. The first later row with the code decides, so code 3 counts 9.
TEST(ShopState, OwnedCountIsTheFirstRowsAndRowZeroNeverCounts) {
    ShopState shop;
    shop.g_owned_items = {{3, 50, 0}, {7, 4, 0}, {3, 9, 0}};
    EXPECT_EQ(shop.GetOwnedItemCount(3), 9);
    EXPECT_EQ(shop.GetOwnedItemCount(7), 4);
    EXPECT_EQ(shop.GetOwnedItemCount(8), 0);
    shop.g_owned_items.clear();
    EXPECT_EQ(shop.GetOwnedItemCount(3), 0);
}

// kind is a record value. The test multiplies it by 65536 so that RoomKind finds it in bits
// 16..23.
struct CapCase {
    const char* name;
    double kind;
    std::vector<std::pair<std::string, int32_t>> rows;
    int64_t cap;
};

// The cases set out the rules. The row whose id is the kind's decimal text is used first, and a
// cap of 1 or less falls to "other". With no rows at all the cap is 99. With rows but no match, or
// with a negative cap, it is 0. Kind 0 and negative kinds use "other". For 263 * 65536, bits
// 16..23 hold 7 and the higher bit is dropped.
TEST(ShopState, CapFollowsTheRoomKindTheOtherRowAndTheDefault) {
    const CapCase cases[] = {
        {"own kind", 7, {{"7", 499}, {"other", 99}}, 499},
        {"kind without a row takes other", 5, {{"7", 499}, {"other", 99}}, 99},
        {"kind 0 is other, not 99", 0, {{"3", 199}, {"other", 50}}, 50},
        {"kind 0 without rows", 0, {}, 99},
        {"any kind without rows", 9, {}, 99},
        {"a cap of 1 gives way to other", 7, {{"7", 1}, {"other", 80}}, 80},
        {"rows but neither kind nor other", 5, {{"3", 199}}, 0},
        {"other is exact", 5, {{"Other", 70}}, 0},
        {"kind is bits 16 to 23", 256 + 7, {{"7", 499}}, 499},
        {"a negative kind is other", -7, {{"7", 499}, {"other", 60}}, 60},
        {"a negative kind without other", -7, {{"7", 499}}, 0},
        {"a negative kind without rows", -7, {}, 99},
        {"a negative cap is none", 7, {{"7", -5}}, 0},
        {"a record past every kind", 1e300, {{"other", 40}}, 40},
    };
    for (const CapCase& k : cases) {
        ShopState shop;
        // The caps go after the vector's leading element, which counts as no row, as in the {{},
        // ...} lists further down.
        std::vector<RoomChip> chips{1};
        for (const auto& [id, num] : k.rows) chips.push_back({id, num});
        shop.SetRoomChips(chips);
        const int64_t kind = ShopState::RoomKind(k.kind * 65536);
        shop.CalcMaxBet(kind);
        EXPECT_EQ(shop.g_bet_cap, k.cap) << k.name;
        EXPECT_EQ(shop.g_bet_cap_kind, kind) << k.name;
    }
}

// A cap is kept for its room kind until the room caps are read again.
TEST(ShopState, BetCapIsWorkedOutAgainForAnotherKindOrNewRoomCaps) {
    ShopState shop;
    shop.SetRoomChips({{}, {"7", 499}});
    EXPECT_EQ(shop.BetCap(0), 99) << "no room known yet";
    EXPECT_EQ(shop.BetCap(7), 499);
    // Editing g_room_chip directly does not make the cached cap be worked out again. Only
    // SetRoomChips or a new kind does.
    shop.g_room_chip[1].ChipMax = 300;
    EXPECT_EQ(shop.BetCap(7), 499) << "kept while the kind stays";
    shop.SetRoomChips({{}, {"7", 250}});
    EXPECT_EQ(shop.BetCap(7), 250);
}

// The sub-code is bytes 8-9 shifted right by 3. Sub-code 129 goes to slot 1 while g_hold_deferred
// is set, even during a hand. Sub-code 386 goes to slot 2 while g_hold_deferred2 is set, but only
// outside a hand.
TEST(ShopState, PurchaseFramesAreHeldOverASettlement) {
    struct Case {
        const char* what;
        bool hold1, hold2, in_session;
        int value;  // bytes 8-9
        int held;   // 0 sent, else the slot holding it
    };
    const Case cases[] = {
        {"a purchase while its hold is set", true, false, false, 129 * 8, 1},
        {"a purchase during a hand too; the low bits are no part of the code", true, false, true, 129 * 8 + 7, 1},
        {"another sub-code goes", true, false, false, 130 * 8, 0},
        {"no hold, no holding", false, false, false, 129 * 8, 0},
        {"a show outside a hand", false, true, false, 386 * 8, 2},
        {"a show during a hand goes", false, true, true, 386 * 8, 0},
        {"a purchase is not held by the show's hold", false, true, false, 129 * 8, 0},
        {"a show with both holds set", true, true, false, 386 * 8 + 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopState shop;
        shop.g_hold_deferred = c.hold1;
        shop.g_hold_deferred2 = c.hold2;
        const Frame frame = PropsFrame(c.value);
        EXPECT_EQ(shop.HoldFrame(frame, c.in_session), c.held != 0);
        EXPECT_EQ(shop.g_deferred_frame1, c.held == 1 ? frame : Frame{});
        EXPECT_EQ(shop.g_deferred_frame2, c.held == 2 ? frame : Frame{});
        // Taking a frame clears only the hold of the slot that took it, so the same frame offered
        // a second time is not held.
        EXPECT_EQ(shop.g_hold_deferred, c.hold1 && c.held != 1);
        EXPECT_EQ(shop.g_hold_deferred2, c.hold2 && c.held != 2);
        EXPECT_FALSE(shop.HoldFrame(frame, c.in_session)) << "one frame a hold";
    }
    ShopState shop;
    shop.HoldPurchaseFrames();
    // HoldPurchaseFrames sets both holds, yet a frame of command 46 is still refused.
    EXPECT_FALSE(shop.HoldFrame(PropsFrame(129 * 8, CMD_PROP_USE + 1), false)) << "only command 45";
}

TEST(ShopState, HeldFramesGoOutWithTheSeatUnlessStillHeld) {
    ShopState shop;
    shop.g_deferred_frame1.fill(9);
    // Besides emptying both slots, this sets both holds, which is why the two HoldFrame calls
    // below succeed.
    shop.HoldPurchaseFrames();
    EXPECT_EQ(shop.g_deferred_frame1, Frame{}) << "a settlement empties both slots";
    const Frame purchase = PropsFrame(129 * 8), show = PropsFrame(386 * 8);
    ASSERT_TRUE(shop.HoldFrame(purchase, false));
    ASSERT_TRUE(shop.HoldFrame(show, false));
    // The show's hold is set again after it took its frame, so its slot stays.
    shop.g_hold_deferred2 = true;

    // Each slot whose hold is clear goes out with the seat written into byte 6, and the slot is
    // emptied (byte 3 becomes 0).
    const std::vector<Frame> due = shop.TakeHeldFrames(4);
    ASSERT_EQ(due.size(), 1u) << "the show's slot is held again";
    Frame sent = purchase;
    sent[6] = 4;
    EXPECT_EQ(due[0], sent);
    EXPECT_EQ(shop.g_deferred_frame1[3], 0) << "sent once";
    EXPECT_EQ(shop.g_deferred_frame2, show);
    EXPECT_TRUE(shop.TakeHeldFrames(4).empty());

    // Clears both holds and both slots.
    shop.ForgetHeldFrames();
    EXPECT_FALSE(shop.g_hold_deferred || shop.g_hold_deferred2);
    EXPECT_EQ(shop.g_deferred_frame2, Frame{});
}

}  // namespace
