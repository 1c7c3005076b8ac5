#pragma once
// The shop's state: the item table and the room caps of the match list file,
// the items the player owns, the network side with its room base, the bet cap
// worked out from them, and the purchase frames held back over a settlement.
// Plain state without controls; `Shop` adds what needs the client.
#include "connection/frame.h"
#include "shop/shop_records.h"

#include <cstdint>
#include <vector>

class ShopState {
public:
    static constexpr int32_t ITEM_CIGARETTE = 3;

    // --- the list file's tables --------------------------------------------
    // The item table of the list file (rows from 1).
    void SetItems(std::vector<MatchItem> items);
    // The room caps of the list file (rows from 1); the bet cap is worked
    // out again at its next use.
    void SetRoomChips(std::vector<RoomChip> chips);
    // No list file read: no item known and none owned.
    void ForgetItems();
    // The row of g_item_table whose ItemCode is `code`; 0 for none.
    int16_t FindItemRow(int32_t code) const;
    // The position of an item id in the item table; -1 when absent.
    int FindItemIndex(uint32_t id) const;
    // The item at a row of the item table; null outside rows 1 to the count.
    const MatchItem* ItemAtRow(int row) const;
    // Coins for one item: the list's price, else the network side's
    // cigarette price, else 0.
    int64_t GetItemPrice(int32_t item) const;

    // --- the owned items (commands 85 and 86) -------------------------------
    // The owned count of the first row of the owned items with this item id;
    // 0 when none.
    int64_t GetOwnedItemCount(int32_t item) const;
    // Command 85: the whole bag replaces the owned items. A frame past its
    // limits raises RuntimeError; the rows read before the fault stay.
    void TakePropBag(const FrameReader& frame);
    // Command 86: one item's new count (0 removes its row); the item's code.
    int32_t TakePropChange(const FrameReader& frame);

    // --- the network side and the room base --------------------------------
    // The room's base before the server sends one, no net direction.
    void ResetRoomBase() {
        g_room_base = 200;
        g_net_direction = 0;
    }
    // The network side and room base the server's match list names.
    void SetNetDirectionAndRoomBase(int16_t net_direction, double room_base) {
        g_net_direction = net_direction;
        g_room_base = room_base;
    }
    // The northern side: its list prices are worked out from another base.
    bool IsNorthSide() const { return g_net_direction == NORTH; }

    // --- the bet cap ---------------------------------------------------------
    // The room kind of a record's room info; below 0 when the info is.
    static int64_t RoomKind(double roominfo);
    // The per-hand bet cap of the room kind into g_bet_cap.
    void CalcMaxBet(int64_t kind);
    // The bet cap, worked out again first when it is not known or was worked
    // out for another room kind.
    int64_t BetCap(int64_t kind);
    // The cap is worked out again at its next use.
    void ForgetBetCap() { g_bet_cap = 0; }

    // --- purchase frames held over a settlement -------------------------------
    // A settlement arrived: the props frames of the next hand start are held
    // (both slots emptied).
    void HoldPurchaseFrames();
    // The login reply: nothing held and nothing to hold.
    void ForgetHeldFrames();
    // The send step's question for a frame about to go out: true when it is
    // held instead. A cigarette purchase is held while its hold is set; a
    // cigarette show only outside a hand (`in_session` false).
    bool HoldFrame(const Frame& frame, bool in_session);
    // The held frames to send now with the local seat, in order; a slot whose
    // hold is still set keeps its frame. The purchase slot's hold ends.
    std::vector<Frame> TakeHeldFrames(uint8_t seat);

    std::vector<MatchItem> g_item_table{1};
    int16_t g_item_count = 0;
    std::vector<RoomChip> g_room_chip{1};
    int16_t g_room_chip_count = 0;
    std::vector<OwnedItem> g_owned_items{1};
    double g_room_base = 0;
    int16_t g_net_direction = 0;
    // The bet cap of the room, 0 until worked out, and the room kind it was
    // worked out for.
    int64_t g_bet_cap = 0;
    int64_t g_bet_cap_kind = 0;
    // Props frames held back while a settlement is received.
    Frame g_deferred_frame1{};
    Frame g_deferred_frame2{};
    // Set: the next cigarette purchase frame (sub-code 129) is held in
    // g_deferred_frame1 instead of sent.
    bool g_hold_deferred = false;
    // Set: the next cigarette show frame (sub-code 386) queued outside a hand
    // is held in g_deferred_frame2.
    bool g_hold_deferred2 = false;

private:
    static constexpr int16_t NORTH = 2, SOUTH = 1;
};
