// Cost of the rule sets over random throws: every category of a variant in
// one go (what a computer player's look at the dice costs) and the best
// category choice, for both variants, on a card with every category open.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>

#include "table/Globals.h"
#include "table/TDie.h"
#include "table/TGamePlay.h"
#include "table/TScoreCard.h"
#include "table/TVeviduBrenno.h"
#include "table/TVeviduNormal.h"

namespace {

// Each benchmark calls SetUpTable once, then in its timed loop lays the next prepared throw on the
// dice in gameplay and asks one rule set about it. The rule calls get no dice as arguments, so the
// global table is the only link between a throw and its points. SetUpTable has to come before Lay,
// which writes through the die pointers made there. Laying the dice happens inside the timed loop
// and is part of every figure.
constexpr int numThrows = 1024;
using TThrow = std::array<int, maxDice>;

// The same random throws for every run.
const std::array<TThrow, numThrows>& Throws() {
    static const std::array<TThrow, numThrows> throws = [] {
        std::array<TThrow, numThrows> made{};
        // A fixed seed makes runs comparable. The standard does not fix how
        // uniform_int_distribution maps the generator's output, so another standard library may
        // produce other throws from the same seed.
        std::mt19937 generator(20240611);
        std::uniform_int_distribution<int> face(1, 6);
        for (auto& t : made)
            for (auto& n : t) n = face(generator);
        return made;
    }();
    return throws;
}

void SetUpTable(int mode) {
    gameplay.currentMode = mode;
    gameplay.numPlayers = 1;
    gameplay.currentPlayer = 0;
    gameplay.jokerEnabled = 0;
    for (auto& die : gameplay.dice) {
        die = std::make_unique<TDie>();
        die->state = TDie::stateOnTable;
    }
    gameplay.scorecard = std::make_unique<TScoreCard>();
    gameplay.scorecard->Clear();
}

void Lay(const TThrow& t) {
    for (int i = 0; i < maxDice; ++i) gameplay.dice[i]->number = t[i];
}

void NormalAllCategories(benchmark::State& state) {
    SetUpTable(TGamePlay::modeNormal);
    // The reference stays good for the whole loop because SetUpTable replaces the dice and the
    // card but not the rule sets.
    const TVeviduNormal& rules = *gameplay.vevidu;
    int k = 0;
    for (auto _ : state) {
        // The mask wraps the index and works only because numThrows is a power of two: k = 1023
        // gives 1023 and k = 1024 gives 0 again. With a size such as 1000 it would skip some
        // throws.
        Lay(Throws()[k++ & (numThrows - 1)]);
        int sum = 0;
        for (int n = 1; n <= 6; ++n) sum += rules.GetPointsNumbers(n);
        sum += rules.GetPointsXOfAKind(3) + rules.GetPointsXOfAKind(4) +
               rules.GetPointsFullHouse() + rules.GetPointsStraight(4) +
               rules.GetPointsStraight(5) + rules.GetPointsChance() + rules.GetPointsVevidu();
        // Without this the compiler could drop the unused sum, and the rule calls with it.
        benchmark::DoNotOptimize(sum);
    }
    // One iteration handles one throw, so the reported items per second are throws per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NormalAllCategories);

void NormalBestCategory(benchmark::State& state) {
    SetUpTable(TGamePlay::modeNormal);
    const TVeviduNormal& rules = *gameplay.vevidu;
    int k = 0;
    for (auto _ : state) {
        Lay(Throws()[k++ & (numThrows - 1)]);
        benchmark::DoNotOptimize(rules.GetBestCategory());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NormalBestCategory);

void BrennoAllCategories(benchmark::State& state) {
    SetUpTable(TGamePlay::modeBrenno);
    const TVeviduBrenno& rules = *gameplay.veviduBrenno;
    int k = 0;
    for (auto _ : state) {
        Lay(Throws()[k++ & (numThrows - 1)]);
        int sum = 0;
        for (int n = 1; n <= 6; ++n) sum += rules.GetPointsNumbers(n);
        sum += rules.GetPoints1Pair() + rules.GetPoints2Pairs() + rules.GetPoints3Pairs() +
               rules.GetPointsXOfAKind(3) + rules.GetPointsXOfAKind(4) +
               rules.GetPointsXOfAKind(5) + rules.GetPointsSmallStraight() +
               rules.GetPointsLargeStraight() + rules.GetPointsFullStraight() +
               rules.GetPointsCabin() + rules.GetPointsHouse() + rules.GetPointsTower() +
               rules.GetPointsChance() + rules.GetPointsBrennoVevidu();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BrennoAllCategories);

void BrennoBestCategory(benchmark::State& state) {
    SetUpTable(TGamePlay::modeBrenno);
    const TVeviduBrenno& rules = *gameplay.veviduBrenno;
    int k = 0;
    for (auto _ : state) {
        Lay(Throws()[k++ & (numThrows - 1)]);
        benchmark::DoNotOptimize(rules.GetBestCategory());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BrennoBestCategory);

}  // namespace
