// Commands 85 and 86: the whole item bag and one item's new count, kept in
// the owned items in the server's order, and the bag's stacks made again.
#include "connection/channel_commands.h"
#include "../matches/match_frames.h"
#include "test_client.h"

#include <gtest/gtest.h>

namespace {

// Each owned-item row reduced to code, count and idx, so that whole rows compare with ==. The
// expectations show idx as the item-table row that holds the code (1, 2 or 3 here), or 0 when the
// list file lacks the code.
struct Held {
    int32_t code, count;
    int16_t idx;
    bool operator==(const Held&) const = default;
};

// Lets gtest print Held values when an EXPECT_EQ on rows fails.
std::ostream& operator<<(std::ostream& out, const Held& h) {
    return out << "{" << h.code << ", " << h.count << ", " << h.idx << "}";
}

class PropBag : public ::testing::Test {
protected:
    // The codes are pushed after the table's existing row 0, so they land at rows 1..3. Setting
    // g_item_count to 3 makes exactly those rows searchable.
    PropBag() {
        // The list file knows cigarettes (3), 7 and 9, not 12.
        for (int32_t code : {3, 7, 9}) {
            MatchItem item;
            item.ItemCode = code;
            shop().g_item_table.push_back(item);
        }
        shop().g_item_count = 3;
    }
    Shop& shop() { return t.client->shop; }
    // Both commands go through the match decoder, just as they would when they come off the
    // connection.
    void Receive(const Frame& frame) { t.client->matches.MatchMsgDecode(FrameReader(frame)); }
    // Byte 16 holds the number of kinds, and each kind takes 6 bytes: a u16 code at 17+6k and a
    // u32 count at 19+6k. For example, k = 2 puts the code at 29 and the count at 31.
    static MatchFrame Bag(std::initializer_list<std::pair<uint16_t, uint32_t>> kinds) {
        MatchFrame frame(CMD_PROP_BAG);
        frame.U8(16, static_cast<uint8_t>(kinds.size()));
        int k = 0;
        for (const auto& [code, count] : kinds) {
            frame.U16(17 + 6 * k, code).U32(19 + 6 * k, count);
            ++k;
        }
        return frame;
    }
    // One item's new count: the code at 16 and the count at 18.
    static MatchFrame Change(uint16_t code, uint32_t count) {
        return MatchFrame(CMD_PROP_CHANGE).U16(16, code).U32(18, count);
    }
    // Row 0 of the owned items is skipped because it never holds an item.
    std::vector<Held> Owned() {
        std::vector<Held> rows;
        for (size_t i = 1; i < shop().g_owned_items.size(); ++i) {
            const OwnedItem& row = shop().g_owned_items[i];
            rows.push_back({row.OwnCode, row.OwnCount, row.OwnIdx});
        }
        return rows;
    }
    // The goods list also starts with a row 0, which is not a stack.
    size_t Stacks() { return t.client->props.goods.g_goods_list.size() - 1; }

