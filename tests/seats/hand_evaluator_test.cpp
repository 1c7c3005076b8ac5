// The hand evaluator over tables of hands: the score of one suit in each
// mode, the tiles each rule leaves out, the limits of the suits and of the
// 16-bit arithmetic, and the three decisions of the automatic play. Every
// expected score is worked out by hand from the scoring rules.
#include "seats/hand_evaluator.h"
#include "tile_notation.h"

#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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

// Each Score call builds a fresh HandEvaluator from the rules and the fixture's current seen
// table, so a test that sets seen before scoring sees it take effect. Counting must come before
// EvaluateSuit. The hand is passed by value, so any rewrite of the slots during counting stays out
// of the caller's vector.
class Evaluator : public ::testing::Test {
protected:
    // Counts `tiles` and scores the suit of `tile`.
    int16_t Score(Tiles tiles, int mode, int16_t tile, EvaluatorRules rules = PLAIN) {
        HandEvaluator eval(rules, seen);
        eval.BuildTileCountTable({tiles, FIRST_SLOT});
        return eval.EvaluateSuit(mode, tile);
    }
    // Takes a non-const reference because counting cuts each slot to its low byte in place, as
    // CountingCutsEverySlotToItsLowByte shows. Callers therefore pass a local copy of a case's
    // tiles.
    static ConcealedHand Hand(Tiles& tiles) { return {tiles, FIRST_SLOT}; }

    // Counts of tiles seen on the table, indexed by suit and then by face minus one: seen[1][4] is
    // bamboo 5 and seen[0][0] is East. Value-initialised, so nothing counts as seen until a test
    // sets an entry.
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
        {"chow 2 3 4", "2b 3b 4b"_tiles, E::SUIT, "1b"_tile, 1000},
        {"chow 2 3 4 after a chow", "2b 3b 4b"_tiles, E::AFTER_CHOW, "1b"_tile, 1000},
        {"chow 2 3 4 after a pung", "2b 3b 4b"_tiles, E::AFTER_PUNG, "1b"_tile, 1000},
        {"chow 2 3 4, shape only", "2b 3b 4b"_tiles, E::SHAPE, "1b"_tile, 0},
        {"any face names the suit", "2b 3b 4b"_tiles, E::SUIT, "9b"_tile, 1000},
        {"1 2 3 4: the 1 wins the tie of weights", "1b 2b 3b 4b"_tiles, E::SUIT, "1b"_tile, 966},
        {"2 2 2 3 4: the 4 is the pivot", "2b 2b 2b 3b 4b"_tiles, E::SUIT, "1b"_tile, 1038},
        {"4 5 6 6", "4b 5b 6b 6b"_tiles, E::SUIT, "1b"_tile, 971},
        {"4 5 6 6, shape only", "4b 5b 6b 6b"_tiles, E::SHAPE, "1b"_tile, -29},
        {"1 1 1 2 3 4: two sets", "1b 1b 1b 2b 3b 4b"_tiles, E::SUIT, "1b"_tile, 2000},
        {"1 1 1 2 3 4, shape only", "1b 1b 1b 2b 3b 4b"_tiles, E::SHAPE, "1b"_tile, 0},
        {"1 to 9", "1b 2b 3b 4b 5b 6b 7b 8b 9b"_tiles, E::SUIT, "1b"_tile, 3000},
        // the 1 is the pivot (14, tied with the 3); its pung costs 28, the chow 29
        {"1 1 1 2 3 3 3: the cheaper pung", "1b 1b 1b 2b 3b 3b 3b"_tiles, E::SUIT, "1b"_tile, 2000},
        // 1, 2 and 3 all weigh 13; the pung of the 1 and its chow both cost 26
        {"1 1 1 2 3 3 5 5: ties go to the 1 and its pung",
         "1b 1b 1b 2b 3b 3b 5b 5b"_tiles,
         E::SUIT,
         "1b"_tile,
         1097},
        {"six pungs: five passes, the last one left",
         "E E E S S S W W W N N N Gd Gd Gd Wd Wd Wd"_tiles,
         E::SUIT,
         "E"_tile,
         4970},
        {"single 5", "5b"_tiles, E::SUIT, "1b"_tile, -23},
        {"single 1", "1b"_tiles, E::SUIT, "1b"_tile, -45},
        {"pair of 5s", "5b 5b"_tiles, E::SUIT, "1b"_tile, 28},
        {"2 3", "2b 3b"_tiles, E::SUIT, "1b"_tile, -43},
        {"East", "E"_tiles, E::SUIT, "E"_tile, -100},
        {"two Easts", "E E"_tiles, E::SUIT, "E"_tile, -30},
        {"three Easts", "E E E"_tiles, E::SUIT, "E"_tile, 1000},
        {"four Easts: the pung, and 50 a set tile for the East left", "E E E E"_tiles, E::SUIT, "E"_tile, 1050},
        {"four Easts, shape only", "E E E E"_tiles, E::SHAPE, "E"_tile, 50},
        {"East South West make no chow", "E S W"_tiles, E::SUIT, "E"_tile, -300},
        {"white dragon", "Wd"_tiles, E::SUIT, "E"_tile, -100},
        {"an honour face above 7 is counted, never scored", {0x18}, E::SUIT, "E"_tile, 0},
        {"only the named suit", "2b 3b 4b 5d"_tiles, E::SUIT, "1d"_tile, -23},
        {"a suit the hand lacks", "2b 3b 4b 5d"_tiles, E::SUIT, "1c"_tile, 0},
        {"without a 4 of two", "2b 3b 4b 4b"_tiles, E::WITHOUT_TILE, "4b"_tile, 1000},
        {"without the 9", "1b 2b 3b 9b"_tiles, E::WITHOUT_TILE, "9b"_tile, 1000},
        {"without one of two Easts", "E E"_tiles, E::WITHOUT_TILE, "E"_tile, -100},
    };
    // The case name is printed on a failure so the row can be found.
    for (const Case& c : cases) EXPECT_EQ(Score(c.tiles, c.mode, c.tile), c.score) << c.name;
}

