// The hand evaluator: greedy sets out of one suit, then a score for every
// tile left by its neighbours, its place in the suit and the tiles of its
// kind already seen. Every tie goes to the lowest face or the earliest slot,
// so the automatic play is deterministic.
#include "seats/hand_evaluator.h"

#include "platform/runtime_error.h"
#include "session/seat_numbers.h"
#include "table/tile_code.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr int MAX_PASSES = 5;
constexpr int NO_WEIGHT = 20000;  // starting best weight and cost of a pass
constexpr int NO_CLAIM = -20000;  // starting claim value and best total
constexpr int SET_SCORE = 1000;
constexpr int CLAIM_MARGIN = 150;
constexpr int KONG_SHAPE_FLOOR = -100;
constexpr int16_t RED_DRAGON = 0x15;

// The set flags of a face.
constexpr int CHOW_BELOW = 1;   // i-2, i-1, i
constexpr int CHOW_AROUND = 2;  // i-1, i, i+1
constexpr int CHOW_ABOVE = 4;   // i, i+1, i+2
constexpr int PUNG = 8;

// The evaluator's arithmetic is 16-bit: a result outside it is a run-time
// error, as an overflow was in the tables' first home.
int16_t Narrow(int value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw RuntimeError("hand evaluator overflow");
    return static_cast<int16_t>(value);
}

void Add(int16_t& into, int value) { into = Narrow(into + value); }

int16_t LowByte(int16_t tile) { return static_cast<int16_t>(tile & 0xFF); }

int SuitIndexOf(int16_t tile) { return SeatBitToIndex(static_cast<uint8_t>(TileSuitBit(LowByte(tile)))); }

int FaceOf(int16_t tile) { return TileFace(LowByte(tile)); }

bool IsCountedFace(int face) { return face >= 1 && face <= 9; }

// A face that names an entry of the tables; any other is out of them.
int TableFace(int16_t tile) {
    const int face = FaceOf(tile);
    if (!IsCountedFace(face)) throw RuntimeError("hand evaluator face out of range");
    return face;
}

int16_t CodeOf(int suit, int face) {
    return static_cast<int16_t>(SeatIndexToBit(static_cast<uint8_t>(suit)) * 16 + face);
}

using Counts = std::array<int16_t, 10>;

// A set taken out of a suit: its three faces and what taking it costs.
struct FoundSet {
    int cost;
    std::array<int, 3> faces;
};

int SetFlags(const Counts& t, bool numbered, int i) {
    int flags = t[i] > 2 ? PUNG : 0;
    if (!numbered) return flags;
    if (i > 2 && t[i - 2] > 0 && t[i - 1] > 0) flags |= CHOW_BELOW;
    if (i > 1 && i < 9 && t[i - 1] > 0 && t[i + 1] > 0) flags |= CHOW_AROUND;
    if (i < 8 && t[i + 1] > 0 && t[i + 2] > 0) flags |= CHOW_ABOVE;
    return flags;
}

// How crowded a face is: its own tiles and, in a numbered suit, its
// neighbours. The pivot is the face with the fewest.
int16_t Weight(const Counts& t, bool numbered, int i) {
    int weight = 3 * t[i];
    if (numbered) {
        if (i > 2) weight += t[i - 2];
        if (i > 1) weight += 2 * t[i - 1];
        if (i < 9) weight += 2 * t[i + 1];
        if (i < 8) weight += t[i + 2];
    }
    return Narrow(weight);
}

// What a held face j adds to a left tile at distance d.
int NeighbourTerm(int16_t count, int d) {
    if (d <= 1) return Narrow(3 * count * (10 - d)) / 2;
    if (d == 2) return Narrow(count * (10 - d)) / 2;
    if (d <= 4) return Narrow(count * (10 - d)) / 3;
    return 0;
}

}  // namespace

bool HandEvaluator::IsLeftOut(int16_t tile) const {
    switch (rules.rule_variant) {
    case 2:
        return tile == rules.wild_tile || tile == RED_DRAGON;
    case 3:
        return tile == rules.wild_tile || tile == rules.pi_tile || tile == rules.pi_tile2;
    default:
        return true;
    }
}

