#pragma once
// The four seat records by screen position (0 the local player, 1 left,
// 2 opposite, 3 right).
#include "platform/runtime_error.h"

#include <array>
#include <cstdint>
#include <string>

struct HandSlot {
    int16_t state = 0;  // 0/1 concealed, 2 chow, 3 pung, 4 exposed kong, 5 concealed kong, 6 one-tile kong
    int16_t tile = 0;
    int16_t image = 0;
};

// Slots 0..17 keep their meaning; 18..23 take snapshot tiles that need them.
constexpr int HAND_SLOTS = 24;

// The columns of a seat's special area, each counted in the record.
enum class Laid { Red, Wild, Pi, Pi2 };

struct SeatRecord {
private:
    template <typename Record>
    static auto& LaidCounter(Record& record, Laid column) {
        switch (column) {
        case Laid::Red: return record.red_laid;
        case Laid::Wild: return record.wild_laid;
        case Laid::Pi: return record.pi_laid;
        default: return record.pi2_laid;
        }
    }

public:
    std::string name;
    double hand_score = 0;
    // The second amount of command 9's settlement frame, not a second score
    // of the hand: the per-hand seat reset keeps it, unlike hand_score.
    double hand_score2 = 0;
    uint8_t seat = 0;
    int16_t dealer = 0;
    int16_t discard_x = 0, discard_y = 0;
    int16_t next_discard_x = 0, next_discard_y = 0;
    int16_t hand_x = 0, hand_y = 0;
    std::array<HandSlot, HAND_SLOTS> slot{};
    int16_t meld_index = 0;
    int16_t first_concealed = 0;
    int16_t concealed_count = 0;
    int16_t wild_count = 0;
    int16_t spare2 = 0;
    int16_t pi_count = 0;
    int16_t pi2_count = 0;
    int16_t red_laid = 0;
    int16_t wild_laid = 0;
    int16_t pi_laid = 0;
    int16_t pi2_laid = 0;

    // No tile held, melded or laid aside, as a new hand starts the record of
    // screen position `position`.
    void ClearHand(int position) {
        for (HandSlot& held : slot) {
            held.state = 0;
            held.image = -1;
        }
        first_concealed = 4;
        concealed_count = wild_count = spare2 = pi_count = pi2_count = 0;
        red_laid = pi_laid = pi2_laid = wild_laid = 0;
        meld_index = position == 0 ? 3 : 4;
    }
    // A slot by index; one outside the record is a run-time error.
    const HandSlot& SlotAt(int index) const {
        if (index < 0 || index >= HAND_SLOTS) throw RuntimeError("hand slot " + std::to_string(index));
        return slot[index];
    }
    // `count` tiles join the concealed ones; returns the first slot they take.
    int16_t GrowHand(int16_t count) {
        const int16_t first_free = static_cast<int16_t>(first_concealed + concealed_count);
        concealed_count = static_cast<int16_t>(concealed_count + count);
        return first_free;
    }
    // A tile from the wall, shown by `image`. Only the own hand knows its code.
    void FillSlot(int index, int16_t image) {
        SlotAt(index);
        slot[index].state = 1;
        slot[index].image = image;
    }
    void FillSlot(int index, int16_t image, int16_t tile) {
        FillSlot(index, image);
        slot[index].tile = tile;
    }
    // A slot takes a whole record: a meld's mark, or a tile moving along the hand.
    void SetSlot(int index, const HandSlot& value) {
        SlotAt(index);
        slot[index] = value;
    }
    void SetSlotTile(int index, int16_t tile) {
        SlotAt(index);
        slot[index].tile = tile;
    }
    // The concealed tile of slot `index` leaves: the ones after it close up and
    // the last slot keeps its entries.
    void RemoveConcealed(int index) {
        SlotAt(index);
        const int last = first_concealed + concealed_count - 1;
        for (int k = index; k < last; ++k) slot[k] = SlotAt(k + 1);
        concealed_count = static_cast<int16_t>(concealed_count - 1);
    }
    // Claims: a slot copied whole into a meld slot, a meld slot's image and
    // marks, and the counts a meld changes.
    void CopySlot(int from, int to) {
        SlotAt(to);
        slot[to] = SlotAt(from);
    }
    void SetSlotImage(int index, int16_t image) {
        SlotAt(index);
        slot[index].image = image;
    }
    void MarkSlot(int index, int16_t state, int16_t tile) {
        SlotAt(index);
        slot[index].state = state;
        slot[index].tile = tile;
    }
    // A meld laid: `used` concealed tiles left the hand, and the concealed row
    // and the next meld start three slots on.
    void LayMeld(int16_t used) {
        concealed_count = static_cast<int16_t>(concealed_count - used);
        first_concealed = static_cast<int16_t>(first_concealed + 3);
        meld_index = static_cast<int16_t>(meld_index + 3);
    }
    // The last concealed tile left the hand (a one-tile kong).
    void DropLastConcealed() { concealed_count = static_cast<int16_t>(concealed_count - 1); }
    // A hand of 3n + 2 concealed tiles holds one tile too many: its turn is to
    // discard.
    bool AtDiscardPosition() const { return (concealed_count - 2) % 3 == 0; }
    // The image of the seat's first red dragon laid in its special area.
    void KeepFirstRed(int16_t image) { slot[0].image = image; }
    int16_t LaidCount(Laid column) const { return LaidCounter(*this, column); }
    void CountLaid(Laid column) { ++LaidCounter(*this, column); }
    void MoveNextDiscard(int16_t x, int16_t y) {
        next_discard_x = x;
        next_discard_y = y;
    }
};