TEST_F(Evaluator, EveryNumberedSuitEndsAtOneAndNine) {
    // The bits 0x20, 0x40 and 0x80 are the three numbered suits, and a face 1 to 9 is added to the
    // bit. Both ends score alike: a lone 1 and a lone 9 each give -45, while 7 8 9 and 1 2 3 each
    // make a chow worth 1000. The full run 1 to 9 makes three sets, 3 × 1000 = 3000.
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
    // Two bamboo 5s seen take a lone bamboo 5 from -23 to -23 - 2 × 2 = -27. The dots 5 is
    // unaffected at -23. One East seen later takes a lone East from -100 to -102.
    seen[1][4] = 2;  // bamboo 5
    EXPECT_EQ(Score("5b"_tiles, HandEvaluator::SUIT, "1b"_tile), -27);
    EXPECT_EQ(Score("6b"_tiles, HandEvaluator::SUIT, "1b"_tile), -42);
    EXPECT_EQ(Score("5d"_tiles, HandEvaluator::SUIT, "1d"_tile), -23);
    seen[0][0] = 1;  // East
    EXPECT_EQ(Score("E"_tiles, HandEvaluator::SUIT, "E"_tile), -102);
}

// The score runs through 16 bits step by step: a lone 5 first drops to
// -60 - 2 * seen before its bonuses bring it up to -23 - 2 * seen.
TEST_F(Evaluator, AScoreOutsideSixteenBitsIsARuntimeError) {
    // Worked numbers: 16354 seen drops the lone 5 to -60 - 32708 = -32768, still inside 16 bits,
    // and the bonuses bring it to -23 - 32708 = -32731. At 16355 the first step reaches -32770,
    // which is below the 16-bit range and throws.
    seen[1][4] = 16354;
    EXPECT_EQ(Score("5b"_tiles, HandEvaluator::SUIT, "1b"_tile), -32731);
    seen[1][4] = 16355;
    EXPECT_THROW(Score("5b"_tiles, HandEvaluator::SUIT, "1b"_tile), RuntimeError);
}