void HandEvaluator::BuildTileCountTable(ConcealedHand hand) {
    for (auto& suit : g_hand_counts) suit.fill(0);
    for (auto& suit : g_set_counts) suit.fill(0);
    for (int16_t& tile : hand.tiles) {
        tile = LowByte(tile);
        if (IsLeftOut(tile) || !IsCountedFace(FaceOf(tile))) continue;
        Add(g_hand_counts[SuitIndexOf(tile)][FaceOf(tile)], 1);
    }
}

// One pass: weighs the held faces, finds the pivot and takes its cheapest
// set out of the suit. False when no face can make a set.
bool HandEvaluator::TakeCheapestSet(int suit) {
    Counts& t = g_hand_counts[suit];
    Counts& w = g_neighbour_weights[suit];
    const bool numbered = suit > 0;
    std::array<int, 10> flags{};
    int pivot = 0;
    int best = NO_WEIGHT;
    for (int i = 1; i <= 9; ++i) {
        w[i] = 0;
        if (t[i] <= 0) continue;
        flags[i] = SetFlags(t, numbered, i);
        if (flags[i] != 0) w[i] = Weight(t, numbered, i);
    }
    for (int i = 1; i <= 9; ++i) {
        if (w[i] > 0 && w[i] < best) best = w[i], pivot = i;
    }
    if (pivot == 0) return false;

    const int i = pivot;
    FoundSet chosen{NO_WEIGHT, {}};
    const auto consider = [&](int flag, int cost, std::array<int, 3> faces) {
        if ((flags[i] & flag) == 0) return;
        if (const int16_t narrowed = Narrow(cost); narrowed < chosen.cost) chosen = {narrowed, faces};
    };
    consider(PUNG, 2 * w[i], {i, i, i});
    if (i < 8) consider(CHOW_ABOVE, w[i + 1] + w[i + 2], {i, i + 1, i + 2});
    if (i > 1 && i < 9) consider(CHOW_AROUND, w[i - 1] + w[i + 1], {i - 1, i, i + 1});
    if (i > 2) consider(CHOW_BELOW, w[i - 2] + w[i - 1], {i - 2, i - 1, i});
    if (chosen.cost == NO_WEIGHT) return false;
    for (const int face : chosen.faces) {
        Add(t[face], -1);
        Add(g_set_counts[suit][face], 1);
    }
    return true;
}

int16_t HandEvaluator::ScoreHonours() const {
    const Counts& t = g_hand_counts[0];
    int16_t score = 0;
    for (int i = 1; i <= 7; ++i) {
        if (t[i] <= 0) continue;
        Add(score, Narrow(50 * g_set_counts[0][i]));
        Add(score, t[i] == 1 ? -100 : -30);
        Add(score, -Narrow(2 * seen[0][i - 1]));
    }
    return score;
}

int16_t HandEvaluator::ScoreNumbered(int suit) const {
    const Counts& t = g_hand_counts[suit];
    const Counts& u = g_set_counts[suit];
    const bool a_pair_of_258 = t[2] >= 2 || t[5] >= 2 || t[8] >= 2;
    const bool lone_258 = Narrow(t[2] + t[5] + t[8]) < 2;
    int16_t score = 0;
    for (int i = 1; i <= 9; ++i) {
        if (t[i] <= 0) continue;
        Add(score, -60);
        Add(score, -Narrow(2 * seen[suit][i - 1]));
        if (i == 2 || i == 5 || i == 8) {
            Add(score, a_pair_of_258 ? 54 : 10);
            if (lone_258) Add(score, 8);
        }
        Add(score, 4 - std::abs(5 - i));
        for (int j = 1; j <= 9; ++j) {
            const int d = std::abs(i - j);
            if (t[j] > 0) Add(score, NeighbourTerm(t[j], d));
            if (u[j] > 0 && d < 3) Add(score, Narrow(u[j] * (10 - d)) / 2);
        }
    }
    return score;
}

int16_t HandEvaluator::EvaluateSuit(int mode, int16_t tile) {
    const int suit = SuitIndexOf(tile);
    const int face = mode == WITHOUT_TILE ? TableFace(tile) : 0;
    if (mode == WITHOUT_TILE) Add(g_hand_counts[suit][face], -1);
    int16_t score = 0;
    for (int pass = 0; pass < MAX_PASSES && TakeCheapestSet(suit); ++pass) {
        if (mode != SHAPE) Add(score, SET_SCORE);
    }
    Add(score, suit == 0 ? ScoreHonours() : ScoreNumbered(suit));
    if (mode == WITHOUT_TILE) Add(g_hand_counts[suit][face], 1);
    return score;
}

