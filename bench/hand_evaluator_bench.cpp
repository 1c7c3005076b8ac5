// The hand evaluator over a fixed set of 10,000 hands dealt from shuffled
// walls: the discard choice of a timed-out turn on 14 concealed tiles, the
// chow and pung decisions on 13 with the 14th as the discard, and the kong
// decision on 14. One iteration goes once through the whole set; the
// counters give hands per second and the time per call, which must stay far
// below a millisecond since the choice runs inside a main tick.
#include "seats/hand_evaluator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

namespace {

constexpr size_t kHands = 10000;
constexpr size_t kHandTiles = 14;
constexpr size_t kSeenTiles = 20;
constexpr int16_t kFirstSlot = 4;

// One deal: the concealed tiles, the rule with its special tiles taken from
// the wall, and tiles already seen on the table.
struct Deal {
    std::array<int16_t, kHandTiles> tiles;
    EvaluatorRules rules;
    SeenTiles seen;
};

std::vector<int16_t> FullWall() {
    std::vector<int16_t> wall;
    for (int suit = 0; suit < 4; ++suit) {
        for (int face = 1; face <= (suit == 0 ? 7 : 9); ++face) {
            for (int copy = 0; copy < 4; ++copy) wall.push_back(static_cast<int16_t>((0x10 << suit) + face));
        }
    }
    return wall;
}

// Half the deals under rule 2 (wild tile and red dragon), half under rule 3
// (wild tile and two pi tiles).
const std::vector<Deal>& Deals() {
    static const std::vector<Deal> deals = [] {
        // The shuffle uses the generator's own output, which the standard
        // fixes, so every library deals the same hands.
        std::mt19937 random(20261214);
        std::vector<int16_t> wall = FullWall();
        std::vector<Deal> made(kHands);
        for (size_t n = 0; n < kHands; ++n) {
            for (size_t i = wall.size() - 1; i > 0; --i) std::swap(wall[i], wall[random() % (i + 1)]);
            Deal& deal = made[n];
            std::copy_n(wall.begin(), kHandTiles, deal.tiles.begin());
            const int16_t rule = n % 2 == 0 ? 2 : 3;
            deal.rules = {rule, wall[kHandTiles], wall[kHandTiles + 1], wall[kHandTiles + 2]};
            deal.seen = {};
            for (size_t k = kHandTiles + 3; k < kHandTiles + 3 + kSeenTiles; ++k) {
                const int suit = std::countr_zero(static_cast<unsigned>(wall[k] >> 4));
                ++deal.seen[suit][(wall[k] & 15) - 1];
            }
        }
        return made;
    }();
    return deals;
}

void Report(benchmark::State& state) {
    const double calls = static_cast<double>(state.iterations()) * kHands;
    state.counters["hands/s"] = benchmark::Counter(calls, benchmark::Counter::kIsRate);
    state.counters["per call"] = benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Asks `decide` of a fresh evaluator once for every deal, in every iteration.
template <typename Decision>
void OverAllDeals(benchmark::State& state, Decision decide) {
    std::vector<Deal> deals = Deals();
    for (auto _ : state) {
        for (Deal& deal : deals) {
            HandEvaluator eval(deal.rules, deal.seen);
            benchmark::DoNotOptimize(decide(eval, deal));
        }
    }
    Report(state);
}

void ChooseAutoDiscard(benchmark::State& state) {
    OverAllDeals(state, [](HandEvaluator& eval, Deal& deal) {
        return eval.ChooseAutoDiscard({deal.tiles, kFirstSlot});
    });
}

// Argument: the claim kind, 1 a chow, 2 a pung.
void ShouldClaim(benchmark::State& state) {
    const auto kind = static_cast<int16_t>(state.range(0));
    OverAllDeals(state, [kind](HandEvaluator& eval, Deal& deal) {
        const std::span<int16_t> hand(deal.tiles.data(), kHandTiles - 1);
        return eval.ShouldClaim({hand, kFirstSlot}, kind, deal.tiles[kHandTiles - 1]);
    });
}

void ShouldKong(benchmark::State& state) {
    OverAllDeals(state, [](HandEvaluator& eval, Deal& deal) { return eval.ShouldKong({deal.tiles, kFirstSlot}); });
}

BENCHMARK(ChooseAutoDiscard)->Unit(benchmark::kMillisecond);
BENCHMARK(ShouldClaim)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ShouldKong)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