// After the 9 is put back, g_hand_counts holds only bamboo 9. The chow 1 2 3 that was scored stays
// in g_set_counts. Both tables are indexed directly by face 1 to 9.
TEST_F(Evaluator, WithoutATilePutsItBackButLeavesTheSetsTakenOut) {
    Tiles tiles = "1b 2b 3b 9b"_tiles;
    HandEvaluator eval(PLAIN, seen);
    eval.BuildTileCountTable(Hand(tiles));
    EXPECT_EQ(eval.EvaluateSuit(HandEvaluator::WITHOUT_TILE, "9b"_tile), 1000);
    for (int face = 1; face <= 9; ++face) {
        EXPECT_EQ(eval.g_hand_counts[1][face], face == 9 ? 1 : 0) << face;
        EXPECT_EQ(eval.g_set_counts[1][face], face <= 3 ? 1 : 0) << face;
    }
}

TEST_F(Evaluator, NamingAFaceOutsideTheTablesIsARuntimeError) {
    // 0x20 names face 0 and 0x2A face 10, both outside 1 to 9. 0x1F is an honour face past the
    // honour tables.
    for (const int16_t tile : {int16_t{0x20}, int16_t{0x2A}, int16_t{0x1F}}) {
        EXPECT_THROW(Score("2b"_tiles, HandEvaluator::WITHOUT_TILE, tile), RuntimeError) << tile;
    }
}