// The suits other than `skipped_suit` (-1: all four), each on fresh tables.
int16_t HandEvaluator::ScoreSuits(ConcealedHand hand, int mode, int skipped_suit) {
    int16_t total = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == skipped_suit) continue;
        BuildTileCountTable(hand);
        Add(total, EvaluateSuit(mode, CodeOf(suit, 1)));
    }
    return total;
}

int16_t HandEvaluator::ChooseAutoDiscard(ConcealedHand hand) {
    if (hand.tiles.empty()) throw RuntimeError("no concealed tile to discard");
    int16_t best = NO_CLAIM;
    size_t chosen = hand.tiles.size() - 1;
    for (size_t k = 0; k < hand.tiles.size(); ++k) {
        const int16_t tile = LowByte(hand.tiles[k]);
        if (IsLeftOut(tile)) continue;
        int16_t total = ScoreSuits(hand, SUIT, SuitIndexOf(tile));
        BuildTileCountTable(hand);
        Add(total, EvaluateSuit(WITHOUT_TILE, tile));
        if (total > best) best = total, chosen = k;
    }
    return LowByte(hand.tiles[chosen]);
}

int16_t HandEvaluator::SlotHolding(ConcealedHand hand, int16_t tile) const {
    for (size_t k = 0; k < hand.tiles.size(); ++k) {
        if (hand.tiles[k] == tile) return Narrow(hand.first_slot + static_cast<int>(k));
    }
    return tile;
}

// The best of the three partner pairs of a chow, each valued on fresh
// tables as the suit left after the meld plus the meld; the picks become
// the pair's hand slots. False when the hand holds no pair.
bool HandEvaluator::ChooseChowPair(ConcealedHand hand, int16_t tile, int16_t& value) {
    const int suit = SuitIndexOf(tile);
    const int f = FaceOf(tile);
    const std::array<std::array<int, 2>, 3> pairs = {{{f - 2, f - 1}, {f - 1, f + 1}, {f + 1, f + 2}}};
    value = NO_CLAIM;
    for (const auto& [low, high] : pairs) {
        if (low < 1 || high > 9) continue;
        BuildTileCountTable(hand);
        Counts& t = g_hand_counts[suit];
        if (t[low] < 1 || t[high] < 1) continue;
        Add(t[low], -1);
        Add(t[high], -1);
        const int16_t v = Narrow(EvaluateSuit(AFTER_CHOW, tile) + SET_SCORE);
        if (v > value) value = v, g_claim_pick1 = CodeOf(suit, low), g_claim_pick2 = CodeOf(suit, high);
    }
    if (value == NO_CLAIM) return false;
    g_claim_pick1 = SlotHolding(hand, g_claim_pick1);
    g_claim_pick2 = SlotHolding(hand, g_claim_pick2);
    return true;
}

bool HandEvaluator::ShouldClaim(ConcealedHand hand, int16_t kind, int16_t tile) {
    g_claim_pick1 = 0;
    g_claim_pick2 = 0;
    tile = LowByte(tile);
    const int suit = SuitIndexOf(tile);
    const int f = TableFace(tile);
    int16_t claim = NO_CLAIM;
    if (kind == 1) {
        if (!ChooseChowPair(hand, tile, claim)) return false;
    } else {
        BuildTileCountTable(hand);
        // Copies the tables leave out (wild and special tiles) cannot make
        // the pair: without two counted the pung is declined.
        if (g_hand_counts[suit][f] < 2) return false;
        Add(g_hand_counts[suit][f], -2);
        g_claim_pick1 = CodeOf(suit, f);
        claim = Narrow(EvaluateSuit(AFTER_PUNG, tile) + SET_SCORE);
    }
    BuildTileCountTable(hand);
    return Narrow(claim - EvaluateSuit(SUIT, tile)) > CLAIM_MARGIN;
}

bool HandEvaluator::ShouldKong(ConcealedHand hand) { return ScoreSuits(hand, SHAPE, -1) > KONG_SHAPE_FLOOR; }