    TestClient t;
};

// The bag replaces what was held; a code the list file lacks stays with
// row 0 of the item table and makes no stack; the bag button comes out.
TEST_F(PropBag, BagReplacesTheOwnedItemsAndShowsTheBagButton) {
    // A change comes first, so the bag has a held row to replace rather than an empty table.
    Receive(Change(7, 4));
    Image& bank = *t.client->table.Bank;
    // The bank image is hidden and disabled first, so that only the bag can turn it back on.
    bank.SetVisible(false);
    bank.SetEnabled(false);
    Receive(Bag({{9, 2}, {0xFFFF, 5}, {3, 0x7FFFFFFF}}));
    EXPECT_EQ(Owned(), (std::vector<Held>{{9, 2, 3}, {0xFFFF, 5, 0}, {3, 0x7FFFFFFF, 1}}));
    EXPECT_EQ(shop().g_owned_items[0].OwnCode, 0) << "row 0 stays empty";
    EXPECT_TRUE(bank.Visible());
    EXPECT_TRUE(bank.Enabled());
    // 2147483647 / 999999 gives 2147 full stacks plus a remainder of 485794, so 2148 stacks for
    // code 3. Code 9 adds 1 more, and 0xFFFF adds none.
    EXPECT_EQ(Stacks(), 1u + 2148u) << "2147483647 pieces in stacks of 999999";
    EXPECT_EQ(shop().GetOwnedItemCount(3), 0x7FFFFFFF);
}

TEST_F(PropBag, EmptyBagEmptiesTheOwnedItems) {
    Receive(Bag({{3, 10}, {7, 1}}));
    t.client->table.Bank->SetVisible(false);
    Receive(Bag({}));
    EXPECT_EQ(shop().g_owned_items.size(), 1u);
    EXPECT_EQ(Stacks(), 0u);
    EXPECT_TRUE(t.client->table.Bank->Visible());
    EXPECT_EQ(shop().GetOwnedItemCount(3), 0);
}

TEST_F(PropBag, ChangesEditRemoveAndAppendInOrder) {
    struct Case {
        const char* what;
        uint16_t code;
        uint32_t count;
        std::vector<Held> after;
    };
    const Case cases[] = {
        {"a count to 0 removes the row, the rest keep their order", 3, 0, {{7, 5, 2}, {9, 6, 3}}},
        {"a new count in place", 7, 8, {{3, 10, 1}, {7, 8, 2}, {9, 6, 3}}},
        {"a code not held is appended", 12, 4, {{3, 10, 1}, {7, 5, 2}, {9, 6, 3}, {12, 4, 0}}},
        {"0 for a code not held changes nothing", 12, 0, {{3, 10, 1}, {7, 5, 2}, {9, 6, 3}}},
        {"the last row removed", 9, 0, {{3, 10, 1}, {7, 5, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts again from the same bag of 3, 7 and 9, so the cases do not depend on
        // one another.
        Receive(Bag({{3, 10}, {7, 5}, {9, 6}}));
        Receive(Change(c.code, c.count));
        EXPECT_EQ(Owned(), c.after);
        // Code 12 has no row in the list file, so it never makes a stack. With 3, 7 and 9 still
        // held, three stacks remain either way.
        EXPECT_EQ(Stacks(), c.code == 12 ? 3u : c.after.size()) << "the stacks follow every change";
    }
}

// A change after an empty bag appends to the empty table, never into row 0.
TEST_F(PropBag, ChangeAfterAnEmptyBagAppendsRowOne) {
    Receive(Bag({}));
    Receive(Change(3, 2));
    EXPECT_EQ(Owned(), (std::vector<Held>{{3, 2, 1}}));
    EXPECT_EQ(shop().GetOwnedItemCount(3), 2);
}

TEST_F(PropBag, FramesPastTheLimitsRaise) {
    Receive(Bag({{7, 5}}));
    MatchFrame too_many = Bag({});
    // The frame claims 43 kinds, one more than the full frame below carries.
    too_many.U8(16, 43);
    EXPECT_THROW(Receive(too_many), RuntimeError);
    // A count of 0x80000000 no longer fits a signed 32-bit count.
    EXPECT_THROW(Receive(Bag({{3, 1}, {7, 0x80000000}})), RuntimeError);
    EXPECT_THROW(Receive(Change(7, 0x80000000)), RuntimeError);

    MatchFrame full = Bag({});
    full.U8(16, 42);
    // Codes 100..141 are all missing from the list file, so every row keeps idx 0. The last kind
    // (k = 41) has its count at 265..268.
    for (int k = 0; k < 42; ++k) full.U16(17 + 6 * k, static_cast<uint16_t>(100 + k)).U32(19 + 6 * k, k + 1);
    Receive(full);
    ASSERT_EQ(Owned().size(), 42u);
    EXPECT_EQ(Owned().back(), (Held{141, 42, 0})) << "forty-two kinds fill the frame to offset 268";
}

}  // namespace
