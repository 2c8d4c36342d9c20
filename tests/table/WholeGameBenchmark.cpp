// Whole games of four computer seats through the table's real logic, tick
// by tick and without drawing, per variant and level: how many games a
// second the table plays, how many seconds of play that is per second, and
// the mean final score of a seat of that level.
#include <benchmark/benchmark.h>

#include "table/ComputerGameDriver.h"

namespace {

// Milliseconds of play in one logic tick.
constexpr double tickMilliseconds = 5.0;
// Far past any game's end: a game that never ends is reported, not waited for.
constexpr int tickBudget = 1000000;

// level: 0 the weaker computer ("Normal"), 1 the stronger ("Hard").
void WholeGame(benchmark::State& state, int mode, int level) {
    computergame::HeadlessTable table(4711 + 2 * mode + level);
    const std::array<int, numSeats> levels = {level, level, level, level};
    long long games = 0, points = 0, ticks = 0;
    for (auto _ : state) {
        const computergame::Result result = computergame::Play(mode, levels, tickBudget);
        if (!result.finished) {
            state.SkipWithError("a game did not end");
            break;
        }
        for (int score : result.scores) points += score;
        ticks += result.ticks;
        ++games;
    }
    if (games == 0) return;
    state.SetItemsProcessed(games);
    state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["play_seconds_per_second"] =
        benchmark::Counter(static_cast<double>(ticks) * tickMilliseconds / 1000.0, benchmark::Counter::kIsRate);
    state.counters["mean_score"] = static_cast<double>(points) / static_cast<double>(games * numSeats);
    state.counters["play_minutes_per_game"] =
        static_cast<double>(ticks) * tickMilliseconds / 60000.0 / static_cast<double>(games);
}

// Enough games for a steady mean score.
constexpr int games = 200;

BENCHMARK_CAPTURE(WholeGame, FiveDiceNormal, TGamePlay::modeNormal, 0)->Iterations(games)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeGame, FiveDiceHard, TGamePlay::modeNormal, 1)->Iterations(games)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeGame, SixDiceNormal, TGamePlay::modeBrenno, 0)->Iterations(games)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeGame, SixDiceHard, TGamePlay::modeBrenno, 1)->Iterations(games)->Unit(benchmark::kMillisecond);

}  // namespace
