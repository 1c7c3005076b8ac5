#pragma once
// The hand evaluator of the automatic play: a heuristic score of the local
// player's concealed tiles, one suit at a time, and the three decisions built
// on it. Pure computation over the tiles it is given: no widget, no client.
#include <array>
#include <cstdint>
#include <span>

// Which tiles the counting leaves out: the rule and its special tiles.
struct EvaluatorRules {
    int16_t rule_variant = 0;
    int16_t wild_tile = 0;
    int16_t pi_tile = 0;
    int16_t pi_tile2 = 0;
};

// By suit index (0 honours, 1 bamboo, 2 characters, 3 dots) and face - 1.
using SeenTiles = std::array<std::array<int16_t, 9>, 4>;
// By suit index and face; entry 0 of each suit is unused.
using SuitTable = std::array<std::array<int16_t, 10>, 4>;

// The concealed part of the own hand: `tiles[i]` is the tile of hand slot
// `first_slot + i`.
struct ConcealedHand {
    std::span<int16_t> tiles;
    int16_t first_slot = 0;
};

class HandEvaluator {
public:
    enum Mode { SUIT = 0, WITHOUT_TILE = 1, AFTER_CHOW = 2, AFTER_PUNG = 3, SHAPE = 4 };

    HandEvaluator(const EvaluatorRules& rules, const SeenTiles& seen) : rules(rules), seen(seen) {}

    // Counts the concealed tiles into g_hand_counts (each tile reduced to its
    // low byte in place) and clears g_set_counts.
    void BuildTileCountTable(ConcealedHand hand);
    // The score of the suit of `tile`; leaves the sets it found taken out of
    // g_hand_counts, so every evaluation needs a fresh count first.
    int16_t EvaluateSuit(int mode, int16_t tile);

    // The tile (low byte) whose removal leaves the best-scoring hand; the
    // earliest slot wins a tie, and the last slot answers when the rule lets
    // no tile be weighed. A hand without tiles is a run-time error.
    int16_t ChooseAutoDiscard(ConcealedHand hand);
    // Whether a chow (kind 1) or a pung (any other kind) of `tile` is worth
    // making; the tiles to use are left in g_claim_pick1 and g_claim_pick2
    // (a chow's two hand slots, or a pung's tile code and 0). Only counted
    // tiles make the meld: without a counted partner pair, or two counted
    // copies for a pung, the claim is declined.
    bool ShouldClaim(ConcealedHand hand, int16_t kind, int16_t tile);
    // Whether the rest of the hand is in good enough shape for a kong.
    bool ShouldKong(ConcealedHand hand);

    SuitTable g_hand_counts{};
    SuitTable g_set_counts{};
    SuitTable g_neighbour_weights{};
    int16_t g_claim_pick1 = 0;
    int16_t g_claim_pick2 = 0;

private:
    bool IsLeftOut(int16_t tile) const;
    bool TakeCheapestSet(int suit);
    int16_t ScoreHonours() const;
    int16_t ScoreNumbered(int suit) const;
    int16_t ScoreSuits(ConcealedHand hand, int mode, int skipped_suit);
    bool ChooseChowPair(ConcealedHand hand, int16_t tile, int16_t& value);
    int16_t SlotHolding(ConcealedHand hand, int16_t tile) const;

    EvaluatorRules rules;
    const SeenTiles& seen;
};
