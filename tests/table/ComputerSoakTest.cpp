// A thousand whole games of each variant with four computer seats of mixed
// levels, through the table's real turn cycle: every game must end with
// every card full and consistent, within a tick budget, no turn stalling,
// also right after a game that was abandoned half-way.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ComputerGameDriver.h"
#include "table/Categories.h"

namespace {

// The sanitizers slow every tick down many times over; there a sample of
// the games keeps the run short.
#if defined(__SANITIZE_ADDRESS__)
constexpr int gamesPerVariant = 200;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int gamesPerVariant = 200;
#else
constexpr int gamesPerVariant = 1000;
#endif
#else
constexpr int gamesPerVariant = 1000;
#endif

// One game in this many follows an abandoned one.
constexpr int abandonEvery = 8;

// A computer turn is a few throws, holds and pauses of half a second, the
// entry and the pause after it: some ten seconds of ticks at most, more
// only when a six-dice seat spends many saved throws. A turn past 40
// seconds has stalled.
constexpr int turnBudget = 8000;

struct Variant {
    const char* name;
    int mode;
    int categories;
    // Ticks a whole game may take: about twice what one takes on average
    // (five and eight minutes).
    int gameBudget;
    // Cells that no game ever writes.
    std::vector<int> neverWritten;
    int upperSum, bonus, lowerSum, total;
    int lowerFrom, lowerTo;
    int bonusAt, bonusPoints;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class ComputerSoak : public ::testing::TestWithParam<Variant> {};

// The card adds up: the sums, the bonus and the total follow the cells, the
// seat's score is its total, and the rows that take no points are untouched.
void ExpectConsistentCard(const Variant& v, int seat) {
    const TScoreCard& card = *gameplay.scorecard;
    auto cell = [&](int id) {
        return v.mode == TGamePlay::modeBrenno ? card.categoryPointsBrenno[id][seat]
                                               : card.categoryPointsNormal[id][seat];
    };
    int upper = 0, lower = 0;
    for (int id = categoryOnes; id <= categorySixes; ++id) upper += cell(id);
    for (int id = v.lowerFrom; id <= v.lowerTo; ++id) lower += cell(id);
    EXPECT_EQ(cell(v.upperSum), upper);
    EXPECT_EQ(cell(v.bonus), upper >= v.bonusAt ? v.bonusPoints : 0);
    EXPECT_EQ(cell(v.lowerSum), lower);
    EXPECT_EQ(cell(v.total), upper + cell(v.bonus) + lower);
    EXPECT_EQ(gameplay.players[seat]->score, cell(v.total));
    for (int id : v.neverWritten) EXPECT_EQ(cell(id), -1) << "id " << id;
}

TEST_P(ComputerSoak, EveryGameEndsWithEveryCardFull) {
    const Variant& v = GetParam();
    computergame::HeadlessTable table(20240611 + v.mode);
    for (int game = 0; game < gamesPerVariant; ++game) {
        SCOPED_TRACE(std::string(v.name) + " game " + std::to_string(game));
        // Every mix of the two levels over the four seats comes round.
        const std::array<int, numSeats> levels = {game & 1, (game >> 1) & 1, (game >> 2) & 1, (game >> 3) & 1};
        if (game % abandonEvery == abandonEvery - 1) {
            // Left at a different moment each time: mid-throw, mid-hold,
            // mid-entry or in a pause.
            computergame::Abandon(v.mode, levels, 800 + (game * 7919) % 6000);
        }
        const computergame::Result result = computergame::Play(v.mode, levels, v.gameBudget);
        ASSERT_TRUE(result.finished) << "stalled after " << result.turns << " turns, seat "
                                     << gameplay.currentPlayer << ", state " << gameplay.state;
        ASSERT_EQ(result.turns, v.categories * numSeats);
        ASSERT_LE(result.longestTurn, turnBudget);
        for (int seat = 0; seat < numSeats; ++seat) {
            ASSERT_EQ(gameplay.scorecard->IsBoardFilledOut(seat), 1) << "seat " << seat;
            ExpectConsistentCard(v, seat);
        }
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothVariants, ComputerSoak,
    ::testing::Values(Variant{"five dice", TGamePlay::modeNormal, 13, 130000, {0, categoryBlank}, categoryUpperSum,
                              categoryBonus, categoryLowerSum, categoryTotal, categoryThreeOfAKind,
                              categoryYatzy, 63, 35},
                      Variant{"six dice", TGamePlay::modeBrenno, 20, 210000,
                              {0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, categoryBrennoBlank}, categoryUpperSum,
                              categoryBrennoBonus, categoryBrennoLowerSum, categoryBrennoTotal,
                              categoryBrennoOnePair, categoryBrennoYatzy, 84, 100}),
    [](const auto& info) { return info.param.mode == TGamePlay::modeNormal ? "FiveDice" : "SixDice"; });

}  // namespace
