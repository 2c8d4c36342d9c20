/*
 * Makes the computer's decisions in the five-dice game: throw again, hold dice or score. The
 * shared step calls a level after each pause; the level first looks for a combination worth
 * placing and otherwise holds dice, answering 1 when there is nothing to hold. The medium level
 * differs by chasing a large straight from a small one and by keeping a focus category between
 * decisions. A placement is left in placePoints and putPointsIn for DoPlacePoints to carry out on
 * a later tick.
 */
#include "table/TComputerAINormal.h"

#include "table/Categories.h"
#include "table/ComputerPlayerSteps.h"
#include "table/TVeviduNormal.h"

namespace {

const TVeviduNormal& NormalRules() { return *gameplay.vevidu; }

// Does not ask whether Small Straight is still open, because the four dice are useful for Large
// Straight either way.
bool SmallStraightShows() { return NormalRules().GetPointsStraight(4) > 0; }

}  // namespace

std::unique_ptr<TComputerAINormal> TComputerAINormal::Create() {
    return std::make_unique<TComputerAINormal>();
}

int TComputerAINormal::Logic() { return ccComputerPlayerStep(*this); }

int TComputerAINormal::LogicEasy() {
    if (gameplay.hasThrownThisRound == 0) return 1;
    // Passing 0 turns the chase off, so this level places an open small straight even with throws
    // left.
    if (CheckIfVeviduStraightOrFullHouse(0)) {
        placePoints = 1;
        return 0;
    }
    if (HoldDiceWithHighestNumbers(1)) return 0;
    return 1;
}

int TComputerAINormal::LogicMedium() {
    if (CheckIfVeviduStraightOrFullHouse(1)) {
        placePoints = 1;
        return 0;
    }
    // A showing small straight can replace a focus chosen earlier in the turn, whereas the rule
    // set's suggestion is taken only while there is no focus.
    if (SmallStraightShows()) {
        if (gameplay.numThrows < 3 && ccComputerIsCategoryOpen(categoryLargeStraight))
            focusOnCategory = categoryLargeStraight;
    } else if (focusOnCategory == -1) {
        focusOnCategory = NormalRules().GetBestCategory();
    }
    return HoldDiceInFocusCategory() ? 0 : 1;
}

int TComputerAINormal::HoldDiceInFocusCategory() {
    const int before = gameplay.GetNumHeldDice();
    switch (focusOnCategory) {
        case categoryOnes:
        case categoryTwos:
        case categoryThrees:
        case categoryFours:
        case categoryFives:
        case categorySixes:
            HoldDiceWithNumber(focusOnCategory);
            break;
        case categoryThreeOfAKind:
        case categoryFourOfAKind:
            HoldDiceWithHighestNumbers(1);
            break;
        case categoryLargeStraight:
            // The result is ignored here, as the held count below decides the answer for every
            // case alike.
            HoldSmallStraightDice();
            break;
        case categoryYatzy:
            HoldDiceWithMostOccurences();
            break;
        default:
            // Full House, Small Straight, Chance: nothing worth keeping.
            break;
    }
    return gameplay.GetNumHeldDice() > before ? 1 : 0;
}

int TComputerAINormal::HoldDiceWithMostOccurences() {
    return ccComputerHoldDiceWithMostOccurences(focusOnCategory);
}

int TComputerAINormal::DoPlacePoints() { return ccComputerPlacePoints(*this, NormalRules()); }

int TComputerAINormal::GetYvalueForCategory(int category) const {
    // One formula serves both sections because ids 7 to 9 take up rows of their own. With posy
    // 100, Three of a Kind (10) lands at 100 + 40 + 198 = 338 and Yatzy (16) at 100 + 40 + 330 =
    // 470.
    const bool scoring = (category >= categoryOnes && category <= categorySixes) ||
                         (category >= categoryThreeOfAKind && category <= categoryYatzy);
    if (!scoring || !gameplay.scorecard) return computerNoRow;
    // Rows start 25 pixels below the card and are 22 high; the click lands
    // 15 pixels into the row.
    return gameplay.scorecard->posy + 40 + 22 * (category - 1);
}

int TComputerAINormal::CheckIfVeviduStraightOrFullHouse(int chase) {
    const TVeviduNormal& rules = NormalRules();
    int category = categoryNone;
    // The first open category that scores wins. Large Straight is tested before Small Straight
    // because a run of five also contains a run of four.
    if (ccComputerIsCategoryOpen(categoryYatzy) && rules.GetPointsVevidu() > 0) {
        category = categoryYatzy;
    } else if (ccComputerIsCategoryOpen(categoryLargeStraight) && rules.GetPointsStraight(5) > 0) {
        category = categoryLargeStraight;
    } else if (ccComputerIsCategoryOpen(categorySmallStraight) && rules.GetPointsStraight(4) > 0) {
        // While a throw is left, a small straight is worth more as the start
        // of a large one; the full house is then not looked at either.
        if (chase == 1 && gameplay.numThrows < 3 && ccComputerIsCategoryOpen(categoryLargeStraight)) return 0;
        category = categorySmallStraight;
    } else if (ccComputerIsCategoryOpen(categoryFullHouse) && rules.GetPointsFullHouse() > 0) {
        category = categoryFullHouse;
    }
    if (category == categoryNone) return 0;
    placePoints = 1;
    putPointsIn = category;
    return 1;
}

int TComputerAINormal::HoldSmallStraightDice() {
    // The first die of each value, held or not: a run of four consecutive
    // values, the lowest one found.
    int run[4] = {};
    int length = 0;
    for (int value = 1; value <= 6; ++value) {
        int found = -1;
        for (int i = 0; i < gameplay.NumDiceInPlay(); ++i) {
            const TDie* die = gameplay.dice[i].get();
            if (die && die->number == value) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            // A missing value breaks the run. With 1 3 4 5 6, the 1 is dropped at the missing 2,
            // and the dice 3 to 6 make up the four.
            length = 0;
            continue;
        }
        // Cannot pass the end of the array, since the function returns as soon as the fourth entry
        // is filled.
        run[length++] = found;
        if (length == 4) {
            int sent = 0;
            // The hold is called for all four dice, and those already held add 0. The result is
            // therefore 1 only when at least one die left the table. With 1 2 3 4 5 the run is
            // complete at 4, so the 5 is not sent.
            for (int index : run) sent |= ccComputerHoldDie(index);
            return sent;
        }
    }
    return 0;
}

int TComputerAINormal::HoldDiceWithHighestNumbers(int addToHeld) {
    return ccComputerHoldDiceWithHighestNumbers(NormalRules(), addToHeld);
}

int TComputerAINormal::HoldDiceWithNumber(int number) { return ccComputerHoldDiceWithNumber(number); }

int TComputerAINormal::ResetForNewGame() {
    placePoints = 0;
    putPointsIn = 0;
    // Left at 1, this would keep the shared step returning early on every tick.
    hasPlaced = 0;
    wasAvailableLastFrame = 0;
    // Makes LogicMedium ask the rule set again instead of working towards a category from the
    // previous game.
    focusOnCategory = -1;
    idleCounter.Clear();
    return 0;
}
