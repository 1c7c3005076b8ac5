// The hand evaluator over tables of hands: the score of one suit in each
// mode, the tiles each rule leaves out, the limits of the suits and of the
// 16-bit arithmetic, and the three decisions of the automatic play. Every
// expected score is worked out by hand from the scoring rules.
#include "seats/hand_evaluator.h"

#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int16_t H(int face) { return static_cast<int16_t>(0x10 + face); }
constexpr int16_t B(int face) { return static_cast<int16_t>(0x20 + face); }
constexpr int16_t C(int face) { return static_cast<int16_t>(0x40 + face); }
constexpr int16_t D(int face) { return static_cast<int16_t>(0x80 + face); }

// Rule 2 with a wild code that no hand below holds, so only the red dragon
// is left out.
constexpr EvaluatorRules PLAIN{2, 0x1F, 0, 0};
constexpr int16_t FIRST_SLOT = 4;

using Tiles = std::vector<int16_t>;

// A whole hand under its rules and what a decision answers for it.
template <typename Answer>
struct HandCase {
    const char* name;
    Tiles tiles;
    EvaluatorRules rules;
    Answer answer;
};

class Evaluator : public ::testing::Test {
protected:
    // Counts `tiles` and scores the suit of `tile`.
    int16_t Score(Tiles tiles, int mode, int16_t tile, EvaluatorRules rules = PLAIN) {
        HandEvaluator eval(rules, seen);
        eval.BuildTileCountTable({tiles, FIRST_SLOT});
        return eval.EvaluateSuit(mode, tile);
    }
    static ConcealedHand Hand(Tiles& tiles) { return {tiles, FIRST_SLOT}; }

    SeenTiles seen{};
};

TEST_F(Evaluator, ScoresOneSuitInEachMode) {
    struct Case {
        const char* name;
        Tiles tiles;
        int mode;
        int16_t tile;
        int16_t score;
    };
    using E = HandEvaluator;
    const Case cases[] = {
        {"chow 2 3 4", {B(2), B(3), B(4)}, E::SUIT, B(1), 1000},
        {"chow 2 3 4 after a chow", {B(2), B(3), B(4)}, E::AFTER_CHOW, B(1), 1000},
        {"chow 2 3 4 after a pung", {B(2), B(3), B(4)}, E::AFTER_PUNG, B(1), 1000},
        {"chow 2 3 4, shape only", {B(2), B(3), B(4)}, E::SHAPE, B(1), 0},
        {"any face names the suit", {B(2), B(3), B(4)}, E::SUIT, B(9), 1000},
        {"1 2 3 4: the 1 wins the tie of weights", {B(1), B(2), B(3), B(4)}, E::SUIT, B(1), 966},
        {"2 2 2 3 4: the 4 is the pivot", {B(2), B(2), B(2), B(3), B(4)}, E::SUIT, B(1), 1038},
        {"4 5 6 6", {B(4), B(5), B(6), B(6)}, E::SUIT, B(1), 971},
        {"4 5 6 6, shape only", {B(4), B(5), B(6), B(6)}, E::SHAPE, B(1), -29},
        {"1 1 1 2 3 4: two sets", {B(1), B(1), B(1), B(2), B(3), B(4)}, E::SUIT, B(1), 2000},
        {"1 1 1 2 3 4, shape only", {B(1), B(1), B(1), B(2), B(3), B(4)}, E::SHAPE, B(1), 0},
        {"1 to 9", {B(1), B(2), B(3), B(4), B(5), B(6), B(7), B(8), B(9)}, E::SUIT, B(1), 3000},
        // the 1 is the pivot (14, tied with the 3); its pung costs 28, the chow 29
        {"1 1 1 2 3 3 3: the cheaper pung", {B(1), B(1), B(1), B(2), B(3), B(3), B(3)}, E::SUIT, B(1), 2000},
        // 1, 2 and 3 all weigh 13; the pung of the 1 and its chow both cost 26
        {"1 1 1 2 3 3 5 5: ties go to the 1 and its pung",
         {B(1), B(1), B(1), B(2), B(3), B(3), B(5), B(5)},
         E::SUIT,
         B(1),
         1097},
        {"six pungs: five passes, the last one left",
         {H(1), H(1), H(1), H(2), H(2), H(2), H(3), H(3), H(3), H(4), H(4), H(4), H(6), H(6), H(6), H(7), H(7), H(7)},
         E::SUIT,
         H(1),
         4970},
        {"single 5", {B(5)}, E::SUIT, B(1), -23},
        {"single 1", {B(1)}, E::SUIT, B(1), -45},
        {"pair of 5s", {B(5), B(5)}, E::SUIT, B(1), 28},
        {"2 3", {B(2), B(3)}, E::SUIT, B(1), -43},
        {"East", {H(1)}, E::SUIT, H(1), -100},
        {"two Easts", {H(1), H(1)}, E::SUIT, H(1), -30},
        {"three Easts", {H(1), H(1), H(1)}, E::SUIT, H(1), 1000},
        {"four Easts: the pung, and 50 a set tile for the East left", {H(1), H(1), H(1), H(1)}, E::SUIT, H(1), 1050},
        {"four Easts, shape only", {H(1), H(1), H(1), H(1)}, E::SHAPE, H(1), 50},
        {"East South West make no chow", {H(1), H(2), H(3)}, E::SUIT, H(1), -300},
        {"white dragon", {H(7)}, E::SUIT, H(1), -100},
        {"an honour face above 7 is counted, never scored", {0x18}, E::SUIT, H(1), 0},
        {"only the named suit", {B(2), B(3), B(4), D(5)}, E::SUIT, D(1), -23},
        {"a suit the hand lacks", {B(2), B(3), B(4), D(5)}, E::SUIT, C(1), 0},
        {"without a 4 of two", {B(2), B(3), B(4), B(4)}, E::WITHOUT_TILE, B(4), 1000},
        {"without the 9", {B(1), B(2), B(3), B(9)}, E::WITHOUT_TILE, B(9), 1000},
        {"without one of two Easts", {H(1), H(1)}, E::WITHOUT_TILE, H(1), -100},
    };
    for (const Case& c : cases) EXPECT_EQ(Score(c.tiles, c.mode, c.tile), c.score) << c.name;
}

