#pragma once
// The shop: its state (shop_state.h) and what needs the client around it,
// the prop bag commands 85 and 86 that refresh the bag window and the betting
// strip, the own room's bet cap, and the held purchase frames sent as a hand
// starts. The betting strip, the buy panel, the prize ranking and the goods
// bag read it.
#include "shop/shop_state.h"

#include <cstdint>

class Client;
class FrameReader;

class Shop : public ShopState {
public:
    explicit Shop(Client& client) : client(client) {}

    // Command 85: the whole bag replaces the owned items; command 86: one
    // item's new count (0 removes its row). Both refresh the props bag
    // window; the betting strip follows the cigarettes.
    void ReceivePropBag(const FrameReader& frame);
    void ReceivePropChange(const FrameReader& frame);

    // The own room kind; below 0 when the record gives a negative one.
    int64_t RoomKind() const;
    // The bet cap of the own room kind, worked out from the room caps.
    using ShopState::BetCap;
    using ShopState::CalcMaxBet;
    int64_t BetCap() { return BetCap(RoomKind()); }
    void CalcMaxBet() { CalcMaxBet(RoomKind()); }
    // The room caps were read again or the own record arrived: the cap they
    // give now may be lower, and the betting strip's bet is cut to it.
    void RecheckBetCap();

    // The purchase frames held during the last settlement go out with the
    // local seat.
    void SendParkedFrames(uint8_t seat);

private:
    Client& client;
};
