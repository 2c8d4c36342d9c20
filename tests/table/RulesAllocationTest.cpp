// The rule sets run for every drawn frame and several times per logic tick,
// so none of their operations may touch the heap. This file counts every
// allocation made through operator new in this test program.
#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "TableFixture.h"
#include "table/TVeviduBrenno.h"
#include "table/TVeviduNormal.h"

namespace {

class RulesAllocation : public TableFixture {};

// Runs every operation of both rule sets once and sums the results, so that
// nothing is optimised away.
long RunEveryOperation() {
    const TVeviduNormal& normal = *gameplay.vevidu;
    const TVeviduBrenno& brenno = *gameplay.veviduBrenno;
    long sum = 0;
    for (int n = 1; n <= 6; ++n) {
        sum += normal.GetNumDice(n, 0) + normal.GetPointsNumbers(n);
        sum += brenno.GetNumDice(n, 1) + brenno.GetPointsNumbers(n);
    }
    sum += normal.GetPointsXOfAKind(3) + normal.GetPointsXOfAKind(4) +
           normal.GetPointsStraight(4) + normal.GetPointsStraight(5) +
           normal.GetPointsFullHouse() + normal.GetPointsVevidu() + normal.GetPointsChance() +
           normal.GetBestCategory();
    sum += brenno.GetPoints1Pair() + brenno.GetPoints2Pairs() + brenno.GetPoints3Pairs() +
           brenno.GetPointsXOfAKind(3) + brenno.GetPointsXOfAKind(4) +
           brenno.GetPointsXOfAKind(5) + brenno.GetPointsSmallStraight() +
           brenno.GetPointsLargeStraight() + brenno.GetPointsBrennoVevidu() +
           brenno.GetPointsFullStraight() + brenno.GetPointsCabin() + brenno.GetPointsHouse() +
           brenno.GetPointsTower() + brenno.GetPointsChance() + brenno.GetBestCategory();
    return sum;
}

TEST_F(RulesAllocation, NoRuleOperationAllocates) {
    for (const char* dice : {"666666", "123456", "555522", "112233"}) {
        for (int joker : {0, 1}) {
            Lay(dice);
            gameplay.jokerEnabled = joker;
            const long before = allocationcount::allocations.load();
            const long sum = RunEveryOperation();
            EXPECT_EQ(allocationcount::allocations.load() - before, 0) << dice << " joker " << joker;
            EXPECT_GT(sum, 0);
        }
    }
}

}  // namespace