TEST_F(Evaluator, EachRuleLeavesItsSpecialTilesOutOfTheCount) {
    struct Case {
        int16_t rule;
        std::array<int16_t, 4> scores;  // honours, bamboo, characters, dots
    };
    // Wild bamboo 5, red dragon, pi tiles characters 7 and dots 8.
    const Tiles hand = "2b 3b 4b 5b Rd 7c 8d"_tiles;
    const Case cases[] = {
        {2, {0, 1000, -43, -26}},
        {3, {-100, 1000, 0, 0}},
        {0, {0, 0, 0, 0}},
        {1, {0, 0, 0, 0}},
        {4, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const EvaluatorRules rules{c.rule, "5b"_tile, "7c"_tile, "8d"_tile};
        for (int suit = 0; suit < 4; ++suit) {
            // (1 << suit) × 16 + 1 is face 1 of each suit: 0x11, 0x21, 0x41 and 0x81.
            const auto face1 = static_cast<int16_t>((1 << suit) * 16 + 1);
            EXPECT_EQ(Score(hand, HandEvaluator::SUIT, face1, rules), c.scores[suit]) << c.rule << " suit " << suit;
        }
    }
}

TEST_F(Evaluator, SlotsHoldingNoFaceOneToNineAreNotCounted) {
    // Faces 0 and above 9, as in 0x00, 0x10, 0x20, 0x2A and 0x2F, are skipped, so the bamboo chow
    // still scores 1000. The honours score 0 because 0x10 holds no face and is never counted.
    const Tiles tiles = {0x00, 0x10, 0x20, 0x2A, 0x2F, "2b"_tile, "3b"_tile, "4b"_tile};
    EXPECT_EQ(Score(tiles, HandEvaluator::SUIT, "1b"_tile), 1000);
    EXPECT_EQ(Score(tiles, HandEvaluator::SUIT, "E"_tile), 0);
}

TEST_F(Evaluator, CountingCutsEverySlotToItsLowByte) {
    for (const int16_t rule : {int16_t{2}, int16_t{0}}) {
        // 0x1122 becomes 0x22 and 0x4023 becomes 0x23. The vector is rewritten under both rules,
        // even rule 0, whose score stays 0. Rule 2 scores the pair 2 3 at -43.
        Tiles tiles = {0x1122, 0x4023};
        HandEvaluator eval({rule, 0x1F, 0, 0}, seen);
        eval.BuildTileCountTable(Hand(tiles));
        EXPECT_EQ(tiles, "2b 3b"_tiles) << rule;
        EXPECT_EQ(eval.EvaluateSuit(HandEvaluator::SUIT, "1b"_tile), rule == 2 ? -43 : 0);
    }
}

// ChooseAutoDiscard returns the tile code of the slot whose removal leaves the best hand. Ties go
// to the earliest slot. Tiles that the rule leaves out are not tried unless nothing else remains,
// in which case the last slot is chosen. Under rules 0 and 1 nothing scores, so the last slot wins
// the tie. The flag-bits case expects the cut code rather than the slot's full value.
TEST_F(Evaluator, ChoosesTheDiscardThatLeavesTheBestHand) {
    const HandCase<int16_t> cases[] = {
        // North leaves four sets and a lone 9 (3955); the 9 leaves the North (3900)
        {"fourteen tiles",
         "1b 2b 3b 4c 5c 6c 7d 8d 9d E E E 9b N"_tiles,
         PLAIN,
         "N"_tile},
        {"a tie goes to the earliest slot", "1b 9b"_tiles, PLAIN, "1b"_tile},
        {"a tie goes to the earliest slot, reversed", "9b 1b"_tiles, PLAIN, "9b"_tile},
        {"a tie across suits", "1c 9d"_tiles, PLAIN, "1c"_tile},
        {"the wild tile is never examined", "E 2b 3b 4b"_tiles, {2, "E"_tile, 0, 0}, "4b"_tile},
        {"nor the red dragon under rule 2", "Rd 2b 3b 4b"_tiles, PLAIN, "4b"_tile},
        {"nor the pi tiles under rule 3", "E S 2b 3b 4b"_tiles, {3, 0x1F, "E"_tile, "S"_tile}, "4b"_tile},
        {"only wild tiles: the last slot", "5b 5b Rd"_tiles, {2, "5b"_tile, 0, 0}, "Rd"_tile},
        {"an East alone goes first", "E 2b 3b 4b 7c"_tiles, PLAIN, "E"_tile},
        {"rule 0: the last slot", "E 2b 3b 4b 7c"_tiles, {0, 0x1F, 0, 0}, "7c"_tile},
        {"rule 1: the last slot", "E 2b 3b 4b 7c"_tiles, {1, 0x1F, 0, 0}, "7c"_tile},
        {"flag bits cut off", {0x2011, "2b"_tile, "3b"_tile, "4b"_tile}, PLAIN, "E"_tile},
    };
    for (const auto& c : cases) {
        // A copy, because the counting rewrites the slots.
        Tiles tiles = c.tiles;
        HandEvaluator eval(c.rules, seen);
        EXPECT_EQ(eval.ChooseAutoDiscard(Hand(tiles)), c.answer) << c.name;
    }
}

// An empty concealed hand leaves nothing to choose, and the call throws rather than returning a
// tile.
TEST_F(Evaluator, AHandWithoutConcealedTilesHasNoDiscard) {
    Tiles none;
    HandEvaluator eval(PLAIN, seen);
    EXPECT_THROW(eval.ChooseAutoDiscard(Hand(none)), RuntimeError);
}

// A kind of 1 is a chow and any other kind a pung. For a chow, g_claim_pick1 and g_claim_pick2 are
// the partner slots counted from FIRST_SLOT, so "3b 2b" gives 5 and 4. For a pung, pick1 is the
// tile code and pick2 is 0. With no usable partner, both picks are 0. A refused claim that found a
// partner keeps its slots, as the 5 and 6 of "a chow that breaks a set" show.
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
        {"chow of a 4 with 2 and 3", "3b 2b"_tiles, 1, "4b"_tile, PLAIN, true, 5, 4},
        // 3 4 and 6 7 both leave 941: the first pair stays
        {"equal pairs: the first", "3b 4b 6b 7b"_tiles, 1, "5b"_tile, PLAIN, true, 4, 5},
        // 7 8 leaves 961 against 957 for 4 5
        {"a better later pair", "4b 5b 7b 8b"_tiles, 1, "6b"_tile, PLAIN, true, 6, 7},
        // 974 for 3 4 against 1000 now
        {"a chow that breaks a set", "2b 3b 4b"_tiles, 1, "5b"_tile, PLAIN, false, 5, 6},
        {"no partner pair", "1b 9b"_tiles, 1, "5b"_tile, PLAIN, false, 0, 0},
        {"a wild partner is no partner", "2b 3b"_tiles, 1, "4b"_tile, {2, "3b"_tile, 0, 0}, false, 0, 0},
        {"pung of a pair", "5b 5b"_tiles, 2, "5b"_tile, PLAIN, true, "5b"_tile, 0},
        {"any kind but 1 is a pung", "5b 5b"_tiles, 0, "5b"_tile, PLAIN, true, "5b"_tile, 0},
        {"pung of two Easts", "E E"_tiles, 2, "E"_tile, PLAIN, true, "E"_tile, 0},
        {"flag bits of the discard cut off", "5b 5b"_tiles, 2, 0x4025, PLAIN, true, "5b"_tile, 0},
        // 941 for 6 7 against 990 now
        {"a pung that breaks a chow", "5b 5b 6b 7b"_tiles, 2, "5b"_tile, PLAIN, false, "5b"_tile, 0},
        {"pung with one copy", "5b"_tiles, 2, "5b"_tile, PLAIN, false, 0, 0},
        {"pung of wild tiles", "5b 5b 5b"_tiles, 2, "5b"_tile, {2, "5b"_tile, 0, 0}, false, 0, 0},
        {"pung of red dragons under rule 2", "Rd Rd"_tiles, 2, "Rd"_tile, PLAIN, false, 0, 0},
        {"pung of pi tiles under rule 3", "7c 7c"_tiles, 2, "7c"_tile, {3, 0x1F, "7c"_tile, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        Tiles tiles = c.tiles;
        HandEvaluator eval(c.rules, seen);
        // Seeded with 99 so that a pick left unwritten would show up.
        eval.g_claim_pick1 = eval.g_claim_pick2 = 99;
        EXPECT_EQ(eval.ShouldClaim(Hand(tiles), c.kind, c.tile), c.claim) << c.name;
        EXPECT_EQ(eval.g_claim_pick1, c.pick1) << c.name;
        EXPECT_EQ(eval.g_claim_pick2, c.pick2) << c.name;
        // The trial takes the partner tiles out of the counts; no count may be left negative
        // afterwards.
        for (const auto& suit : eval.g_hand_counts) {
            for (const int16_t count : suit) EXPECT_GE(count, 0) << c.name;
        }
    }
}

TEST_F(Evaluator, AClaimOnAFaceOutsideTheTablesIsARuntimeError) {
    Tiles tiles = "8b 9b"_tiles;
    HandEvaluator eval(PLAIN, seen);
    // 0x2A names face 10 for the chow and 0x20 names face 0 for the pung; both throw.
    EXPECT_THROW(eval.ShouldClaim(Hand(tiles), 1, 0x2A), RuntimeError);
    EXPECT_THROW(eval.ShouldClaim(Hand(tiles), 2, 0x20), RuntimeError);
}

// ShouldKong holds only when the rest of the hand scores strictly above -100. A lone East at
// exactly -100 is refused, while two Easts with a lone bamboo 2 and characters 3 at -99 pass. Sets
// earn nothing here, so E 2b 3b 4b stays at -100 and is refused. Rule 0 counts nothing, and 0
// passes.
TEST_F(Evaluator, AKongNeedsTheRestOfTheHandAboveMinus100) {
    const HandCase<bool> cases[] = {
        {"a lone East: -100", "E"_tiles, PLAIN, false},
        {"two Easts, bamboo 2, characters 3: -99", "E E 2b 3c"_tiles, PLAIN, true},
        {"sets earn nothing", "E 2b 3b 4b"_tiles, PLAIN, false},
        {"three Easts", "E E E"_tiles, PLAIN, true},
        {"wild tiles are left out", "5b Rd"_tiles, {2, "5b"_tile, 0, 0}, true},
        {"rule 0 counts nothing", "E"_tiles, {0, 0x1F, 0, 0}, true},
    };
    for (const auto& c : cases) {
        // A copy, because the counting rewrites the slots.
        Tiles tiles = c.tiles;
        HandEvaluator eval(c.rules, seen);
        EXPECT_EQ(eval.ShouldKong(Hand(tiles)), c.answer) << c.name;
    }
}

}  // namespace