TEST_F(Evaluator, EveryNumberedSuitEndsAtOneAndNine) {
    for (const int bit : {0x20, 0x40, 0x80}) {
        const auto tile = [bit](int face) { return static_cast<int16_t>(bit + face); };
        EXPECT_EQ(Score({tile(1)}, HandEvaluator::SUIT, tile(1)), -45) << bit;
        EXPECT_EQ(Score({tile(9)}, HandEvaluator::SUIT, tile(1)), -45) << bit;
        EXPECT_EQ(Score({tile(7), tile(8), tile(9)}, HandEvaluator::SUIT, tile(1)), 1000) << bit;
        EXPECT_EQ(Score({tile(1), tile(2), tile(3)}, HandEvaluator::SUIT, tile(1)), 1000) << bit;
        Tiles all;
        for (int face = 1; face <= 9; ++face) all.push_back(tile(face));
        EXPECT_EQ(Score(all, HandEvaluator::SUIT, tile(1)), 3000) << bit;
    }
}

TEST_F(Evaluator, TilesSeenOnTheTableCostTwoEachOfTheirOwnKind) {
    seen[1][4] = 2;  // bamboo 5
    EXPECT_EQ(Score({B(5)}, HandEvaluator::SUIT, B(1)), -27);
    EXPECT_EQ(Score({B(6)}, HandEvaluator::SUIT, B(1)), -42);
    EXPECT_EQ(Score({D(5)}, HandEvaluator::SUIT, D(1)), -23);
    seen[0][0] = 1;  // East
    EXPECT_EQ(Score({H(1)}, HandEvaluator::SUIT, H(1)), -102);
}

// The score runs through 16 bits step by step: a lone 5 first drops to
// -60 - 2 * seen before its bonuses bring it up to -23 - 2 * seen.
TEST_F(Evaluator, AScoreOutsideSixteenBitsIsARuntimeError) {
    seen[1][4] = 16354;
    EXPECT_EQ(Score({B(5)}, HandEvaluator::SUIT, B(1)), -32731);
    seen[1][4] = 16355;
    EXPECT_THROW(Score({B(5)}, HandEvaluator::SUIT, B(1)), RuntimeError);
}

TEST_F(Evaluator, WithoutATilePutsItBackButLeavesTheSetsTakenOut) {
    Tiles tiles = {B(1), B(2), B(3), B(9)};
    HandEvaluator eval(PLAIN, seen);
    eval.BuildTileCountTable(Hand(tiles));
    EXPECT_EQ(eval.EvaluateSuit(HandEvaluator::WITHOUT_TILE, B(9)), 1000);
    for (int face = 1; face <= 9; ++face) {
        EXPECT_EQ(eval.g_hand_counts[1][face], face == 9 ? 1 : 0) << face;
        EXPECT_EQ(eval.g_set_counts[1][face], face <= 3 ? 1 : 0) << face;
    }
}

