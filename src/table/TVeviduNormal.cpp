#include "table/TVeviduNormal.h"

#include "table/Categories.h"
#include "table/Globals.h"
#include "table/TDiceNumbers.h"
#include "table/TDie.h"
#include "table/TGamePlay.h"
#include "table/TScoreCard.h"

namespace {

// Chance is ranked at this fixed value whatever the dice show, so that it
// stays the last resort; lower-section results below it are steered to
// Three or Four of a Kind once Chance is gone.
constexpr int chanceRank = 6;

// The Yatzy test always compares these five dice, whatever numDice says.
constexpr int yatzyDice = 5;

}  // namespace

int TVeviduNormal::GetNumDice(int number, int countHeld) const {
    return CountTableDice(numDice, number, countHeld);
}

int TVeviduNormal::GetPointsNumbers(int n) const {
    if (!IsDieZeroOnTable() || n < 1 || n > 6) return 0;
    return TDiceNumbers(numDice).CountShowing(n) * n;
}

int TVeviduNormal::GetPointsXOfAKind(int x) const {
    if (!IsDieZeroOnTable()) return 0;
    const TDiceNumbers dice(numDice);
    return dice.HighestShownAtLeast(x) > 0 ? dice.Total() : 0;
}

int TVeviduNormal::GetPointsStraight(int length) const {
    if (!IsDieZeroOnTable()) return 0;
    const int points = length == 4 ? 30 : 40;
    if (gameplay.jokerEnabled) return points;
    const TDiceNumbers dice(numDice);
    int run = 0;
    for (int n = 1; n <= 6; ++n) {
        run = dice.CountShowing(n) > 0 ? run + 1 : 0;
        if (run >= length) return points;
    }
    return 0;
}

int TVeviduNormal::GetPointsFullHouse() const {
    if (!IsDieZeroOnTable()) return 0;
    if (gameplay.jokerEnabled) return 25;
    const TDiceNumbers dice(numDice);
    const int triple = dice.HighestShownAtLeast(3);
    if (triple == 0) return 0;
    // Four or five of one number hold no second number: no full house.
    return dice.HasPairOtherThan(triple) ? 25 : 0;
}

int TVeviduNormal::GetPointsVevidu() const {
    if (!IsDieZeroOnTable()) return 0;
    const int first = GetTableDieNumber(0);
    for (int i = 1; i < yatzyDice; ++i)
        if (GetTableDieNumber(i) != first) return 0;
    return 50;
}

int TVeviduNormal::GetPointsChance() const {
    if (!IsDieZeroOnTable()) return 0;
    return TDiceNumbers(numDice).Total();
}

int TVeviduNormal::GetBestCategory() const {
    if (!gameplay.scorecard) return categoryNone;
    const TScoreCard& card = *gameplay.scorecard;
    int bestPoints = -1;
    int bestId = categoryNone;
    for (int id = categoryOnes; id <= categoryYatzy; ++id) {
        if (card.IsCategoryFilled(id)) continue;
        int points = 0;
        switch (id) {
            case categoryOnes: case categoryTwos: case categoryThrees:
            case categoryFours: case categoryFives: case categorySixes:
                points = GetPointsNumbers(id);
                break;
            case categoryThreeOfAKind: points = GetPointsXOfAKind(3); break;
            case categoryFourOfAKind: points = GetPointsXOfAKind(4); break;
            case categoryFullHouse: points = GetPointsFullHouse(); break;
            case categorySmallStraight: points = GetPointsStraight(4); break;
            case categoryLargeStraight: points = GetPointsStraight(5); break;
            case categoryChance: points = chanceRank; break;
            case categoryYatzy: points = GetPointsVevidu(); break;
            default: continue;  // the sums, the bonus and the blank row
        }
        // Strictly greater: among equal values the lowest id wins.
        if (points > bestPoints) {
            bestPoints = points;
            bestId = id;
        }
    }
    if (bestId > categorySixes && bestPoints < chanceRank) {
        if (!card.IsCategoryFilled(categoryThreeOfAKind)) return categoryThreeOfAKind;
        if (!card.IsCategoryFilled(categoryFourOfAKind)) return categoryFourOfAKind;
    }
    return bestId;
}
