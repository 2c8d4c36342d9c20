#include "table/TVeviduBrenno.h"

#include "table/Categories.h"
#include "table/Globals.h"
#include "table/TDiceNumbers.h"
#include "table/TDie.h"
#include "table/TGamePlay.h"
#include "table/TScoreCard.h"

namespace {

// Chance is ranked at this fixed value whatever the dice show, so that it
// stays the last resort of the computer player.
constexpr int brennoChanceRank = 8;

// The six-alike test always compares these six dice, whatever numDice says.
constexpr int brennoYatzyDice = 6;

}  // namespace

int TVeviduBrenno::GetNumDice(int number, int countHeld) const {
    return CountTableDice(numDice, number, countHeld);
}

int TVeviduBrenno::GetPointsNumbers(int n) const {
    if (!IsDieZeroOnTable() || n < 1 || n > 6) return 0;
    return TDiceNumbers(numDice).CountShowing(n) * n;
}

int TVeviduBrenno::GetPoints1Pair() const {
    if (!IsDieZeroOnTable()) return 0;
    // 0 is never the number of a pair that scores, so excluding it
    // excludes nothing.
    return 2 * TDiceNumbers(numDice).HighestPairOtherThan(0);
}

int TVeviduBrenno::GetPoints2Pairs() const {
    if (!IsDieZeroOnTable()) return 0;
    if (gameplay.jokerEnabled) return 4 * GetTableDieNumber(0);
    const TDiceNumbers dice(numDice);
    const int a = dice.HighestPairOtherThan(0);
    if (a == 0) return 0;
    // Four of one number alone is one number, not two pairs.
    const int b = dice.HighestPairOtherThan(a);
    if (b == 0) return 0;
    return 2 * a + 2 * b;
}

int TVeviduBrenno::GetPoints3Pairs() const {
    if (!IsDieZeroOnTable()) return 0;
    if (gameplay.jokerEnabled) return 6 * GetTableDieNumber(0);
    const TDiceNumbers dice(numDice);
    int points = 0;
    for (int n = 1; n <= 6; ++n) {
        const int shown = dice.CountShowing(n);
        if (shown == 2)
            points += 2 * n;
        else if (shown != 0)
            return 0;
    }
    return points;
}

int TVeviduBrenno::GetPointsXOfAKind(int x) const {
    if (!IsDieZeroOnTable()) return 0;
    return x * TDiceNumbers(numDice).HighestShownAtLeast(x);
}

int TVeviduBrenno::StraightPoints(int lowest, int highest, int points) const {
    if (!IsDieZeroOnTable()) return 0;
    if (gameplay.jokerEnabled) return points;
    const TDiceNumbers dice(numDice);
    for (int n = lowest; n <= highest; ++n)
        if (dice.CountShowing(n) == 0) return 0;
    return points;
}

int TVeviduBrenno::GetPointsSmallStraight() const { return StraightPoints(1, 5, 15); }

int TVeviduBrenno::GetPointsLargeStraight() const { return StraightPoints(2, 6, 20); }

int TVeviduBrenno::GetPointsBrennoVevidu() const {
    if (!IsDieZeroOnTable()) return 0;
    const int first = GetTableDieNumber(0);
    for (int i = 1; i < brennoYatzyDice; ++i)
        if (GetTableDieNumber(i) != first) return 0;
    return 100;
}

int TVeviduBrenno::GetPointsFullStraight() const { return StraightPoints(1, 6, 21); }

int TVeviduBrenno::GetPointsCabin() const {
    if (!IsDieZeroOnTable()) return 0;
    if (gameplay.jokerEnabled) return 25;
    const TDiceNumbers dice(numDice);
    const int triple = dice.HighestShownAtLeast(3);
    if (triple == 0) return 0;
    // Three plus three and four plus two score too; five or six of one
    // number leave no second number.
    return dice.HasPairOtherThan(triple) ? 25 : 0;
}

int TVeviduBrenno::GetPointsHouse() const {
    if (!IsDieZeroOnTable()) return 0;
    if (gameplay.jokerEnabled) return 33;
    const TDiceNumbers dice(numDice);
    if (dice.count == 0) return 0;
    const int first = dice.number[0];
    int other = 0;
    for (int i = 1; i < dice.count; ++i) {
        if (dice.number[i] != first) {
            other = dice.number[i];
            break;
        }
    }
    int firstShown = 0;
    int otherShown = 0;
    for (int i = 0; i < dice.count; ++i) {
        if (dice.number[i] == first) ++firstShown;
        if (dice.number[i] == other) ++otherShown;
        if (firstShown > 3 || otherShown > 3) return 0;
    }
    return firstShown == 3 && otherShown == 3 ? 33 : 0;
}

int TVeviduBrenno::GetPointsTower() const {
    if (!IsDieZeroOnTable()) return 0;
    if (gameplay.jokerEnabled) return 34;
    const TDiceNumbers dice(numDice);
    int tower = 0;
    // Exactly four: five or six of a number are no tower.
    for (int n = 6; n >= 1 && tower == 0; --n)
        if (dice.CountShowing(n) == 4) tower = n;
    if (tower == 0) return 0;
    return dice.HasPairOtherThan(tower) ? 34 : 0;
}

int TVeviduBrenno::GetPointsChance() const {
    if (!IsDieZeroOnTable()) return 0;
    return TDiceNumbers(numDice).Total();
}

int TVeviduBrenno::GetBestCategory() const {
    if (!gameplay.scorecard) return categoryNone;
    const int seat = gameplay.currentPlayer;
    if (seat < 0 || seat >= numSeats) return categoryNone;
    const auto& cells = gameplay.scorecard->categoryPointsBrenno;
    int bestPoints = -1;
    int bestId = categoryNone;
    for (int id = categoryOnes; id <= categoryBrennoYatzy; ++id) {
        if (cells[id][seat] >= 0) continue;
        int points = 0;
        switch (id) {
            case categoryOnes: case categoryTwos: case categoryThrees:
            case categoryFours: case categoryFives: case categorySixes:
                points = GetPointsNumbers(id);
                break;
            case categoryBrennoOnePair: points = GetPoints1Pair(); break;
            case categoryBrennoTwoPairs: points = GetPoints2Pairs(); break;
            case categoryBrennoThreePairs: points = GetPoints3Pairs(); break;
            case categoryBrennoThreeOfAKind: points = GetPointsXOfAKind(3); break;
            case categoryBrennoFourOfAKind: points = GetPointsXOfAKind(4); break;
            case categoryBrennoFiveOfAKind: points = GetPointsXOfAKind(5); break;
            case categoryBrennoSmallStraight: points = GetPointsSmallStraight(); break;
            case categoryBrennoLargeStraight: points = GetPointsLargeStraight(); break;
            case categoryBrennoFullStraight: points = GetPointsFullStraight(); break;
            case categoryBrennoCabin: points = GetPointsCabin(); break;
            case categoryBrennoHouse: points = GetPointsHouse(); break;
            case categoryBrennoTower: points = GetPointsTower(); break;
            case categoryBrennoChance: points = brennoChanceRank; break;
            case categoryBrennoYatzy: points = GetPointsBrennoVevidu(); break;
            // Ids 7 to 19 have no value: the upper sum, the rowless ids, the
            // bonus and the blank row, which stays open all game.
            default: continue;
        }
        // Strictly greater: among equal values the lowest id wins.
        if (points > bestPoints) {
            bestPoints = points;
            bestId = id;
        }
    }
    return bestId;
}