TEST_F(Evaluator, NamingAFaceOutsideTheTablesIsARuntimeError) {
    for (const int16_t tile : {int16_t{0x20}, int16_t{0x2A}, int16_t{0x1F}}) {
        EXPECT_THROW(Score({B(2)}, HandEvaluator::WITHOUT_TILE, tile), RuntimeError) << tile;
    }
}

TEST_F(Evaluator, EachRuleLeavesItsSpecialTilesOutOfTheCount) {
    struct Case {
        int16_t rule;
        std::array<int16_t, 4> scores;  // honours, bamboo, characters, dots
    };
    // Wild bamboo 5, red dragon, pi tiles characters 7 and dots 8.
    const Tiles hand = {B(2), B(3), B(4), B(5), H(5), C(7), D(8)};
    const Case cases[] = {
        {2, {0, 1000, -43, -26}},
        {3, {-100, 1000, 0, 0}},
        {0, {0, 0, 0, 0}},
        {1, {0, 0, 0, 0}},
        {4, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const EvaluatorRules rules{c.rule, B(5), C(7), D(8)};
        for (int suit = 0; suit < 4; ++suit) {
            const auto face1 = static_cast<int16_t>((1 << suit) * 16 + 1);
            EXPECT_EQ(Score(hand, HandEvaluator::SUIT, face1, rules), c.scores[suit]) << c.rule << " suit " << suit;
        }
    }
}

TEST_F(Evaluator, SlotsHoldingNoFaceOneToNineAreNotCounted) {
    const Tiles tiles = {0x00, 0x10, 0x20, 0x2A, 0x2F, B(2), B(3), B(4)};
    EXPECT_EQ(Score(tiles, HandEvaluator::SUIT, B(1)), 1000);
    EXPECT_EQ(Score(tiles, HandEvaluator::SUIT, H(1)), 0);
}

TEST_F(Evaluator, CountingCutsEverySlotToItsLowByte) {
    for (const int16_t rule : {int16_t{2}, int16_t{0}}) {
        Tiles tiles = {0x1122, 0x4023};
        HandEvaluator eval({rule, 0x1F, 0, 0}, seen);
        eval.BuildTileCountTable(Hand(tiles));
        EXPECT_EQ(tiles, (Tiles{B(2), B(3)})) << rule;
        EXPECT_EQ(eval.EvaluateSuit(HandEvaluator::SUIT, B(1)), rule == 2 ? -43 : 0);
    }
}

TEST_F(Evaluator, ChoosesTheDiscardThatLeavesTheBestHand) {
    const HandCase<int16_t> cases[] = {
        // North leaves four sets and a lone 9 (3955); the 9 leaves the North (3900)
        {"fourteen tiles",
         {B(1), B(2), B(3), C(4), C(5), C(6), D(7), D(8), D(9), H(1), H(1), H(1), B(9), H(4)},
         PLAIN,
         H(4)},
        {"a tie goes to the earliest slot", {B(1), B(9)}, PLAIN, B(1)},
        {"a tie goes to the earliest slot, reversed", {B(9), B(1)}, PLAIN, B(9)},
        {"a tie across suits", {C(1), D(9)}, PLAIN, C(1)},
        {"the wild tile is never examined", {H(1), B(2), B(3), B(4)}, {2, H(1), 0, 0}, B(4)},
        {"nor the red dragon under rule 2", {H(5), B(2), B(3), B(4)}, PLAIN, B(4)},
        {"nor the pi tiles under rule 3", {H(1), H(2), B(2), B(3), B(4)}, {3, 0x1F, H(1), H(2)}, B(4)},
        {"only wild tiles: the last slot", {B(5), B(5), H(5)}, {2, B(5), 0, 0}, H(5)},
        {"an East alone goes first", {H(1), B(2), B(3), B(4), C(7)}, PLAIN, H(1)},
        {"rule 0: the last slot", {H(1), B(2), B(3), B(4), C(7)}, {0, 0x1F, 0, 0}, C(7)},
        {"rule 1: the last slot", {H(1), B(2), B(3), B(4), C(7)}, {1, 0x1F, 0, 0}, C(7)},
        {"flag bits cut off", {0x2011, B(2), B(3), B(4)}, PLAIN, H(1)},
    };
    for (const auto& c : cases) {
        Tiles tiles = c.tiles;
        HandEvaluator eval(c.rules, seen);
        EXPECT_EQ(eval.ChooseAutoDiscard(Hand(tiles)), c.answer) << c.name;
    }
}

TEST_F(Evaluator, AHandWithoutConcealedTilesHasNoDiscard) {
    Tiles none;
    HandEvaluator eval(PLAIN, seen);
    EXPECT_THROW(eval.ChooseAutoDiscard(Hand(none)), RuntimeError);
}

TEST_F(Evaluator, ClaimsAChowOrPungWorthMoreThan150) {
    struct Case {
        const char* name;
        Tiles tiles;  // from slot 4
        int16_t kind;
        int16_t tile;
        EvaluatorRules rules;
        bool claim;
        int16_t pick1, pick2;
    };
    const Case cases[] = {
        // 1000 for the meld against -43 now
        {"chow of a 4 with 2 and 3", {B(3), B(2)}, 1, B(4), PLAIN, true, 5, 4},
        // 3 4 and 6 7 both leave 941: the first pair stays
        {"equal pairs: the first", {B(3), B(4), B(6), B(7)}, 1, B(5), PLAIN, true, 4, 5},
        // 7 8 leaves 961 against 957 for 4 5
        {"a better later pair", {B(4), B(5), B(7), B(8)}, 1, B(6), PLAIN, true, 6, 7},
        // 974 for 3 4 against 1000 now
        {"a chow that breaks a set", {B(2), B(3), B(4)}, 1, B(5), PLAIN, false, 5, 6},
        {"no partner pair", {B(1), B(9)}, 1, B(5), PLAIN, false, 0, 0},
        {"a wild partner is no partner", {B(2), B(3)}, 1, B(4), {2, B(3), 0, 0}, false, 0, 0},
        {"pung of a pair", {B(5), B(5)}, 2, B(5), PLAIN, true, B(5), 0},
        {"any kind but 1 is a pung", {B(5), B(5)}, 0, B(5), PLAIN, true, B(5), 0},
        {"pung of two Easts", {H(1), H(1)}, 2, H(1), PLAIN, true, H(1), 0},
        {"flag bits of the discard cut off", {B(5), B(5)}, 2, 0x4025, PLAIN, true, B(5), 0},
        // 941 for 6 7 against 990 now
        {"a pung that breaks a chow", {B(5), B(5), B(6), B(7)}, 2, B(5), PLAIN, false, B(5), 0},
        {"pung with one copy", {B(5)}, 2, B(5), PLAIN, false, 0, 0},
        {"pung of wild tiles", {B(5), B(5), B(5)}, 2, B(5), {2, B(5), 0, 0}, false, 0, 0},
        {"pung of red dragons under rule 2", {H(5), H(5)}, 2, H(5), PLAIN, false, 0, 0},
        {"pung of pi tiles under rule 3", {C(7), C(7)}, 2, C(7), {3, 0x1F, C(7), 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        Tiles tiles = c.tiles;
        HandEvaluator eval(c.rules, seen);
        eval.g_claim_pick1 = eval.g_claim_pick2 = 99;
        EXPECT_EQ(eval.ShouldClaim(Hand(tiles), c.kind, c.tile), c.claim) << c.name;
        EXPECT_EQ(eval.g_claim_pick1, c.pick1) << c.name;
        EXPECT_EQ(eval.g_claim_pick2, c.pick2) << c.name;
        for (const auto& suit : eval.g_hand_counts) {
            for (const int16_t count : suit) EXPECT_GE(count, 0) << c.name;
        }
    }
}

TEST_F(Evaluator, AClaimOnAFaceOutsideTheTablesIsARuntimeError) {
    Tiles tiles = {B(8), B(9)};
    HandEvaluator eval(PLAIN, seen);
    EXPECT_THROW(eval.ShouldClaim(Hand(tiles), 1, 0x2A), RuntimeError);
    EXPECT_THROW(eval.ShouldClaim(Hand(tiles), 2, 0x20), RuntimeError);
}

TEST_F(Evaluator, AKongNeedsTheRestOfTheHandAboveMinus100) {
    const HandCase<bool> cases[] = {
        {"a lone East: -100", {H(1)}, PLAIN, false},
        {"two Easts, bamboo 2, characters 3: -99", {H(1), H(1), B(2), C(3)}, PLAIN, true},
        {"sets earn nothing", {H(1), B(2), B(3), B(4)}, PLAIN, false},
        {"three Easts", {H(1), H(1), H(1)}, PLAIN, true},
        {"wild tiles are left out", {B(5), H(5)}, {2, B(5), 0, 0}, true},
        {"rule 0 counts nothing", {H(1)}, {0, 0x1F, 0, 0}, true},
    };
    for (const auto& c : cases) {
        Tiles tiles = c.tiles;
        HandEvaluator eval(c.rules, seen);
        EXPECT_EQ(eval.ShouldKong(Hand(tiles)), c.answer) << c.name;
    }
}

}  // namespace
